#pragma once
// The nail salon's episode, on the root of its environment template. After the doll is carried in, the
// table arms itself; a tap on it fades to the design scene, where the soap and the file are used once
// each, in either order; then the book turns to the first design page and designs are dragged onto the
// fingers. The completion button fades to the photo shoot, and once its likes have counted up the
// environment's next button opens, which completes the environment stage as everywhere else.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"

class EnvironmentNailSalonTable;
class NailSalonBook;
class NailSalonHand;
class NailPhotoshootScene;
class PopupSpawner;

class EnvironmentNailSalon final : public EnvironmentBase {
public:
    static constexpr float DefaultSwipeHintPeriod = 2;  // when the configuration has none
    static constexpr int NoHintPage = 3;                // the swipe hint is never shown on pages 0 and 3

    struct PageData {
        engine::Handle<engine::Node> RightPage;
        engine::Handle<engine::Node> LeftPage;
    };

    // Scene wiring
    engine::Handle<EnvironmentNailSalonTable> _environmentNailSalonTable;
    engine::Handle<NailSalonBook> _nailSalonBook;
    engine::Handle<NailSalonHand> _nailSalonHand;
    engine::Handle<NailPhotoshootScene> _nailPhotoshootScene;  // off until shown
    engine::Handle<engine::Node> _nailDesignScene;             // off until the table transition
    engine::Handle<engine::Node> _firstEnvironmentElements;
    std::vector<PageData> _pages;  // page pairs; 0 is the cleaning page; at least two
    engine::Handle<engine::Node> _swipeHintBase;
    engine::Handle<PopupSpawner> _popupSpawner;  // the welcome bubbles; the table arms when they close

    // Queries
    NailSalonHand* NailHand() const { return _nailSalonHand.Get(); }
    bool IsBothUsed() const { return _isRaspUsed && _isSoapUsed; }
    bool IsDesignDone() const { return _isDesignDone; }
    int StageIndex() const { return _stageIndex; }

    // Commands
    void TurnPageNext();
    void TurnPageBack();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void OnTabletap();
    void OnHalfTransition();
    void OnSoapCleaningCompleted();
    void OnRaspUseCompleted();
    void CheckToStart();
    void PageStartingToRotate(bool isNext);
    void OnDrag(glm::vec2 drag);
    void OnInputDown(glm::vec2 position);
    void OnInputUp(glm::vec2 position);
    void OpenSwipeHint();
    void CloseSwipeHint();
    void OnNailDesignDone();
    void OnTransitionHalf();
    void OnPhotoshotCompleted();
    void Transition(void (EnvironmentNailSalon::*atPeak)());
    bool HasPage(int index) const { return index >= 0 && index < static_cast<int>(_pages.size()); }

    bool _isRaspUsed = false;
    bool _isSoapUsed = false;
    bool _isDesignDone = false;
    int _stageIndex = 0;
    engine::Tween _swipeHintTween;
    std::vector<engine::Subscription> salonListeners;
};
