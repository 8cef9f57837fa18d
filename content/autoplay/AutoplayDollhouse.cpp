/*
 * Plays the one dollhouse visit as a chain of states, with at most one tap per Tick. A state waits
 * until its button or room is ready, taps it through the caller's function and hands over to the
 * next state, which restarts the step's clock. Tick answers true while the visit holds the turn,
 * and false before it is due and once it has ended. A wait longer than GiveUpAfter ends the visit,
 * so a button that fails to appear can't hold up the player for good. Nothing leads out of Over.
 */
#include "content/autoplay/AutoplayDollhouse.h"

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/ui/controls/Button.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/level/LevelManager.h"
#include "meta/DiaryController.h"
#include "meta/dollhouse/DollHouseItemPurchaseButton.h"
#include "meta/dollhouse/DollHouseRoomBase.h"
#include "meta/dollhouse/DollhouseManager.h"

using engine::Node;
using engine::SceneManager;
using TulvoSDK::PlayerPrefManager;

namespace {

void Say(const std::string& line) { engine::Log::Info("autoplay: " + line); }

// An active button that takes taps.
Node* Live(const char* name) {
    // Null stands for a missing node, a node without a Button and a button that takes no taps
    // alike; Tick simply looks again on its next call.
    Node* node = SceneManager::Find(name);
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    return button && button->IsInteractable() ? node : nullptr;
}

// Missing prefs, no entry for the room and an empty item list all count as not bought. Looking up
// with find leaves the player's data as it is.
bool BedroomItemBought() {
    auto* prefs = PlayerPrefManager::Instance();
    if (!prefs) return false;
    auto it = prefs->RoomsDict.find(eRooms::Bedroom);
    return it != prefs->RoomsDict.end() && !it->second.RoomItems.empty() && it->second.RoomItems[0].IsUnlocked;
}

}  // namespace

AutoplayDollhouse::AutoplayDollhouse() {
    // Stays at -1 until the first event, which Tick reads as "the diary isn't ready". A later
    // event restarts the delay of the room check.
    diaryEvent = DiaryController::OnDiaryInitCompleted.Subscribe([this] { diaryEventAt = engine::Time::unscaledTime; });
}

void AutoplayDollhouse::Next(Step to, double now) {
    step = to;
    stepAt = now;
}

// Returns false so that Tick can pass it straight on and hand back the turn in the same call.
bool AutoplayDollhouse::GiveUp(const std::string& why) {
    Say("dollhouse: " + why + "; the visit ends");
    step = Step::Over;
    return false;
}

bool AutoplayDollhouse::Tick(double now, const Tapper& tap) {
    if (step == Step::Over) return false;
    auto* prefs = PlayerPrefManager::Instance();
    auto* manager = DollhouseManager::Instance();
    auto* level = LevelManager::Instance();
    if (!prefs || !manager || !level) return false;
    if (step == Step::Waiting) {
        if (prefs->CurrentLevel() < VisitLevel) return false;
        // From here the diary's next button waits for the visit.
        if (waitingSince < 0) waitingSince = now;
        if (now - waitingSince > GiveUpAfter) return GiveUp("the entry button never came");
        if (diaryEventAt < 0 || level->IsSettingsOpen || level->IsDiaryLock) return true;
        // Only once the room check has run: the indicator is up, or its delay after the diary's event is over.
        auto* config = TulvoSDK::GameConfig::Instance();
        double checkDelay = config ? config->DollHouse.DelayToDollHouseButton : 0;
        Node* indicator = SceneManager::Find("New Room Indicator");
        // With the event at 50 and a delay of 2, a missing indicator holds the tap back until 52;
        // an indicator that is already up lets it through at once. The subtraction needs now to
        // run on the unscaled clock that stamped the event.
        if (!indicator && now - diaryEventAt < checkDelay) return true;
        Node* entry = Live("DollHouseButton");
        if (!entry) return true;
        tap(*entry);
        Say("dollhouse: entered");
        Next(Step::Entered, now);
        return true;
    }
    if (now - stepAt > GiveUpAfter) return GiveUp("nothing moved");
    switch (step) {
        case Step::Entered: {
            auto* bedroom = manager->Room(eRooms::Bedroom);
            // Due rooms open first and the camera settles; a tap before that could land while the
            // view still moves.
            if (manager->IsOpening() || !manager->RoomsToUnlock().empty() || !bedroom || !bedroom->IsTapAreaOn() ||
                now - stepAt < SettleSeconds)
                return true;
            tap(*bedroom->GetNode());
            Next(Step::RoomOpened, now);
            return true;
        }
        case Step::RoomOpened: {
            if (!Live("DollHouseDoneButton")) return true;  // the editor builds a second after the room opens
            // Skips the purchase but not the choice of a variation. The price stays 0, so the next
            // state reports no sale.
            if (BedroomItemBought()) {
                Say("dollhouse Bedroom item 0 was already bought");
                Next(Step::Bought, now);
                return true;
            }
            Node* buy = Live("DollHouseItemPurchaseButton");
            auto* purchase = buy ? buy->GetComponent<DollHouseItemPurchaseButton>() : nullptr;
            if (!purchase) return true;
            // Both are read before the tap, because the purchase changes the balance that the
            // report compares with.
            price = purchase->Price();
            coinsBefore = PlayerPrefManager::CoinsAmount();
            tap(*buy);
            Next(Step::Bought, now);
            return true;
        }
        case Step::Bought: {
            if (!BedroomItemBought()) {
                // Gives the purchase a second to show in the prefs. A failed one is reported, but
                // the visit still goes on to the option.
                if (now - stepAt < 1) return true;
                Say("dollhouse Bedroom item 0 not bought: " + std::to_string(PlayerPrefManager::CoinsAmount()) +
                    " coins for a price of " + std::to_string(price));
            } else if (price > 0) {
                Say("dollhouse Bedroom item 0 bought for " + std::to_string(price) + " coins: " +
                    std::to_string(coinsBefore) + " -> " + std::to_string(PlayerPrefManager::CoinsAmount()));
                // Marks the sale as reported, or the line would be printed again on each tick that
                // waits for the option.
                price = 0;
            }
            Node* option = Live("DollhouseItemOption 1");
            if (!option) return true;
            tap(*option);
            Next(Step::Chosen, now);
            return true;
        }
        case Step::Chosen: {
            Node* done = Live("DollHouseDoneButton");
            if (!done) return true;
            Say("dollhouse: variation 1 chosen, done");
            tap(*done);
            Next(Step::Done, now);
            return true;
        }
        case Step::Done: {
            Node* back = Live("DollHouseToDiaryButton");
            if (!back) return true;
            tap(*back);
            Say("dollhouse: back to the diary");
            Next(Step::Left, now);
            return true;
        }
        case Step::Left:
            if (now - stepAt < SettleSeconds) return true;
            step = Step::Over;
            return false;
        default:
            return false;
    }
}
