/*
 * Builds the nodes and components that episode templates are made of and links them into the
 * environment, zone or prop that uses them. The functions taking an EnvironmentBase write into its
 * fields. AddPlaces, AddSecondPlace and AddNextButton overwrite them, so a second call drops the
 * links to the first nodes. AddGroup and AddZone append instead, so the order of calls fixes the
 * indices that props refer to. Where a component has SetRef, it is called last, once its children
 * exist.
 */
#include "content/episodes/EnvironmentKit.h"

#include "content/dressing/DressingArt.h"
#include "engine/core/Engine.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "environments/DollMover.h"
#include "environments/DraggableObject.h"
#include "environments/EnvironmentBase.h"
#include "environments/InteractionZone.h"
#include "environments/TapInteraction.h"
#include "framework/motion/Scaler.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelFlowScene.h"

using engine::Node;

namespace EnvironmentKit {

namespace {

constexpr glm::vec3 CameraOffset{0, 0, -10};  // as the scene's other virtual cameras
constexpr float BubbleStep = 0.9f;

// Node position and follow offset use the same constant, so for an unrotated, unscaled root the
// camera already stands where following puts it. It follows the root, not the "Camera Target Pos"
// child, and stays off until something enables it.
engine::VirtualCamera* AddCamera(Node* root, const std::string& name) {
    Node* node = Node::Create(name, root);
    node->SetLocalPosition(CameraOffset);
    auto* cam = node->AddComponent<engine::VirtualCamera>();
    cam->SetFollowOffset(CameraOffset);
    cam->SetFollow(root);
    cam->SetEnabled(false);
    return cam;
}

}  // namespace

// The node is switched off before a caller can reach it through Get, so nothing is built under it
// while it is active.
CheckHolder::CheckHolder(const std::string& name) : node(Node::Create(name)) { node->SetActive(false); }

CheckHolder::~CheckHolder() {
    if (node) engine::Engine::DestroyImmediate(node.Get());
}

Node* Place(Node* parent, const std::string& name, glm::vec3 localPosition) {
    Node* node = Node::Create(name, parent);
    node->SetLocalPosition(localPosition);
    return node;
}

engine::SpriteRenderer* AddSprite(Node* parent, const std::string& name, const std::string& sprite, float size,
                                  int order, glm::vec3 position) {
    return DressingArt::AddSprite(parent, name, sprite, size, order, position);
}

// Run this before hanging art on CameraTargetPos or reading DollTargetPos, since both nodes are
// created here. Both positions are in the root's space.
void AddPlaces(EnvironmentBase& environment, glm::vec3 dollPos, glm::vec3 cameraPos) {
    Node* root = environment.GetNode();
    environment.DollTargetPos = Place(root, "Doll Target Pos", dollPos);
    environment.CameraTargetPos = Place(root, "Camera Target Pos", cameraPos);
    environment.VCam = AddCamera(root, "VCam");
    environment.VCamMovement = AddCamera(root, "VCam Movement");
}

// Adds no cameras: VCam and VCam Movement from AddPlaces are the only pair. The positions are
// measured from the root, not from the first place, so callers add the full offset themselves.
void AddSecondPlace(EnvironmentBase& environment, glm::vec3 dollPos, glm::vec3 cameraPos) {
    Node* root = environment.GetNode();
    environment.HasSecondPlace = true;
    environment.DollTargetPosSecond = Place(root, "Doll Target Pos Second", dollPos);
    environment.CameraTargetPosSecond = Place(root, "Camera Target Pos Second", cameraPos);
}

// The position goes on the anchor, and the button is made beneath it. The environment keeps the
// button's node, while the caller gets the component for further setup.
NextStageButton* AddNextButton(EnvironmentBase& environment, Node* parent, glm::vec3 position, bool hasSecond) {
    Node* anchor = Place(parent, "Next Button Anchor", position);
    NextStageButton* button = LevelFlowScene::MakeNextButton(anchor, "NextButton", true);
    button->_hasSecond = hasSecond;
    // As a child of the button, the slot moves and hides with it, 1.4 below its centre. Order 90
    // sorts it above the hint hands at 80.
    Node* slot =
        AddSprite(button->GetNode(), EnvironmentBase::AdSlotName, "AdSlot", 1.6f, 90, {0, -1.4f, 0})->GetNode();
    environment.NextButton = button->GetNode();
    environment.MyAdGo = slot;
    return button;
}

PopupSpawner* AddBubbles(Node* parent, const std::string& name, const std::vector<Bubble>& lines, glm::vec3 position) {
    Node* node = Place(parent, name, position);
    auto* spawner = node->AddComponent<PopupSpawner>();
    for (size_t i = 0; i < lines.size(); ++i) {
        glm::vec3 at = lines[i].LocalPosition;
        // An exact zero means "not given". The step uses the index in the whole list, counting
        // lines with their own position: the third line (i = 2) lands at (0, 1.8, -0.2). The small
        // z step brings later bubbles nearer the camera, which stands at negative z.
        if (at == glm::vec3(0)) at = {0, BubbleStep * static_cast<float>(i), -0.1f * static_cast<float>(i)};
        auto* look = AddSprite(node, name + " " + std::to_string(i), "SpeechBubble", 1.8f, BubbleOrder, at);
        auto* popup = look->GetNode()->AddComponent<PopupController>();
        popup->_message = lines[i].Text;
        popup->CloseBefore = lines[i].CloseBefore;
        look->GetNode()->SetActive(false);
    }
    // Must follow the loop, when each bubble child has its PopupController, text and flag.
    spawner->SetRef();
    return spawner;
}

// The first call makes group 0, the next group 1, and so on; Prop::Group counts the same way, and
// Prop::Slot follows the order of `slots`. Reordering the calls or the slots therefore sends props
// elsewhere.
void AddGroup(EnvironmentBase& environment, Node* parent, const std::string& name,
              const std::vector<glm::vec3>& slots) {
    Node* group = Node::Create(name, parent);
    EnvironmentBase::InteractionData data;
    for (size_t i = 0; i < slots.size(); ++i)
        data.Positions.emplace_back(Place(group, "Slot " + std::to_string(i), slots[i]));
    environment.InteractionPositions.push_back(std::move(data));
}

// With an empty sprite name the zone is a bare node with no picture, though it still has its
// collider and hand. With a sprite, only size.x sets the picture's size, while the collider takes
// all three numbers. The picture's order is 15, between the backdrop (0) and the props (20).
InteractionZone* AddZone(EnvironmentBase& environment, Node* parent, const std::string& name, const std::string& sprite,
                         glm::vec3 position, glm::vec3 size, const std::vector<Prop>& props) {
    Node* node = sprite.empty() ? Place(parent, name, position)
                                : AddSprite(parent, name, sprite, size.x, PropOrder - 5, position)->GetNode();
    auto* zone = node->AddComponent<InteractionZone>();
    auto* box = node->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    zone->_selfCollider = box;
    zone->_tutorialHand =
        AddSprite(node, "Tutorial Hand", "TutorialHand", 0.8f, HandOrder, {0.5f, -0.5f, -0.3f})->GetNode();
    for (const Prop& spec : props) {
        engine::SpriteRenderer* look =
            AddSprite(node, spec.Name, spec.Sprite, spec.Size, PropOrder, spec.LocalPosition);
        Node* propNode = look->GetNode();
        auto* prop = propNode->AddComponent<DraggableObject>();
        auto* propBox = propNode->AddComponent<engine::BoxCollider>();
        propBox->SetSize({spec.Size, spec.Size, 0.4f});
        // The pulse is prepared but idle: it is disabled and also told not to play on enable, so
        // enabling the component alone does not start it. Yoyo brings the scale back after each
        // swell to 1.1.
        auto* scaler = propNode->AddComponent<TulvoSDK::Scaler>();
        scaler->FinalScale = glm::vec3(1.1f);
        scaler->Duration = 0.4f;
        scaler->LoopType = engine::LoopType::Yoyo;
        scaler->PlayOnEnable = false;
        scaler->SetEnabled(false);
        prop->_spriteRenderer = look;
        prop->_selfCollider = propBox;
        prop->_scaler = scaler;
        // Group and slot are only stored here; nothing compares them with the environment's
        // groups, so the table has to match the AddGroup calls.
        prop->_targetGroupIndex = spec.Group;
        prop->PositionIndex = spec.Slot;
    }
    zone->SetRef();
    environment.InteractionZones.emplace_back(zone);
    return zone;
}

// The mover's own node has no sprite, so the art can be changed or offset without touching the
// walk. Order 25 puts the figure above the props.
DollMover* AddWalker(Node* parent, const std::string& name, const std::string& sprite, float size, glm::vec3 position) {
    Node* node = Place(parent, name, position);
    auto* mover = node->AddComponent<DollMover>();
    AddSprite(node, name + " Look", sprite, size, PropOrder + 5);
    return mover;
}

}  // namespace EnvironmentKit
