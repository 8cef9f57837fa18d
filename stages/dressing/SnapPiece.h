#pragma once
// The drag-and-snap model shared by the girl's, the boy's, the girl friend's, the dog's and the nail
// pieces: a tap sends the
// right hand; at the hand's hold the piece is pulled up and follows the finger over the drag plane each
// physics step; close enough to its target it snaps and is worn; released elsewhere, or brought back
// over its own start point, it goes home. A tap on a worn piece takes it off. Each kind of piece says
// through the hooks below how it is fetched, where it goes when pulled and snapped, and whom it tells;
// the girl's ClothPiece also uses the hooks marked "girl" for the rules only her pieces have.
// The drag plane faces the camera: pieces move in world x and y and keep their depth (z).
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "levelflow/level/WornPiece.h"

class SortingGroup;

class SnapPiece : public WornPiece {
public:
    static constexpr float SnapMoveSeconds = 0.4f;
    static constexpr float SnapRotateDelay = 0.15f;
    static constexpr float SnapRotateSeconds = 0.25f;
    static constexpr float SnapBaseSeconds = 0.35f;  // then the piece counts as worn
    static constexpr float ReturnSeconds = 0.5f;
    static constexpr float DragFollowRate = 10;    // share of the way to the finger per second of fixed steps
    static constexpr float BackCopyDepth = 0.01f;  // the back copy lies behind the piece, along its forward axis

    // Scene wiring
    engine::Handle<engine::Node> _base;          // visual child turned and scaled during pull, snap and reset
    engine::Handle<engine::Node> _rightHandPos;  // where the right hand grabs
    engine::Handle<engine::Node> _leftHandPos;   // where the left hand steadies the page; optional
    engine::Handle<engine::Node> _posOnHand;     // "Pos On Hand": the pose of _base while held
    engine::Handle<engine::BoxCollider> _selfCollider;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    engine::Handle<SortingGroup> _sortingGroup;   // on while carried; optional
    engine::Handle<engine::Node> _initialParent;  // the page slot; a piece without one destroys itself when tapped
    glm::vec3 _initialPos{0};
    glm::quat _initialRotation{1, 0, 0, 0};
    glm::vec3 _initialScale{1};
    float _minSnapDistanceMultiplier = 1;

    // Queries
    bool IsPlaced() const { return _isPlaced; }
    bool IsDragging() const { return _isDragging; }
    bool IsPulling() const { return _isPulling; }
    engine::Node* TargetNode() const { return _targetNode.Get(); }
    glm::vec3 InitialWorldPos() const { return _initialWorldPos; }
    int ResetCount() const { return resetCount; }                           // returns to the page so far
    engine::Node* ConnectedPiece() const { return _connectedPiece.Get(); }  // the back copy left on the page

    // Commands
    void Pull(bool isReset);                 // the hold moment of a fetch
    void ResetPiece(bool isScale) override;  // back to its page slot; isScale: shrinks, then grows there
    void StopPulling();                      // cancels a fetch: hands reset, input unlocked, piece home
    void PunchScale();                       // also sets the centre of the return test; nothing on a worn piece
    void DeactivateCollider() override { SwitchCollider(false); }
    engine::SpriteRenderer* PieceSprite() const override { return _spriteRenderer.Get(); }
    // No figure's worn list holds a plain snap piece (the dog's and the nails' pieces): the boy's and the
    // girl friend's pieces say who wears them and in which slot.
    eWearer Wearer() const override { return eWearer::None; }
    eClothTypes SlotType() const override { return eClothTypes::Top; }
    void SwitchCollider(bool state);
    void StartDragging() { _isDragging = true; }
    void StopDragging() { _isDragging = false; }

    // Authoring
    void SetPos();  // home parent and pose from where it lies now; finds "Pos On Hand"

protected:
    void OnEnable() override;   // subclasses call it first
    void OnDisable() override;  // subclasses call it last
    void FixedUpdate() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    // Hooks of the kind of piece
    virtual void TapPlaced() = 0;                        // a tap on a worn piece
    virtual void Fetch() = 0;                            // send the hands; their hold calls Pull(false)
    virtual void PullBegin() = 0;                        // reparent and scale at the hold
    virtual void SnapBegin(engine::Node* /*spot*/) {}    // before the snap tweens start
    virtual bool ScalesOnSnap() const { return false; }  // local scale to 1 with the snap move
    virtual void Worn() = 0;                             // after the common worn feedback
    virtual void AfterSnap() = 0;                        // the delayed report of the placement
    virtual void ReturnedHome() {}                       // the return after a drag has ended
    virtual bool RestoresSortOnReset() const { return true; }
    virtual glm::vec3 HomeScale() const { return glm::vec3(1); }
    virtual float FetchScaleTo() const { return 1.1f; }
    virtual float StopScaleTo() const { return 1.0f; }
    virtual float SnapDistance() const;  // MinSnapDistance x the multiplier
    virtual void ResetSequenceBuilt(const engine::Sequence& /*sequence*/) {}
    virtual bool HomeMissing();                               // no page slot: destroys the piece; false to go on
    virtual bool TapTaken() { return false; }                 // girl: before the tap's own rules; true ends it
    virtual bool CentresReturnAtTap() const { return true; }  // girl: the centre is set by PunchScale instead
    virtual bool ReadsSortAtEveryEnable() const { return false; }
    virtual bool ReleaseIgnored() const { return !_isPulling; }   // the release of a press on the piece
    virtual bool PullRefused(bool /*isReset*/) { return false; }  // at the hold; true: the hook sent it home
    virtual void ArmReturnTest();                                 // after a normal pull
    virtual void PullEnded() {}                                   // after the pull tweens, reset pulls too
    virtual void StopScaled() {}                                  // after the piece's scale of StopPulling
    virtual void SnapTweens(engine::Node* spot);                  // the moves onto the spot and the hand's release
    virtual void ResetBegin() {}                                  // before the piece goes back to its page
    virtual bool UnlocksWhenRemoved() const { return true; }      // the reset of a piece without a page slot
    virtual bool UnlocksOnDisable() const { return true; }        // a fetched or held piece switched off

    // For the hooks
    void SetTargetNode(engine::Node* node) { _targetNode = node; }
    void Feedback(int haptic);  // the haptic and the sound of the same name (eHaptics / eSFXTypes)
    void StarPuff();
    void KillOwnTweens();
    void MakeBackCopy();  // once: a copy from the pool stays on the page while the piece is carried
    void SetReturnCentre(glm::vec3 world) { _initialWorldPos = world; }
    void OnResetPulled();  // back to the page after a drag
    void OnClothPlaced();  // the snap has settled: the worn feedback, then Worn
    void ArmResnapCheck() { _isResnapCheck = true; }
    template <class T>
    engine::Handle<T> Self() {
        return engine::Handle<T>(static_cast<T*>(this));
    }

    bool _isResetting = false;
    engine::Handle<engine::Node> _connectedPiece;  // the back copy

private:
    void OnInputDown(glm::vec2 screen);
    void OnInputUp();
    void OnPulled();
    void ScheduleReleaseReturn();
    void MoveToTargetPos();
    bool RaycastDragPlane(glm::vec2 screen, glm::vec3& hit) const;

    engine::Handle<engine::Node> _targetNode;
    glm::vec3 _initialWorldPos{0};
    glm::vec3 _offset{0};
    bool _isDragging = false;
    bool _isPlaced = false;
    bool _isResnapCheck = false;
    bool _isPulling = false;
    int _initialSort = 0;
    bool _sortRecorded = false;
    int resetCount = 0;
    bool _isCalled = false;  // the back copy was made
    engine::Tween _objectResetTween;
    std::vector<engine::Subscription> listeners;
};
