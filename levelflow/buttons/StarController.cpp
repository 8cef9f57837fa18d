/*
 * Pays coins by way of a star flight. The public calls and the stage change handler all end in
 * Fly, which picks a slot in turn, moves it to the target and hands over to Arrive, where the
 * callback runs and the coins are credited. Slots are shared when flights outnumber them, so
 * flightsPerSlot decides when one may be hidden.
 */
#include "levelflow/buttons/StarController.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "framework/audio/SoundManager.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/camera/ScreenPositionManager.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Tween;

namespace {
void Play(eSFXTypes sound) {
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(sound);
}
}  // namespace

void StarController::OnEnable() {
    stageChanged = LevelManager::OnStageChanged.Subscribe(engine::Bind(this, &StarController::OnStageChanged));
}

void StarController::OnDisable() { stageChanged = {}; }

void StarController::OnStageChanged() {
    auto* game = TulvoSDK::GameManagerBase::Instance();
    bool playing = game && game->GameState == TulvoSDK::eGameState::Playing;
    // The lock is cleared by any stage change that does not pay, including one outside Playing.
    // After a level end, the next change pays nothing and the one after it pays 10 again.
    if (playing && !IsStarsLocked)
        MoveStars(nullptr, StageChangeReward, {});
    else
        IsStarsLocked = false;
}

void StarController::MoveStars(const engine::Node* startPos, int rewardAmount, std::function<void()> callback) {
    // A null start, or no converter in the scene, leaves the flight starting at (0, 0).
    glm::vec2 anchored{0};
    if (startPos)
        if (auto* converter = ScreenPositionManager::Instance())
            anchored = converter->CalculateScreenPosition(startPos);
    Fly({}, true, anchored, rewardAmount, std::move(callback), false);
}

void StarController::MoveStarsUI(const engine::Node* startPos, int rewardAmount, std::function<void()> callback,
                                 bool isForce) {
    if (!startPos) {
        Fly({}, true, {0, 0}, rewardAmount, std::move(callback), isForce);
        return;
    }
    Fly(startPos->Position(), false, {}, rewardAmount, std::move(callback), isForce);
}

void StarController::Fly(glm::vec3 startWorld, bool startIsAnchored, glm::vec2 anchored, int rewardAmount,
                         std::function<void()> callback, bool isForce) {
    Play(eSFXTypes::StarsAppear);
    auto* config = TulvoSDK::GameConfig::Instance();
    DefaultTweenDelay movement = config ? config->Menus.StarMovementTween : DefaultTweenDelay{};
    Handle<StarController> self(this);
    // Counted before the paths split, because both of them end in Arrive, which takes it off
    // again.
    ++flightsInAir;
    auto arrive = engine::Bind(self, &StarController::Arrive, rewardAmount, std::move(callback), isForce);

    size_t slots = _starParent.size();
    // With 3 slots, flight 7 takes slot 7 % 3 = 1. The test for zero slots also keeps the
    // remainder from dividing by zero.
    engine::RectTransform* slot = slots ? _starParent[static_cast<size_t>(_starIndex) % slots].Get() : nullptr;
    engine::Node* target = _target.Get();
    if (!slot || !target) {
        // Nothing to show the flight with: the reward still arrives when the star would have.
        engine::Log::Warning("[StarController] no star slot or coin counter: the reward arrives unseen");
        Tween::DelayedCall(movement.Delay + movement.Tween.Duration, arrive);
        ++_starIndex;
        return;
    }
    size_t index = static_cast<size_t>(_starIndex) % slots;
    if (flightsPerSlot.size() < slots) flightsPerSlot.resize(slots, 0);
    // With 2 slots, flights 0 and 2 both use slot 0 and its count is 2. The first landing brings
    // it to 1 and the slot stays visible for the other.
    ++flightsPerSlot[index];
    slot->GetNode()->SetActive(true);
    if (startIsAnchored)
        slot->SetAnchoredPosition(anchored);
    else
        slot->GetNode()->SetPosition(startWorld);
    // OnKill also fires when the slot goes away mid-flight: an earned reward is never lost.
    Tween::MoveTo(slot->GetNode(), target->Position(), movement.Tween.Duration)
        .SetEase(movement.Tween.Ease)
        .SetDelay(movement.Delay)
        .OnKill([self, index, arrive] {
            if (self) self->Land(index);
            arrive();
        });
    if (index < _stars.size())
        if (auto* effect = _stars[index].Get()) effect->Play();
    ++_starIndex;
}

void StarController::Land(size_t slot) {
    // The range test comes first, so a bad index never reaches the decrement.
    if (slot >= flightsPerSlot.size() || --flightsPerSlot[slot] > 0) return;
    if (slot < _starParent.size())
        if (auto* node = _starParent[slot].Get()) node->GetNode()->SetActive(false);
}

void StarController::Arrive(int rewardAmount, const std::function<void()>& callback, bool isForce) {
    // Taken off before the callback, so a callback that asks FlightsInAir no longer finds this
    // flight in it.
    --flightsInAir;
    Play(eSFXTypes::StarsMoved);
    // The callback may be empty, as it is for the stage reward. It runs before the save manager is
    // looked up, so the level flow goes on even when the coins cannot be credited.
    if (callback) callback();
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    if (!prefs) {
        engine::Log::Error("[StarController] no save manager: " + std::to_string(rewardAmount) + " coins not credited");
        return;
    }
    prefs->SetMidLevelCoins(TulvoSDK::PlayerPrefManagerBase::AddCoins(prefs->MidLevelCoins(), rewardAmount));
    if (isForce) prefs->ForceCoins();
}
