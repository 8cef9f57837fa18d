#pragma once
// The wardrobe book shared by the boy's and the girl friend's dressing: it slides in, opens its cover
// with a first forward turn, shows its complete button 1 s after it starts to slide, and turns a spread
// on each horizontal swipe past Game.DressingStage.RequiredSwipeToRotate pixels (measured from the
// press, so a held swipe turns again once the book has stopped). The turn counter is not wrapped: the
// shown spread is Wardrobes[|index| mod count]. A book needs two spreads to turn; with fewer it opens
// without turning, says so in the log, and ignores swipes.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "stages/nails/NailSalonBook.h"

class DressingPageBook : public NailSalonBook {
public:
    static constexpr float AlignDelay = 0.5f;  // from showing the book to the slide
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float NextButtonDelay = 1.0f;  // from the start of the slide
    static constexpr float PageShowDelay = 0.1f;    // the page under the turning one, for the boy's book

    struct WardrobeClass {
        engine::Handle<engine::Node> RightPage;
        engine::Handle<engine::Node> LeftPage;
        std::shared_ptr<engine::Sprite> midPart;  // the spine strip of this spread
    };

    // Scene wiring
    engine::Handle<engine::Node> _nextButton;      // the complete button's object
    engine::Handle<engine::Node> _bookBase;        // the book's root; hidden until the book opens
    engine::Handle<engine::Node> _bookInitialPos;  // off-screen start
    engine::Handle<engine::Node> _bookTargetPos;   // resting place
    std::vector<WardrobeClass> Wardrobes;
    engine::Handle<engine::SpriteRenderer> _midSprite;
    engine::Handle<engine::Node> _leftPageParent;  // shown after the first turn
    engine::Handle<engine::Node> _coverPage;       // hidden at the first half turn

    // Queries
    int WardrobeIndex() const { return _wardrobeIndex; }
    const WardrobeClass* Spread(int k) const;  // |k| mod count; null without spreads
    bool CanTurn() const { return Wardrobes.size() >= 2; }

    // Commands
    void OpenBook();  // shown at the start pose, AlignAndOpen after 0.5 s
    void AlignAndOpen();
    void TurnPageNext();
    void TurnPageBack();
    void PageStartingToRotate(bool isNext);
    void OnPageHalfRotated(bool isNext);
    void OnPageRotated(bool isNext);

protected:
    void OnEnable() override;                                        // subclasses call it first
    void OnDisable() override;                                       // subclasses call it last
    virtual void OnSwipeAccepted() {}                                // before the turn
    virtual float PageShowSeconds() const { return PageShowDelay; }  // 0: at once, before the turn starts

private:
    void OnDrag(glm::vec2 drag);
    void Turn(bool isNext);

    int _wardrobeIndex = 0;
    engine::Subscription drag;
};
