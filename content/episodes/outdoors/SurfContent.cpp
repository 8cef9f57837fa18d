/*
 * Builds three templates: the surfboard rental, the surfing ride and the set of beach outfits. The
 * rental and the ride read their own tables, while the outfits come from the wardrobes that the
 * game configuration lists for the rental. The builders only assemble nodes and fill in component
 * references; props, outfits and the wave animation are left in their starting state for the
 * episodes to drive. Check calls the same builders directly and inspects the results, so it needs
 * no registered template.
 */
#include "content/episodes/outdoors/SurfContent.h"

#include "content/autoplay/episodes/AutoplaySurf.h"
#include "content/dressing/BoyDressingContent.h"
#include "content/dressing/Wardrobes.h"
#include "content/episodes/EnvironmentKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "environments/MultipleTapTutorial.h"
#include "environments/prom/PromBoyTapInteraction.h"
#include "environments/prom/PromDressedBoy.h"
#include "environments/surf/BeachClothSetter.h"
#include "environments/surf/EnvironmentRentSurfboard.h"
#include "environments/surf/EnvironmentSurfing.h"
#include "environments/surf/SurfboardSelectable.h"
#include "environments/surf/SurfboardSkinChanger.h"
#include "environments/surf/SurfboardZone.h"
#include "environments/surf/SurfboardsHint.h"
#include "environments/surf/SurferTween.h"
#include "framework/config/GameConfig.h"

using engine::Node;
using EnvironmentKit::Bubble;
using EnvironmentKit::Place;

namespace SurfContent {

namespace {

struct RentalTable {
    std::vector<Bubble> Arrive{{"天气真好，去冲浪吧！"}, {"先去租一块冲浪板。"}};
    // Shown at the same position as the arrival bubbles, since the table has one place for both
    // sets.
    std::vector<Bubble> BoyDressed{{"换上沙滩装真帅！"}, {"挑一块你喜欢的冲浪板吧！"}};
    glm::vec3 BubblesPos{-1.4f, 4.4f, -1.2f};
    glm::vec3 Doll{0.4f, -2.2f, -0.5f};
    // Well to the left of his stopping place: same height and depth, 4.4 units further out, so his
    // entrance is a straight sideways walk.
    glm::vec3 Boy{-8.0f, -3.2f, -0.7f};
    glm::vec3 BoyCenter{-3.6f, -3.2f, -0.7f};
    glm::vec3 Rack{2.8f, 2.6f, 0};
    // Offsets from the rack, one per board. The index of an entry also picks the board's picture
    // and its node name, so adding a fourth needs a picture "Surfboard_3" and a fourth configured
    // sprite.
    std::vector<glm::vec3> Boards{{-1.0f, 0, -0.2f}, {0, 0, -0.2f}, {1.0f, 0, -0.2f}};  // in the rack
    glm::vec3 BoardTarget{3.4f, -3.4f, -0.6f};
    float BoardSize = 0.9f;
    glm::vec3 NextButton{0, -7.4f, -1};
};
const RentalTable Rental;

struct SurfingTable {
    std::vector<Bubble> Ride{{"海浪来啦！"}, {"用摇杆控制冲浪板吧！"}};
    glm::vec3 BubblesPos{-1.6f, 4.4f, -1.2f};
    glm::vec3 Rider{0, -0.8f, -0.4f};
    glm::vec3 WaveFrom{-0.4f, -4.6f, 0.2f};
    glm::vec3 WaveTo{0.4f, -4.4f, 0.2f};
    // One full cycle, there and back, so each way takes a second.
    float WaveSeconds = 2;
    glm::vec3 BoardStretch{4, 1.2f, 1};
    glm::vec3 NextButton{0, -7.4f, -1};
};
const SurfingTable Surfing;

// The boy: the walker's look carries his plain figure, the dressed body, his hair and one outfit object
// per piece of the boy's wardrobe; the walker's node takes the taps.
void AddBoy(EnvironmentRentSurfboard& rental, Node* scene) {
    DollMover* boy = EnvironmentKit::AddWalker(scene, "Rental Boy", "JamesPlain", 3.2f, Rental.Boy);
    rental._boyMover = boy;
    Node* node = boy->GetNode();
    // Relies on the walker's first child being its look. Taken before anything else is added to
    // the walker's node; the figure goes under the look, while the tap script, collider and hand
    // go on the node itself.
    Node* look = node->Child(0);
    auto* figure = look->AddComponent<PromDressedBoy>();
    // The plain and the dressed figure have the same size and place, so one can replace the other
    // without a jump. The dressed one starts hidden.
    figure->_closed = EnvironmentKit::AddSprite(look, "Boy Plain", "JamesPlain", 3.2f)->GetNode();
    figure->_boy = EnvironmentKit::AddSprite(look, "Boy Dressed", "BoyDoll", 3.2f);
    figure->_boy->GetNode()->SetActive(false);
    // Sorted one above the outfit pieces, so clothes never cover the hair.
    figure->_boyHair =
        EnvironmentKit::AddSprite(look, "Boy Hair", "BoyHair", 1.4f, EnvironmentKit::PropOrder + 7, {0, 1.2f, -0.05f});
    // The piece's name serves as both node name and sprite name. Every piece starts hidden, and
    // the figure holds the whole list so that any of them can be shown later.
    for (const auto& row : BoyDressingContent::Pieces()) {
        Node* piece =
            EnvironmentKit::AddSprite(look, row.name, row.name, 1.6f, EnvironmentKit::PropOrder + 6)->GetNode();
        piece->SetActive(false);
        figure->_clothes.emplace_back(piece);
    }
    rental._promDressedBoy = figure;
    auto* tap = node->AddComponent<PromBoyTapInteraction>();
    tap->IsConnected = true;
    // The figure's pictures have no collider of their own here, so this box is what receives the
    // boy's taps; its height matches the 3.2 size of the pictures.
    auto* box = node->AddComponent<engine::BoxCollider>();
    box->SetSize({2.2f, 3.2f, 0.4f});
    tap->SelfCollider = box;
    tap->TutorialHand = EnvironmentKit::AddSprite(node, "Tutorial Hand", "TutorialHand", 0.8f,
                                                  EnvironmentKit::HandOrder, {0.5f, -0.5f, -0.2f})
                            ->GetNode();
    rental._promBoy = tap;
    // Placed in the scene and not under the boy, as a target that moved along with him could never
    // be reached.
    rental._boyTargetPos = Place(scene, "Boy Center Pos", Rental.BoyCenter);
}

// The rack: no tap area of its own (its boards take the taps), the boards, their target and the hint.
void AddRack(EnvironmentRentSurfboard& rental, Node* scene) {
    Node* node = EnvironmentKit::AddSprite(scene, "Surfboard Rack", "SurfboardRack", 3.4f,
                                           EnvironmentKit::PropOrder - 5, Rental.Rack)
                     ->GetNode();
    auto* rack = node->AddComponent<SurfboardZone>();
    rack->IsConnected = true;
    // The boards are stored in table order, so a board's place in the list equals the number in
    // its name. Check relies on the count of this list when it compares with the configured
    // sprites.
    for (size_t i = 0; i < Rental.Boards.size(); ++i) {
        // No hint hand of its own: the rack's travelling hint shows the way.
        auto* board = EnvironmentKit::AddTapProp<SurfboardSelectable>(node, "Surfboard " + std::to_string(i),
                                                                      "Surfboard_" + std::to_string(i),
                                                                      Rental.BoardSize, Rental.Boards[i], false);
        board->IsConnected = true;
        board->_spriteRenderer = board->GetNode()->GetComponent<engine::SpriteRenderer>();
        // Replaces the order the kit gave the sprite with the board's own resting order, the lower
        // partner of the selected order that the hint sorts against.
        board->_spriteRenderer->SetSortingOrder(SurfboardSelectable::RestOrder);
        rack->_surfboardSelectables.emplace_back(board);
    }
    rack->_targetPos = Place(scene, "Surfboard Target Pos", Rental.BoardTarget);
    // One above a selected board, so the hand stays visible over it. It starts at the rack and
    // hidden.
    Node* hint = EnvironmentKit::AddSprite(scene, "Surfboards Hint", "TutorialHand", 0.8f,
                                           SurfboardSelectable::SelectedOrder + 1, Rental.Rack)
                     ->GetNode();
    hint->AddComponent<SurfboardsHint>();
    hint->SetActive(false);
    // The script sits on the rack and the hand is a separate node, so switching the hand off does
    // not switch off the script that moves it.
    auto* hints = node->AddComponent<MultipleTapTutorial>();
    hints->_movingHint = hint;
    rack->_multipleTapTutorial = hints;
    // Both fields refer to the same rack; replace one and the other must follow.
    rental._MysurfboardZone = rack;
    rental._surfboardsZone = rack;
}

Node* BuildRental(Node* parent) {
    Node* root = Node::Create(RentalTemplate, parent);
    auto* rental = root->AddComponent<EnvironmentRentSurfboard>();
    EnvironmentKit::AddPlaces(*rental, Rental.Doll);
    // The boy, the rack, the bubbles and the backdrop share this scene node, which the component
    // knows as its base. The next button hangs from the root beside it and is unaffected by what
    // happens to the scene.
    Node* scene = Node::Create("Rental Scene", root);
    rental->_environmentBase = scene;
    EnvironmentKit::AddSprite(scene, "Backdrop", "SurfShop", 12, EnvironmentKit::BackdropOrder, {0, 0, 1});
    rental->_dollArrivePopups = EnvironmentKit::AddBubbles(scene, "Arrive Bubbles", Rental.Arrive, Rental.BubblesPos);
    rental->_boyDressedPopups =
        EnvironmentKit::AddBubbles(scene, "Boy Dressed Bubbles", Rental.BoyDressed, Rental.BubblesPos);
    AddBoy(*rental, scene);
    AddRack(*rental, scene);
    EnvironmentKit::AddNextButton(*rental, root, Rental.NextButton);
    return root;
}

// Builds a controller with one state. With the table's two seconds the keys lie at 0, 1 and 2:
// start, far point, start again. Equal first and last keys let the loop close without a jump.
std::shared_ptr<const engine::AnimatorController> WaveController() {
    auto clip = std::make_shared<engine::AnimationClip>("Waves", Surfing.WaveSeconds, true);
    clip->Position(
        "",
        {{0, Surfing.WaveFrom}, {Surfing.WaveSeconds / 2, Surfing.WaveTo}, {Surfing.WaveSeconds, Surfing.WaveFrom}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Waves", clip);
    return controller;
}

Node* BuildSurfing(Node* parent) {
    Node* root = Node::Create(SurfingTemplate, parent);
    auto* surfing = root->AddComponent<EnvironmentSurfing>();
    EnvironmentKit::AddPlaces(*surfing, glm::vec3(0));
    EnvironmentKit::AddSprite(root, "Backdrop", "SurfSea", 12, EnvironmentKit::BackdropOrder, {0, 0, 1});
    surfing->_popupSpawner = EnvironmentKit::AddBubbles(root, "Ride Bubbles", Surfing.Ride, Surfing.BubblesPos);

    Node* wave =
        EnvironmentKit::AddSprite(root, "Wave", "SurfWave", 10, EnvironmentKit::BackdropOrder + 2, Surfing.WaveFrom)
            ->GetNode();
    // The picture is flattened to 0.3 of its height. The clip has position keys only, so it leaves
    // this scale alone.
    wave->SetLocalScale({1, 0.3f, 1});
    auto* waves = wave->AddComponent<engine::Animator>();
    waves->SetController(WaveController());
    // Off until the ride begins. The wave already stands at the clip's first key, so switching the
    // animator on does not make it jump, and Check reports a fault if this line is lost.
    waves->SetEnabled(false);
    surfing->_animator = waves;

    // The rider: the ride moves this node; its body bobs, and the carried doll stands on the board.
    Node* rider = Place(root, "Surfer", Surfing.Rider);
    // Two nested nodes keep two motions apart: the ride positions the outer one and the tween
    // works on the inner body, so neither overwrites the other.
    surfing->_doll = rider;
    Node* body = Node::Create("Surfer Body", rider);
    body->AddComponent<SurferTween>();
    // Every board picture is sized once, as the rental's; the ride's board is that picture stretched.
    auto* board = EnvironmentKit::AddSprite(body, "Surfboard", "Surfboard_0", Rental.BoardSize,
                                            EnvironmentKit::PropOrder + 20, {0, -2.7f, -0.3f});
    // The stretch applies to this node alone; the doll's place is a sibling under the body and
    // keeps its proportions.
    board->GetNode()->SetLocalScale(Surfing.BoardStretch);
    board->GetNode()->AddComponent<SurfboardSkinChanger>()->_spriteRenderer = board;
    // Moves the place made by AddPlaces under the bobbing body, so the doll follows both the
    // steering and the bobbing. At the body's origin she is 2.7 units above the board's centre.
    surfing->DollTargetPos->SetParent(body, false);
    surfing->DollTargetPos->SetLocalPosition(glm::vec3(0));
    Node* spray =
        EnvironmentKit::AddSprite(root, "Spray", "SurfSpray", 1.6f, EnvironmentKit::PropOrder + 2, {1.8f, -3.6f, -0.2f})
            ->GetNode();
    // The spray bobs by itself and hangs from the root, so it does not follow the steering.
    spray->AddComponent<SurferTween>();

    EnvironmentKit::AddNextButton(*surfing, root, Surfing.NextButton);
    return root;
}

// One outfit object per piece of the rental's wardrobes, off until the setter shows it.
Node* BuildBeachClothes(Node* parent) {
    Node* root = Node::Create(BeachClothesTemplate, parent);
    auto* setter = root->AddComponent<BeachClothSetter>();
    // Without a configuration, or without an entry for the rental, the result is still a valid
    // node with a setter, only with no clothes. Check reports that empty list.
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return root;
    auto it = config->Assets.Environments.find(eEnvironments::RentSurfboard);
    if (it == config->Assets.Environments.end()) return root;
    // For each wardrobe the left page comes first and then the right, which fixes the order of the
    // list. Wardrobes come from the rental's entry, so what can be chosen there is also available
    // here.
    for (eWardrobes wardrobe : it->second.IncludedWardrobes)
        for (bool left : {true, false})
            for (const auto& piece : Wardrobes::Page(wardrobe, left)) {
                Node* cloth = EnvironmentKit::AddSprite(root, piece.Name, piece.Name, Wardrobes::PieceSize,
                                                        EnvironmentKit::PropOrder + 10)
                                  ->GetNode();
                cloth->SetActive(false);
                setter->_clothes.emplace_back(cloth);
            }
    return root;
}

// Reports at most one fault per prop: null gives "is missing", and only a prop that exists has its
// flags read. Being unconnected and having a second tap share one message.
void Connected(TapInteraction* tap, const std::string& what, std::vector<std::string>& faults) {
    if (!tap)
        faults.push_back(what + " is missing");
    else if (!tap->IsConnected || tap->HasSecondTap)
        faults.push_back(what + " must be connected and without a second tap");
}

}  // namespace

// Builds all three templates for real under a temporary holder and collects every fault instead of
// stopping at the first.
std::vector<std::string> Check() {
    std::vector<std::string> faults;
    EnvironmentKit::CheckHolder holder("Surf Content Check");
    auto* rental = BuildRental(holder.Get())->GetComponent<EnvironmentRentSurfboard>();
    Connected(rental->_promBoy.Get(), "the rental's boy", faults);
    SurfboardZone* rack = rental->_MysurfboardZone.Get();
    Connected(rack, "the board rack", faults);
    // Everything inside reads through the rack; a null one has just been reported by Connected.
    if (rack) {
        if (!rack->_multipleTapTutorial || !rack->_targetPos) faults.push_back("the board rack has no hint or target");
        for (size_t i = 0; i < rack->_surfboardSelectables.size(); ++i)
            Connected(rack->_surfboardSelectables[i].Get(), "board " + std::to_string(i), faults);
        auto* config = TulvoSDK::GameConfig::Instance();
        // No configuration counts as zero sprites, so the three boards of the table are then
        // reported as "holds 0 sprites for 3 boards". More sprites than boards is accepted.
        size_t sprites = config ? config->Environments.RentSurfboard.Surfboards.size() : 0;
        if (sprites < rack->_surfboardSelectables.size())
            faults.push_back("RentSurfboard.Surfboards holds " + std::to_string(sprites) + " sprites for " +
                             std::to_string(rack->_surfboardSelectables.size()) + " boards");
    }
    if (!rental->_boyMover || !rental->_boyTargetPos || !rental->_promDressedBoy || !rental->_environmentBase)
        faults.push_back("the rental's boy, his target, his figure or the scene root is missing");

    auto* surfing = BuildSurfing(holder.Get())->GetComponent<EnvironmentSurfing>();
    // Order matters: the second test compares against the riding figure, so it runs only once that
    // figure is known to exist.
    if (!surfing->_doll)
        faults.push_back("the surfing has no riding figure");
    else if (!surfing->DollTargetPos || !surfing->DollTargetPos->IsChildOf(surfing->_doll.Get()))
        faults.push_back("the surfing's doll place is not on the riding figure");
    if (!surfing->_animator || surfing->_animator->Enabled()) faults.push_back("the waves must start off");
    if (!surfing->GetNode()->GetComponentInChildren<SurfboardSkinChanger>(true))
        faults.push_back("the surfing has no rented board");

    auto* setter = BuildBeachClothes(holder.Get())->GetComponent<BeachClothSetter>();
    if (setter->_clothes.empty()) faults.push_back("the beach clothes hold no piece of the rental's wardrobe");
    // Prefixed in one place at the end, so a message reads like "surf: board 1 is missing".
    for (auto& fault : faults) fault = "surf: " + fault;
    return faults;
}

void Register() {
    engine::Templates::Register(RentalTemplate, BuildRental);
    engine::Templates::Register(SurfingTemplate, BuildSurfing);
    engine::Templates::Register(BeachClothesTemplate, BuildBeachClothes);
    AutoplaySurf::Register();
}

}  // namespace SurfContent
