/*
 * Expands two small tables, layouts and the left and right layout of each wardrobe, into node
 * trees. Page() is the shared step: it turns one layout string into piece specs, and both the book
 * pages and the doll's targets are built from its result, so a piece and its target get the same
 * name. Cloth() supplies art, price and placement from the configuration at the moment a tree is
 * built. Register() has to run before Check(), which looks the built names up among the registered
 * templates.
 */
#include "content/dressing/Wardrobes.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "content/dressing/DressingArt.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "framework/config/GameConfig.h"
#include "stages/dressing/SortingGroup.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "stages/dressing/girl/Wardrobe.h"
#include "stages/dressing/girl/WardrobeTargetPositions.h"

using engine::Node;

namespace Wardrobes {

namespace {

// Page layouts: slot names; a trailing '$' is a piece bought with coins, '*' one unlocked by a video.
// Locked pieces use the locked variant of their slot in Assets.ClothTypesDict, the others the variant
// (wardrobe index mod 3), so neighbouring books look different.
constexpr const char* kLayouts[] = {
    "Top Bottom Shoe Hair",           // 0
    "FullBody Bag Glasses* Jacket$",  // 1
    "Top$ Socks Accessory1 Shoe",     // 2
    "FullTop HeadHair Bag Bottom*",   // 3
    "Skateboard Top Bottom Shoe",     // 4: a skateboard lets the skiing level be passed
    "Hair Accessory2 Bottom Shoe$",   // 5
};
// Both numbers are indexes into kLayouts.
struct Row {
    int left, right;
};
// One row per eWardrobes value, in order.
constexpr Row kRows[] = {
    {0, 1}, {2, 3}, {0, 1}, {5, 3}, {0, 1}, {2, 3}, {5, 1}, {2, 3}, {0, 1}, {4, 1}, {5, 3}, {0, 1},
    {2, 3}, {0, 1}, {5, 3}, {0, 1}, {2, 3}, {5, 1}, {0, 3}, {2, 1}, {0, 3}, {5, 1}, {2, 3}, {0, 1},
    {5, 3}, {0, 1}, {2, 3}, {0, 1}, {5, 3}, {0, 1}, {2, 3}, {0, 1}, {5, 3}, {0, 1}, {2, 3},
};
// Catches a missing or extra row at compile time, but not two rows in the wrong order: Page()
// indexes this table directly with the enum value.
static_assert(std::size(kRows) == static_cast<size_t>(EnumCount<eWardrobes>()), "one row per wardrobe");

// An index into a slot's Clothes list. Unmarked pieces use 0 to 2, so a slot needs four entries
// for its locked piece to have a picture of its own; with fewer, Cloth() falls back to the first.
constexpr int LockedVariant = 3;
// Two columns by three rows, filled left to right and then down. The longest layout has four
// words, so a default-hair piece lands in the fifth cell, at (-1.2, -1.8).
constexpr glm::vec3 Cells[] = {{-1.2f, 1.8f, -0.1f}, {1.2f, 1.8f, -0.1f},   {-1.2f, 0, -0.1f},
                               {1.2f, 0, -0.1f},     {-1.2f, -1.8f, -0.1f}, {1.2f, -1.8f, -0.1f}};
constexpr int BookSortingOrder = 10;

// The result points into the configuration's own list, so it must not outlive a change to that
// list. Null means no configuration, no such slot or an empty slot, and callers have to handle it;
// a variant out of range gives the first entry and a warning instead.
const ClothData* Cloth(eClothTypes slot, int variant) {
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return nullptr;
    auto it = config->Assets.ClothTypesDict.find(slot);
    if (it == config->Assets.ClothTypesDict.end() || it->second.Clothes.empty()) return nullptr;
    const auto& list = it->second.Clothes;
    if (variant < 0 || variant >= static_cast<int>(list.size())) {
        engine::Log::Warning("[Wardrobes] " + EnumName(slot) + " has no variant " + std::to_string(variant) +
                             ": using the first");
        return &list.front();
    }
    return &list[static_cast<size_t>(variant)];
}

// The first wardrobe an environment lists gets the book's default-hair piece.
bool OpensABook(eWardrobes wardrobe) {
    // Without a configuration no wardrobe counts as first, so no default hair is added.
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return false;
    for (const auto& [env, data] : config->Assets.Environments)
        if (!data.IncludedWardrobes.empty() && data.IncludedWardrobes.front() == wardrobe) return true;
    return false;
}

std::string WardrobeName(eWardrobes w) { return EnumName(w); }

// Builds one piece under `page`. The cloth record may be null: the piece then keeps its default
// price and uses its own name as the sprite name.
Node* BuildPiece(const PieceSpec& spec, eWardrobes wardrobe, Node* page, glm::vec3 cell) {
    const ClothData* cloth = Cloth(spec.Slot, spec.Variant);
    Node* node = Node::Create(spec.Name, page);
    node->SetLocalPosition(cell);
    auto* piece = node->AddComponent<ClothPiece>();
    piece->_clothType = spec.Slot;
    piece->_wardrobeType = wardrobe;
    piece->_isDefaultHair = spec.DefaultHair;
    piece->_isLocked = spec.Locked;
    piece->_isRV = spec.RV;
    // A price of zero or less leaves the component's own default in place.
    if (cloth && cloth->Price > 0) piece->clothPrice = cloth->Price;
    piece->_isPull = spec.Slot == eClothTypes::Bottom;
    piece->HasFaceCover = spec.Slot == eClothTypes::HeadNoHair;
    piece->_selfCollider = DressingArt::AddBox(node, {PieceSize, PieceSize, 0.2f});
    // The group starts disabled, so in the book the sprite's own order applies.
    auto* group = node->AddComponent<SortingGroup>();
    group->SetEnabled(false);
    piece->_sortingGroup = group;
    Node* base = Node::Create("Base", node);
    piece->_base = base;
    // The default hair has a fixed picture, whatever the Hair slot's first record holds.
    std::string sprite = spec.DefaultHair ? "DollHair_0" : (cloth ? cloth->ObjSprite : spec.Name);
    piece->_spriteRenderer = DressingArt::AddSprite(base, "Sprite", sprite, PieceSize, BookSortingOrder);
    Node* onHand = Node::Create("Pos On Hand", node);
    onHand->SetLocalEulerAngles({0, 0, -8});
    Node* right = Node::Create("RightHandPos", node);
    right->SetLocalPosition({0.45f, -0.45f, -0.3f});
    piece->_rightHandPos = right;
    Node* left = Node::Create("LeftHandPos", node);
    left->SetLocalPosition({-0.7f, -0.9f, -0.3f});
    piece->_leftHandPos = left;
    Node* lockedHud = Node::Create("LockedHUD", node);
    lockedHud->SetLocalPosition({0.5f, 0.55f, -0.2f});
    piece->_lockedHUD = lockedHud;
    Node* rvHud = Node::Create("RvHUD", node);
    rvHud->SetLocalPosition({0.5f, 0.55f, -0.2f});
    piece->_rvHUD = rvHud;
    // Called last, when the base, the sprite and the hand nodes are in place.
    piece->SetPos();
    return node;
}

// Builds the page and leaves it inactive, so whoever instantiates the template has to switch it
// on.
Node* BuildPage(eWardrobes wardrobe, bool left, Node* parent) {
    std::string name = WardrobeName(wardrobe) + (left ? "_Left" : "_Right");
    Node* root = Node::Create(name, parent);
    auto* page = root->AddComponent<Wardrobe>();
    auto specs = Page(wardrobe, left);
    // The second bound keeps the index inside Cells: pieces past the sixth would get no place on
    // the page.
    for (size_t i = 0; i < specs.size() && i < std::size(Cells); ++i) {
        Node* node = BuildPiece(specs[i], wardrobe, root, Cells[i]);
        page->_clothPieces.emplace_back(node->GetComponent<ClothPiece>());
    }
    // The tutorial points at the first unlocked piece of the right page. For "FullBody Bag
    // Glasses* Jacket$" that is FullBody, or Bag if the configuration locks FullBody. With
    // everything locked the target stays unset.
    if (!left)
        for (auto& piece : page->_clothPieces)
            if (piece && !piece->_isLocked) {
                page->_tutorialTarget = piece;
                break;
            }
    root->SetActive(false);
    return root;
}

// One set covers both pages, left pieces first, because the doll wears pieces from either side.
Node* BuildTargets(eWardrobes wardrobe, Node* parent) {
    Node* root = Node::Create(WardrobeName(wardrobe) + "_TargetPositions", parent);
    auto* set = root->AddComponent<WardrobeTargetPositions>();
    set->WardrobeType = wardrobe;
    set->IsWoman = true;
    for (bool left : {true, false}) {
        for (const PieceSpec& spec : Page(wardrobe, left)) {
            const ClothData* cloth = Cloth(spec.Slot, spec.DefaultHair ? 0 : spec.Variant);
            // Without a record the target sits at the root's origin with order 0.
            auto* target =
                DressingArt::AddSprite(root, spec.Name, cloth ? cloth->ObjSprite : spec.Name, PieceSize,
                                       cloth ? cloth->SortingOrderOnDoll : 0, cloth ? cloth->PosOnDoll : glm::vec3(0));
            // Alpha 0 keeps the target unseen while its node still holds the place and drawing
            // order.
            target->SetColor({1, 1, 1, 0});
            set->TargetPositions.emplace_back(target);
        }
    }
    return root;
}

}  // namespace

// For wardrobe value 7 the row is {2, 3} and 7 % 3 is 1, so the left page reads "Top$ Socks
// Accessory1 Shoe" as Top3 (locked), Socks1, Accessory11 and Shoe1, each after the wardrobe's
// name.
std::vector<PieceSpec> Page(eWardrobes wardrobe, bool left) {
    int w = static_cast<int>(wardrobe);
    const Row& row = kRows[static_cast<size_t>(w)];
    std::istringstream words(kLayouts[left ? row.left : row.right]);
    std::vector<PieceSpec> out;
    for (std::string word; words >> word;) {
        PieceSpec spec;
        // Extraction never yields an empty word, so back() is valid. For an unmarked word this is
        // just its last letter.
        char mark = word.back();
        if (mark == '$' || mark == '*') word.pop_back();
        spec.Locked = mark == '$' || mark == '*';
        spec.RV = mark == '*';
        // The word must be spelled exactly like the enumerator. A skipped word leaves no gap:
        // later pieces move up one cell.
        auto slot = ParseEnum<eClothTypes>(word);
        if (!slot) {
            engine::Log::Error("[Wardrobes] unknown slot \"" + word + "\" in a page layout");
            continue;
        }
        spec.Slot = *slot;
        spec.Variant = spec.Locked ? LockedVariant : w % 3;
        // The record can add a lock but not lift one. The variant is already chosen here, so a
        // piece locked this way keeps its wardrobe variant and does not become a video piece.
        if (const ClothData* cloth = Cloth(spec.Slot, spec.Variant); cloth && cloth->IsLocked) spec.Locked = true;
        // Some rows, such as {0, 3}, have Bottom on both pages; the marked one takes variant 3 and
        // the other 0 to 2, which keeps the names apart. Changing how variants are picked would
        // also change the keys of existing saves.
        spec.Name = WardrobeName(wardrobe) + "_" + word + std::to_string(spec.Variant);
        out.push_back(spec);
    }
    // Added after the layout's pieces so that their cells do not shift.
    if (left && OpensABook(wardrobe)) {
        PieceSpec hair;
        hair.Name = WardrobeName(wardrobe) + "_DefaultHair";
        hair.Slot = eClothTypes::Hair;
        hair.DefaultHair = true;
        out.push_back(hair);
    }
    return out;
}

// The lambdas copy `w` and build on demand, so the configuration is read at instantiation and not
// here.
void Register() {
    for (int i = 0; i < EnumCount<eWardrobes>(); ++i) {
        auto w = static_cast<eWardrobes>(i);
        engine::Templates::Register(WardrobeName(w) + "_Left",
                                    [w](Node* parent) { return BuildPage(w, true, parent); });
        engine::Templates::Register(WardrobeName(w) + "_Right",
                                    [w](Node* parent) { return BuildPage(w, false, parent); });
        engine::Templates::Register(WardrobeName(w) + "_TargetPositions",
                                    [w](Node* parent) { return BuildTargets(w, parent); });
    }
}

std::vector<std::string> Check() {
    std::vector<std::string> errors;
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return {"no configuration asset"};
    for (const auto& [env, data] : config->Assets.Environments) {
        // An empty wardrobe list is an error just for environments that have a dressing stage.
        if (data.IncludedWardrobes.empty() && std::find(data.EnvironmentStages.begin(), data.EnvironmentStages.end(),
                                                        eStages::Dressing) != data.EnvironmentStages.end())
            errors.push_back(EnumName(env) + " has a dressing stage but no wardrobes");
        for (eWardrobes w : data.IncludedWardrobes) {
            auto it = config->Assets.Wardrobes.find(w);
            if (it == config->Assets.Wardrobes.end()) {
                errors.push_back(EnumName(env) + " includes " + EnumName(w) + ", which has no record");
                continue;
            }
            // These names are free text in the record, not derived from the enum, so a misspelling
            // shows up here.
            for (const std::string* name :
                 {&it->second.LeftWardrobe, &it->second.RightWardrobe, &it->second.TargetPositions})
                if (!engine::Templates::Has(*name))
                    errors.push_back(EnumName(w) + " names the template \"" + *name + "\", which does not exist");
            // Reported when both pages are empty; one empty page passes.
            if (Page(w, true).empty() && Page(w, false).empty()) errors.push_back(EnumName(w) + " has no pieces");
        }
    }
    return errors;
}

}  // namespace Wardrobes
