#pragma once
// The girl's two-page wardrobe book: one spread per wardrobe of the level, turned on horizontal swipes
// (InputManager::OnDrag past Game.DressingStage.RequiredSwipeToRotate) and the debug key B; it shows the
// hold, place and swipe hints and, after the first turn, the stage's next button.
// Spread shown for the turn counter c with N spreads: |c rem N| (the remainder keeps c's sign), so
// counting down from 0 shows spreads 1, 2, ... in rising order.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"

class SortingGroup;
class Wardrobe;

class WardrobeBookController final : public engine::Behaviour {
public:
    struct PageData {
        engine::Handle<engine::SpriteRenderer> PageSprite;
        engine::Handle<engine::Node> VisualBase;  // wardrobes are parented here
    };
    // One spread: its pictures and the wardrobes made for it.
    struct WardrobeSpread {
        std::string LeftPageImage, RightPageImage, MidPart;
        engine::Handle<Wardrobe> RightWardrobe;
        engine::Handle<Wardrobe> LeftWardrobe;
    };

    static inline engine::Event<> OnPageRotateStarted;  // at the start of every turn

    // Scene wiring
    engine::Handle<engine::Node> _nextStageButton;  // shown after the first turn
    engine::Handle<engine::Node> _base;
    engine::Handle<engine::Node> _rollingPaper;  // the turning leaf
    engine::Handle<engine::Node> _rollingPaperInitial;
    engine::Handle<engine::Node> _rollingPaperTarget;
    engine::Handle<SortingGroup> _frontPageSortingGroup;
    engine::Handle<engine::SpriteRenderer> _frontPage;
    engine::Handle<SortingGroup> _backPageSortingGroup;
    engine::Handle<engine::SpriteRenderer> _backPage;
    engine::Handle<engine::SpriteRenderer> _midPart;
    PageData _rightPage;
    PageData _leftPage;
    engine::Handle<engine::Node> _hintBase;
    engine::Handle<engine::Text> _hintText;
    engine::Handle<engine::Node> _swipeHintBase;

    // State
    std::vector<WardrobeSpread> PageImages;

    // Commands
    void SwitchPage(bool isNext, std::function<void()> callback, bool isFirst);  // ignored while a turn runs

    // Queries
    static int SpreadIndex(int counter, int count);  // the page index rule; 0 when there are no spreads
    int PageCounter() const { return _pageCounter; }
    int CurrentSpread() const { return SpreadIndex(_pageCounter, static_cast<int>(PageImages.size())); }
    bool IsRotating() const { return _isRotating; }
    bool IsFirstObjectPlaced() const { return _isFirstObjectPlaced; }
    int TurnCount() const { return turns; }

protected:
    void OnEnable() override;  // builds the spreads, aligns in, turns to the first spread
    void Update() override;    // the debug key B
    void OnDisable() override;

private:
    void OnAligned();
    void OnDrag(glm::vec2 drag);
    void OnPageRotated(bool isNext, bool isFirst, std::function<void()> callback);
    void OpenHint(const std::string& text);
    void CloseHint();
    void OpenSwipeHint();
    void CloseSwipeHint();
    void OnClothPulled();
    void OnClothPlaced();
    void OnEnvironmentStage();
    bool IsPark() const;
    static void Place(Wardrobe* wardrobe, engine::Node* parent, glm::vec3 euler, bool activate);

    bool _isRotating = false;
    bool _isFirstObjectPlaced = false;
    engine::Tween _swipeHintTween;
    int _pageCounter = 0;
    int turns = 0;
    bool built = false;
    std::vector<engine::Subscription> listeners;
};
