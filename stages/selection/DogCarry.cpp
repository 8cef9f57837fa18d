/*
 * Carries a dog to its place in two steps. Start points the camera at the dog, calls the left hand
 * and, once it holds, waits a short delay. Fly then detaches the dog and runs one sequence for the
 * flight, the final turn and the arrival callback. The plan lives in a shared_ptr that the
 * callbacks copy, so it outlasts Start.
 */
#include "stages/selection/DogCarry.h"

#include <memory>
#include <string>

#include "engine/core/common/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

EnvironmentStageVars Vars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.EnvironmentStage : EnvironmentStageVars{};
}

void Fly(const std::shared_ptr<DogCarry::Plan>& plan) {
    Node* dog = plan->carrier.Get();
    if (!dog) return;  // destroyed while the hand came
    // The place is asked for only now, so the caller may still settle the target while the hand is
    // on its way.
    Node* place = plan->place ? plan->place() : nullptr;
    if (!place) {
        engine::Log::Error(std::string("[") + plan->who + "] no place to carry the dog to: it stays where it is");
        if (auto* hands = HandController::Instance()) hands->ReleaseLeftHand();
        return;
    }
    dog->SetParent(nullptr, true);
    // Adding the same lift to each sprite keeps their order among themselves: 3 and 7 become 53
    // and 57.
    for (auto* sprite : dog->GetComponentsInChildren<engine::SpriteRenderer>(false))
        sprite->SetSortingOrder(sprite->SortingOrder() + DogCarry::SortingLift);

    EnvironmentStageVars vars = Vars();
    // The sway turns the first child while the flight moves the carrier; a carrier without
    // children is turned itself.
    Node* swing = dog->ChildCount() > 0 ? dog->Child(0) : dog;
    glm::vec3 angles = swing->LocalEulerAngles();
    float strength = vars.HandRotationTween.Strength.y;
    glm::vec3 swayTo = plan->sway == DogCarry::SwayAxis::Z ? glm::vec3(angles.x, angles.y, strength)
                                                           : glm::vec3(angles.x, strength, angles.z);
    // This loops without end, so the sequence must kill it before the final turn, which rotates
    // the same node.
    Tween sway =
        Tween::LocalRotateTo(swing, swayTo, vars.HandRotationTween.Duration).SetLoops(-1, engine::LoopType::Yoyo);
    Node* scaled = plan->scaled ? plan->scaled.Get() : dog;
    Handle<Node> placeHandle(place);
    engine::Sequence::Create()
        .Append(Tween::MoveTo(dog, place->Position(), vars.MoveToEnvironmentTween.Duration)
                    .SetEase(vars.MoveToEnvironmentTween.Ease))
        .Join(Tween::ScaleTo(scaled, BraloExtensions::GetWorldScale(place), vars.MoveToEnvironmentTween.Duration)
                  .SetEase(vars.MoveToEnvironmentTween.Ease))
        .AppendCallback([sway] { sway.Kill(); })
        .Append(Tween::RotateTo(swing, place->EulerAngles(), vars.LastRotationSnapTween.Duration)
                    .SetEase(vars.LastRotationSnapTween.Ease))
        .AppendCallback([plan, placeHandle] {
            if (!plan->carrier) return;
            if (!placeHandle) {
                engine::Log::Error(std::string("[") + plan->who + "] the place went away during the carry");
                if (auto* hands = HandController::Instance()) hands->ReleaseLeftHand();
                return;
            }
            // After a full carry the left hand is not released here, unlike in the two branches
            // that log an error.
            if (plan->arrived) plan->arrived(placeHandle.Get());
        })
        .SetTarget(dog);
}

}  // namespace

void DogCarry::Start(Plan plan) {
    auto* hands = HandController::Instance();
    Node* dog = plan.carrier.Get();
    if (!hands || !dog) {
        engine::Log::Warning(std::string("[") + plan.who + "] no hands or no dog: the dog is not carried");
        return;
    }
    // Without a camera manager the carry still goes on, only without the camera switch.
    if (auto* cameras = CameraManager::Instance()) {
        cameras->SetEnvironmentMoveTarget(dog, false);
        cameras->SwitchCamera(CameraManager::eCameras::EnvironmentMoveCamera, false);
    }
    // Taken before plan is moved into the shared copy on the next line.
    Node* grip = plan.grip ? plan.grip.Get() : dog;
    auto shared = std::make_shared<Plan>(std::move(plan));
    hands->BringLeftHandLocal(
        grip,
        [shared] {
            Node* carried = shared->carrier.Get();
            if (!carried) return;
            Tween::DelayedCall(Vars().MoveDelayAfterHandBringed, [shared] { Fly(shared); }).SetTarget(carried);
        },
        AnimIDs::HoldID(), HandTimeMultiplier, true);
}
