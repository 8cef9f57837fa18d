/*
 * Builds the dollhouse from code: four rooms in the world, and the entry button, back button and
 * editor screen on the canvas. The builders create nodes, add the dollhouse components and fill
 * their reference fields, so the components hold the behaviour and this code holds the wiring and
 * the measurements. AddToMainScene needs the loaded configuration, because the item count of a
 * room decides how many pieces it gets. AddScreens needs a canvas whose tree already holds the
 * ScreenRefs, or the editor screen stays unregistered. Check compares the same configuration with
 * the fixed number of tabs and option slots.
 */
#include "content/scenes/DollhouseContent.h"

#include <array>

#include "content/dressing/DressingArt.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/config/GameConfig.h"
#include "framework/core/UiKit.h"
#include "framework/motion/Scaler.h"
#include "framework/screens/ScreenRefs.h"
#include "meta/dollhouse/DollHouseButton.h"
#include "meta/dollhouse/DollHouseItemPurchaseButton.h"
#include "meta/dollhouse/DollHouseItemTab.h"
#include "meta/dollhouse/DollHouseRoomBase.h"
#include "meta/dollhouse/DollHouseRoomLockPanel.h"
#include "meta/dollhouse/DollHouseToDiaryButton.h"
#include "meta/dollhouse/DollhouseItemOption.h"
#include "meta/dollhouse/DollhouseManager.h"
#include "meta/dollhouse/DollhouseUnlockable.h"
#include "meta/dollhouse/Screen_Dollhouse.h"

using engine::Node;
using engine::RectTransform;
using UiKit::Button;
using UiKit::Image;
using UiKit::Label;
using UiKit::Rect;

namespace {

// The house sits to the right of the diary, out of the player camera's view.
constexpr glm::vec3 HousePosition{30, 0, 0.25f};
// Added to HousePosition this puts the camera at (30, 0, -9.75), so a smaller z inside the house
// means nearer to the camera. The z values of the covers, icons and colliders below rely on that.
constexpr glm::vec3 CameraOffset{0, 0, -10};
// Room centres lie 5.2 apart (-2.6 to 2.6), which leaves a gap of 0.2 between neighbouring rooms.
constexpr float RoomSize = 5.0f;  // world units, square
// Sorting orders from back to front. The steps leave room for the + 1 layers: a piece's locked
// sprite gets 8, still under the lock cover at 9, and the lock icon gets 10, still under the hand
// and the star bursts at 12.
constexpr int RoomOrder = 5, PieceOrder = 7, LockOrder = 9, HandOrder = 12;

// The name goes into the node names and also into the background sprite, "DollHouse_" + name, so
// renaming a room here changes the picture it asks for.
struct RoomLayout {
    const char* name;
    glm::vec2 at;  // centre, in the house's space
};
// In eRooms order: LivingRoom, Bedroom, Kitchen, Bathroom.
constexpr std::array<RoomLayout, 4> Rooms{{
    {"LivingRoom", {-2.6f, -2.6f}},
    {"Bedroom", {-2.6f, 2.6f}},
    {"Kitchen", {2.6f, -2.6f}},
    {"Bathroom", {2.6f, 2.6f}},
}};

// Creates a child node with one sprite on it and returns the renderer; callers that need the node
// take it with GetNode(). The position is local to the parent and the scale is uniform, so it also
// applies to anything later put under the node.
engine::SpriteRenderer* Sprite(const std::string& name, Node* parent, const std::string& sprite, glm::vec3 at,
                               int order, float scale = 1) {
    Node* node = Node::Create(name, parent);
    node->SetLocalPosition(at);
    node->SetLocalScale(glm::vec3(scale));
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    return renderer;
}

// Builds the cover of a locked room and hands its parts to the panel component. Everything that
// marks the room as locked hangs under one hud node, so it can be switched off as a whole.
DollHouseRoomLockPanel* BuildLockPanel(Node* room) {
    Node* node = Node::Create("Lock Panel", room);
    node->SetLocalPosition({0, 0, -0.2f});
    auto* panel = node->AddComponent<DollHouseRoomLockPanel>();
    Node* hud = Node::Create("Locked Hud", node);
    panel->_lockedHud = hud;
    // 5 / 1.28 gives a scale of about 3.906, the same as the room background's, so the two must
    // change together for the cover to keep matching the room.
    auto* cover = Sprite("Lock Cover", hud, "DollHouseLockCover", {0, 0, 0}, LockOrder, RoomSize / 1.28f);
    auto* icon = Sprite("Lock Icon", hud, "DollHouseLockIcon", {0, 0.3f, -0.01f}, LockOrder + 1, 1.2f);
    panel->_lockIcon = icon;
    // The scaler sits on the icon's own node, so scaling it leaves the cover and the text at their
    // size.
    panel->_lockScaler = icon->GetNode()->AddComponent<TulvoSDK::Scaler>();
    Node* text = Node::Create("Unlocked Text", hud);
    text->SetLocalPosition({0, -1.2f, -0.01f});
    text->AddComponent<engine::Text>("即将解锁");
    panel->_unlockedText = text;
    // The burst is a child of the panel node and not of the hud, so deactivating the hud does not
    // take the particles with it.
    panel->_unlockParticles = DressingArt::AddStarBurst(node, "Unlock Particles", 20, HandOrder);
    panel->_spriteRenderers = {cover, icon};
    return panel;
}

// Builds one room with its tap area, markers, pieces and lock panel. The type selects the
// configuration entry and the layout gives name and place, so the caller has to pass a matching
// pair.
DollHouseRoomBase* BuildRoom(Node* house, eRooms type, const RoomLayout& layout, const DollHouseVariablesEditor& vars) {
    Node* node = Node::Create(std::string("DollHouseRoom ") + layout.name, house);
    node->SetLocalPosition({layout.at.x, layout.at.y, 0});
    auto* room = node->AddComponent<DollHouseRoomBase>();
    room->_roomType = type;
    Sprite("Room Background", node, std::string("DollHouse_") + layout.name, {0, 0, 0.1f}, RoomOrder, RoomSize / 1.28f);
    // The box is 0.2 deep around z 0, so its front face is at -0.1. The pieces' boxes, centred at
    // 0.05, start at -0.05, which is why an enabled room box is hit first.
    auto* box = node->AddComponent<engine::BoxCollider>();
    box->SetSize({RoomSize, RoomSize, 0.2f});
    box->SetEnabled(false);
    room->_selfCollider = box;
    Node* target = Node::Create("Camera Target", node);
    room->_cameraTarget = target;
    Node* hand = Node::Create("Tutorial Hand Pos", node);
    hand->SetLocalPosition({0.6f, -0.6f, -0.3f});
    room->TutorialHandPos = hand;
    room->_sparkles = DressingArt::AddStarBurst(node, "Room Sparkles", 30, HandOrder);

    // The pieces lie behind the room's tap area, so they take taps only while it is off.
    auto it = vars.RoomsDict.find(type);
    // A room without an entry in RoomsDict is still built, with no pieces.
    int count = it == vars.RoomsDict.end() ? 0 : static_cast<int>(it->second.RoomItems.size());
    for (int i = 0; i < count; ++i) {
        // Centres the row on the room: four pieces get x = -1.425, -0.475, 0.475 and 1.425. Below,
        // even indexes stand at y -1.4 and odd ones at -0.2, so neighbours are staggered.
        float x = (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * 0.95f;
        Node* pieceNode = Node::Create(std::string(layout.name) + " Item " + std::to_string(i), node);
        pieceNode->SetLocalPosition({x, -1.4f + static_cast<float>(i % 2) * 1.2f, 0.05f});
        auto* piece = pieceNode->AddComponent<DollhouseUnlockable>();
        // The index is the position in the configuration's RoomItems and also in
        // _dollhouseUnlockables, since the pieces are appended in loop order.
        piece->ItemIndex = i;
        piece->ItemSprite = Sprite("Item", pieceNode, "", {0, 0, 0}, PieceOrder, 0.6f);
        piece->SecondaryItem = Sprite("Second Item", pieceNode, "", {0, 0.5f, 0}, PieceOrder, 0.4f);
        piece->LockedItemSprite = Sprite("Locked", pieceNode, "", {0, 0, -0.01f}, PieceOrder + 1, 0.6f);
        piece->_scaler = pieceNode->AddComponent<TulvoSDK::Scaler>();
        piece->_sparkles = DressingArt::AddStarBurst(pieceNode, "Item Sparkles", 12, HandOrder);
        pieceNode->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.2f});
        room->_dollhouseUnlockables.emplace_back(piece);
    }
    room->_dollHouseRoomLockPanel = BuildLockPanel(node);
    return room;
}

// ---------------------------------------------------------------------------------------------------
// Interface

void BuildEntryButton(Node* canvas) {
    // The holder fills the canvas, so the corner anchors of its children refer to the canvas
    // edges: the button's centre ends up 130 from the right and 260 from the bottom.
    Node* holder = Node::Create("DollHouse Entry", canvas);
    RectTransform::Of(holder)->Stretch();
    auto* entry = holder->AddComponent<DollHouseButton>();
    auto* mask = Image("DollHouse Mask", holder, {0.5f, 0.5f}, {0, 0}, {0, 0}, "");
    RectTransform::Of(mask->GetNode())->Stretch();
    // Starts fully transparent; DollHouseButton receives the image through _backgroundMask.
    mask->SetColor({0, 0, 0, 0});
    entry->_backgroundMask = mask;
    auto* button = Button("DollHouseButton", holder, {1, 0}, {-130, 260}, {200, 200}, "DollHouseButton");
    entry->_selfButton = button;
    auto* indicator = Image("New Room Indicator", button->GetNode(), {0.5f, 0.5f}, {75, 75}, {60, 60}, "NewTag");
    entry->_newRoomIndicator = indicator->GetNode();
    auto* popup = Image("New Room Popup", holder, {0.5f, 0.5f}, {0, 0}, {700, 420}, "DollHouseNewRoomPopup");
    Label("New Room Text", popup->GetNode(), {0, 0}, {660, 120}, 56, "新房间已开放！");
    entry->_newRoomPopup = popup->GetNode();
}

// Uses the same arrangement as the entry button, a stretched holder that carries the component,
// but anchored to the top left corner: 130 to the right and 260 down.
void BuildBackButton(Node* canvas) {
    Node* holder = Node::Create("DollHouse Back", canvas);
    RectTransform::Of(holder)->Stretch();
    auto* back = holder->AddComponent<DollHouseToDiaryButton>();
    back->_selfButton = Button("DollHouseToDiaryButton", holder, {0, 1}, {130, -260}, {200, 200}, "DollHouseBack");
}

// Builds one editor tab. The index only goes into the node's name; the tab's place comes from the
// row's layout group, so the zero position given here is not its final one.
DollHouseItemTab* BuildTab(Node* row, int index) {
    Node* node = Node::Create("DollHouseItemTab " + std::to_string(index), row);
    auto* rect = Rect(node, {0.5f, 0.5f}, {0, 0}, {150, 150});
    auto* tab = node->AddComponent<DollHouseItemTab>();
    tab->_rect = rect;
    auto* outer = node->AddComponent<engine::Image>();
    outer->SetSprite("DollHouseTabOuter");
    tab->_selfButton = node->AddComponent<TulvoSDK::ExtendedButton>();
    tab->_outerBackground = outer;
    tab->_innerBackground = Image("Inner", node, {0.5f, 0.5f}, {0, 0}, {120, 120}, "DollHouseTabInner");
    tab->_icon = Image("Icon", node, {0.5f, 0.5f}, {0, 11}, {80, 80}, "");
    return tab;
}

// Builds the editor screen under a transparent CanvasGroup, registers it by name and leaves it
// inactive. The ScreenRefs are searched from the canvas's root, so the canvas must already be
// attached to the tree that holds them.
void BuildScreen(Node* canvas) {
    auto* refs = canvas->Root() ? canvas->Root()->GetComponentInChildren<TulvoSDK::ScreenRefs>(true) : nullptr;
    Node* node = Node::Create("Screen_Dollhouse", canvas);
    RectTransform::Of(node)->Stretch();
    Node* content = Node::Create("CanvasGroup", node);
    RectTransform::Of(content)->Stretch();
    content->AddComponent<engine::CanvasGroup>()->SetAlphaValue(0);
    auto* screen = node->AddComponent<Screen_Dollhouse>();

    // The tab row along the bottom, the options above it, the purchase panel over the options.
    Node* row = Node::Create("Tab Row", content);
    Rect(row, {0.5f, 0}, {0, 120}, {1040, 170});
    screen->_horizontalLayoutGroup = row->AddComponent<engine::HorizontalLayoutGroup>();
    // Both spacings fit the row's width of 1040: five tabs take 5 * 150 + 4 * 40 = 910, six take 6
    // * 150 + 5 * 20 = 1000. Six tabs at 40 would need 1100.
    screen->_spaceWith5 = 40;
    screen->_spaceWith6 = 20;
    // The full set of tabs is built whatever the rooms contain; Check reports a room with more
    // items than there are tabs.
    for (int i = 0; i < DollhouseContent::TabCount; ++i) screen->_tabButtons.emplace_back(BuildTab(row, i));

    Node* options = Node::Create("Item Options", content);
    Rect(options, {0.5f, 0}, {0, 360}, {900, 220});
    screen->_itemOptionsCanvas = options->AddComponent<engine::CanvasGroup>();
    // At 210 against the options' 190, the frame shows 10 on each side of the option it surrounds.
    screen->_optionFrame = Image("Option Frame", options, {0.5f, 0.5f}, {0, 0}, {210, 210}, "DollHouseOptionFrame");
    for (int v = 0; v < DollhouseContent::OptionSlots; ++v) {
        // With three slots the options stand at x = -260, 0 and 260.
        float x = (static_cast<float>(v) - (DollhouseContent::OptionSlots - 1) / 2.0f) * 260;
        auto* button = Button("DollhouseItemOption " + std::to_string(v), options, {0.5f, 0.5f}, {x, 0}, {190, 190},
                              "DollHouseOption");
        auto* option = button->GetNode()->AddComponent<DollhouseItemOption>();
        option->_selfButton = button;
        option->_icon = Image("Icon", button->GetNode(), {0.5f, 0.5f}, {0, 0}, {150, 150}, "");
        screen->_itemOptions.emplace_back(option);
    }
    // Has the same 900 x 220 size as the options' area, so it covers all three option buttons,
    // which reach from -355 to 355.
    auto* panel =
        Image("Tab Purchase Screen", options, {0.5f, 0.5f}, {0, 0}, {900, 220}, "DollHousePurchasePanel", true);
    screen->_tabPurchaseScreen = panel->GetNode();
    auto* buy = Button("DollHouseItemPurchaseButton", panel->GetNode(), {0.5f, 0.5f}, {0, 0}, {360, 150},
                       "DollHousePurchaseButton");
    auto* purchase = buy->GetNode()->AddComponent<DollHouseItemPurchaseButton>();
    purchase->_selfButton = buy;
    // The price and the video offer occupy the same 300 x 110 place in the button, so they are
    // alternatives and not meant to be seen together.
    auto* priceBase = Image("Price Base", buy->GetNode(), {0.5f, 0.5f}, {0, 0}, {300, 110}, "Coin");
    purchase->_priceBase = priceBase->GetNode();
    purchase->_priceText = Label("Price Text", priceBase->GetNode(), {40, 0}, {200, 100}, 48, "");
    auto* rv = Image("RV Base", buy->GetNode(), {0.5f, 0.5f}, {0, 0}, {300, 110}, "VideoBadge");
    purchase->_RVBase = rv->GetNode();
    purchase->rvicon = Image("RV Icon", rv->GetNode(), {0.5f, 0.5f}, {-100, 0}, {70, 70}, "VideoIcon")->GetNode();
    purchase->weijiesuo = Label("Weijiesuo", rv->GetNode(), {40, 0}, {200, 100}, 40, "免费解锁")->GetNode();
    // Hangs on the content node and not on the purchase panel, so deactivating the panel does not
    // hide the note.
    auto* note = Image("No Money", content, {0.5f, 0.5f}, {0, -200}, {600, 120}, "DollHouseNoMoney");
    Label("No Money Text", note->GetNode(), {0, 0}, {580, 100}, 44, "金币不足");
    note->GetNode()->SetActive(false);
    purchase->_noMoneyRect = RectTransform::Of(note->GetNode());
    // Two empty markers for the note's path: it starts at y -200, where the note is built, and the
    // target lies 300 higher. They share the note's parent and anchor, so their positions can be
    // compared directly with its own.
    Node* initial = Node::Create("No Money Initial", content);
    purchase->_noMoneyInitial = Rect(initial, {0.5f, 0.5f}, {0, -200}, {10, 10});
    Node* target = Node::Create("No Money Target", content);
    purchase->_noMoneyTarget = Rect(target, {0.5f, 0.5f}, {0, 100}, {10, 10});
    screen->_tabPurchaseButton = purchase;

    screen->_doneButton = Button("DollHouseDoneButton", content, {1, 0}, {-130, 560}, {200, 120}, "DollHouseDone");
    Label("Done Text", screen->_doneButton->GetNode(), {0, 0}, {180, 100}, 44, "完成");

    // Without the ScreenRefs the screen still exists but cannot be found by its name, so this is
    // logged as an error.
    if (refs)
        refs->AddScreen("Screen_Dollhouse", screen);
    else
        engine::Log::Error("[DollhouseContent] no ScreenRefs: \"Screen_Dollhouse\" is not registered");
    node->SetActive(false);
}

}  // namespace

namespace DollhouseContent {

// Builds the manager and the house under the root, which must not be null. Without a configuration
// it stops before creating anything, and the camera is not moved either.
void AddToMainScene(Node* root) {
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) {
        engine::Log::Error("[DollhouseContent] no configuration: the dollhouse is not built");
        return;
    }
    Node* managerNode = Node::Create("DollhouseManager", root);
    auto* manager = managerNode->AddComponent<DollhouseManager>();
    Node* house = Node::Create("DollHouse", root);
    house->SetPosition(HousePosition);
    manager->_base = house;
    // The loop index becomes the eRooms value, so the order of Rooms must follow the enum; a
    // swapped entry would show one room's picture with another room's items.
    for (int i = 0; i < static_cast<int>(Rooms.size()); ++i)
        manager->_dollHouseRoomBases.emplace_back(
            BuildRoom(house, static_cast<eRooms>(i), Rooms[static_cast<size_t>(i)], config->DollHouse));
    Node* tutorial = Node::Create("DollHouse Tutorial", house);
    manager->_tutorial = tutorial;
    manager->_tutorialHand =
        Sprite("DollHouse Tutorial Hand", tutorial, "TutorialHand", {0, 0, -0.5f}, HandOrder)->GetNode();
    tutorial->SetActive(false);
    // The camera is looked up by name, so it must be in the tree before this call; if it is
    // absent, the step is skipped silently.
    if (Node* camera = root->FindDeep("DollHouseCamera")) camera->SetPosition(HousePosition + CameraOffset);
}

void AddScreens(Node* canvas) {
    if (!canvas) return;
    BuildScreen(canvas);
    BuildEntryButton(canvas);
    BuildBackButton(canvas);
}

// Collects every fault instead of stopping at the first, except that a missing configuration is
// returned alone. An empty list means no fault was found.
std::vector<std::string> Check() {
    std::vector<std::string> faults;
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return {"no configuration"};
    for (const auto& [room, data] : config->DollHouse.RoomsDict) {
        std::string at = "DollHouse.RoomsDict." + EnumName(room);
        int items = static_cast<int>(data.RoomItems.size());
        if (items == 0) faults.push_back(at + ": no items");
        if (items > TabCount)
            faults.push_back(at + ": " + std::to_string(items) + " items, but the editor has " +
                             std::to_string(TabCount) + " tabs");
        for (int i = 0; i < items; ++i) {
            const auto& item = data.RoomItems[static_cast<size_t>(i)];
            std::string itemAt = at + ".RoomItems[" + std::to_string(i) + "]";
            // Each variation needs an option slot to fill, so two variations are a fault, while
            // three or more pass.
            if (static_cast<int>(item.ItemVariations.size()) < OptionSlots)
                faults.push_back(itemAt + ".ItemVariations: fewer than the " + std::to_string(OptionSlots) +
                                 " option slots");
            // Market icons are optional: an empty list passes, but a list that is present must
            // fill all the slots.
            if (!item.MarketIcons.empty() && static_cast<int>(item.MarketIcons.size()) < OptionSlots)
                faults.push_back(itemAt + ".MarketIcons: fewer than the " + std::to_string(OptionSlots) +
                                 " option slots");
            // The second list is optional too, but once used it needs one entry per variation:
            // three variations with two second ones are a fault.
            if (!item.SecondItemVariations.empty() && item.SecondItemVariations.size() != item.ItemVariations.size())
                faults.push_back(itemAt + ".SecondItemVariations: neither empty nor as long as ItemVariations");
            if (item.Price < 0) faults.push_back(itemAt + ".Price: negative");
        }
    }
    return faults;
}

}  // namespace DollhouseContent
