/*
 * Builds the dog levels' templates: the shelter's choice, the dressed dog, the dog's book and the
 * vet, and checks that the configured stage lists can carry a dog. One list of piece specs drives
 * both the book's pieces and the invisible targets on each dog's skin, and PieceName gives the two
 * the same name so that they can be matched. The dog's index is the shared key: shelter items,
 * skins, pages and covers are all stored in index order. Register must run before a template is
 * asked for, and AddToMainScene needs the level manager to exist already.
 */
#include "content/dressing/DogContent.h"

#include <algorithm>
#include <string>

#include "content/autoplay/episodes/AutoplayLateEpisodes.h"
#include "content/dressing/Dolls.h"
#include "content/dressing/DressingArt.h"
#include "content/episodes/EnvironmentKit.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/graphics/Text.h"
#include "environments/vet/EnvironmentVet.h"
#include "environments/vet/VetVaccine.h"
#include "environments/vet/VetWeighter.h"
#include "framework/config/GameConfig.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/SortingGroup.h"
#include "stages/dressing/dog/DogClothPiece.h"
#include "stages/dressing/dog/DogClothesManager.h"
#include "stages/dressing/dog/StageDogDressing.h"
#include "stages/dressing/girl/WardrobeTargetPositions.h"
#include "stages/selection/DogChoice.h"
#include "stages/selection/DogSelectItem.h"
#include "stages/selection/DogWof.h"
#include "stages/selection/DressingDog.h"
#include "stages/selection/StageDogSelection.h"

using engine::Node;
using EnvironmentKit::Place;

namespace DogContent {

namespace {

constexpr float DogSize = 2.6f;
constexpr int DogOrder = 20;
// Six specs take the orders 24 to 29 on a skin, so anything meant to lie above all the targets
// needs at least 30.
constexpr int TargetOrder = 24;  // above the skin
constexpr int BookOrder = 10;
constexpr int PieceOrder = 12;
constexpr int HintOrder = 80;
constexpr int BubbleOrder = 60;
constexpr float ShelterSpacing = 3.6f;
constexpr float SelectionPresentLift = 0.35f;           // the shelter dogs stand forward until one is chosen
constexpr glm::vec3 BookClosedPlace{-8, -4.6f, -0.1f};  // the book slides from here to local x 2
constexpr glm::vec3 PagesOffset{-2, 0, 0};              // the pages, centred on screen once the book is in
constexpr float PageWidth = 2.8f;
// One place per piece from top to bottom; BuildPage puts at most three pieces on a page because of
// this array.
constexpr float PageRows[] = {1.35f, 0, -1.35f};

// Two pages per dog: its first wardrobe on the left, its second on the right.
const std::vector<DogPieceSpec> kPieces = {
    {eDogWardrobes::Casual1, eDogClothTypes::Head, {0, 1.15f, -0.05f}},
    {eDogWardrobes::Casual1, eDogClothTypes::Top, {0, 0, -0.05f}},
    {eDogWardrobes::Casual1, eDogClothTypes::Shoes, {0, -1.1f, -0.05f}},
    {eDogWardrobes::Casual2, eDogClothTypes::Head, {0, 1.15f, -0.06f}},
    {eDogWardrobes::Casual2, eDogClothTypes::Top, {0, 0, -0.06f}},
    {eDogWardrobes::Casual2, eDogClothTypes::Extra1, {0.95f, 0.35f, -0.06f}},
};

// Takes the skin named in the configuration, and falls back to the numbered picture when there is
// no configuration, the list is too short or the entry is empty. With two configured skins, dog 2
// gets "DogSkin_2". The shelter and the dressed dog both ask here, so a dog keeps its look from
// one stage to the next. The index must not be negative.
std::string SkinSprite(int dog) {
    auto* config = TulvoSDK::GameConfig::Instance();
    if (config && dog < static_cast<int>(config->Assets.DogSkins.size()) && !config->Assets.DogSkins[dog].empty())
        return config->Assets.DogSkins[static_cast<size_t>(dog)];
    return "DogSkin_" + std::to_string(dog);
}

// The bubble is built hidden and only stores its message; whoever holds the returned controller
// has to bring it up. The position is local to the parent.
PopupController* AddBubble(Node* parent, const std::string& message, glm::vec3 at) {
    auto* sprite = DressingArt::AddSprite(parent, "SpeechBubble", "SpeechBubble", 1.8f, BubbleOrder, at);
    auto* popup = sprite->GetNode()->AddComponent<PopupController>();
    popup->_message = message;
    sprite->GetNode()->SetActive(false);
    return popup;
}

// ---------------------------------------------------------------------------------------------------
// The shelter's choice

DogWof* AddBark(Node* dog) {
    // Used for the shelter dogs and for the vet. The node sits slightly in front of its parent,
    // and the caller may move it afterwards, as BuildVet does.
    Node* node = Node::Create("Wof", dog);
    node->SetLocalPosition({0, 0, -0.3f});
    auto* wof = node->AddComponent<DogWof>();
    // The ranges are relative to this node: 1.4 to either side and between 0.9 and 1.8 above, so
    // the barks lie around the head and not over the body.
    wof->_rangeX = {-1.4f, 1.4f};
    wof->_rangeY = {0.9f, 1.8f};
    for (int i = 0; i < 3; ++i) {
        auto* bubble = DressingArt::AddSprite(node, "WofText" + std::to_string(i), "WofText", 0.9f, BubbleOrder);
        bubble->GetNode()->SetActive(false);
        wof->_wofTexts.emplace_back(bubble->GetNode());
    }
    return wof;
}

// Splits a shelter dog in two: the root stays in its place with the collider, the centre mark and
// the tutorial hand, while the "Dog" child holds the skin, the bark and the grip and can be moved
// away alone.
void BuildShelterDog(Node* stageNode, StageDogSelection& stage, int index) {
    Node* root = Node::Create("Dog" + std::to_string(index), stageNode);
    // Dogs 0, 1 and 2 stand at x -3.6, 0 and 3.6; the middle is right only for three dogs.
    root->SetLocalPosition({(static_cast<float>(index) - 1) * ShelterSpacing, -0.6f, 0});
    auto* item = root->AddComponent<DogSelectItem>();
    item->_selfCollider = static_cast<engine::Collider*>(DressingArt::AddBox(root, {2.6f, 2.6f, 0.4f}));
    Node* center = Node::Create("DogCenter", root);
    item->_dogCenter = center;
    Node* dog = Node::Create("Dog", root);
    // Lifts the dog 0.35 above its DogCenter mark, which stays at the root's origin.
    dog->SetLocalPosition({0, SelectionPresentLift, 0});
    dog->SetLocalScale(glm::vec3(1.1f));
    Node* body = Node::Create("Body", dog);  // swings during the carry
    DressingArt::AddSprite(body, "Skin", SkinSprite(index), DogSize, DogOrder);
    item->_dog = dog;
    item->_dogWof = AddBark(dog);
    // The grip is a child of the dog, so it follows when the dog is moved and grows with its 1.1
    // scale. The tutorial hand's place below hangs on the root and stays where it is.
    item->_leftHandPos = Place(dog, "Left Hand Pos", {-0.4f, 1.0f, -0.6f});
    item->TutorialHandPos = Place(root, "Tutorial Hand Pos", {0.4f, -0.3f, -0.6f});
    // The position in this list is the dog's index, the same one that picks its skin, pages and
    // cover, so the dogs have to be built in ascending order.
    stage._dogSelectItems.emplace_back(item);
}

Node* BuildDogSelection(Node* parent) {
    Node* root = Node::Create("StageDogSelection", parent);
    auto* stage = root->AddComponent<StageDogSelection>();
    for (int i = 0; i < DogChoice::DogCount; ++i) BuildShelterDog(root, *stage, i);
    stage->_popupController = AddBubble(root, "我们来领养一只狗狗吧！", {0, 3.2f, -0.4f});
    return root;
}

// ---------------------------------------------------------------------------------------------------
// The dressed dog and its targets

Node* BuildDressingDog(Node* parent) {
    Node* root = Node::Create("DressingDog", parent);
    auto* dressing = root->AddComponent<DressingDog>();
    Node* body = Node::Create("Dog Body", root);  // child 0: skins, targets and worn pieces
    // Each dog gets a full set of targets of its own, because the piece names and their art differ
    // from dog to dog.
    for (int d = 0; d < DogChoice::DogCount; ++d) {
        Node* skin = Node::Create("Dog Skin " + std::to_string(d), body);
        DressingArt::AddSprite(skin, "Skin", SkinSprite(d), DogSize, DogOrder);
        auto* targets = skin->AddComponent<WardrobeTargetPositions>();
        targets->IsDog = true;
        // Counts up with each spec, so later rows of kPieces draw over earlier ones: Casual1's
        // head gets 24 and Casual2's Extra1 gets 29.
        int order = TargetOrder;
        for (const DogPieceSpec& spec : kPieces) {
            auto* target =
                DressingArt::AddSprite(skin, PieceName(d, spec), PieceName(d, spec), PieceSize, order++, spec.OnDog);
            target->GetNode()->SetTag("TargetPos");
            // Fully transparent: the target marks a place and a size without being seen.
            target->SetColor({1, 1, 1, 0});
            targets->TargetPositions.emplace_back(target);
        }
        // Every skin starts hidden, so no dog shows until one is switched on by its index in
        // _dogs.
        skin->SetActive(false);
        dressing->_dogs.emplace_back(skin);
    }
    dressing->_leftHandPos = Place(root, "Left Hand Pos", {-0.5f, 1.2f, -0.6f});
    dressing->_dog = root;
    return root;
}

// ---------------------------------------------------------------------------------------------------
// The dog's book

Node* BuildPiece(int dog, const DogPieceSpec& spec, Node* page, glm::vec3 cell) {
    // This one string names the node, picks the sprite and equals the name of the target in
    // BuildDressingDog. Changing it in one of the two places would part the piece from its target.
    std::string name = PieceName(dog, spec);
    Node* node = Node::Create(name, page);
    node->SetLocalPosition(cell);
    auto* piece = node->AddComponent<DogClothPiece>();
    piece->_clothType = spec.Slot;
    piece->_wardrobeType = spec.Wardrobe;
    piece->_selfCollider = DressingArt::AddBox(node, {PieceSize, PieceSize, 0.2f});
    auto* group = node->AddComponent<SortingGroup>();
    // The group is disabled from the start, so a piece lying on the page keeps its plain sprite
    // order, PieceOrder, just above the page's BookOrder.
    group->SetEnabled(false);
    piece->_sortingGroup = group;
    Node* base = Node::Create("Base", node);
    piece->_base = base;
    piece->_spriteRenderer = DressingArt::AddSprite(base, "Sprite", name, PieceSize, PieceOrder);
    Node* onHand = Node::Create("Pos On Hand", node);
    onHand->SetLocalEulerAngles({0, 0, -8});
    piece->_rightHandPos = Place(node, "RightHandPos", {0.4f, -0.4f, -0.3f});
    piece->_leftHandPos = Place(node, "LeftHandPos", {-0.6f, -0.8f, -0.3f});
    // Comes last, when the node stands in its cell and its parts are linked; anything that changes
    // the piece's place belongs before it.
    piece->SetPos();
    return node;
}

// Picks the specs of one wardrobe out of the common list and stacks them in the order of that
// list. The page is returned hidden, and the caller stores it under the dog's index.
Node* BuildPage(Node* parent, int dog, eDogWardrobes wardrobe, float x) {
    Node* page = Node::Create("Dog" + std::to_string(dog) + "_" + EnumName(wardrobe), parent);
    page->SetLocalPosition({x, 0, -0.05f});
    int row = 0;
    // The row moves on only for a piece that is placed: Casual2 puts Head at 1.35, Top at 0 and
    // Extra1 at -1.35. A fourth spec of the same wardrobe would get no piece on the page, although
    // BuildDressingDog would still make a target for it, so extend PageRows and this limit
    // together.
    for (const DogPieceSpec& spec : kPieces)
        if (spec.Wardrobe == wardrobe && row < 3) BuildPiece(dog, spec, page, {0, PageRows[row++], -0.05f});
    page->SetActive(false);
    return page;
}

// Builds the closed book and fills in the stage's fields on the way: pages, cover, turning leaf,
// hand and next button. The stage component therefore has to exist before this call. The book
// comes back hidden, and BuildDogDressing stores it.
Node* BuildBook(Node* stageNode, StageDogDressing& stage) {
    Node* book = Node::Create("DogBook", stageNode);
    book->SetLocalPosition(BookClosedPlace);
    auto* manager = book->AddComponent<DogClothesManager>();
    Node* pages = Node::Create("Pages", book);
    // The offset cancels the book's resting place: with the book at x 2 the spine is at 2 - 2 = 0,
    // and while the book waits at -8 the spine is at -10.
    pages->SetLocalPosition(PagesOffset);
    // 2.8 / 2 + 0.05 = 1.45: the pages are centred at x -1.45 and 1.45, which leaves a gap of 0.1
    // at the spine.
    float half = PageWidth / 2 + 0.05f;
    DressingArt::AddSprite(pages, "RightPage", "DogBookPage", PageWidth, BookOrder, {half, 0, 0});
    auto* left = DressingArt::AddSprite(pages, "RotatedPage", "DogBookPage", PageWidth, BookOrder, {-half, 0, 0});
    // The left page stays hidden while the book is closed, since only the right side lies under
    // the cover.
    left->GetNode()->SetActive(false);
    stage._rotatedPage = left->GetNode();
    // All lists filled here run in parallel by dog index. Each pass must add exactly one entry to
    // each of them, or a dog would open another dog's pages.
    for (int d = 0; d < DogChoice::DogCount; ++d) {
        manager->_wardrobesleft.emplace_back(BuildPage(pages, d, eDogWardrobes::Casual1, -half));
        manager->_wardrobes.emplace_back(BuildPage(pages, d, eDogWardrobes::Casual2, half));
        auto* cover = DressingArt::AddSprite(pages, "Dog" + std::to_string(d) + "_Cover",
                                             "DogCover_" + std::to_string(d), 0.9f, HintOrder, {0, 2.6f, -0.2f});
        cover->GetNode()->SetActive(false);
        manager->_covers.emplace_back(cover->GetNode());
        // An empty entry that keeps this list as long as the others; no targets are known yet,
        // because the dressed dog is a separate template.
        manager->DogTargetPositions.emplace_back();
    }
    // The closed cover lies over the right page; its leaf turns over the spine onto the left.
    auto* cover = DressingArt::AddSprite(pages, "Cover", "DogBookCover", PageWidth, BookOrder + 8, {half, 0, -0.3f});
    stage._covers = cover->GetNode();
    // The pivot lies on the spine at x 0 and its leaf hangs 1.45 to the right, so half a turn
    // about the vertical axis lays the leaf on the left page. Moving the leaf without the pivot
    // would break the fold.
    Node* rotator = Node::Create("PageRotator", pages);
    rotator->SetLocalPosition({0, 0, -0.35f});
    stage._pageRotator = rotator;
    // The leaf covers the closed cover exactly, but with order 19 against 18 and a little nearer
    // in depth, so the two do not fight for the same place.
    auto* back = DressingArt::AddSprite(rotator, "RotatorBack", "DogBookCover", PageWidth, BookOrder + 9, {half, 0, 0});
    stage._rotatorBack = back->GetNode();
    auto* coverGroup = cover->GetNode()->AddComponent<SortingGroup>();
    coverGroup->SortingOrder = 30;
    stage._sortingGroups.emplace_back(coverGroup);

    // A child of the book and not of the pages: its x 0 is at 2 when the book is in, above the
    // right page.
    auto* hand = DressingArt::AddSprite(book, "SwipeHand", "DogSwipeHand", 1.4f, HintOrder, {0, 2.9f, -0.5f});
    hand->GetNode()->SetActive(false);
    stage._tutorialHand = hand->GetNode();

    Node* next = Node::Create("NextButton", stageNode);
    // A world position, 3.4 to the right of the dressing place and 1.2 below it: (3.4, 2, -0.5).
    // The button belongs to the stage, so it does not slide with the book and stays out when the
    // book is hidden.
    next->SetPosition(DogDressingPlace + glm::vec3(3.4f, -1.2f, -0.5f));
    auto* button = next->AddComponent<NextStageButton>();
    button->_spriteRenderer = DressingArt::AddSprite(next, "Picture", "NextButton", 1.8f, HintOrder);
    button->_boxCollider = static_cast<engine::Collider*>(DressingArt::AddBox(next, {1.8f, 1.8f, 0.3f}));
    next->SetActive(false);
    stage._nextButton = next;
    book->SetActive(false);
    return book;
}

Node* BuildDogDressing(Node* parent) {
    Node* root = Node::Create("StageDogDressing", parent);
    auto* stage = root->AddComponent<StageDogDressing>();
    stage->_wardrobeBook = BuildBook(root, *stage);
    // The bubble's place is local to the stage while DogDressingPlace is used as a world place
    // elsewhere, so the bubble sits 2.3 above the dog only while the stage root stands at the
    // origin.
    stage->_popupController = AddBubble(root, "带上狗狗去公园散步吧！", DogDressingPlace + glm::vec3(0, 2.3f, -0.4f));
    return root;
}

// ---------------------------------------------------------------------------------------------------
// The vet

const std::vector<EnvironmentKit::Bubble> VetBeforeWeight = {{"医生，我的狗狗今天来体检。"}, {"先来称一称体重吧。"}};
const std::vector<EnvironmentKit::Bubble> VetAfterWeight = {{"体重很标准！"}, {"接下来打一针疫苗。", true}};
const std::vector<EnvironmentKit::Bubble> VetAfterVaccine = {{"真勇敢！"}, {"它很健康，放心吧。", true}};

// Sets out the vet's room: marks for the dog and the doctor, the scale, the vaccine and three
// groups of bubbles. The room has no dog of its own, just the places where one is to stand.
Node* BuildVet(Node* parent) {
    Node* root = Node::Create("EnvironmentVet", parent);
    auto* vet = root->AddComponent<EnvironmentVet>();
    EnvironmentKit::AddPlaces(*vet, {-3.2f, -1, -0.5f});
    EnvironmentKit::AddNextButton(*vet, root, {2.6f, -6, -1});
    DressingArt::AddSprite(root, "VetTable", "VetTable", 4.0f, 1, {0, -1.8f, 0.1f});
    Node* dog = Node::Create("Dog Target Pos", root);
    dog->SetLocalPosition({0, -0.6f, 0});
    vet->_dogTargetPos = dog;
    Node* dogHome = Node::Create("Dog Initial Pos", root);
    // Starts out equal to the target but is a node of its own, so the original place is still
    // known after the target has been moved.
    dogHome->SetLocalPosition(dog->LocalPosition());
    vet->_dogTargetInitialPos = dogHome;
    Node* dogScale = Node::Create("Dog Weight Pos", root);
    // Straight above the scale, which is built at (3, -2.4): the dog stands one unit higher than
    // the scale's centre.
    dogScale->SetLocalPosition({3, -1.4f, 0});
    vet->_dogWeightPos = dogScale;
    vet->_dogWof = AddBark(root);
    // The bark hangs on the room, so it is placed by hand: (0, -0.6, 0) + (0, 0.6, -0.3) = (0, 0,
    // -0.3). This replaces the place AddBark gave it.
    vet->_dogWof->GetNode()->SetLocalPosition(dog->LocalPosition() + glm::vec3(0, 0.6f, -0.3f));

    vet->_vetMover = EnvironmentKit::AddWalker(root, "Vet", "VetDoctor", 4.2f, {-1.6f, 0.2f, 0.2f});
    Node* vetHome = Node::Create("Vet Initial Pos", root);
    // Repeats the walker's starting point in the call above; change both together, or the doctor's
    // home would differ from where he first stands.
    vetHome->SetLocalPosition({-1.6f, 0.2f, 0.2f});
    vet->_vetInitialPos = vetHome;
    Node* vetScale = Node::Create("Vet Weight Pos", root);
    vetScale->SetLocalPosition({1.4f, 0.2f, 0.2f});
    vet->_vetWeightPos = vetScale;

    auto* scale = EnvironmentKit::AddTapProp<VetWeighter>(root, "Scale", "VetScale", 2.0f, {3, -2.4f, -0.2f});
    scale->IsConnected = true;
    Node* label = Node::Create("Weight Text", scale->GetNode());
    label->SetLocalPosition({0, -0.5f, -0.1f});
    scale->_weightText = label->AddComponent<engine::Text>();
    vet->_weightInteraction = scale;

    auto* vaccine = EnvironmentKit::AddTapProp<VetVaccine>(root, "Vaccine", "VaccineHit", 1.6f, {-1, -0.2f, -0.6f});
    vaccine->IsConnected = true;
    // The plunger and the liquid are children of this body with the next two orders, 23 and 24, so
    // they draw over it, move with it and are hidden with it by the one call below.
    Node* body = DressingArt::AddSprite(vaccine->GetNode(), "Vaccine Base", "Vaccine", 1.4f, 22)->GetNode();
    vaccine->_vaccineBack =
        DressingArt::AddSprite(body, "Vaccine Back", "VaccinePlunger", 0.6f, 23, {0, 0, 0})->GetNode();
    vaccine->_vaccineMask =
        DressingArt::AddSprite(body, "Vaccine Mask", "VaccineLiquid", 0.5f, 24, {0, 0.1f, -0.05f})->GetNode();
    body->SetActive(false);
    vaccine->_base = body;
    vet->_vaccineInteraction = vaccine;

    // The three groups share one place beside the doctor, so only one of them should be showing at
    // a time.
    vet->_popupsBeforeWeight =
        EnvironmentKit::AddBubbles(root, "Vet Before Weight Bubbles", VetBeforeWeight, {-1.5f, 3.6f, -1.2f});
    vet->_popupsAfterWeight =
        EnvironmentKit::AddBubbles(root, "Vet After Weight Bubbles", VetAfterWeight, {-1.5f, 3.6f, -1.2f});
    vet->_popupsAfterVaccine =
        EnvironmentKit::AddBubbles(root, "Vet After Vaccine Bubbles", VetAfterVaccine, {-1.5f, 3.6f, -1.2f});
    return root;
}

bool Has(const std::vector<eStages>& stages, eStages kind) {
    return std::find(stages.begin(), stages.end(), kind) != stages.end();
}

}  // namespace

const std::vector<DogPieceSpec>& Pieces() { return kPieces; }

// The name is unique only while a wardrobe has one spec per slot; a second one would give two
// pieces and two targets the same name. Since it is also the sprite's name, a new spec needs a
// picture for every dog.
std::string PieceName(int dog, const DogPieceSpec& spec) {
    return "Dog" + std::to_string(dog) + "_" + EnumName(spec.Wardrobe) + "_" + EnumName(spec.Slot);
}

// Looks at each dog stage together with its successor and with the stages before it, and adds a
// line for every rule it breaks; one stage can break several. Outside the park, {DogSelection,
// Environment, DogDressing, Environment} gives no fault. {DollSelection, DogDressing} gives two:
// there is a doll selection, and no environment follows.
std::vector<std::string> CheckStageList(eEnvironments environment, const std::vector<eStages>& stages) {
    std::vector<std::string> faults;
    const std::string level = EnumName(environment);
    // Asked of the whole list, so a doll selection that comes after the dog's dressing counts as
    // well.
    bool dollSelection = Has(stages, eStages::DollSelection);
    for (size_t i = 0; i < stages.size(); ++i) {
        eStages kind = stages[i];
        if (kind != eStages::DogSelection && kind != eStages::DogDressing) continue;
        const std::string what = level + ": " + EnumName(kind) + " at " + std::to_string(i);
        bool hasNext = i + 1 < stages.size();
        // Idle stands for "nothing follows". It matches none of the wanted stages, so a dog stage
        // at the end of the list is reported.
        eStages next = hasNext ? stages[i + 1] : eStages::Idle;
        // Counts only stages strictly before this one; a doll stage that comes later does not
        // clash with this carry.
        bool dollBefore = false;
        for (size_t j = 0; j < i; ++j)
            dollBefore |= stages[j] == eStages::Dressing || stages[j] == eStages::DollSelection;
        if (kind == eStages::DogDressing && dollSelection)
            faults.push_back(what + " in a level with a doll selection: no dressed dog is made");
        if (kind == eStages::DogSelection && next != eStages::Environment)
            faults.push_back(what + " is not followed by the environment the dog is carried into");
        if (kind == eStages::DogDressing) {
            // In the park the dog goes on to the dressing doll, at the place AddToMainScene sets
            // beside it; in other levels it is carried straight into the environment.
            eStages wanted = environment == eEnvironments::Park ? eStages::Dressing : eStages::Environment;
            if (next != wanted)
                faults.push_back(what + " must be followed by " + EnumName(wanted) + " (where the dog is carried)");
        }
        // For example {Dressing, DogSelection, Environment}: the successor is right, but a doll
        // was dressed earlier and would be carried at the same change as the dog.
        if (dollBefore && next == eStages::Environment)
            faults.push_back(what + " ends where the doll's carry starts: two carries at one stage change");
    }
    return faults;
}

std::vector<std::string> CheckConfig() {
    std::vector<std::string> faults;
    auto* config = TulvoSDK::GameConfig::Instance();
    // Without a configuration the result is empty too, so an empty list then means that nothing
    // was checked.
    if (!config) return faults;
    for (const auto& [environment, data] : config->Assets.Environments)
        for (std::string& fault : CheckStageList(environment, data.EnvironmentStages))
            faults.push_back(std::move(fault));
    return faults;
}

void Register() {
    engine::Templates::Register("StageDogSelection", BuildDogSelection);
    engine::Templates::Register("StageDogDressing", BuildDogDressing);
    engine::Templates::Register("DressingDog", BuildDressingDog);
    engine::Templates::Register("EnvironmentVet", BuildVet);
    AutoplayLateEpisodes::Register(eEnvironments::Vet);
}

void AddToMainScene(Node* root) {
    // The places are set only when a level manager is found, and each only if it is linked; the
    // check of the stage lists below runs in either case.
    if (auto* level = engine::SceneManager::FindObjectOfType<LevelManager>(true)) {
        if (Node* place = level->DogDressingPos.Get()) place->SetPosition(DogDressingPlace);
        if (Node* onDoll = level->DogDressingPosOnDoll.Get()) {
            // The offset puts the dog 2.1 to the right of the doll and 1.6 lower; at scale 0.55 a
            // dog of size 2.6 shows about 1.4 units tall.
            onDoll->SetPosition(Dolls::DressingPlace + DogOnDollOffset);
            onDoll->SetLocalScale(glm::vec3(DogOnDollScale));
        }
    }
    // Faults are only logged, and the scene is still built with the faulty list.
    for (const std::string& fault : CheckConfig()) engine::Log::Error("[DogContent] " + fault);
}

}  // namespace DogContent
