/*
 * Builds two templates from one item table: the shop with its two shelves, and a handler with the
 * hidden objects for the worn picks. BuildShop calls AddShelf once per kind, and BuildHandler
 * walks the same table in the same order, so an item's index within its kind means the same thing
 * on the shelf, among the doll's spots and in the handler's lists. Check builds a real shop under
 * a temporary holder and inspects the result.
 */
#include "content/episodes/town/ShoppingContent.h"

#include "content/autoplay/episodes/AutoplayShopping.h"
#include "content/episodes/EnvironmentKit.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/graphics/Text.h"
#include "environments/MultipleTapTutorial.h"
#include "environments/shopping/EnvironmentShopping.h"
#include "environments/shopping/InteractableItemGroup.h"
#include "environments/shopping/ShoppingItemInteraction.h"
#include "environments/shopping/ShoppingItemsManager.h"
#include "environments/shopping/ShoppingPurchaseButton.h"

using engine::Node;

namespace ShoppingContent {

namespace {

// Row order sets the index within each kind: Boots is the fourth row but shoe 0. Moving a row
// shifts shelf and handler together, as both read this table. The name also serves as the sprite
// name on the shelf and on the doll, so it must match an existing sprite.
const std::vector<Item> ItemTable = {
    {"Red Bag", true, false}, {"Straw Bag", true, true}, {"Star Bag", true, false},
    {"Boots", false, false},  {"Sandals", false, true},  {"Sneakers", false, false},
};

// The shop's layout. The shelves, the bubbles, the price and the button are relative to the
// camera's place, and the two spots are relative to the doll's place.
struct Table {
    glm::vec3 DollPos{-2.2f, -1.5f, -0.5f};
    std::vector<EnvironmentKit::Bubble> Welcome{{"欢迎光临！"}, {"挑一个包和一双鞋吧。"}};
    glm::vec3 WelcomePos{-2.2f, 3.6f, -1.2f};
    glm::vec3 BagShelf{2.4f, 2.2f, -0.3f};
    glm::vec3 ShoeShelf{2.4f, -2.6f, -0.3f};
    float ItemSpacing = 1.5f;
    float ItemSize = 1.1f;
    glm::vec3 BagSpot{0.9f, 0.3f, -0.4f};  // on the doll
    glm::vec3 ShoeSpot{0.2f, -2.4f, -0.4f};
    glm::vec3 PriceText{2.4f, 4.6f, -0.5f};
    glm::vec3 PurchaseButton{2.4f, -5.2f, -0.5f};
};
// Const without an initialiser compiles because the fields have default values; a new plain number
// field without one would break the build. Mind the case: `Shop` is this layout, `shop` the
// component.
const Table Shop;

// Builds the shelf of one kind and puts it in slot `index` of the shop. Check expects bags in slot
// 0 and shoes in the other.
void AddShelf(EnvironmentShopping& shop, Node* place, size_t index, bool isBag) {
    Node* shelfNode = Node::Create(isBag ? "Bag Shelf" : "Shoe Shelf", place);
    shelfNode->SetLocalPosition(isBag ? Shop.BagShelf : Shop.ShoeShelf);
    auto* shelf = shelfNode->AddComponent<InteractableItemGroup>();
    shelf->_isBag = isBag;
    EnvironmentKit::AddSprite(shelfNode, "Shelf", "ShopShelf", 4.8f, EnvironmentKit::BackdropOrder + 1,
                              {0, -0.2f, 0.2f});
    // The spots hang on the doll's place and not on the shelf, so they keep their position on the
    // doll if that place moves.
    Node* spots = Node::Create(isBag ? "Bag Spots" : "Shoe Spots", shop.DollTargetPos.Get());
    int column = 0;
    for (const Item& row : ItemTable) {
        if (row.IsBag != isBag) continue;
        // The -1 centres a row of exactly three: -1.5, 0 and 1.5. A fourth item of a kind would
        // land at 3.0 and leave the row off centre.
        glm::vec3 at{(static_cast<float>(column) - 1) * Shop.ItemSpacing, 0, 0};
        auto* item =
            EnvironmentKit::AddTapProp<ShoppingItemInteraction>(shelfNode, row.Name, row.Name, Shop.ItemSize, at);
        item->IsConnected = true;
        item->_isFree = row.IsFree;
        // Both tags have the same place and drawing order, so they would overlap if shown
        // together; `_isFree` records which one fits the item.
        item->_priceTag = EnvironmentKit::AddSprite(item->GetNode(), "Price Tag", "PriceTag50", 0.5f,
                                                    EnvironmentKit::PropOrder + 1, {-0.4f, -0.6f, -0.1f})
                              ->GetNode();
        item->_freeTag = EnvironmentKit::AddSprite(item->GetNode(), "Free Tag", "FreeTag", 0.5f,
                                                   EnvironmentKit::PropOrder + 1, {-0.4f, -0.6f, -0.1f})
                             ->GetNode();
        // The item's own hand is switched off because the shelf has one shared hint hand, made
        // below.
        item->TutorialHand->SetActive(false);
        shelf->_tapInteractions.emplace_back(item);
        // Each item gets its own spot node, though the spots of one kind coincide. It is added in
        // step with the item, so entry i of both lists belongs together, as Check verifies.
        Node* spot = Node::Create(row.Name + " Spot", spots);
        spot->SetLocalPosition(isBag ? Shop.BagSpot : Shop.ShoeSpot);
        shelf->_targetPositions.emplace_back(spot);
        // Counts only rows of this kind, so the first pair of shoes starts at the left and not at
        // column 3.
        ++column;
    }
    Node* hintNode = Node::Create(isBag ? "Bag Hints" : "Shoe Hints", shelfNode);
    auto* hints = hintNode->AddComponent<MultipleTapTutorial>();
    hints->_movingHint =
        EnvironmentKit::AddSprite(hintNode, "Hint Hand", "TutorialHand", 0.8f, EnvironmentKit::HandOrder)->GetNode();
    hints->_movingHint->SetActive(false);
    shelf->_multipleTapTutorial = hints;
    shop._interactableItemGroups[index] = shelf;
}

Node* BuildShop(Node* parent) {
    Node* root = Node::Create("EnvironmentShopping", parent);
    auto* shop = root->AddComponent<EnvironmentShopping>();
    // Has to run first: the lines below attach nodes to CameraTargetPos, and AddShelf attaches the
    // spots to DollTargetPos.
    EnvironmentKit::AddPlaces(*shop, Shop.DollPos);
    Node* place = shop->CameraTargetPos.Get();
    EnvironmentKit::AddSprite(place, "Backdrop", "ShopInside", 12, EnvironmentKit::BackdropOrder, {0, 0, 1});
    shop->_popupSpawner = EnvironmentKit::AddBubbles(place, "Welcome Bubbles", Shop.Welcome, Shop.WelcomePos);
    AddShelf(*shop, place, 0, true);
    AddShelf(*shop, place, 1, false);
    Node* price = Node::Create("Price", place);
    price->SetLocalPosition(Shop.PriceText);
    shop->_priceText = price->AddComponent<engine::Text>(std::string(EnvironmentShopping::PriceCaption) + "0");
    Node* button = EnvironmentKit::AddSprite(place, "Purchase Button", "PurchaseButton", 1.6f,
                                             EnvironmentKit::PropOrder + 5, Shop.PurchaseButton)
                       ->GetNode();
    button->AddComponent<ShoppingPurchaseButton>();
    button->AddComponent<engine::BoxCollider>()->SetSize({1.6f, 1.6f, 0.4f});
    // Built hidden, with its collider already in place, so showing it later takes no more than
    // activating the node.
    button->SetActive(false);
    shop->_purchaseButton = button;
    return root;
}

// Places the worn objects with the same offsets as the spots on the doll, but relative to this
// root. They line up with the doll when the root stands at the doll's place.
Node* BuildHandler(Node* parent) {
    Node* root = Node::Create("ShoppingItemsHandler", parent);
    auto* manager = root->AddComponent<ShoppingItemsManager>();
    for (const Item& row : ItemTable) {
        glm::vec3 at = row.IsBag ? Shop.BagSpot : Shop.ShoeSpot;
        Node* worn = EnvironmentKit::AddSprite(root, "Worn " + row.Name, row.Name, Shop.ItemSize,
                                               EnvironmentKit::PropOrder + 2, at)
                         ->GetNode();
        // Nothing is worn at first. The object goes into the list of its kind, in table order, so
        // shoe 0 here is shoe 0 on the shelf.
        worn->SetActive(false);
        (row.IsBag ? manager->Bags : manager->Shoes).emplace_back(worn);
    }
    return root;
}

}  // namespace

// The reference stays valid for the whole run, but the table is filled during static
// initialisation, so don't read it from another file's static initialiser.
const std::vector<Item>& Items() { return ItemTable; }

// Returns one line per fault, and an empty list when the shop is complete. It covers the shop
// template and not the handler.
std::vector<std::string> Check() {
    std::vector<std::string> faults;
    EnvironmentKit::CheckHolder holder("Shopping Content Check");
    Node* root = BuildShop(holder.Get());
    auto* shop = root->GetComponent<EnvironmentShopping>();
    for (size_t g = 0; g < shop->_interactableItemGroups.size(); ++g) {
        auto* shelf = shop->_interactableItemGroups[g].Get();
        if (!shelf) {
            faults.push_back("shelf " + std::to_string(g) + " is missing");
            // The remaining tests read through `shelf`, so an empty slot has to be skipped here.
            continue;
        }
        if (shelf->_isBag != (g == 0)) faults.push_back("shelf " + std::to_string(g) + " holds the wrong kind");
        if (shelf->_tapInteractions.empty()) faults.push_back("shelf " + std::to_string(g) + " holds no item");
        // The size is tested before the entry is read, so a list of spots that is too short is
        // reported and not read past its end.
        for (size_t i = 0; i < shelf->_tapInteractions.size(); ++i)
            if (i >= shelf->_targetPositions.size() || !shelf->_targetPositions[i])
                faults.push_back("item " + std::to_string(i) + " of shelf " + std::to_string(g) +
                                 " has no spot on the doll");
        if (!shelf->_multipleTapTutorial) faults.push_back("shelf " + std::to_string(g) + " has no hint hand");
    }
    return faults;
}

void Register() {
    engine::Templates::Register("EnvironmentShopping", BuildShop);
    engine::Templates::Register("ShoppingItemsHandler", BuildHandler);
    AutoplayShopping::Register();
}

}  // namespace ShoppingContent
