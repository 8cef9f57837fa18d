#pragma once
// One boy the player can choose in the boy's dressing stage: a press sends the right hand to him; at
// its hold the stage keeps him and sends the others away; he slides to the centre and, after a
// downward swipe of Game.DollSelectionStage.RequiredSwipeToPull pixels, his paper background rolls
// away. The roll clip's event reaches the paper's PaperPullAnimationCalls, which hands over to him
// (BackgroundPulled) and he moves into the dressing pose. A placed hair piece hides his own hair;
// taking the last hair piece off shows it again.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "stages/selection/DollBase.h"

class BoyClothPiece;

class SelectionBoy : public DollBase {
public:
    static constexpr float DressingScale = 0.44f;  // of the body sprite once the paper is gone
    static constexpr float DressingMoveSeconds = 0.5f;
    static constexpr glm::vec3 DressingPosition{0, 0, 1.70805f};  // world
    static constexpr int PulledSortingOrder = 4;

    static inline engine::Event<> OnBoySelectionCompleted;  // the chosen boy is in his dressing pose

    // Scene wiring (and DollBase's SelfCollider, Doll: the body, HandSelectionPos: where the hand takes him)
    engine::Handle<engine::Animator> _rollAnimator;      // the paper background's roll; its clip calls SetDollToOutfit
    engine::Handle<engine::Animator> _rollHandAnimator;  // its object is hidden until the pull
    engine::Handle<engine::SpriteRenderer> _selfMesh;    // the paper background
    engine::Handle<engine::SpriteRenderer> _hairSprite;  // his own hair
    engine::Handle<engine::Node> TutorialHandPos;        // where the tap hint points at him
    engine::Handle<engine::Node> DressingSpot;           // where he stands to be dressed; DressingPosition when unset

    // Queries
    int Index() const { return _index; }
    bool IsSelected() const { return _isSelected; }
    bool IsPulled() const { return _isPulled; }
    engine::Node* ClothParent() const { return Doll ? Doll->GetNode() : nullptr; }

    // Commands
    void InitDoll(int index);          // his sprites from Assets.Boys[index]; an index out of range keeps the scene's
    void BackgroundPulled() override;  // the paper is gone: into the dressing pose

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void OnDrag(glm::vec2 drag);
    void OnBoyClothPlaced(BoyClothPiece* piece);
    void OnClothReset(BoyClothPiece* piece);
    void OnChosen();  // the hand holds him
    void OnAligned();

    int _index = 0;
    bool _isSelected = false;
    bool _isPulled = false;
    std::vector<engine::Subscription> listeners;
};
