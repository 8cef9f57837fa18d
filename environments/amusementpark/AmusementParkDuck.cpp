/*
 * Rolls the duck's kind and value on enabling, then waits for one of three endings: the track's
 * end, the stage's time over or a tap. All of them go through StopDuck, which sets stopped and
 * drops both subscriptions, so the first one shuts out the others. A shot is reported only through
 * the static OnDuckShoot event, so the duck needs no link to whoever keeps the score.
 */
#include "environments/amusementpark/AmusementParkDuck.h"

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "environments/amusementpark/AmusementParkDuckStage.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;
using engine::Node;

namespace {

void SetShown(const Handle<Node>& node, bool shown) {
    if (auto* n = node.Get()) n->SetActive(shown);
}

}  // namespace

void AmusementParkDuck::OnEnable() {
    const auto* config = TulvoSDK::GameConfig::Instance();
    const int bombProb = config ? config->Environments.AmusementPark.BombProb : 2;
    // With a BombProb of 2 the draws 0 and 1 give a bomb, two in ten; 0 never gives one and 10
    // always does.
    _isBomb = engine::Random::Range(0, 10) < bombProb;
    _point = config ? BraloExtensions::Random(config->Environments.AmusementPark.PointList) : 10;
    if (_isBomb) _point = -_point;
    SetShown(Duck.Base, !_isBomb);
    SetShown(Bomb.Base, _isBomb);
    // Valid only once _isBomb is drawn, since ActiveItemData chooses the look by it.
    const ItemData& look = ActiveItemData();
    if (auto* label = look.PointText.Get()) {
        label->SetText(std::to_string(_point));
        label->GetNode()->SetActive(false);  // until the duck rides high enough
    }
    if (auto* follower = _splineFollower.Get())
        endReached = follower->OnEndReached.Subscribe(engine::Bind(this, &AmusementParkDuck::onEndReached));
    timeOver = AmusementParkDuckStage::OnTimeOver.Subscribe(engine::Bind(this, &AmusementParkDuck::OnTimeOver));
}

void AmusementParkDuck::OnDisable() {
    endReached = {};
    timeOver = {};
}

bool AmusementParkDuck::IsLabelShown() const {
    auto* label = ActiveItemData().PointText.Get();
    return label && label->GetNode()->ActiveSelf();
}

void AmusementParkDuck::Update() {
    auto* label = ActiveItemData().PointText.Get();
    if (!label) return;
    const float height = GetNode()->LocalPosition().y;
    const bool shown = label->GetNode()->ActiveSelf();
    // Two limits keep the label from flickering around one height: rising to 1.05 shows it,
    // sinking to 0.95 leaves it on, and 0.85 hides it.
    if (height > ShowLabelAbove && !shown) label->GetNode()->SetActive(true);
    if (height < HideLabelBelow && shown) label->GetNode()->SetActive(false);
}

void AmusementParkDuck::StopDuck() {
    stopped = true;
    if (auto* collider = _selfCollider.Get()) collider->SetEnabled(false);
    if (auto* follower = _splineFollower.Get()) follower->follow = false;
    endReached = {};
    timeOver = {};
}

void AmusementParkDuck::onEndReached() {
    StopDuck();
    engine::Engine::Destroy(GetNode());
}

void AmusementParkDuck::OnTimeOver() { StopDuck(); }

void AmusementParkDuck::OnPointerDown(engine::PointerEventData&) {
    // A frozen or already shot duck has its collider off; the flag also covers a press in the same frame.
    if (stopped) return;
    shot = true;
    OnDuckShoot.Raise(_point);
    StopDuck();
    // Without an assigned pivot the first child tips; with no child either, the duck skips the
    // tipping but is still removed.
    Node* pivot = _duckPivot ? _duckPivot.Get() : (GetNode()->ChildCount() > 0 ? GetNode()->Child(0) : nullptr);
    if (pivot) engine::Tween::LocalRotateTo(pivot, glm::vec3(0, 0, -90), TipSeconds).SetTarget(this);
    // A handle rather than a raw pointer, because the node may be destroyed before the delay has
    // passed.
    Handle<Node> node(GetNode());
    engine::Tween::DelayedCall(GoneAfterShot, [node] { engine::Engine::Destroy(node); }).SetTarget(this);
}
