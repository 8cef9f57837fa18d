#pragma once
// The two animated hands: the right one fetches pieces, tools and brushes and taps the chosen doll; the
// left one steadies a page and carries the dressed doll into the environment. A fetch runs: bring (hand
// shown, tweens) -> arrival (LevelManager::IsHandBusy set, animator trigger) -> hold event `Holded`
// (the stored callbacks run) -> the caller's work -> release -> `ResetHand` event -> ResetHands (busy
// cleared, hands home and hidden). Moves use Game.DressingStage.HandMoveTween in scaled time.
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/core/SceneSingleton.h"

class ClothPiece;
class DogClothPiece;
class BoyClothPiece;
class ExtraGirlClothPiece;

class HandController final : public TulvoSDK::SceneSingleton<HandController> {
public:
    struct HandData {
        engine::Handle<engine::Animator> HandAnimator;  // its clips raise Holded and ResetHand
        engine::Handle<engine::Node> HandPivot;         // moved, turned, scaled, reparented; hidden between fetches
        engine::Handle<engine::Node> HandInitialPos;    // the rest pose, in world space
    };

    // Scene wiring
    HandData _rightHand;
    HandData _leftHand;

    // State
    bool IsTapTutorial = false;  // the right hand plays the tap hint; hold events run no callback meanwhile
    engine::Handle<ClothPiece> _targetPiece;  // the piece being fetched; the right pivot follows it after the hold
    engine::Handle<DogClothPiece> _targetPieceDog;
    engine::Handle<BoyClothPiece> _targetPieceBoy;
    engine::Handle<ExtraGirlClothPiece> _targetPieceGirl;
    std::function<void()> RightHandCallback;  // stored at the right arrival, run at the next hold event
    std::function<void()> LeftHandCallback;   // stored at the left local arrival, run at the next hold event

    // Fetches and carries
    void BringRightHand(engine::Node* targetPos, std::function<void()> action, int targetAnim, float speedMultiplier);
    // Parented under targetPos, then tweened to its origin; onHandBring runs at the arrival itself.
    void BringRightHandLocal(engine::Node* targetPos, std::function<void()> action, std::function<void()> onHandBring,
                             int targetAnim, float timeMultiplier, bool isScale);
    void BringLeftHand(engine::Node* targetPos, std::function<void()> OnLeftHandBringed);  // visibility untouched
    void BringLeftHandLocal(engine::Node* targetPos, std::function<void()> action, int targetAnim, float timeMultiplier,
                            bool isScale);
    void ReleaseRightHand();  // back under the controller, world pose kept; Release trigger
    void ReleaseLeftHand();
    void ResetHands();  // busy cleared, callbacks and targets dropped, both hands home, then hidden
    void Released() { ResetHands(); }

    // Poses and hints
    void ScaleUpLeftHand(float scaleMultiplier);                     // local scale 1.25 x multiplier, at once
    void SetRightHandAnimation(int anim);                            // a trigger on the right animator
    void TapTutorial(const std::vector<engine::Node*>& _positions);  // loops over the first three nodes
    void DeactivateTutorial();                                       // the hand stays where it is

    // Targets
    void SetTargetPiece(ClothPiece* piece);
    void SetTargetPiece(DogClothPiece* piece);
    void SetTargetPiece(BoyClothPiece* piece);
    void SetTargetPiece(ExtraGirlClothPiece* piece);

    // The hold event, raised by either hand's clip
    void CallActionCallback();

    // Queries
    bool IsRightHandShown() const;
    bool IsLeftHandShown() const;
    bool IsTapSequenceRunning() const { return _tapSequence.IsActive(); }
    bool IsRightHoldPending() const { return rightHoldPending; }

protected:
    void OnEnable() override;  // follows the game reset
    void OnDisable() override;

private:
    enum class Side { Right, Left };
    HandData& Hand(Side side) { return side == Side::Right ? _rightHand : _leftHand; }
    void ShowHand(HandData& hand, bool shown);
    void RightArrival(std::function<void()> action, std::function<void()> onHandBring, int targetAnim);
    void StopReturn(Side side);  // drops the pending move home and hide of that hand, nothing else
    void OnGameReset();

    engine::Sequence _tapSequence;
    bool rightHoldPending = false;           // the right hand reached what it fetches; a release without it is dropped
    std::vector<engine::Tween> rightReturn;  // the reset's own tweens of each hand
    std::vector<engine::Tween> leftReturn;
    engine::Subscription gameReset;
};
