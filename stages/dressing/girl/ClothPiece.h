#pragma once
// One garment, hair style or accessory on a page of the girl's wardrobe book, on the drag-and-snap model
// of SnapPiece. A tap sends the hands (HandController); at the hold the piece is pulled onto the doll's
// base and follows the finger over the drag plane each physics step; close enough to its same-named
// target sprite it snaps and is worn, released elsewhere it goes home. A tap on a worn piece takes it
// off. Locked pieces are bought with in-level coins or a rewarded video; unlocks are keyed by the object
// name in "ClothStates". Unlike the other pieces: the locked branch comes first in the tap, a hair piece
// needs no home and stays on when tapped, the return centre is kept from the page's punch, the sort
// order is read at every enable, a pulled-on piece takes the longer two-step snap, and the back copy
// mirrors the piece's scale.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/config/GameEnums.h"
#include "stages/dressing/SnapPiece.h"

class ClothPiece : public SnapPiece {
public:
    static constexpr float PulledScale = 0.4f;
    static constexpr float PulledScaleCollege = 0.44f;
    static constexpr float PullScaleSeconds = 0.1f;
    static constexpr float FetchScale = 1.1f;
    static constexpr float VideoUnlockDelay = 0.75f;
    static constexpr float ReportSeconds = 1.0f;           // from the snap to LevelManager::ClothPlaced
    static constexpr float PullSnapReleaseSeconds = 0.6f;  // a pulled-on piece: the right hand lets go
    static constexpr float PullReportSeconds = 1.2f;       // a pulled-on piece: the report

    // Scene wiring (the shared wiring is SnapPiece's)
    eClothTypes _clothType = eClothTypes::Top;
    eWardrobes _wardrobeType = eWardrobes::Wardrobe0;
    bool HasFaceCover = false;    // faded for makeup; a makeup stage right after is skipped
    bool _isPull = false;         // pulled on: the longer two-step snap
    bool _isDefaultHair = false;  // stands for the doll's own hair in the book
    bool _hasSecondLayer = false;
    std::string _secondLayer;                 // template made under _base when worn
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
    bool FaceCovered() const override { return HasFaceCover; }
    bool IsLocked() const { return _isLocked; }
    engine::SpriteRenderer* TargetPos() const { return _targetPos.Get(); }
    engine::Node* UnlockHUD() const { return _unlockHUD.Get(); }

    // Commands
    void PunchScale();            // SnapPiece's, mirrored on the back copy
    void UnlockCloth(bool isRV);  // saved by the object name
    void RefreshClothData();

    // Authoring
    void SetPos();  // SnapPiece's; the girl's pieces keep scale 1 at home whatever they were authored at
    void SetBoxCollider(engine::BoxCollider* addedBox);  // copies size and centre, removes the added one

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The drag-and-snap hooks
    bool TapTaken() override;     // the default hair's tap is ignored; a locked piece is bought or waits for a video
    bool HomeMissing() override;  // a hair piece goes on without a wardrobe slot
    void TapPlaced() override;    // a worn hair piece stays on
    void Fetch() override;        // the back copy grows with the piece; the second piece of a slot comes faster
    void PullBegin() override;    // onto the doll's base, smaller (less so in College)
    bool PullRefused(bool isReset) override;  // no doll or no target: straight back to the wardrobe
    void ArmReturnTest() override;            // the camera follows; armed once the pull move has ended too
    void PullEnded() override;                // the back copy goes back to scale 1
    void StopScaled() override;
    void SnapTweens(engine::Node* spot) override;  // a pulled-on piece comes down onto its target
    void Worn() override;
    void AfterSnap() override;
    void ReturnedHome() override;
    void ResetBegin() override;  // the second layer goes
    float FetchScaleTo() const override { return FetchScale; }
    bool CentresReturnAtTap() const override { return false; }
    bool ReadsSortAtEveryEnable() const override { return true; }
    bool ReleaseIgnored() const override { return _isDefaultHair; }
    bool UnlocksWhenRemoved() const override { return false; }
    bool UnlocksOnDisable() const override { return false; }

private:
    void Init();
    void SetHandController(bool isPull);
    void ScaleBackCopy(float scale, bool appear);  // its tweens killed first
    void ScaleBackCopyHome();                      // to 1 over DefaultDisppearTween

    engine::Handle<engine::Node> _secondaryHair;
    engine::Handle<engine::Node> _unlockHUD;
    engine::Handle<engine::SpriteRenderer> _targetPos;
    engine::Subscription pageTurn;  // a fetch stops when the page starts to turn
    engine::Subscription carried;   // the summer bag's move, from Awake to OnDestroy
};
