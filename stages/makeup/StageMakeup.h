#pragma once
// The makeup stage: the dressed doll zooms in, a tray rises, the sponge wipes the freckles, then a
// two-page book opens whose page pairs are the substages (eyeshadow, blusher, lens, eyelash, lipstick),
// turned by horizontal swipes. Pages past the second pair need progress unlocks. The stage is ready to
// pass once enough products are applied and at least one page has been turned. It is the hub of the
// makeup events: tools raise them, the stage and the face targets listen.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "framework/config/EnumNames.h"
#include "framework/config/SerializedDictionary.h"
#include "levelflow/level/StageBase.h"

class MakeupBookController;
class MakeupSubstageBase;
class LipstickController;
class MakeupDraggableObject;
class ColorHolder;
class MakeupTargets;

class StageMakeup final : public StageBase {
public:
    enum class eSubstages { Eyeshadow = 0, Blusher = 1, Lens = 2, Eyelash = 3, Lipstick = 4 };
    class MakeupSubstagesDict : public SerializedDictionary<eSubstages, engine::Handle<MakeupSubstageBase>> {};

    static constexpr float PageHintDelay = 2.5f;   // unscaled seconds after a product
    static constexpr float OpenPageDelay = 0.25f;  // ActivateSubstageObjects to ActivateSubstage
    static constexpr glm::vec3 BottomHiddenPos{0, -5, 0};

    // Events (listeners subscribe while enabled)
    static inline engine::Event<> OnMakeupStage;                          // the stage became active
    static inline engine::Event<> OnBottomBookAppeared;                   // the tray is up
    static inline engine::Event<LipstickController*> OnLipstickSelected;  // a lipstick was picked
    static inline engine::Event<MakeupDraggableObject*> OnObjectPlaced;   // a lens or eyelash landed
    static inline engine::Event<> OnFrecklesCleaned;                      // the sponge has finished
    static inline engine::Event<> OnProductSelected;                      // a lipstick or piece is in hand
    static inline engine::Event<> OnProductApplied;                       // every paint contact and piece snap
    static inline engine::Event<> OnPageRotateStarted;                    // a page starts to turn
    static inline engine::Event<ColorHolder*> OnColorSelected;            // a swatch was tapped

    // Scene wiring
    engine::Handle<MakeupBookController> _makeupBookController;
    engine::Handle<engine::Node> _bookControllerTargetPos;
    engine::Handle<engine::Node> _dollTargetPos;
    engine::Handle<engine::Node> _firstRightPage;
    engine::Handle<engine::Node> _leftPivot;
    engine::Handle<engine::Node> _base;
    engine::Handle<engine::Node> _bottomPart;
    engine::Handle<engine::Node> _bottomInGamePos;
    engine::Handle<engine::Node> _midPivot;
    engine::Handle<engine::Node> _pageHint;
    std::vector<eSubstages> StageOrder;
    engine::Handle<engine::Node> _rightPageLocked;
    engine::Handle<engine::Node> _leftPageLocked;
    engine::Handle<engine::Node> _bookLock;
    MakeupSubstagesDict MakeupSubstages;

    // Queries
    eSubstages ActiveSubstage() const { return _activeSubstage; }
    void SetActiveSubstage(eSubstages value) { _activeSubstage = value; }
    int StageIndex() const { return _stageIndex; }
    int AppliedProductCount() const { return _appliedProductCount; }
    bool IsRotating() const { return _isRotating; }
    bool IsFrecklesCleaned() const { return _isFrecklesCleaned; }
    bool IsPageRotated() const { return _isPageRotated; }
    bool isProductApplied() const;
    bool isNextButtonReadyToOpen() const { return isProductApplied() && _isPageRotated; }
    bool IsWired() const { return wired; }  // the load-time check passed
    bool IsPageLocked(int index) const;     // by the saved unlock flags
    MakeupSubstageBase* Substage(eSubstages substage) const;
    MakeupSubstageBase* ActiveSubstageComponent() const { return Substage(_activeSubstage); }
    MakeupTargets* Targets() const { return targets.Get(); }  // the doll's face targets, once found

    // Commands
    void Init();  // the tray is up
    void OnDrag(glm::vec2 dragSincePress);
    void CheckNextButton(bool force);
    void ClosePageHint();

    // StageBase
    void ActivateStage() override;
    void DeactivateStage() override;

protected:
    void Awake() override;  // checks the wiring the stage relies on
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFreckles();
    void OnProduct();
    void OnPlaced();
    void PageTurnStart();
    void PageHalfTurned();
    void PageTurned(bool forward);
    void OpenPagePair();
    void ShowPageHintLater();
    void FindTargets();
    engine::Node* PageOf(eSubstages substage, bool right) const;

    eSubstages _activeSubstage = eSubstages::Eyeshadow;
    int _stageIndex = 0;
    int _appliedProductCount = 0;
    bool _isRotating = false;
    bool _isFrecklesCleaned = false;
    bool _isPageRotated = false;
    bool wired = false;
    engine::Tween _delayedPageHint;
    engine::Tween zoomDelay;
    engine::Tween openDelay;
    engine::Tween cameraDelay;
    engine::Handle<MakeupTargets> targets;
    std::vector<engine::Subscription> listeners;
};

template <>
struct EnumNames<StageMakeup::eSubstages> {
    static constexpr auto Names = NameTable("Eyeshadow", "Blusher", "Lens", "Eyelash", "Lipstick");
};
