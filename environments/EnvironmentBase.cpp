/*
 * Runs one environment's episode from the doll's arrival to the next button. GetDollTargetPos
 * hands out a place, the arrival event starts that place's action after a delay, and one of the
 * ActivateNextButton variants raises OnStageReadyToPass at the end. Tapped props pass through
 * PlaceObject, which locks them to a group and schedules the check that can end the episode
 * through my_isAllPlaced. The ad layout shrinks the current layout place from poses cached once,
 * and OnCaptureClick undoes it. Delays and tweens come from the game config, with built-in
 * fallbacks when it is absent.
 */
#include "environments/EnvironmentBase.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "environments/DraggableObject.h"
#include "environments/InteractionZone.h"
#include "environments/TapInteraction.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/PoolManager.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/StageEvents.h"
#include "shell/config/GameTest.h"

using engine::Handle;
using engine::Log;
using engine::Node;
using engine::Tween;

namespace {

std::string Bool(bool value) { return value ? "True" : "False"; }

const TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void EnvironmentBase::OnEnable() {
    listeners.push_back(
        TulvoSDK::GameManagerBase::OnGameReset.Subscribe(engine::Bind(this, &EnvironmentBase::OnGameReset)));
    listeners.push_back(StageEvents::OnDollMovedToEnvironment.Subscribe(
        engine::Bind(this, &EnvironmentBase::OnDollMovedToEnvironment)));
    listeners.push_back(LevelManager::OnEnvironmentStageSecond.Subscribe(
        engine::Bind(this, &EnvironmentBase::OnEnvironmentStageSecond)));
    // Both capture events share one handler, so the layout is undone the same way whichever button
    // leads to the snapshot.
    auto capture = engine::Bind(this, &EnvironmentBase::OnCaptureClick);
    listeners.push_back(NextStageButton::OnCaptureClick.Subscribe(capture));
    listeners.push_back(StageEvents::OnClaimCaptureClick.Subscribe(capture));
    // Whatever VCam follows at this moment becomes the target DisableFocusCam gives back, so the
    // camera must not be focused on a zone yet.
    if (auto* cam = VCam.Get()) _vcamDummyTarget = cam->Follow();
}

// Dropping the subscriptions here keeps a later OnEnable from registering every handler twice.
void EnvironmentBase::OnDisable() { listeners.clear(); }

// Null without a game config, so each caller needs its own fallback: 1 second for the delays, a
// default-constructed tween for the jump.
const EnvironmentStageVars* EnvironmentBase::environmentStageVars() const {
    auto* config = Config();
    return config ? &config->Game.EnvironmentStage : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Places and the episode start

Node* EnvironmentBase::GetDollTargetPos() {
    // The call has side effects: the first one flips IsMoved, so asking again yields the second
    // place. Doll and camera fall back to their first-place nodes independently, and a template
    // without either doll node gets the environment's own node.
    bool second = IsMoved;
    Node* place = (second && DollTargetPosSecond) ? DollTargetPosSecond.Get() : DollTargetPos.Get();
    Node* stand = (second && CameraTargetPosSecond) ? CameraTargetPosSecond.Get() : CameraTargetPos.Get();
    if (auto* cameras = CameraManager::Instance(); cameras && stand) cameras->SetEnvironmentTarget(stand);
    IsMoved = true;
    return place ? place : GetNode();
}

void EnvironmentBase::OnDollMovedToEnvironment(bool isSecond) {
    const auto* vars = environmentStageVars();
    float delay = vars ? vars->DelayAutoInteraction : 1.0f;
    // The action goes through the virtual hooks, so a subclass's episode starts here; isSecond is
    // captured by value because the call outlives this function.
    engine::CallAfter(*this, delay, [isSecond](EnvironmentBase& self) {
        if (isSecond)
            self.OnSecondEnvironmentAction();
        else
            self.OnEnvironmentAction();
    });
}

void EnvironmentBase::OnEnvironmentAction() {
    // Zones are armed before the event goes out, so its listeners find them already activated.
    if (HasInteraction)
        for (auto& zone : InteractionZones)
            if (zone) zone->ActivateInteraction();
    OnEnvironmentActions.Raise();
}

void EnvironmentBase::OnSecondEnvironmentAction() {
    auto* config = Config();
    DefaultTween fade = config ? config->Tweens.DefaultFadeTween : DefaultTween{};
    for (auto& sprite : _secondPlaceSprites) {
        if (!sprite) continue;
        sprite->GetNode()->SetActive(true);
        // Alpha drops to zero right after activation, so the sprite starts the fade invisible
        // instead of showing at full strength first.
        sprite->SetAlpha(0);
        Tween::FadeTo(sprite, 1.0f, fade.Duration).SetEase(fade.Ease);
    }
}

// ---------------------------------------------------------------------------------------------------
// Focus camera

void EnvironmentBase::FocusToZone(Node* target) {
    OnFocused.Raise();
    if (auto* cam = VCam.Get()) {
        cam->SetFollow(target);
        cam->SetEnabled(true);
    }
}

void EnvironmentBase::FocusToInteractionZone(InteractionZone* zone) { FocusToZone(zone ? zone->GetNode() : nullptr); }

// The conversion to a node happens here because FocusToZone knows only nodes; a null interaction
// still raises OnFocused and enables VCam, with no follow target.
void EnvironmentBase::FocusToInteractionZone(TapInteraction* interaction) {
    FocusToZone(interaction ? interaction->GetNode() : nullptr);
}

void EnvironmentBase::DisableFocusCam() {
    if (auto* cam = VCam.Get()) {
        cam->SetFollow(_vcamDummyTarget.Get());
        cam->SetEnabled(false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Tap-to-place

Node* EnvironmentBase::PlaceObject(DraggableObject* object) {
    if (!object) return nullptr;
    const auto* vars = environmentStageVars();
    DefaultTweenJump jump = vars ? vars->JumpTween : DefaultTweenJump{};

    if (auto* moving = VCamMovement.Get()) {
        if (auto* focus = VCam.Get()) {
            // The movement camera starts from the focus camera's exact pose before that one is
            // switched off, so the view carries on from the zone instead of jumping.
            moving->ForceCameraPosition(focus->GetNode()->Position(), focus->GetNode()->Rotation());
            focus->SetEnabled(false);
        }
        moving->SetFollow(object->GetNode());
        moving->SetEnabled(true);
        // The handle lets the delayed release skip a camera destroyed in the meantime. The release
        // time scales with the jump: at the default factor 1.2, a 0.5 s jump frees the view after
        // 0.6 s.
        Handle<engine::VirtualCamera> release(moving);
        Tween::DelayedCall(jump.Duration * SecondCameraReleaseTime, [release] {
            if (release) release->SetEnabled(false);
        }).SetTarget(this);
    }
    OnObjectSelected.Raise();

    int group = object->TargetGroupIndex();
    // Both range checks come before the group is touched, so a rejected prop leaves the lock and
    // any pending completion check as they were. The camera move and OnObjectSelected have already
    // happened by then.
    if (group < 0 || group >= static_cast<int>(InteractionPositions.size())) {
        Log::Error("[EnvironmentBase] " + object->GetNode()->Name() + " names placement group " +
                   std::to_string(group) + ", which " + GetNode()->Name() + " does not have");
        return nullptr;
    }
    InteractionData& data = InteractionPositions[static_cast<size_t>(group)];
    if (object->PositionIndex < 0 || object->PositionIndex >= static_cast<int>(data.Positions.size())) {
        Log::Error("[EnvironmentBase] " + object->GetNode()->Name() + " names slot " +
                   std::to_string(object->PositionIndex) + " of group " + std::to_string(group) + ", which has " +
                   std::to_string(data.Positions.size()));
        return nullptr;
    }
    // The earlier prop leaves only after one jump duration, when the newcomer is due in its slot.
    // Comparing with the object itself keeps a prop that is placed again from being sent back by
    // its own placement.
    if (DraggableObject* previous = data.LockedObject.Get(); previous && previous != object) {
        Handle<DraggableObject> back(previous);
        Tween::DelayedCall(jump.Duration, [back] {
            if (back) back->ResetObject(true);
        }).SetTarget(this);
    }
    data.LockedObject = object;
    // A newer placement replaces the pending check: a stale check would show the next button again
    // after it has been tapped (at the second place, or while the level ends).
    placementCheck.Kill();
    // Placements at 0 s and 1 s therefore lead to a single check at 2.5 s, which sees the locks of
    // both.
    placementCheck =
        Tween::DelayedCall(PlacementCheckDelay, engine::Bind(this, &EnvironmentBase::OnObjectPlacementCompleted_this))
            .SetTarget(this);
    return data.Positions[static_cast<size_t>(object->PositionIndex)].Get();
}

void EnvironmentBase::OnObjectPlacementCompleted_this() {
    for (size_t i = 0; i < InteractionPositions.size(); ++i) {
        // A group counts as filled by its locked prop or, failing that, by the zone of the same
        // index reporting all placed. With group 0 locked and group 1 empty, zone 1 decides. An
        // unfilled group ends the check without rescheduling; the next placement starts a new one.
        if (InteractionPositions[i].LockedObject) continue;
        InteractionZone* zone = i < InteractionZones.size() ? InteractionZones[i].Get() : nullptr;
        if (!zone || !zone->IsAllPlaced()) return;
    }
    // The flag must be set before the call, since ActivateNextButton reads it to choose its branch
    // and then clears it.
    my_isAllPlaced = true;
    ActivateNextButton();
}

void EnvironmentBase::SetRef() {
    Node* root = GetNode();
    InteractionZones.clear();
    // The order in which zones are found becomes their index, and zone i is paired with placement
    // group i, so reordering them in the hierarchy changes the pairing.
    for (auto* zone : root->GetComponentsInChildren<InteractionZone>(true)) InteractionZones.emplace_back(zone);
    NextButton = root->FindDeep("NextButton");
    DollTargetPos = root->FindDeep("Doll Target Pos");
    Node* vcam = root->FindDeep("VCam");
    VCam = vcam ? vcam->GetComponent<engine::VirtualCamera>() : nullptr;
    Node* moving = root->FindDeep("VCam Movement");
    VCamMovement = moving ? moving->GetComponent<engine::VirtualCamera>() : nullptr;
}

std::vector<std::string> EnvironmentBase::CheckContent() const {
    std::vector<std::string> errors;
    const std::string name = GetNode()->Name();
    // Only a shortage is reported; extra zones without a placement group are allowed.
    if (InteractionZones.size() < InteractionPositions.size())
        errors.push_back(name + " has " + std::to_string(InteractionPositions.size()) + " placement groups but only " +
                         std::to_string(InteractionZones.size()) + " interaction zones");
    for (auto* prop : GetNode()->GetComponentsInChildren<DraggableObject>(true)) {
        int group = prop->TargetGroupIndex();
        if (group < 0 || group >= static_cast<int>(InteractionPositions.size())) {
            errors.push_back(name + ": prop " + prop->GetNode()->Name() + " names placement group " +
                             std::to_string(group) + ", which does not exist");
            // Skipping to the next prop is required, because the slot lookup below indexes with
            // this group. With two groups, 0 and 1 pass and 2 stops here.
            continue;
        }
        const auto& slots = InteractionPositions[static_cast<size_t>(group)].Positions;
        // A slot inside the range whose node handle is empty is reported as well, since
        // PlaceObject would return null for it.
        if (prop->PositionIndex < 0 || prop->PositionIndex >= static_cast<int>(slots.size()) ||
            !slots[static_cast<size_t>(prop->PositionIndex)])
            errors.push_back(name + ": prop " + prop->GetNode()->Name() + " names slot " +
                             std::to_string(prop->PositionIndex) + " of group " + std::to_string(group) +
                             ", which does not exist");
    }
    return errors;
}

// ---------------------------------------------------------------------------------------------------
// Endings

Node* EnvironmentBase::AdSlot() {
    // The lookup is repeated until a slot is found and then kept in MyAdGo; a slot wired in the
    // template takes precedence. The result can be null.
    if (!MyAdGo)
        if (Node* button = NextButton.Get())
            if (Node* slot = button->Find(AdSlotName)) MyAdGo = slot;
    return MyAdGo.Get();
}

void EnvironmentBase::ActivateParticles() {
    Node* place = LayoutPlace();
    auto* pool = TulvoSDK::PoolManager::Instance();
    if (!pool || !place) return;
    pool->Dequeue(ePoolType::CompleteParticles, place->Position());
}

void EnvironmentBase::ActivateNextButton() {
    // With a second place the effect is left to ActivateNextButtonOnSecond, so it does not play at
    // the first.
    if (!HasSecondPlace) ActivateParticles();
    Kesh::GameTest::MySetActive(NextButton.Get(), true);
    Node* slot = AdSlot();
    Log::Error("NextButton==001显示" + Bool(my_isAllPlaced));
    // After a completed tap-to-place the ad slot stays hidden and the place keeps its size; every
    // other ending shrinks the place and shows the slot. Clearing the flag makes a later ending
    // take the ordinary branch.
    if (my_isAllPlaced) {
        Kesh::GameTest::MySetActive(slot, false);
        my_isAllPlaced = false;
        if (Node* button = NextButton.Get()) button->SetLocalPosition({0, 0, -2.4f});
    } else {
        SetSuccMove(true);
        Kesh::GameTest::MySetActive(slot, true);
    }
    LevelManager::OnStageReadyToPass.Raise();
}

void EnvironmentBase::ActivateNextButtonAutoDelay() {
    const auto* vars = environmentStageVars();
    float delay = vars ? vars->DelayToCompleteButton : 1.0f;
    // Which branch the ending takes is decided when the delay runs out, because my_isAllPlaced is
    // read only then.
    Tween::DelayedCall(delay, engine::Bind(this, &EnvironmentBase::ActivateNextButton)).SetTarget(this);
}

void EnvironmentBase::ActivateNextButtonOnSecond() {
    ActivateParticles();
    if (Node* button = NextButton.Get()) {
        button->SetLocalPosition({0, 0, -0.36f});
        if (Node* stand = CameraTargetPosSecond.Get()) {
            // The local position is set first, so y and z here already include it and only world x
            // is replaced. A button at (0, 2, -1) with the stand at x = 4 ends at (4, 2, -1).
            glm::vec3 p = button->Position();
            button->SetPosition({stand->Position().x, p.y, p.z});
        }
    }
    Log::Error("NextButton==002显示");
    Kesh::GameTest::MySetActive(NextButton.Get(), true);
    SetSuccMove(true);
    Kesh::GameTest::MySetActive(AdSlot(), true);
    LevelManager::OnStageReadyToPass.Raise();
}

// ---------------------------------------------------------------------------------------------------
// Ad layout

Node* EnvironmentBase::LayoutPlace() const {
    // The choice rests on HasSecondPlace, not on IsMoved, so it is the same during both places. CH
    // caches the children of this one node, so the flag must not change once poses are taken.
    return HasSecondPlace ? CameraTargetPosSecond.Get() : CameraTargetPos.Get();
}

// Poses are recorded once, before the first layout is applied; recording them again while shifted
// would make the shifted positions the new rest positions.
void EnvironmentBase::TakePoses(Node* root, std::vector<ChildPose>& poses, bool& taken) {
    if (taken || !root) return;
    if (poses.empty())
        for (size_t i = 0; i < root->ChildCount(); ++i)
            poses.push_back({root->Child(i), root->Child(i)->LocalPosition()});
    taken = !poses.empty();  // an empty place is looked at again next time
}

void EnvironmentBase::ApplyLayout(Node* root, std::vector<ChildPose>& poses, glm::vec3 scale, bool isMove) {
    if (!root) return;
    root->SetLocalScale(isMove ? scale : glm::vec3(1));
    for (auto& pose : poses) {
        if (!pose.node) continue;
        // Each position is computed from the recorded pose, not the current one, so repeated calls
        // do not add up: a child at z = 1 goes to 3.3 however often the layout is applied, and
        // back to 1 when undone. The root returns to scale 1, whatever it had before.
        glm::vec3 p = pose.localPosition;
        if (isMove) p.z += AdLayoutDepth;
        pose.node->SetLocalPosition(p);
    }
}

void EnvironmentBase::SetSuccMove(bool isMove) {
    Log::Error(GetNode()->Name() + "=设置缩放" + Bool(isMove) + Bool(HasSecondPlace));
    Node* place = LayoutPlace();
    TakePoses(place, CH, firstPosesTaken);
    ApplyLayout(place, CH, changeScale, isMove);
    const std::string& name = GetNode()->Name();
    if (name.find("9_Skiing Environment Base Variant(Clone)") != std::string::npos) {
        // CH holds only direct children of the layout place, so the element is found only at that
        // level. It is hidden while the layout is on and shown again when it is undone; the first
        // match ends the search.
        for (auto& pose : CH)
            if (pose.node && pose.node->Name().find("Interactable Elements") != std::string::npos) {
                Kesh::GameTest::MySetActive(pose.node.Get(), !isMove);
                break;
            }
    }
    if (name.find("31_AmusementPark Environment Base Variant(Clone)") != std::string::npos) SetThirdScale(isMove);
}

void EnvironmentBase::SetThirdScale(bool isMove) {
    Log::Error(GetNode()->Name() + "=设置缩放" + Bool(isMove) + Bool(HasSecondPlace));
    Node* third = MyThirdGo.Get();
    // A separate pose list and flag keep this group's children apart from those of the layout
    // place.
    TakePoses(third, ThirdCH, thirdPosesTaken);
    ApplyLayout(third, ThirdCH, mychangeScale, isMove);
}

void EnvironmentBase::SetFirstScale() {
    Log::Error("先设置");
    SetSuccMove(true);
}

void EnvironmentBase::OnCaptureClick() {
    Kesh::GameTest::MySetActive(AdSlot(), false);
    // The button is hidden by zero scale, which leaves its node active, unlike the slot, which is
    // deactivated.
    if (Node* button = NextButton.Get()) button->SetLocalScale(glm::vec3(0));
    SetSuccMove(false);
    Log::Error("设置居中完成");
}
