#pragma once
// The skiing: the player taps the cable car, which carries the doll down the slope; she shrinks with
// her height on the slope (her holder's scale runs from the start to the end marker's as her height
// runs between theirs, and stays at the ends outside), and at the end of the path a few bubbles lead
// to the next button.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"
#include "levelflow/helpers/PopupSpawner.h"

class EnvironmentSkiing final : public EnvironmentBase {
public:
    // Template data
    engine::Handle<PopupSpawner> _popupSpawner;  // played at the end of the ride
    engine::Handle<engine::Node> _startDoll;     // the doll's holder
    engine::Handle<engine::Node> _targetDoll;    // a marker of her end pose

    // State, taken when enabled
    bool _isAction = false;  // set at the episode start
    float _startScale = 1;
    float _targetScale = 1;
    float _startPosY = 0;
    float _targetPosy = 0;

    // The holder's uniform scale at a local height y.
    float DepthScale(float y) const;

protected:
    void OnEnable() override;  // takes the markers' heights and scales, listens to OnSkiiDone
    void OnDisable() override;
    void OnEnvironmentAction() override;
    void Update() override;  // the depth scale, once a frame while the episode runs

private:
    void RideDone();

    engine::Subscription skiiDone;
};
