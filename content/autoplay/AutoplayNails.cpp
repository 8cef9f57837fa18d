#include "content/autoplay/AutoplayNails.h"

#include "content/salon/NailSalonContent.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "levelflow/level/LevelManager.h"
#include "stages/hands/HandDraggableObject.h"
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

glm::vec2 ScreenOf(const Node& node) {
    auto* cam = engine::Camera::Main();
    if (!cam) return {0, 0};
    glm::vec3 s = cam->WorldToScreenPoint(node.Position());
    return {s.x, s.y};
}

}  // namespace

void AutoplayNails::Reset() {
    if (hold != Hold::None) Release();
    heldPiece.clear();
    lastProgress.clear();
    gaveUp = false;
    captured = false;
}

bool AutoplayNails::Tick(double now) {
    auto* salon = engine::SceneManager::FindObjectOfType<EnvironmentNailSalon>();
    if (!salon) {
        if (!lastProgress.empty()) Reset();
        return false;
    }
    if (gaveUp) return false;
    std::string progress = Progress(*salon);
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
    if (hold == Hold::Tap) {
        Release();
        return true;
    }
    Node* root = salon.GetNode();
    auto* level = LevelManager::Instance();

    // The photo shoot: one tap on the camera, then the count runs; the usual player takes the next button.
    if (Node* photo = root->FindDeep("Photo Shoot"); photo && photo->ActiveInHierarchy()) {
        Node* capture = root->FindDeep("Capture Button");
        if (!captured && capture && capture->ActiveInHierarchy()) {
            captured = true;
            Tap(capture);
            return true;
        }
        Node* likes = root->FindDeep("Likes");
        auto* text = likes ? likes->GetComponent<engine::Text>() : nullptr;
        return !(text && text->GetText() == "500");
    }
    if (salon.IsDesignDone()) return true;  // the fade to the photo shoot

    Node* design = root->FindDeep("Design Scene");
    if (!design || !design->ActiveInHierarchy()) {
        auto* table = root->GetComponentInChildren<EnvironmentNailSalonTable>();
        if (table && table->IsArmed() && (!level || !level->IsInputLocked)) Tap(table->GetNode());
        return true;
    }

    auto* hand = salon.NailHand();
    if (!hand) return GiveUp("has no nail hand in its design scene");
    auto* soap = root->GetComponentInChildren<NailSalonSoap>();
    auto* rasp = root->GetComponentInChildren<NailSalonRasp>();
    if (soap && !soap->IsUsed()) return UseTool(soap->GetNode(), soap->IsDragging, soap->IsUsed(), hand->GetNode());
    if (rasp && !rasp->IsUsed()) return UseTool(rasp->GetNode(), rasp->IsDragging, rasp->IsUsed(), hand->GetNode());
    if (hold == Hold::Tool) {
        Release();
        heldPiece.clear();
        return true;
    }

    auto* button = root->GetComponentInChildren<NailSalonCompleteButton>();
    if (button && button->IsOpen() && hold == Hold::None) {
        if (!level || !level->IsInputLocked) Tap(button->GetNode());
        return true;
    }
    auto* book = salon.GetNode()->GetComponentInChildren<NailSalonBook>();
    if (salon.StageIndex() == 0 || (book && book->IsRotating())) return true;
    return PlaceNextNail(salon);
}

bool AutoplayNails::UseTool(Node* tool, bool isDragging, bool isUsed, Node* hand) {
    if (hold == Hold::Tool && heldPiece != tool->Name()) {  // the other tool is done: let go of it first
        Release();
        heldPiece.clear();
        return true;
    }
    if (hold == Hold::None) {
        auto* level = LevelManager::Instance();
        if (level && (level->IsInputLocked || level->IsHandBusy)) return true;
        Press(tool);
        hold = Hold::Tool;
        heldPiece = tool->Name();
        return true;
    }
    if (isUsed) {
        Release();
        heldPiece.clear();
        return true;
    }
    if (isDragging) MoveTo(hand, -HandDraggableObject::FingerOffsetPixels);
    return true;
}

bool AutoplayNails::PlaceNextNail(EnvironmentNailSalon& salon) {
    auto* hand = salon.NailHand();
    if (!hand) return GiveUp("has no nail hand in its design scene");
    Node* root = salon.GetNode();
    if (hold == Hold::Nail) {
        Node* node = root->FindDeep(heldPiece);
        auto* piece = node ? node->GetComponent<NailPiece>() : nullptr;
        if (!piece || piece->IsPlaced()) {
            Release();
            heldPiece.clear();
            return true;
        }
        if (piece->IsDragging() && piece->TargetNode()) MoveTo(piece->TargetNode());
        return true;
    }
    auto* level = LevelManager::Instance();
    if (level && (level->IsInputLocked || level->IsHandBusy)) return true;
    int set = 2 * (salon.StageIndex() - 1) + 1;  // the right page of the open spread
    for (int finger = 0; finger < 5; ++finger) {
        bool done = false;
        for (const auto& placed : hand->PlacedFingers())
            if (placed && static_cast<int>(placed->FingerType()) == finger) done = true;
        if (done) continue;
        std::string name = NailSalonContent::PieceName(set, finger);
        Node* node = root->FindDeep(name);
        if (!node || !node->ActiveInHierarchy()) continue;
        heldPiece = name;
        hold = Hold::Nail;
        Press(node);
        return true;
    }
    return true;  // every finger carries a design: the completion button opens
}

void AutoplayNails::Tap(Node* node) {
    Press(node);
    hold = Hold::Tap;
}

void AutoplayNails::Press(Node* node) {
    glm::vec2 at = ScreenOf(*node);
    if (auto* collider = node->GetComponent<engine::Collider>()) {
        auto* cam = engine::Camera::Main();
        if (cam) {
            glm::vec3 s = cam->WorldToScreenPoint(collider->WorldBounds().center);
            at = {s.x, s.y};
        }
    }
    engine::Input::InjectPointerMove(at);
    engine::Input::InjectPointerDown(at);
}

void AutoplayNails::MoveTo(Node* node, float upPixels) {
    engine::Input::InjectPointerMove(ScreenOf(*node) + glm::vec2(0, upPixels));
}

void AutoplayNails::Release() {
    engine::Input::InjectPointerUp(engine::Input::PointerPosition());
    hold = Hold::None;
}

bool AutoplayNails::GiveUp(const std::string& why) {
    engine::Log::Info("autoplay: the nail salon " + why + "; handed back");
    if (hold != Hold::None) Release();
    gaveUp = true;
    return false;
}
