/*
 * Builds the node trees of five short episodes and registers each builder under the name its root
 * node gets. A builder starts with Root, hangs backdrops, bubbles, buttons and zones on the tree,
 * and stores the nodes its environment script needs in that script's fields. Props find their
 * slots by group number, which counts the AddGroup calls on that environment from 0, so prop
 * tables and call order have to agree. Cafe and Cinema also have a second place to the right,
 * which is read through CameraTargetPosSecond once AddSecondPlace has run.
 */
#include "content/episodes/ShortEpisodes.h"

#include <string>
#include <vector>

#include "content/episodes/EnvironmentKit.h"
#include "content/episodes/EpisodeKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "environments/DollMover.h"
#include "environments/InteractionZone.h"
#include "environments/short/CornMachine.h"
#include "environments/short/EnvironmentCafe.h"
#include "environments/short/EnvironmentCinema.h"
#include "environments/short/EnvironmentCollege.h"
#include "environments/short/EnvironmentPark2.h"
#include "environments/short/EnvironmentShelter.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Node;
using EnvironmentKit::Bubble;
using EnvironmentKit::Prop;
using namespace EpisodeKit;

namespace ShortEpisodes {

namespace {

constexpr float SecondPlaceX = 14;  // the second place stands beside the first

// ---------------------------------------------------------------------------------------------------
// The tables

const std::vector<Bubble> CollegeBubbles = {{"今天是开学第一天！"}, {"我要认识很多新朋友。"}, {"大学生活，我来啦！"}};

const std::vector<Bubble> CafeWelcome = {{"欢迎光临！想喝点什么？"}, {"帮我选一杯饮料和一块蛋糕吧。"}};
const std::vector<Bubble> CafeGoodbye = {{"谢谢款待！"}, {"我们去窗边坐坐吧。", true}};
const std::vector<Bubble> CafeSecond = {{"这里的风景真好。"}, {"今天过得真开心！"}};
// The number after the position is the slot group: 0 for the cups, 1 for the cakes below. It
// matches BuildCafe, which adds Cup Slots before Cake Slots; swapping those calls would pair the
// cups with the cake slot.
const std::vector<Prop> CafeCups = {{"Coffee", "Coffee", {-0.7f, 0.3f, -0.2f}, 0, 0, 1},
                                    {"Tea", "Tea", {0.7f, 0.3f, -0.2f}, 0, 0, 1}};
const std::vector<Prop> CafeCakes = {{"Cupcake", "Cupcake", {-0.7f, 0.3f, -0.2f}, 1, 0, 1},
                                     {"Croissant", "Croissant", {0.7f, 0.3f, -0.2f}, 1, 0, 1}};

// The second bubble asks for popcorn and a drink, the two things the zones offer, so a change to
// the zones has to be carried over into this text.
const std::vector<Bubble> CinemaBeforeCorn = {{"电影马上开始了！"}, {"先买点爆米花和饮料吧。"}};
const std::vector<Bubble> CinemaAfterCorn = {{"好香的爆米花！"}};
// Popcorn uses group 0 and the drinks group 1, the order in which BuildCinema adds their slots to
// the tray.
const std::vector<Prop> CinemaCorn = {{"Popcorn Small", "PopcornSmall", {-0.7f, 0.3f, -0.2f}, 0, 0, 1},
                                      {"Popcorn Big", "PopcornBig", {0.7f, 0.3f, -0.2f}, 0, 0, 1}};
const std::vector<Prop> CinemaDrinks = {{"Cola", "Cola", {-0.7f, 0.3f, -0.2f}, 1, 0, 1},
                                        {"Juice", "Juice", {0.7f, 0.3f, -0.2f}, 1, 0, 1}};

// One corner per dog of the dog selection, each with a bed and a bowl for its own group.
constexpr int ShelterCorners = 3;

const std::vector<Bubble> Park2Bubbles = {{"今天天气真好！"}, {"我们去那边走走吧。"}};

// ---------------------------------------------------------------------------------------------------
// Builders

Node* BuildCollege(Node* parent) {
    auto* env = Root<EnvironmentCollege>(parent, "EnvironmentCollege", "CollegeBG");
    Node* root = env->GetNode();
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos);
    env->_popupSpawner = EnvironmentKit::AddBubbles(root, "College Bubbles", CollegeBubbles, BubblesPos);
    return root;
}

Node* BuildCafe(Node* parent) {
    auto* env = Root<EnvironmentCafe>(parent, "EnvironmentCafe", "CafeBG");
    Node* root = env->GetNode();
    // Has to come before anything that reads CameraTargetPosSecond. The two positions work out at
    // x 12.5 and x 14.
    EnvironmentKit::AddSecondPlace(*env, {SecondPlaceX - 1.5f, -1, -0.5f}, {SecondPlaceX, 0, 0});
    EnvironmentKit::AddSprite(env->CameraTargetPosSecond.Get(), "Backdrop Second", "CafeWindowBG", BackdropSize,
                              EnvironmentKit::BackdropOrder, {0, 0, 1});
    auto* view = EnvironmentKit::AddSprite(env->CameraTargetPosSecond.Get(), "Window View", "CafeWindowView", 4,
                                           EnvironmentKit::BackdropOrder + 1, {1, 4, 0.8f});
    // Hidden at first; the environment reaches the view through _secondPlaceSprites.
    view->GetNode()->SetActive(false);
    env->_secondPlaceSprites.emplace_back(view);
    env->HasInteraction = true;
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos, true);

    // The table rides along with the doll and carries the chosen cup and cake on its slots.
    Node* table = EnvironmentKit::AddSprite(root, "Cafe Table", "CafeTable", 2.6f, EnvironmentKit::PropOrder - 2,
                                            DollPos + glm::vec3(1.6f, -1.8f, 0.1f))
                      ->GetNode();
    // The first group on this environment, hence number 0; the cakes' group after it is number 1.
    // Both hang on the table node, so whatever sits in a slot moves and hides with the table.
    EnvironmentKit::AddGroup(*env, table, "Cup Slots", {{-0.5f, 0.9f, -0.2f}});
    EnvironmentKit::AddGroup(*env, table, "Cake Slots", {{0.5f, 0.9f, -0.2f}});
    table->SetActive(false);
    env->_table = table;
    // The target is a child of the second place while the table is a child of the root, so their
    // local positions are in different spaces and can't be compared directly.
    Node* tableTarget = Node::Create("Cafe Table Target", env->CameraTargetPosSecond.Get());
    tableTarget->SetLocalPosition({0.1f, -2.8f, -0.4f});
    env->_tableTarget = tableTarget;
    env->_tableMoveTween = {1.0f, engine::Ease::InOutSine};
    env->DelayAfterTable = 0.5f;

    Node* counter = env->CameraTargetPos.Get();
    // Both zones hang on the first camera target, at x -2.6 and 2.6, so they belong to the first
    // place and stay behind when the table moves on.
    EnvironmentKit::AddZone(*env, counter, "Cup Zone", "CafeCounter", {-2.6f, -4.2f, 0}, {2.4f, 2.4f, 0.4f}, CafeCups);
    EnvironmentKit::AddZone(*env, counter, "Cake Zone", "CafeShowcase", {2.6f, -4.2f, 0}, {2.4f, 2.4f, 0.4f},
                            CafeCakes);
    env->_welcomePopups = EnvironmentKit::AddBubbles(root, "Cafe Welcome Bubbles", CafeWelcome, BubblesPos);
    env->_goodbyePopups = EnvironmentKit::AddBubbles(root, "Cafe Goodbye Bubbles", CafeGoodbye, BubblesPos);
    // These bubbles hang on the root, so the shift of 14 is added by hand. Nodes under
    // CameraTargetPosSecond must not add it, since they get it from their parent.
    env->_popupsSecond =
        EnvironmentKit::AddBubbles(root, "Cafe Second Bubbles", CafeSecond, BubblesPos + glm::vec3(SecondPlaceX, 0, 0));
    return root;
}

Node* BuildCinema(Node* parent) {
    auto* env = Root<EnvironmentCinema>(parent, "EnvironmentCinema", "CinemaLobbyBG");
    Node* root = env->GetNode();
    EnvironmentKit::AddSecondPlace(*env, {SecondPlaceX - 1.5f, -1, -0.5f}, {SecondPlaceX, 0, 0});
    EnvironmentKit::AddSprite(env->CameraTargetPosSecond.Get(), "Backdrop Second", "CinemaHallBG", BackdropSize,
                              EnvironmentKit::BackdropOrder, {0, 0, 1});
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos, true);
    // The two spotlights stand at x -3 and 3 within the second place, sorted above the hall
    // backdrop, and start hidden.
    for (int i = 0; i < 2; ++i) {
        auto* light =
            EnvironmentKit::AddSprite(env->CameraTargetPosSecond.Get(), "Spotlight " + std::to_string(i), "Spotlight",
                                      4, EnvironmentKit::BackdropOrder + 2, {i == 0 ? -3.0f : 3.0f, 5, 0.8f});
        light->GetNode()->SetActive(false);
        env->_spotlight.emplace_back(light);
    }
    env->_spotlightTween = {0.8f, engine::Ease::InOutSine};
    env->CompleteDelay = 2;

    Node* machine = EnvironmentKit::AddSprite(env->CameraTargetPos.Get(), "Corn Machine", "CornMachine", 2.4f,
                                              EnvironmentKit::PropOrder - 3, {3.2f, 1.5f, 0.2f})
                        ->GetNode();
    machine->AddComponent<CornMachine>();
    Node* sounds = Node::Create("Cinema Sounds", root);
    env->_popcornSource = Node::Create("Popcorn Sound", sounds)->AddComponent<engine::AudioSource>();
    // The popcorn sound repeats until something stops it; the shutter source below keeps its
    // default loop setting.
    env->_popcornSource->SetLoop(true);
    env->_shutter = Node::Create("Shutter Sound", sounds)->AddComponent<engine::AudioSource>();

    // The snacks tray goes with the doll; the zones arm after the first bubbles.
    Node* tray = Node::Create("Cinema Snacks", root);
    // The tray is an empty node with one slot 0.4 to each side, so moving or hiding this one node
    // takes the chosen snacks along.
    tray->SetLocalPosition(DollPos + glm::vec3(1.4f, -1.2f, -0.1f));
    EnvironmentKit::AddGroup(*env, tray, "Corn Slots", {{-0.4f, 0, 0}});
    EnvironmentKit::AddGroup(*env, tray, "Drink Slots", {{0.4f, 0, 0}});
    env->_environmentElements = tray;
    Node* lobby = env->CameraTargetPos.Get();
    // Both tuples must have the same type for the list to deduce, so x has to be a float in each
    // row. The prop tables go in by pointer, which spares copying the vectors into the list.
    for (auto [name, sprite, x, props] : {std::tuple{"Corn Zone", "CornCounter", -2.6f, &CinemaCorn},
                                          std::tuple{"Drink Zone", "DrinkCounter", 2.6f, &CinemaDrinks}}) {
        auto* zone = EnvironmentKit::AddZone(*env, lobby, name, sprite, {x, -4.2f, 0}, {2.4f, 2.4f, 0.4f}, *props);
        zone->_manualActivate = true;
    }
    env->_popupBeforeCorn =
        EnvironmentKit::AddBubbles(root, "Cinema Before Corn Bubbles", CinemaBeforeCorn, BubblesPos);
    env->_popupAfterCorn = EnvironmentKit::AddBubbles(root, "Cinema After Corn Bubbles", CinemaAfterCorn, BubblesPos);
    return root;
}

Node* BuildShelter(Node* parent) {
    auto* env = Root<EnvironmentShelter>(parent, "EnvironmentShelter", "ShelterBG");
    Node* root = env->GetNode();
    env->HasInteraction = true;
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos);
    Node* room = env->CameraTargetPos.Get();
    for (int i = 0; i < ShelterCorners; ++i) {
        std::string n = std::to_string(i);
        // Corners stand at x -3.2, 0 and 3.2 for i = 0, 1 and 2. The row starts at a fixed left
        // edge, so a larger ShelterCorners would extend it to the right without centring it again.
        float x = -3.2f + 3.2f * static_cast<float>(i);
        // One AddGroup call per pass makes the slots of corner i group i, the number that both
        // props below carry. The bed and the cushion of a corner therefore share a single slot.
        EnvironmentKit::AddGroup(*env, room, "Corner " + n + " Slots", {{x, -2.2f, -0.3f}});
        EnvironmentKit::AddZone(*env, room, "Dog Corner " + n, "DogCorner", {x, -4.4f, 0}, {2.6f, 2.0f, 0.4f},
                                {{"Dog Bed " + n, "DogBed", {-0.6f, 0.2f, -0.2f}, i, 0, 1},
                                 {"Dog Cushion " + n, "DogCushion", {0.6f, 0.2f, -0.2f}, i, 0, 1}});
    }
    return root;
}

Node* BuildPark2(Node* parent) {
    auto* env = Root<EnvironmentPark2>(parent, "EnvironmentPark2", "Park2BG");
    Node* root = env->GetNode();
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos);
    env->_dollMover = env->DollTargetPos->AddComponent<DollMover>();  // the carried doll becomes its first child
    Node* target = Node::Create("Walk Target", root);
    // Measured from DollPos under the root, so the walk leads 3 units right and 0.4 up, and moving
    // DollPos moves the goal along with it.
    target->SetLocalPosition(DollPos + glm::vec3(3, 0.4f, 0));
    env->_targetPos = target;
    env->_popupSpawner = EnvironmentKit::AddBubbles(root, "Park2 Bubbles", Park2Bubbles, BubblesPos);
    return root;
}

}  // namespace

// Each key repeats the root name given in its builder, so rename both together. Nothing is built
// here; a builder runs when its template is instantiated.
void Register() {
    engine::Templates::Register("EnvironmentCollege", BuildCollege);
    engine::Templates::Register("EnvironmentCafe", BuildCafe);
    engine::Templates::Register("EnvironmentCinema", BuildCinema);
    engine::Templates::Register("EnvironmentShelter", BuildShelter);
    engine::Templates::Register("EnvironmentPark2", BuildPark2);
}

}  // namespace ShortEpisodes
