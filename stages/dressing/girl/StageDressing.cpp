/*
 * Runs the dressing stage from activation to completion. Activation builds the target sets, gives
 * them to the level, then either plays the environment's speech bubbles or goes straight on; both
 * routes lead to OpenWardrobe. Switching the book's node on there starts the book's own OnEnable
 * sequence, and the environment hint follows after a delay. The delayed bubble steps check the
 * stage again, because it may be completed while they wait. Deactivation slides the book away
 * before switching it off.
 */
#include "stages/dressing/girl/StageDressing.h"

#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "framework/config/GameConfig.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/girl/WardrobeBookController.h"
#include "stages/dressing/girl/WardrobeTargetPositions.h"

using engine::Handle;
using engine::Log;
using engine::Node;
using engine::Tween;

namespace {
void Switch(CameraManager::eCameras camera) {
    if (auto* cameras = CameraManager::Instance()) cameras->SwitchCamera(camera, false);
}
}  // namespace

void StageDressing::ActivateStage() {
    StageBase::ActivateStage();
    OnDressingStage.Raise();
    auto* level = LevelManager::Instance();
    if (!level) {
        Log::Error("[StageDressing] no level manager: the stage cannot open");
        return;
    }
    std::vector<WardrobeTargets> targets;
    for (const WardrobeData& data : level->GetWardrobeData()) {
        Node* node = engine::Templates::Instantiate(data.TargetPositions, _targetPosContainer.Get());
        auto* set = node ? node->GetComponent<WardrobeTargetPositions>() : nullptr;
        if (!set) {
            Log::Error("[StageDressing] target set \"" + data.TargetPositions +
                       "\" is missing: its pieces cannot be worn");
            continue;
        }
        targets.push_back({set->WardrobeType, set});
    }
    // A set that failed to load is left out, so three wardrobes with one bad template give a list
    // of two. Each entry carries its wardrobe type because positions need not line up with
    // GetWardrobeData.
    level->SetTargetPositionList(std::move(targets));

    if (auto it = PopupsDict.find(level->ActiveEnvironmentType); it != PopupsDict.end() && it->second) {
        auto* spawner = it->second->GetComponent<PopupSpawner>();
        // A spawner without bubbles never reports back: the book opens without them.
        if (spawner && spawner->GetNode()->GetComponentsInChildren<PopupController>(true).empty()) {
            Log::Error("[StageDressing] the speech bubbles of " + EnumName(level->ActiveEnvironmentType) +
                       " have no bubble: the wardrobe opens without them");
            spawner = nullptr;
        }
        // From here the bubbles own the opening: the return at the end of this block keeps the
        // wardrobe shut until they report back.
        if (spawner) {
            Switch(CameraManager::eCameras::ClothPlacementCamera);
            Handle<PopupSpawner> handle(spawner);
            engine::CallAfter(*this, BubblesDelay, [handle](StageDressing& stage) {
                Handle<StageDressing> self(&stage);
                if (!stage.IsActive()) return;  // completed meanwhile: no wardrobe and no camera move later
                // The spawner can be gone after the delay; opening directly avoids waiting for a
                // report that cannot come.
                if (!handle) {
                    stage.OpenWardrobe();
                    return;
                }
                handle->SpawnPopups(
                    [self] {
                        // The bubbles can finish after the stage was completed or destroyed, so
                        // both are checked again before the camera moves.
                        if (!self || !self->IsActive()) return;
                        Switch(CameraManager::eCameras::ClothSelectionCamera);
                        self->OpenWardrobe();
                    },
                    false, true);
            });
            return;
        }
    }
    OpenWardrobe();
}

void StageDressing::OpenWardrobe() {
    // Neither this method nor DeactivateStage resets the flag, so a second call leaves the book
    // and the hint timer alone.
    if (wardrobeOpened) return;
    wardrobeOpened = true;
    if (auto* book = _wardrobeBookController.Get())
        book->GetNode()->SetActive(true);
    else
        Log::Error("[StageDressing] no wardrobe book: nothing to dress with");
    // The delay counts from the opening, not from activation: without bubbles the hint comes 1.5 s
    // after the stage starts, with them after 3 s at the earliest.
    engine::CallAfter(*this, BubblesDelay, [](StageDressing& stage) {
        auto* level = LevelManager::Instance();
        if (!level) return;
        auto it = stage.HintsDict.find(level->ActiveEnvironmentType);
        if (it == stage.HintsDict.end()) return;
        if (auto* text = stage._hintText.Get()) text->SetText(it->second.Message);
        if (auto* emoji = stage._emojiSprite.Get(); emoji && !it->second.Emoji.empty())
            emoji->SetSprite(it->second.Emoji);
        if (Node* hint = stage._environmentHint.Get()) hint->SetActive(true);
    });
}

void StageDressing::DeactivateStage() {
    StageBase::DeactivateStage();
    OnDressingStageCompleted.Raise();
    if (Node* hint = _environmentHint.Get()) BraloExtensions::ScaleDown(hint);
    if (auto* book = _wardrobeBookController.Get()) {
        auto* config = TulvoSDK::GameConfig::Instance();
        DefaultTween hide = config ? config->Tweens.DefaultDisppearTween : DefaultTween{};
        // The completion runs after this method has returned, so it holds a handle and tests it.
        // Until then the book stays enabled and keeps its event subscriptions.
        Handle<Node> bookNode(book->GetNode());
        Tween::LocalMoveAxisTo(bookNode, engine::Axis::Z, BookLeaveDepth, hide.Duration)
            .SetEase(hide.Ease)
            .OnComplete([bookNode] {
                if (bookNode) bookNode->SetActive(false);
            });
    }
}

void StageDressing::OnNextStageButton() {
    StageBase::OnNextStageButton();
    // Every stage object hears the button; only the current one completes, so one press is one stage.
    if (!IsActive()) return;
    if (auto* level = LevelManager::Instance()) level->CompleteStage(eCompleteRequest::Player);
}
