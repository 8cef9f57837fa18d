#pragma once
// Reward coins fly as stars: a star effect crosses the interface from where the reward was earned to
// the coin counter, and the coins are added to the level's count when it arrives. Pays 10 coins on
// every stage change while the game is Playing, and flies the larger rewards others ask for. One star
// flies per call, whatever the amount. Flights take Menus.StarMovementTween (game time).
#include <functional>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SceneSingleton.h"

class StarController final : public TulvoSDK::SceneSingleton<StarController> {
public:
    static constexpr int StageChangeReward = 10;

    // Scene wiring
    std::vector<engine::Handle<engine::RectTransform>> _starParent;  // the slots; a flight moves its slot
    engine::Handle<engine::Node> _target;                            // the coin counter
    std::vector<engine::Handle<engine::ParticleSystem>> _stars;      // one effect per slot, same index

    // State
    int _starIndex = 0;          // flights so far; a flight takes slot _starIndex mod the slot count
    bool IsStarsLocked = false;  // the next stage change pays nothing (used up by one change)

    // Flights. The callback runs on arrival just before the coins are added, so it still reads the old count.
    void MoveStars(const engine::Node* startPos, int rewardAmount,
                   std::function<void()> callback);  // from startPos's canvas point, or (0, 0)
    void MoveStarsUI(const engine::Node* startPos, int rewardAmount, std::function<void()> callback,
                     bool isForce);  // from an interface node; isForce commits the coins at once
    void OnStageChanged();

    // Queries
    int FlightsInAir() const { return flightsInAir; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fly(glm::vec3 startWorld, bool startIsAnchored, glm::vec2 anchored, int rewardAmount,
             std::function<void()> callback, bool isForce);
    void Arrive(int rewardAmount, const std::function<void()>& callback, bool isForce);
    void Land(size_t slot);  // hides the slot when its last flight has landed

    int flightsInAir = 0;
    std::vector<int> flightsPerSlot;  // a slot shows while any flight uses it
    engine::Subscription stageChanged;
};
