/*
 * Builds the park's node tree from one constant table and registers the builder under the template
 * name. Build adds the component, lets the kit fill in its places, then hangs the scenery, the
 * duck, the bubbles and the dog walk under the camera place and hands each to the component. The
 * next button goes on the root instead. Both path followers work in local space, so the table's
 * points are offsets from the camera place. Register logs what Check finds and registers the
 * template either way.
 */
#include "content/episodes/outdoors/ParkContent.h"

#include "content/autoplay/episodes/AutoplayOutings.h"
#include "content/episodes/EnvironmentKit.h"
#include "engine/anim/SplineFollower.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "environments/park/EnvironmentPark.h"
#include "environments/park/EnvironmentParkDogWalk.h"
#include "framework/motion/Rotator.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Node;

namespace ParkContent {

namespace {

using Path = std::vector<glm::vec3>;

struct Table {
    glm::vec3 DollPos{-2.0f, 0, 0};
    std::vector<EnvironmentKit::Bubble> GreatDay{{"今天天气真好！"}, {"带小狗去散散步吧。"}};
    glm::vec3 GreatDayPos{-2.0f, 3.0f, -0.5f};
    std::vector<EnvironmentKit::Bubble> LooksHappy{{"看，它多开心呀！"}};
    glm::vec3 LooksHappyPos{-2.0f, 3.0f, -0.5f};
    // Build also places the duck's picture at the first point, so the list must not be empty.
    Path DuckPath{{-4.0f, -6.0f, -0.1f}, {0, -6.4f, -0.1f}, {4.0f, -6.0f, -0.1f}};  // back and forth
    float DuckSeconds = 6;
    // The dog's walk: out to the far side and back, each path starting where the one before ends.
    std::vector<Path> DogPaths{{{-0.6f, -2.6f, -0.2f}, {1.6f, -3.4f, -0.2f}, {3.4f, -2.2f, -0.2f}},
                               {{3.4f, -2.2f, -0.2f}, {1.4f, -1.6f, -0.2f}, {-0.6f, -2.6f, -0.2f}}};
    // The walker is set by speed and the duck by duration, so changing the length of a dog path
    // changes how long that path takes.
    float DogSpeed = 1.6f;  // world units per second
    glm::vec3 Waddle{0, 0, 8};
    float WaddleSeconds = 0.25f;
    glm::vec3 NextButton{0, -7.4f, -0.5f};
};
const Table Park;

Node* Build(Node* parent) {
    Node* root = Node::Create(TemplateName, parent);
    auto* park = root->AddComponent<EnvironmentPark>();
    EnvironmentKit::AddPlaces(*park, Park.DollPos);
    // Read after AddPlaces, which is handed the component to set up its places; nearly everything
    // below hangs from this node.
    Node* place = park->CameraTargetPos.Get();
    EnvironmentKit::AddSprite(place, "Lawn", "ParkLawn", 12, EnvironmentKit::BackdropOrder, {0, 0, 0.5f});
    EnvironmentKit::AddSprite(place, "Pond", "ParkPond", 6, EnvironmentKit::BackdropOrder + 1, {0, -6.2f, 0.4f});

    Node* duckPath = Node::Create("Duck Path", place);
    auto* swim = duckPath->AddComponent<engine::SplineFollower>();
    // The path node has no offset under the camera place, so its local points and the duck's own
    // position share one space.
    swim->worldSpace = false;
    swim->wrapMode = engine::SplineWrapMode::PingPong;
    swim->followDuration = Park.DuckSeconds;
    swim->SetPoints(Park.DuckPath);
    park->_splineFollower = duckPath;
    park->_duck =
        EnvironmentKit::AddSprite(place, "Duck", "ParkDuck", 0.9f, EnvironmentKit::PropOrder, Park.DuckPath.front());

    park->_popupGreatDay = EnvironmentKit::AddBubbles(place, "Great Day Bubbles", Park.GreatDay, Park.GreatDayPos);
    park->_popupLooksHappy =
        EnvironmentKit::AddBubbles(place, "Looks Happy Bubbles", Park.LooksHappy, Park.LooksHappyPos);

    Node* walkNode = Node::Create("Dog Walk", place);
    auto* walk = walkNode->AddComponent<EnvironmentParkDogWalk>();
    Node* walker = Node::Create("Dog Walker", walkNode);
    auto* follower = walker->AddComponent<engine::SplineFollower>();
    follower->worldSpace = false;
    // The walker is built standing still and without points; the paths go to the walk component as
    // data, which also receives the follower.
    follower->follow = false;
    follower->followSpeed = Park.DogSpeed;
    // The waddle turns a child of the walker, so the rocking adds to the movement along the path
    // without the two writing to the same node.
    Node* waddleNode = Node::Create("Dog Waddle", walker);
    auto* waddle = waddleNode->AddComponent<TulvoSDK::Rotator>();
    waddle->PlayOnEnable = false;
    waddle->FinalLocalRotation = Park.Waddle;
    waddle->Duration = Park.WaddleSeconds;
    // Endless back and forth: a quarter of a second to eight about z, then the same time back.
    waddle->LoopCount = -1;
    waddle->LoopType = engine::LoopType::Yoyo;
    walk->_splineFollower = follower;
    walk->_paths = Park.DogPaths;
    walk->_rotator = waddle;
    park->_environmentPark = walk;
    if (!walkNode->GetComponentInParent<EnvironmentPark>())
        engine::Log::Error("[ParkContent] the dog walk is not under the park: its path ends reach no bubbles");

    EnvironmentKit::AddNextButton(*park, root, Park.NextButton);
    return root;
}

}  // namespace

// Looks at counts only. That each dog path starts where the one before ends has to be kept by hand
// when editing the table.
std::vector<std::string> Check() {
    std::vector<std::string> errors;
    if (Park.DuckPath.size() < 2) errors.push_back("the duck's path needs two points or more");
    if (Park.DogPaths.empty()) errors.push_back("the dog walk has no paths");
    // Indices in the messages count from zero, so "dog path 1" is the way back.
    for (size_t i = 0; i < Park.DogPaths.size(); ++i)
        if (Park.DogPaths[i].size() < 2)
            errors.push_back("dog path " + std::to_string(i) + " needs two points or more");
    return errors;
}

void Register() {
    for (const std::string& e : Check()) engine::Log::Error("[ParkContent] " + e);
    engine::Templates::Register(TemplateName, Build);
    AutoplayOutings::Register(eEnvironments::Park);
}

}  // namespace ParkContent
