#pragma once
// One nail design on a page of the salon's book (the drag-and-snap model of SnapPiece): a tap makes the
// right hand glide onto it; at the hold it is lifted under the customer's hand and follows the finger;
// close to its own finger's target it snaps on and tells the hand, which keeps one design per finger.
// A tap on a placed design takes it off again, and the hand forgets it.
#include "engine/core/Event.h"
#include "stages/dressing/SnapPiece.h"
#include "stages/nails/NailFingers.h"

class NailPiece final : public SnapPiece {
public:
    static constexpr float PulledScale = 0.4f;
    static constexpr float PulledScaleCollege = 0.44f;
    static constexpr float PullScaleSeconds = 0.1f;
    static constexpr float UnlockDelay = 0.25f;  // from landing to the input unlock

    static inline engine::Event<NailPiece*> OnNailPlaced;   // it has snapped onto its finger
    static inline engine::Event<NailPiece*> OnNailRemoved;  // a tap took it off its finger

    // Scene data
    int _index = 0;                          // the design set it belongs to
    eFingers _fingerType = eFingers::Thumb;  // the finger it fits

    // Queries
    int NailIndex() const { return _index; }
    eFingers FingerType() const { return _fingerType; }

protected:
    void OnEnable() override;  // finds its finger target on the salon's hand
    void OnDisable() override;
    void TapPlaced() override;
    void Fetch() override;
    void PullBegin() override;
    void Worn() override;
    void AfterSnap() override {}

private:
    engine::Subscription pageRotate;
};
