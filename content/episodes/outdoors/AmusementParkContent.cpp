/*
 * Builds the amusement park, an environment with three sub-stages: a carousel, a duck shooting
 * booth and photo cutout boards. Build makes the root and its places, lets one function build each
 * stage from the Park table, lists the stages in _subEnvironments and leaves just the carousel
 * switched on. The ducks are a template of their own, which the two duck lines refer to by name.
 * Register puts both templates in place before it calls Check, because Check builds a trial park
 * to count its stages and boards.
 */
#include "content/episodes/outdoors/AmusementParkContent.h"

#include "content/autoplay/AutoplayEnvironment.h"
#include "content/autoplay/minigames/AutoplayDucks.h"
#include "content/dressing/DressingArt.h"
#include "content/episodes/EnvironmentKit.h"
#include "engine/anim/SplineFollower.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/graphics/Text.h"
#include "environments/amusementpark/AmusementParkCarouselStage.h"
#include "environments/amusementpark/AmusementParkCutout.h"
#include "environments/amusementpark/AmusementParkCutoutStage.h"
#include "environments/amusementpark/AmusementParkDuck.h"
#include "environments/amusementpark/AmusementParkDuckLine.h"
#include "environments/amusementpark/AmusementParkDuckStage.h"
#include "environments/amusementpark/AmusementParkDuckStarter.h"
#include "environments/amusementpark/AmusementParkNextButton.h"
#include "environments/amusementpark/EnvironmentAmusementPark.h"
#include "framework/config/GameConfig.h"
#include "framework/motion/Mover.h"
#include "framework/motion/Scaler.h"

using DressingArt::AddBox;
using engine::Node;
using EnvironmentKit::AddSprite;
using EnvironmentKit::Bubble;
using EnvironmentKit::Place;
using EnvironmentKit::PropOrder;

namespace AmusementParkContent {

namespace {

constexpr const char* TemplateName = "EnvironmentAmusementPark";
// Check compares _subEnvironments with this number, so a stage added in Build needs it raised as
// well.
constexpr int SubStageCount = 3;
constexpr int MinimumBoards = 3;

// The park, in the root's space; the environment camera frames about 10.8 x 19.2 units.
struct Table {
    glm::vec3 DollPos{0, -0.4f, -0.6f};
    glm::vec3 NextButtonPos{0, -6.4f, -1.5f};
    float BackdropSize = 12;

    // Carousel: three horses bobbing, the doll on the middle one.
    std::vector<glm::vec3> Horses{{-3.2f, -1.6f, -0.2f}, {0, -1.8f, -0.3f}, {3.2f, -1.6f, -0.2f}};
    // Added to a horse's position with alternating sign, so neighbouring horses move in opposite
    // directions.
    glm::vec3 HorseBob{0, 0.6f, 0};
    float HorseBobSeconds = 0.8f;
    glm::vec3 Seat{0, 1.4f, -0.2f};  // on the middle horse
    std::vector<Bubble> CarouselBubbles{{"旋转木马好好玩！"}, {"我们再去别的地方看看吧！"}};
    glm::vec3 CarouselBubblesPos{-2.0f, 4.4f, -1.5f};

    // Duck shooting: the booth's window masks the ducks and the bear; two tracks, one each way.
    glm::vec2 WindowSize{9.6f, 5.4f};
    // Together with WindowSize this opens x -4.8 to 4.8 and y -2.1 to 3.3; masked sprites show
    // only inside that area.
    glm::vec3 WindowPos{0, 0.6f, -0.1f};
    // Offset of the line node that carries the track. The top track therefore runs from y 0.6 up
    // to 2.7, and the bottom one from -2.0 up to 0.1.
    glm::vec3 TopLine{0, 1.2f, -0.3f};
    glm::vec3 BottomLine{0, -1.4f, -0.35f};
    std::vector<glm::vec3> Track{{-4.6f, -0.6f, 0}, {-3.8f, 1.5f, 0}, {3.8f, 1.5f, 0}, {4.6f, -0.6f, 0}};
    float DuckRideSeconds = 6;
    glm::vec3 DuckSize{1.1f, 1.1f, 0.4f};
    glm::vec3 Starter{0, -3.4f, -0.5f};
    // At y 2.7 the decoys stand level with the crest of the top track (1.2 + 1.5), so they have to
    // move with TopLine and Track.
    std::vector<glm::vec3> Decoys{{-2.4f, 2.7f, -0.3f}, {0, 2.7f, -0.3f}, {2.4f, 2.7f, -0.3f}};
    glm::vec3 TimerPos{-3.2f, 4.2f, -0.5f};
    glm::vec3 ScorePos{3.2f, 4.2f, -0.5f};
    glm::vec3 HintPos{1.2f, -3.0f, -0.8f};
    glm::vec3 BearStart{3.4f, -4.2f, -0.45f};  // below the window
    glm::vec3 BearTop{3.4f, 0.8f, -0.45f};
    glm::vec3 BearLanding{3.4f, -2.6f, -0.45f};
    std::vector<Bubble> DuckBubbles{{"时间到！"}, {"哇，我赢了一只小熊！"}};
    glm::vec3 DuckBubblesPos{-2.2f, 4.4f, -1.5f};

    // Photo cutouts: boards slide in from the right and leave to the left; the figures stand behind.
    glm::vec3 StartPos{13, -0.6f, 0};  // off the picture even while the ad layout shrinks the boards
    glm::vec3 TargetPos{0, -0.6f, 0};
    glm::vec3 EndPos{-13, -0.6f, 0};
    float BoardSize = 6;
    glm::vec3 BoyPos{-1.2f, 0.4f, 0.3f};  // in a board
    glm::vec3 GirlPos{1.2f, 0.4f, 0.3f};
    glm::vec2 OpeningSize{1.4f, 1.4f};
    // Each opening shares its x with the figure position behind it and lies 1.2 higher. Move the
    // pair together, or the figure no longer stands behind its opening.
    glm::vec3 BoyOpening{-1.2f, 1.6f, -0.05f};
    glm::vec3 GirlOpening{1.2f, 1.6f, -0.05f};
    glm::vec3 BoyInitial{-4.2f, -3.0f, -0.2f};
    glm::vec3 GirlInitial{4.2f, -3.0f, -0.2f};
    glm::vec3 SwipeHintPos{0, -4.8f, -1};
    glm::vec3 BoardBubblesPos{0, 3.8f, -1.5f};
    // One inner list per board, and its index also picks the sprite: list 3 goes with
    // "CutoutBoard3". Another list here makes another board and needs art of that name.
    std::vector<std::vector<Bubble>> Boards{{{"我们来拍照吧！"}, {"向左滑动换一个！"}},
                                            {{"这个好可爱！"}},
                                            {{"哈哈，太好笑了！"}, {"这张最好看！"}},
                                            {{"再来一张！"}}};
};
// The one instance, holding the defaults above. As a const object without an initializer it
// compiles only while its plain members have default values, so a new float needs one too.
const Table Park;

// Over the ducks and the prize bear, under the hint hands.
engine::Text* AddLabel(Node* parent, const std::string& name, glm::vec3 at, const std::string& text) {
    return DressingArt::AddLabel(parent, name, text, PropOrder + 5, at);
}

// A label that pulses once (up and back) when its scaler starts.
engine::Text* AddPulsingLabel(Node* parent, const std::string& name, glm::vec3 at, const std::string& text) {
    engine::Text* label = AddLabel(parent, name, at, text);
    auto* scaler = label->GetNode()->AddComponent<TulvoSDK::Scaler>();
    scaler->FinalScale = glm::vec3(1.25f);
    scaler->Duration = 0.3f;
    scaler->LoopType = engine::LoopType::Yoyo;
    // Two yoyo passes of 0.3 seconds, up to 1.25 and back, make a pulse of 0.6 seconds. An odd
    // count would leave the label enlarged.
    scaler->LoopCount = 2;
    scaler->PlayOnEnable = false;
    return label;
}

// Applied to the duck looks and the bear so that they show through the booth's window only;
// sprites without it, such as the booth itself, are drawn as usual.
void Mask(engine::SpriteRenderer* sprite) {
    sprite->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
}

engine::SpriteMask* AddMask(Node* parent, const std::string& name, glm::vec3 at, glm::vec2 size) {
    auto* mask = Place(parent, name, at)->AddComponent<engine::SpriteMask>();
    mask->SetSize(size);
    return mask;
}

// The park's next button: the star icon ends the level on its (single) enable.
void AddNextButton(EnvironmentAmusementPark& park, Node* parent) {
    Node* anchor = Place(parent, "Next Button Anchor", Park.NextButtonPos);
    Node* node = Node::Create("NextButton", anchor);
    auto* sprite = node->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("NextButton");
    sprite->SetSortingOrder(100);
    auto* collider = node->AddComponent<engine::BoxCollider>();
    collider->SetSize({2.4f, 1.2f, 1});
    auto* button = node->AddComponent<AmusementParkNextButton>();
    button->_boxCollider = collider;
    button->_spriteRenderer = sprite;
    // The icon is the button's own node, so showing the button enables the icon at the same
    // moment.
    button->_spriteIcon = node;
    button->showShengli = true;
    // The ad slot is a child of the button, so it appears and disappears with it. Its order of 90
    // keeps it under the button's 100.
    Node* slot = AddSprite(node, EnvironmentBase::AdSlotName, "AdSlot", 1.6f, 90, {0, -1.4f, 0})->GetNode();
    // Switched off last, once the fields are filled, so that the later enable finds a complete
    // button.
    node->SetActive(false);
    park.NextButton = node;
    park.MyAdGo = slot;
}

Node* BuildCarousel(EnvironmentAmusementPark& park, Node* parent) {
    Node* root = Node::Create("Carousel", parent);
    auto* carousel = root->AddComponent<AmusementParkCarouselStage>();
    AddSprite(root, "Carousel Roof", "CarouselRoof", 10, PropOrder - 8, {0, 3.0f, 0.3f});
    for (size_t i = 0; i < Park.Horses.size(); ++i) {
        Node* horse =
            AddSprite(root, "Carousel Horse " + std::to_string(i), "CarouselHorse", 2.6f, PropOrder, Park.Horses[i])
                ->GetNode();
        auto* mover = horse->AddComponent<TulvoSDK::Mover>();
        mover->IsLocal = true;
        // Even horses bob up and odd ones down: horse 0 goes from y -1.6 to -1.0, horse 1 from
        // -1.8 to -2.4. The position is local, in line with IsLocal above.
        mover->FinalPosition = Park.Horses[i] + Park.HorseBob * (i % 2 == 0 ? 1.0f : -1.0f);
        mover->Duration = Park.HorseBobSeconds;
        mover->Ease = engine::Ease::InOutSine;
        mover->LoopType = engine::LoopType::Yoyo;
        // The horses stand still when the stage is enabled; their movers are handed over in
        // _horses to be started from there.
        mover->PlayOnEnable = false;
        carousel->_horses.emplace_back(mover);
        // The seat is a child of the moving horse, so a doll placed on it bobs along. It depends
        // on index 1 being the middle horse, and with fewer than two horses _horseGirl is never
        // set.
        if (i == 1) park._horseGirl = Place(horse, "Horse Girl", Park.Seat);
    }
    carousel->_popupSpawner =
        EnvironmentKit::AddBubbles(root, "Carousel Bubbles", Park.CarouselBubbles, Park.CarouselBubblesPos);
    return root;
}

// Fills one look through the reference, which lets BuildDuck use it for both the duck and the
// bomb. Only the art is masked by the window; the points label is not, and it starts empty.
void AddDuckLook(Node* pivot, AmusementParkDuck::ItemData& look, const std::string& name, const std::string& art) {
    Node* base = Node::Create(name, pivot);
    Mask(AddSprite(base, name + " Art", art, Park.DuckSize.x, PropOrder + 2));
    look.Base = base;
    look.PointText = AddLabel(base, name + " Points", {0, 0, -0.1f}, "");
}

// One template serves as duck and as bomb: both looks hang on the same pivot under one collider
// and one follower, and this builder doesn't choose between them.
Node* BuildDuck(Node* parent) {
    Node* root = Node::Create(DuckTemplate, parent);
    auto* follower = root->AddComponent<engine::SplineFollower>();
    follower->followDuration = Park.DuckRideSeconds;
    // The path is followed in local space. That works because AddDuckLine puts the track and the
    // spawn position on the same line node.
    follower->worldSpace = false;
    auto* duck = root->AddComponent<AmusementParkDuck>();
    duck->_splineFollower = follower;
    duck->_selfCollider = AddBox(root, Park.DuckSize);
    Node* pivot = Node::Create("Duck Pivot", root);
    duck->_duckPivot = pivot;
    AddDuckLook(pivot, duck->Duck, "Duck", "Duck");
    AddDuckLook(pivot, duck->Bomb, "Bomb", "DuckBomb");
    return root;
}

void AddDuckLine(Node* parent, const std::string& name, glm::vec3 at, bool reversed) {
    Node* line = Place(parent, name, at);
    auto* spawner = line->AddComponent<AmusementParkDuckLine>();
    // The line knows its ducks by template name, so DuckTemplate has to be registered before the
    // first one is spawned.
    spawner->_duck = DuckTemplate;
    Node* track = Node::Create(name + " Track", line);
    for (size_t i = 0; i < Park.Track.size(); ++i) {
        // A reversed line reads the table from the back: with four points, i = 0 takes index 3 and
        // i = 3 takes index 0. The top ducks thus ride from left to right and the bottom ones from
        // right to left, while the point names count up along the ride in both cases.
        glm::vec3 p = Park.Track[reversed ? Park.Track.size() - 1 - i : i];
        Place(track, "Point " + std::to_string(i), p);
    }
    spawner->_splineComputer = track;
    spawner->_spawnPos = line;  // the ducks ride in the line's space: their local height is the track's
}

Node* BuildDucks(Node* parent) {
    Node* root = Node::Create("Duck Shooting", parent);
    auto* stage = root->AddComponent<AmusementParkDuckStage>();
    AddSprite(root, "Duck Booth", "DuckBooth", 11, PropOrder - 8, {0, 0.6f, 0.3f});
    AddMask(root, "Gallery Window", Park.WindowPos, Park.WindowSize);
    AddDuckLine(root, "Duck Line Top", Park.TopLine, false);
    AddDuckLine(root, "Duck Line Bottom", Park.BottomLine, true);

    Node* starterNode = Place(root, "Duck Starter", Park.Starter);
    auto* starter = starterNode->AddComponent<AmusementParkDuckStarter>();
    Node* target = Node::Create("Starter Duck", starterNode);
    AddSprite(target, "Starter Duck Look", "StarterDuck", 1.4f, PropOrder + 3);
    starter->_targetDuck = target;
    starter->SelfCollider = AddBox(starterNode, {1.4f, 1.4f, 0.4f});
    starter->IsConnected = true;  // armed by its stage
    starter->TutorialHand =
        AddSprite(starterNode, "Tutorial Hand", "TutorialHand", 0.8f, EnvironmentKit::HandOrder, {0.5f, -0.5f, -0.2f})
            ->GetNode();
    // The decoys hang on the stage's root and not on the starter, so hiding or moving the
    // starter's node leaves them where they are; the starter holds them through _ducks.
    for (size_t i = 0; i < Park.Decoys.size(); ++i)
        starter->_ducks.emplace_back(
            AddSprite(root, "Decoy Duck " + std::to_string(i), "Duck", Park.DuckSize.x, PropOrder + 2, Park.Decoys[i])
                ->GetNode());
    stage->_amusementParkDuckStarter = starter;

    stage->_timerText = AddPulsingLabel(root, "Duck Timer", Park.TimerPos, "");
    stage->_scoreText = AddPulsingLabel(root, "Duck Score", Park.ScorePos, "0");
    stage->_hint =
        AddSprite(root, "Duck Hint", "TutorialHand", 0.8f, EnvironmentKit::HandOrder, Park.HintPos)->GetNode();

    // Sorted over the ducks (+4 against +2) and under the labels at +5. It starts at y -4.2 while
    // the window ends at -2.1, so the mask hides it until it rises towards BearTop.
    engine::SpriteRenderer* bear = AddSprite(root, "Prize Bear", "PrizeBear", 2.2f, PropOrder + 4, Park.BearStart);
    Mask(bear);
    stage->_bear = bear->GetNode();
    stage->_bearSprite = bear;
    // The bear's goals are nodes under the same root as the bear itself, so their local positions
    // can be compared with its own.
    stage->_bearTopPos = Place(root, "Bear Top Pos", Park.BearTop);
    stage->_bearDownPos = Place(root, "Bear Down Pos", Park.BearLanding);
    stage->_popupSpawner = EnvironmentKit::AddBubbles(root, "Duck Bubbles", Park.DuckBubbles, Park.DuckBubblesPos);
    return root;
}

Node* BuildCutouts(EnvironmentAmusementPark& park, Node* parent) {
    Node* root = Node::Create("Photo Cutouts", parent);
    auto* stage = root->AddComponent<AmusementParkCutoutStage>();
    // The stage gets the park as its base type, since the boards are part of that environment and
    // not one of their own.
    stage->_environment = engine::Handle<EnvironmentBase>(&park);
    stage->_startPos = Place(root, "Cutout Start Pos", Park.StartPos);
    stage->_targetPos = Place(root, "Cutout Target Pos", Park.TargetPos);
    stage->_endPos = Place(root, "Cutout End Pos", Park.EndPos);
    for (size_t i = 0; i < Park.Boards.size(); ++i) {
        const std::string name = "Cutout Board " + std::to_string(i);
        // Board 0 is built in place and the others wait at StartPos. At x 13 a board about 6 wide
        // begins near x 10, well past the picture's edge at about 5.4.
        Node* board = AddSprite(root, name, "CutoutBoard" + std::to_string(i), Park.BoardSize, PropOrder + 1,
                                i == 0 ? Park.TargetPos : Park.StartPos)
                          ->GetNode();
        auto* cutout = board->AddComponent<AmusementParkCutout>();
        // The figure positions, openings and bubbles are children of the board, so they slide in
        // and out with it.
        cutout->BoyPos = Place(board, "Boy Pos", Park.BoyPos);
        cutout->GirlPos = Place(board, "Girl Pos", Park.GirlPos);
        AddMask(board, "Boy Opening", Park.BoyOpening, Park.OpeningSize);
        AddMask(board, "Girl Opening", Park.GirlOpening, Park.OpeningSize);
        cutout->PopupSpawnerCutout =
            EnvironmentKit::AddBubbles(board, name + " Bubbles", Park.Boards[i], Park.BoardBubblesPos);
        stage->_amusementParkCutouts.emplace_back(cutout);
    }
    // The boy is built complete with his own art, unlike the girl below, who is just a place, a
    // pivot and a mover until the doll arrives.
    DollMover* boy = EnvironmentKit::AddWalker(root, "Cutout Boy", "Boy", 4.0f, Park.BoyInitial);
    stage->_boy = boy->GetNode();
    stage->_boyMover = boy;
    stage->_boySprite = boy->GetNode();
    // The player's doll becomes the girl; the empty pivot is the look that bobs on the walk.
    Node* girl = Place(root, "Cutout Girl", Park.GirlInitial);
    Node::Create("Cutout Girl Pivot", girl);
    auto* girlMover = girl->AddComponent<DollMover>();
    stage->_girl = girl;
    stage->_girlMover = girlMover;
    stage->_girlSprite = girl;
    // The starting points get nodes of their own because the figures' nodes move; without these
    // the way back would be lost after the first walk.
    stage->_boyInitialPos = Place(root, "Boy Initial Pos", Park.BoyInitial);
    stage->_girlInitialPos = Place(root, "Girl Initial Pos", Park.GirlInitial);
    stage->_hintBase =
        AddSprite(root, "Swipe Hint", "SwipeHint", 1.6f, EnvironmentKit::HandOrder, Park.SwipeHintPos)->GetNode();
    // The hint starts hidden, so the stage has to switch it on through _hintBase.
    stage->_hintBase->SetActive(false);
    return root;
}

Node* Build(Node* parent) {
    Node* root = Node::Create(RootName, parent);
    auto* park = root->AddComponent<EnvironmentAmusementPark>();
    // Must run before the backdrop is added, as that hangs on CameraTargetPos.
    EnvironmentKit::AddPlaces(*park, Park.DollPos);
    AddSprite(park->CameraTargetPos.Get(), "Backdrop", "AmusementParkBG", Park.BackdropSize,
              EnvironmentKit::BackdropOrder, {0, 0, 1});
    AddNextButton(*park, root);
    Node* carousel = BuildCarousel(*park, root);
    Node* ducks = BuildDucks(root);
    Node* cutouts = BuildCutouts(*park, root);
    // The list order is carousel, ducks, cutouts, and it has to begin with the stage that stays
    // switched on below.
    for (Node* stage : {carousel, ducks, cutouts}) park->_subEnvironments.emplace_back(stage);
    // The later stages are switched off only after they are fully built and listed, which leaves
    // the carousel as the one active stage.
    ducks->SetActive(false);
    cutouts->SetActive(false);
    park->MyThirdGo = cutouts;  // the boards and figures shrink with the ad layout too
    return root;
}

}  // namespace

// The order matters: the duck template comes first because the park's lines refer to it, and Check
// comes last because it skips the template tests while the park isn't registered. Faults are
// logged and don't undo the registration.
void Register() {
    engine::Templates::Register(DuckTemplate, BuildDuck);
    engine::Templates::Register(TemplateName, Build);
    // The factory returns a new AutoplayDucks on each call, owned by the caller.
    AutoplayEnvironment::Register(eEnvironments::AmusementPark, [] { return std::make_unique<AutoplayDucks>(); });
    for (const auto& fault : Check()) engine::Log::Error("[AmusementParkContent] " + fault);
}

// Tests the config values first and then a trial copy of the template. It collects all the faults
// it finds instead of stopping at the first, and an empty list means none were found.
std::vector<std::string> Check() {
    std::vector<std::string> faults;
    // Without a config instance these tests are skipped and no fault is added, so Check can also
    // run before the config is loaded.
    if (auto* config = TulvoSDK::GameConfig::Instance()) {
        const auto& vars = config->Environments.AmusementPark;
        const std::string where = "Environments.AmusementPark.";
        // Both ends are allowed: 0 gives no bombs, 3 gives three chances in ten, and 10 makes
        // every duck a bomb.
        if (vars.BombProb < 0 || vars.BombProb > 10)
            faults.push_back(where + "BombProb is " + std::to_string(vars.BombProb) +
                             ": it is the chances out of 10 that a duck is a bomb (0 to 10)");
        if (vars.PointList.empty()) faults.push_back(where + "PointList is empty: every duck would be worth 0");
        if (vars.GameDuration <= 0) faults.push_back(where + "GameDuration is not positive: the game ends at once");
    }
    // Without the template there is nothing to build, so the config faults found so far are the
    // whole result.
    if (!engine::Templates::Has(TemplateName)) return faults;
    // The trial park is built under this local holder, which keeps it apart from the nodes of the
    // running game.
    EnvironmentKit::CheckHolder holder("Amusement Park Check");
    if (Node* root = engine::Templates::Instantiate(TemplateName, holder.Get()))
        if (auto* park = root->GetComponent<EnvironmentAmusementPark>()) {
            if (park->_subEnvironments.size() != SubStageCount)
                faults.push_back("the template has " + std::to_string(park->_subEnvironments.size()) +
                                 " sub-stages: the carousel, the ducks and the cutouts are three");
            // The true argument includes inactive nodes. Build switches the cutouts off, so
            // without it the search would miss the stage and report 0 boards.
            auto* cutouts = root->GetComponentInChildren<AmusementParkCutoutStage>(true);
            const size_t boards = cutouts ? cutouts->_amusementParkCutouts.size() : 0;
            if (boards < MinimumBoards)
                faults.push_back("the template has " + std::to_string(boards) +
                                 " cutout boards: the next button waits for the third");
        }
    return faults;
}

}  // namespace AmusementParkContent
