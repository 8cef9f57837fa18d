#pragma once
// One duck (or bomb) of the shooting gallery, beside the SplineFollower that carries it along its
// track. When enabled it draws whether it is a bomb (random 0..9 < BombProb) and its value from
// PointList (negated for a bomb), and shows that look with its value. The value label shows while the
// duck rides above local height 1 and hides below 0.9 (between the two it keeps its state). At the
// track's end it is destroyed; at AmusementParkDuckStage::OnTimeOver it freezes where it is and can no
// longer be shot. A tap on its collider shoots it: OnDuckShoot, it tips over and goes 1.5 s later.
#include "engine/anim/SplineFollower.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/ui/graphics/Text.h"

class AmusementParkDuck final : public engine::Behaviour {
public:
    static inline engine::Event<int> OnDuckShoot;  // the shot duck's signed value

    static constexpr float ShowLabelAbove = 1.0f;  // local height
    static constexpr float HideLabelBelow = 0.9f;
    static constexpr float TipSeconds = 0.25f;
    static constexpr float GoneAfterShot = 1.5f;  // seconds

    // One look: its value label and its root.
    struct ItemData {
        engine::Handle<engine::Text> PointText;
        engine::Handle<engine::Node> Base;
    };

    // Template data
    engine::Handle<engine::SplineFollower> _splineFollower;
    engine::Handle<engine::Collider> _selfCollider;
    engine::Handle<engine::Node> _duckPivot;  // the first child: tips over when shot
    ItemData Duck;
    ItemData Bomb;

    // Commands
    void StopDuck();  // collider off, the follower stops, both signals unheard

    // Queries
    bool IsBomb() const { return _isBomb; }
    int Point() const { return _point; }
    bool IsStopped() const { return stopped; }
    bool IsShot() const { return shot; }
    bool IsLabelShown() const;
    const ItemData& ActiveItemData() const { return _isBomb ? Bomb : Duck; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;  // the label's hysteresis
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void onEndReached();
    void OnTimeOver();

    bool _isBomb = false;
    int _point = 0;
    bool stopped = false;
    bool shot = false;
    engine::Subscription endReached;
    engine::Subscription timeOver;
};
