/*
 * Builds the skiing's node tree from one constant table: a cable car on a spline path and a doll
 * holder with a start and an end pose. The holder is shared, as both the environment component and
 * the car keep a pointer to it. The follower is left off when built, so the ride waits for other
 * code to start it. Register logs Check's faults first and registers the template regardless.
 */
#include "content/episodes/outdoors/SkiingContent.h"

#include "content/autoplay/episodes/AutoplayOutings.h"
#include "content/episodes/EnvironmentKit.h"
#include "engine/anim/SplineFollower.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "environments/skiing/EnvironmentSkiing.h"
#include "environments/skiing/EnvironmentSkiingCablecar.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Node;

namespace SkiingContent {

namespace {

// One constant serves both the node's creation and the lookup at the end of Build, so the two
// names cannot drift apart.
constexpr const char* InteractableElements = "Interactable Elements";

struct Table {
    // Belongs with CarPath: the car starts at y 6.0 and the doll at 3.6, 2.4 lower at the same x.
    // The end marker keeps that gap, -5.4 against the path's last y of -3.0, so move both
    // together.
    glm::vec3 DollStart{1.0f, 3.6f, 0};  // her holder: the doll hangs under the car
    float DollStartScale = 1;
    glm::vec3 DollEnd{4.0f, -5.4f, 0};
    float DollEndScale = 0.6f;
    std::vector<glm::vec3> CarPath{{1.0f, 6.0f, -0.2f}, {2.4f, 1.6f, -0.2f}, {4.0f, -3.0f, -0.2f}};  // down in +x
    float CarSeconds = 5;
    std::vector<EnvironmentKit::Bubble> Bubbles{{"好刺激！缆车终于到站了。"}, {"下次我要自己滑下来！"}};
    glm::vec3 BubblesPos{-1.5f, 0, -0.5f};
    glm::vec3 NextButton{0, -7.4f, -0.5f};
};
const Table Skiing;

Node* Build(Node* parent) {
    Node* root = Node::Create(RootName, parent);
    auto* skiing = root->AddComponent<EnvironmentSkiing>();
    EnvironmentKit::AddPlaces(*skiing, glm::vec3(0));
    Node* place = skiing->CameraTargetPos.Get();
    EnvironmentKit::AddSprite(place, "Slope", "SkiSlope", 12, EnvironmentKit::BackdropOrder, {0, 0, 0.5f});

    // The carried doll hangs at her holder, which the car moves and the depth scale shrinks.
    Node* holder = skiing->DollTargetPos.Get();
    // Under the camera place the holder shares one space with the end marker and the car's path,
    // so the table's numbers can be compared directly.
    holder->SetParent(place, false);
    holder->SetLocalPosition(Skiing.DollStart);
    holder->SetLocalScale(glm::vec3(Skiing.DollStartScale));
    // The holder doubles as the start pose, while the end pose is a separate empty node that
    // carries both a position and a scale, 1 shrinking to 0.6.
    skiing->_startDoll = holder;
    Node* end = Node::Create("Doll End Marker", place);
    end->SetLocalPosition(Skiing.DollEnd);
    end->SetLocalScale(glm::vec3(Skiing.DollEndScale));
    skiing->_targetDoll = end;

    Node* elements = Node::Create(InteractableElements, place);
    // The car is placed on the path's first point, so it already stands at the start while the
    // follower is off. This needs a path that is not empty.
    auto* car = EnvironmentKit::AddTapProp<EnvironmentSkiingCablecar>(elements, "Cable Car", "CableCar", 1.6f,
                                                                      Skiing.CarPath.front());
    auto* follower = car->GetNode()->AddComponent<engine::SplineFollower>();
    follower->worldSpace = false;  // the path is drawn in the slope's own space
    follower->follow = false;
    follower->followDuration = Skiing.CarSeconds;
    follower->SetPoints(Skiing.CarPath);
    car->Follower = follower;
    car->_dollParent = holder;
    // Starts where the doll starts and sorts one below the props. It hangs from the elements
    // group, so hiding that group hides the trail with the car.
    car->_trail = EnvironmentKit::AddSprite(elements, "Ski Trail", "SkiTrail", 0.8f, EnvironmentKit::PropOrder - 1,
                                            Skiing.DollStart)
                      ->GetNode();

    skiing->_popupSpawner = EnvironmentKit::AddBubbles(place, "Ski Bubbles", Skiing.Bubbles, Skiing.BubblesPos);
    EnvironmentKit::AddNextButton(*skiing, root, Skiing.NextButton);
    if (!place->FindChild(InteractableElements))
        engine::Log::Error(std::string("[SkiingContent] the camera place has no \"") + InteractableElements + "\"");
    return root;
}

}  // namespace

// The car needs two points to have a line to travel.
std::vector<std::string> Check() {
    std::vector<std::string> errors;
    if (Skiing.CarPath.size() < 2) errors.push_back("the cable car's path needs two points or more");
    if (Skiing.Bubbles.empty()) errors.push_back("the skiing's end bubbles are empty");
    return errors;
}

void Register() {
    for (const std::string& e : Check()) engine::Log::Error("[SkiingContent] " + e);
    engine::Templates::Register(TemplateName, Build);
    AutoplayOutings::Register(eEnvironments::Skiing);
}

}  // namespace SkiingContent
