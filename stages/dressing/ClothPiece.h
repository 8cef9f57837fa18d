#pragma once
// One garment, hair style or accessory on a page of the girl's wardrobe book. A tap sends the hands
// (HandController); at the hold the piece is pulled onto the doll's base and follows the finger over the
// drag plane each physics step; close enough to its same-named target sprite it snaps and is worn,
// released elsewhere it goes home. A tap on a worn piece takes it off. Locked pieces are bought with
// in-level coins or a rewarded video; unlocks are keyed by the object name in "ClothStates".
// The drag plane faces the camera: pieces move in world x and y and keep their depth (z).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/GameEnums.h"
#include "levelflow/WornPiece.h"

class SortingGroup;

class ClothPiece : public WornPiece {
public:
    // Scene wiring
    engine::Handle<engine::Node> _base;          // visual child turned and scaled during pull, snap and reset
    engine::Handle<engine::Node> _rightHandPos;  // where the right hand grabs
    engine::Handle<engine::Node> _leftHandPos;   // where the left hand steadies the page
    engine::Handle<engine::Node> _posOnHand;     // "Pos On Hand": the pose of _base while held
    engine::Handle<engine::BoxCollider> _selfCollider;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    eClothTypes _clothType = eClothTypes::Top;
    eWardrobes _wardrobeType = eWardrobes::Wardrobe0;
    engine::Handle<SortingGroup> _sortingGroup;  // on while carried
    bool HasFaceCover = false;                   // faded for makeup; a makeup stage right after is skipped
    bool _isPull = false;                        // pulled on: the longer two-step snap
    bool _isDefaultHair = false;                 // stands for the doll's own hair in the book
    bool _hasSecondLayer = false;
    float _minSnapDistanceMultiplier = 1;
    std::string _secondLayer;  // template made under _base when worn
    engine::Handle<engine::Node> _initialParent;
    glm::vec3 _initialPos{0};
    glm::quat _initialRotation{1, 0, 0, 0};
    bool _isLocked = false;                   // refreshed from the saved cloth state
    engine::Handle<engine::Node> _lockedHUD;  // anchor of the coin-price marker
    int clothPrice = 100;
    bool _isRV = false;  // unlocked by a rewarded video instead of coins
    engine::Handle<engine::Node> _rvHUD;

    // Queries
    eClothTypes ClothType() const { return _clothType; }
    engine::SpriteRenderer* ClothSprite() const { return _spriteRenderer.Get(); }
    eWearer Wearer() const override { return eWearer::Girl; }
    eClothTypes SlotType() const override { return _clothType; }
    engine::SpriteRenderer* PieceSprite() const override { return _spriteRenderer.Get(); }
    bool FaceCovered() const override { return HasFaceCover; }
    bool IsPlaced() const { return _isPlaced; }
    bool IsDragging() const { return _isDragging; }
    bool IsPulling() const { return _isPulling; }
    bool IsLocked() const { return _isLocked; }
    engine::SpriteRenderer* TargetPos() const { return _targetPos.Get(); }
    engine::Node* ConnectedPiece() const { return _connectedPiece.Get(); }  // the back copy left in the book
    engine::Node* UnlockHUD() const { return _unlockHUD.Get(); }
    int ResetCount() const { return resetCount; }                   // returns to the wardrobe so far
    glm::vec3 InitialWorldPos() const { return _initialWorldPos; }  // the centre of the return test

    // Commands
    void Pull(bool isReset);                 // the hold moment of a fetch
    void PunchScale();                       // also sets the centre of the return test; nothing on a worn piece
    void ResetPiece(bool isScale) override;  // back to its wardrobe slot; isScale: shrinks, then grows there
    void DeactivateCollider() override;      // a worn piece can no longer be tapped
    void UnlockCloth(bool isRV);             // saved by the object name
    void RefreshClothData();
    void StopPulling();  // cancels a fetch: hands reset, input unlocked, piece home

    // Authoring
    void SetPos();                                       // home parent and pose from where it lies now
    void SetBoxCollider(engine::BoxCollider* addedBox);  // copies size and centre, removes the added one

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    void Init();
    void MakeBackCopy();
    void SetHandController(bool isPull);
    void OnPulled();
    void ScaleBackCopyHome();  // the back copy's tweens killed, back to scale 1 over DefaultDisppearTween
    void OnInputDown(glm::vec2 screen);
    void OnInputUp();
    void ScheduleReleaseReturn();
    void MoveToTargetPos();
    void OnClothPlaced();
    void OnResetPulled();
    void StarPuff();
    void ScaleWithBackCopy(float scale, bool appear);
    bool RaycastDragPlane(glm::vec2 screen, glm::vec3& hit) const;
    engine::Tween DelayedCall(float seconds, std::function<void(ClothPiece&)> fn);  // dropped with the piece

    engine::Handle<engine::Node> _connectedPiece;
    engine::Handle<engine::Node> _secondaryHair;
    engine::Handle<engine::Node> _unlockHUD;
    engine::Handle<engine::SpriteRenderer> _targetPos;
    glm::vec3 _initialWorldPos{0};
    glm::vec3 _offset{0};
    bool _isDragging = false;
    bool _isPlaced = false;
    bool _isResnapCheck = false;
    bool _isResetting = false;
    bool _isPulling = false;
    int _initialSort = 0;
    engine::Tween _objectResetTween;
    bool _isCalled = false;
    int resetCount = 0;
    std::vector<engine::Subscription> listeners;
    engine::Subscription carried;  // the summer bag's move, from Awake to OnDestroy
};
