/*
 * Plays the nail salon from the table tap to the camera tap, its return value telling the caller
 * whether the usual player has to wait. Every frame Tick compares a text snapshot from Progress
 * with the previous one to time stalls; at each decision Step advances the gesture in play or
 * picks a new one from the scene's state. Step tests the latest phase first: photo shoot, finished
 * design, table, tools, completion button, and last the nails. gaveUp and handedOver keep Tick
 * returning false until the salon is gone and Reset clears them.
 */
#include "content/autoplay/AutoplayNails.h"

#include "content/moves/DressingMoves.h"
#include "content/moves/Finger.h"
#include "content/moves/SalonMoves.h"
#include "content/salon/NailSalonContent.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/ui/graphics/Text.h"
#include "levelflow/level/LevelManager.h"
#include "stages/nails/EnvironmentNailSalon.h"
#include "stages/nails/EnvironmentNailSalonTable.h"
#include "stages/nails/NailPiece.h"
#include "stages/nails/NailSalonBook.h"
#include "stages/nails/NailSalonCompleteButton.h"
#include "stages/nails/NailSalonHand.h"
#include "stages/nails/NailSalonRasp.h"
#include "stages/nails/NailSalonSoap.h"

using engine::Node;

namespace {

void Say(const std::string& line) { engine::Log::Info("autoplay: " + line); }

}  // namespace

// lastChange needs no reset: a snapshot is never empty, so the first Tick in a new salon differs
// from the cleared lastProgress and stamps it.
void AutoplayNails::Reset() {
    LetGo();
    lastProgress.clear();
    gaveUp = false;
    handedOver = false;
    captured = false;
}

bool AutoplayNails::Tick(double now) {
    auto* salon = engine::SceneManager::FindObjectOfType<EnvironmentNailSalon>();
    if (!salon) {
        // A non-empty lastProgress means a salon was being played, so the reset runs once and not
        // on every frame without one.
        if (!lastProgress.empty()) Reset();
        return false;
    }
    if (gaveUp || handedOver) return false;
    std::string progress = Progress(*salon);
    // The stall check stands before the StepInterval gate, so it runs on frames without a decision
    // too.
    if (progress != lastProgress) {
        lastProgress = progress;
        lastChange = now;
    } else if (now - lastChange > GiveUpAfter) {
        return GiveUp("made no progress at \"" + progress + "\"");
    }
    if (now < nextStep) return true;
    nextStep = now + StepInterval;
    return Step(*salon, now);
}

// Joins the salon's state into one string that only has to differ when something changes; a
// missing part reads as 0 or as empty text. An untouched salon gives "0/0000/0/0/0//0". The piece
// and the purpose of the gesture in play are included, so starting or ending a gesture also
// restarts the stall clock.
std::string AutoplayNails::Progress(EnvironmentNailSalon& salon) const {
    Node* root = salon.GetNode();
    auto* soap = root->GetComponentInChildren<NailSalonSoap>(true);
    auto* rasp = root->GetComponentInChildren<NailSalonRasp>(true);
    Node* likes = root->FindDeep("Likes");
    auto* text = likes ? likes->GetComponent<engine::Text>() : nullptr;
    Node* design = root->FindDeep("Design Scene");
    return std::to_string(design && design->ActiveSelf()) + "/" + std::to_string(soap && soap->IsUsed()) +
           std::to_string(soap && soap->IsShaking) + std::to_string(rasp && rasp->IsUsed()) +
           std::to_string(rasp && rasp->IsShaking) + "/" + std::to_string(salon.StageIndex()) + "/" +
           std::to_string(salon.NailHand() ? salon.NailHand()->PlacedCount() : 0) + "/" +
           std::to_string(salon.IsDesignDone()) + "/" + (text ? text->GetText() : "") + "/" + heldPiece +
           std::to_string(static_cast<int>(hold));
}

bool AutoplayNails::Step(EnvironmentNailSalon& salon, double) {
    if (!plan.Empty()) {
        moves::Gesture::State state = plan.Advance();
        if (state == moves::Gesture::State::TimedOut) moves::Release();
        // Any end, finished or timed out, clears the purpose, and the next decision picks again
        // from the salon's state. A failed move is thus retried simply because its work is still
        // undone.
        if (state != moves::Gesture::State::Running) {
            hold = Hold::None;
            heldPiece.clear();
        }
        return true;
    }
    Node* root = salon.GetNode();
    auto* level = LevelManager::Instance();

    // The photo shoot: one tap on the camera, then the count runs; the usual player takes the next button.
    if (Node* photo = root->FindDeep("Photo Shoot"); photo && photo->ActiveInHierarchy()) {
        Node* capture = root->FindDeep("Capture Button");
        if (!captured && capture && capture->ActiveInHierarchy()) {
            // Only Reset clears this, so the camera gets one tap per visit even if its button
            // stays active during the count.
            captured = true;
            Say("tap the salon's camera button");
            Tap(capture);
            return true;
        }
        Node* likes = root->FindDeep("Likes");
        auto* text = likes ? likes->GetComponent<engine::Text>() : nullptr;
        // The count is over: the salon waits for the usual player's next button, so no stall is timed.
        if (text && text->GetText() == "500") handedOver = true;
        return !handedOver;
    }
    if (salon.IsDesignDone()) return true;  // the fade to the photo shoot

    Node* design = root->FindDeep("Design Scene");
    if (!design || !design->ActiveInHierarchy()) {
        auto* table = root->GetComponentInChildren<EnvironmentNailSalonTable>();
        // Without a level manager the input counts as unlocked. If the table is not ready the step
        // waits, and the stall clock keeps running.
        if (table && table->IsArmed() && (!level || !level->IsInputLocked)) {
            Say("tap the salon table");
            Tap(table->GetNode());
        }
        return true;
    }

    auto* hand = salon.NailHand();
    if (!hand) return GiveUp("has no nail hand in its design scene");
    auto* soap = root->GetComponentInChildren<NailSalonSoap>();
    auto* rasp = root->GetComponentInChildren<NailSalonRasp>();
    // The soap goes first; the rasp is chosen only when the soap is used or absent. With neither
    // left, tool stays null and the step moves on to the button and the nails.
    NailSalonTool* tool = soap && !soap->IsUsed() ? static_cast<NailSalonTool*>(soap) : nullptr;
    if (!tool && rasp && !rasp->IsUsed()) tool = rasp;
    if (tool) {
        if (level && (level->IsInputLocked || level->IsHandBusy)) return true;
        // Set before Play, which records only the purpose and leaves this name alone.
        heldPiece = tool->GetNode()->Name();
        Say("use " + heldPiece);
        Play(moves::UseNailTool(*tool, *hand->GetNode()), Hold::Tool);
        return true;
    }

    auto* button = root->GetComponentInChildren<NailSalonCompleteButton>();
    // Tested before the nails, so no further design is dragged once the button is open.
    if (button && button->IsOpen()) {
        if (!level || !level->IsInputLocked) {
            Say("tap the salon's completion button");
            Tap(button->GetNode());
        }
        return true;
    }
    auto* book = salon.GetNode()->GetComponentInChildren<NailSalonBook>();
    // Index 0 has no spread to take from: the set formula in PlaceNextNail would give -1. A
    // turning book is waited out because its pieces are moving.
    if (salon.StageIndex() == 0 || (book && book->IsRotating())) return true;
    return PlaceNextNail(salon);
}

// Starts a drag for the lowest-numbered finger that has no design yet and whose piece is active in
// the scene. It keeps no list of its own but reads the hand each time, so a nail that did not
// stick is tried again.
bool AutoplayNails::PlaceNextNail(EnvironmentNailSalon& salon) {
    auto* hand = salon.NailHand();
    if (!hand) return GiveUp("has no nail hand in its design scene");
    Node* root = salon.GetNode();
    auto* level = LevelManager::Instance();
    if (level && (level->IsInputLocked || level->IsHandBusy)) return true;
    // Stage index 1 gives set 1, index 2 gives set 3 and index 3 gives set 5.
    int set = 2 * (salon.StageIndex() - 1) + 1;  // the right page of the open spread
    for (int finger = 0; finger < 5; ++finger) {
        bool done = false;
        for (const auto& placed : hand->PlacedFingers())
            if (placed && static_cast<int>(placed->FingerType()) == finger) done = true;
        if (done) continue;
        std::string name = NailSalonContent::PieceName(set, finger);
        Node* node = root->FindDeep(name);
        auto* piece = node ? node->GetComponent<NailPiece>() : nullptr;
        // A piece that is absent or hidden does not block the others; the next finger is tried.
        if (!piece || !node->ActiveInHierarchy()) continue;
        heldPiece = name;
        Say("nail design " + name);
        Play(moves::PlaceNailDesign(*piece), Hold::Nail);
        return true;
    }
    return true;  // every finger carries a design: the completion button opens
}

void AutoplayNails::Tap(Node* node) { Play(moves::TapNode(*node), Hold::Tap); }

void AutoplayNails::Play(moves::Gesture gesture, Hold what) {
    hold = what;
    plan.Begin(std::move(gesture));
}

void AutoplayNails::LetGo() {
    if (!plan.Empty()) moves::Release();
    plan.Clear();
    hold = Hold::None;
    heldPiece.clear();
}

// Returns false so that Tick and the steps can pass the result straight on as "not playing".
// gaveUp is set after LetGo and lasts until Reset.
bool AutoplayNails::GiveUp(const std::string& why) {
    engine::Log::Info("autoplay: the nail salon " + why + "; handed back");
    LetGo();
    gaveUp = true;
    return false;
}
