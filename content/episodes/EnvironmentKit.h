#pragma once
// Builders the environment templates share, so each episode's template reads as a compact table:
// the root's places and cameras, the next button with its "MyAdGo" ad slot, a bubble spawner from a
// text table, tap props, tap-to-place zones with their groups of slots, and walkers. Positions are
// local to the given parent; sizes are world units of the placeholder art (see DressingArt).
//
//   auto* env = root->AddComponent<EnvironmentCollege>();
//   EnvironmentKit::AddPlaces(*env, {0, -1, 0});
//   EnvironmentKit::AddNextButton(*env, root, {0, -6, 0});
//   env->_popupSpawner = EnvironmentKit::AddBubbles(root, "Hello Bubbles", {{"你好！"}, {"再见！", true}});
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "environments/DollMover.h"
#include "environments/InteractionZone.h"
#include "environments/TapInteraction.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/helpers/PopupSpawner.h"

class EnvironmentBase;

namespace EnvironmentKit {

constexpr int BackdropOrder = 0;
constexpr int PropOrder = 20;
constexpr int BubbleOrder = 60;
constexpr int HandOrder = 80;

struct Bubble {
    std::string Text;
    bool CloseBefore = false;    // the open bubbles close before this one opens
    glm::vec3 LocalPosition{0};  // from the spawner; (0,0,0) stacks each bubble 0.9 above the last
};

struct Prop {
    std::string Name;
    std::string Sprite;
    glm::vec3 LocalPosition{0};  // in the zone
    int Group = 0;               // placement group of the environment
    int Slot = 0;                // slot of that group
    float Size = 1.2f;
};

// An inactive node to build templates under for a load check: nothing under it wakes or plays, and it
// is destroyed (DestroyImmediate, so outside a frame) when the holder goes out of scope.
class CheckHolder {
public:
    explicit CheckHolder(const std::string& name);
    ~CheckHolder();
    CheckHolder(const CheckHolder&) = delete;
    CheckHolder& operator=(const CheckHolder&) = delete;

    engine::Node* Get() const { return node.Get(); }

private:
    engine::Handle<engine::Node> node;
};

// A bare node at a local position under `parent`: an anchor, a hand position, a holder for art.
engine::Node* Place(engine::Node* parent, const std::string& name, glm::vec3 localPosition);

// The root's places: "Doll Target Pos" and "Camera Target Pos" (children of root), and the focus and
// movement cameras "VCam" and "VCam Movement", both off.
void AddPlaces(EnvironmentBase& environment, glm::vec3 dollPos, glm::vec3 cameraPos = glm::vec3(0));
void AddSecondPlace(EnvironmentBase& environment, glm::vec3 dollPos, glm::vec3 cameraPos);  // sets HasSecondPlace

// The star next button "NextButton" under an anchor at `position`, with its ad slot child "MyAdGo".
NextStageButton* AddNextButton(EnvironmentBase& environment, engine::Node* parent, glm::vec3 position,
                               bool hasSecond = false);

// A spawner with one bubble per line, all off until played.
PopupSpawner* AddBubbles(engine::Node* parent, const std::string& name, const std::vector<Bubble>& lines,
                         glm::vec3 position = glm::vec3(0));

engine::SpriteRenderer* AddSprite(engine::Node* parent, const std::string& name, const std::string& sprite, float size,
                                  int order = PropOrder, glm::vec3 position = glm::vec3(0));

// A tap prop (a TapInteraction or subclass) with a box collider and, unless told not to, a hint hand "Tutorial Hand".
template <class T = TapInteraction>
T* AddTapProp(engine::Node* parent, const std::string& name, const std::string& sprite, float size, glm::vec3 position,
              bool withHintHand = true) {
    engine::SpriteRenderer* look = AddSprite(parent, name, sprite, size, PropOrder, position);
    engine::Node* node = look->GetNode();
    auto* prop = node->AddComponent<T>();
    auto* box = node->AddComponent<engine::BoxCollider>();
    box->SetSize({size, size, 0.4f});
    prop->SelfCollider = box;
    if (withHintHand)
        prop->TutorialHand =
            AddSprite(node, "Tutorial Hand", "TutorialHand", 0.8f, HandOrder, {0.5f, -0.5f, -0.2f})->GetNode();
    return prop;
}

// A placement group: a node "name" with slot children "Slot <i>", appended to InteractionPositions.
void AddGroup(EnvironmentBase& environment, engine::Node* parent, const std::string& name,
              const std::vector<glm::vec3>& slots);

// A zone (collider, hint hand) holding its props, appended to InteractionZones and wired (SetRef).
InteractionZone* AddZone(EnvironmentBase& environment, engine::Node* parent, const std::string& name,
                         const std::string& sprite, glm::vec3 position, glm::vec3 size, const std::vector<Prop>& props);

// A figure that walks with DollMover: the node carries the mover, its first child "<name> Look" the art.
DollMover* AddWalker(engine::Node* parent, const std::string& name, const std::string& sprite, float size,
                     glm::vec3 position);

}  // namespace EnvironmentKit
