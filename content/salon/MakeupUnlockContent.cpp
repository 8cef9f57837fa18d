/*
 * Builds the node tree of the "UnlockScreen" template and registers its builder under that name.
 * The builder puts an UnlockScreen component on a canvas node, hangs every visible part under one
 * CanvasGroup, and stores a pointer to each part the component works with in its fields. The parts
 * are left in their starting state: locked chest, small book and cloth behind a mask, rays and
 * result text inactive. Nothing is animated here, so sizes and places below are only the start of
 * the reveal.
 */
#include "content/salon/MakeupUnlockContent.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "meta/UnlockScreen.h"
#include "shell/adscripts/MyPanelSetAdsStatus.h"

using engine::Node;
using engine::RectTransform;

namespace {

constexpr int RevealSortingOrder = 900;  // above every screen

// With both anchors on the parent's centre, the size delta is the plain size and the position is
// an offset from that centre. The coordinates below are therefore parent-centred, not screen
// corners.
RectTransform* Rect(Node* node, glm::vec2 at, glm::vec2 size) {
    auto* rect = RectTransform::Of(node);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// Turns raycasts off on each picture it makes, which leaves presses to the Backdrop. That one is
// built by hand for this reason; making it through this helper would let presses through.
engine::Image* ImageNode(const std::string& name, Node* parent, glm::vec2 at, glm::vec2 size, const std::string& sprite,
                         bool shown = true) {
    Node* node = Node::Create(name, parent);
    Rect(node, at, size);
    auto* image = node->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    node->SetActive(shown);
    return image;
}

// Returns the CanvasGroup instead of the image, so the cover's alpha can be driven as a whole. The
// node starts inactive and has to be activated before any alpha shows.
engine::CanvasGroup* LockOverlay(const std::string& name, Node* parent, glm::vec2 at, glm::vec2 size) {
    engine::Image* image = ImageNode(name, parent, at, size, "RevealPageLock", false);
    return image->GetNode()->AddComponent<engine::CanvasGroup>();
}

Node* BuildUnlockScreen(Node* parent) {
    Node* root = Node::Create("UnlockScreen", parent);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(RevealSortingOrder);
    auto* screen = root->AddComponent<UnlockScreen>();
    // The reveal covers the screen: the load message moves low and the cross-promotion slot shuts.
    auto* ads = root->AddComponent<MyPanelSetAdsStatus>();
    ads->showLoadMsg = true;
    ads->showLoadMsgLow = true;

    Node* group = Node::Create("Base", root);
    auto* groupRect = RectTransform::Of(group);
    // Anchors on the parent's opposite corners with a zero size delta make the group follow the
    // canvas size.
    groupRect->SetAnchors({0, 0}, {1, 1});
    groupRect->SetSizeDelta({0, 0});
    screen->_baseGroup = group->AddComponent<engine::CanvasGroup>();
    // The backdrop takes every press, so nothing of the level behind it can be touched.
    Node* backdrop = Node::Create("Backdrop", group);
    auto* backRect = RectTransform::Of(backdrop);
    backRect->SetAnchors({0, 0}, {1, 1});
    backRect->SetSizeDelta({0, 0});
    auto* dim = backdrop->AddComponent<engine::Image>();
    dim->SetColor({0, 0, 0, 0.7f});

    screen->_unlockGroup = ImageNode("Rays", group, {0, 100}, {900, 900}, "RevealRays", false)->GetNode();
    screen->_lockedElements.push_back(ImageNode("Lock Icon", group, {0, -60}, {160, 160}, "RevealLockIcon")->GetNode());

    engine::Image* mask = ImageNode("Mask", group, {0, -200}, {700, 700}, "RevealMask");
    screen->_mask = mask;
    // The book hangs under the mask, so its height in the group is -200 - 300 = -500. At half
    // scale it is 180 x 120, low in the 700 unit mask, whose bottom edge is at -550.
    auto* book = Rect(Node::Create("Book", mask->GetNode()), {0, -300}, {360, 240});
    book->GetNode()->SetLocalScale(glm::vec3(0.5f));
    book->GetNode()->SetActive(false);
    screen->_book = book;
    Node* b = book->GetNode();
    screen->_leftPage = ImageNode("Left Page", b, {-90, 0}, {180, 240}, "RevealPage");
    screen->_rightPage = ImageNode("Right Page", b, {90, 0}, {180, 240}, "RevealPage");
    // A zero-size node on the spine. Its page is offset by 90, half the page width of 180, so the
    // page's inner edge lies on the pivot and a turn of the pivot swings the page about the spine.
    Node* pivot = Node::Create("Pivot", b);
    Rect(pivot, {0, 0}, {0, 0});
    screen->_pivot = pivot;
    screen->_pivotPage = ImageNode("Pivot Page", pivot, {90, 0}, {180, 240}, "RevealPage");
    screen->_middle = ImageNode("Middle", b, {0, 0}, {20, 240}, "RevealSpine", false)->GetNode();
    screen->_rightPageLock = LockOverlay("Right Page Lock", b, {90, 0}, {180, 240});
    screen->_leftPageLock = LockOverlay("Left Page Lock", b, {-90, 0}, {180, 240});
    screen->_middleLock = LockOverlay("Middle Lock", b, {0, 0}, {20, 240});
    // A child of the pivot, so the cover turns with its page. This field takes the image itself,
    // so the cover is made with ImageNode and not with LockOverlay.
    screen->_pivotPageLock = ImageNode("Pivot Page Lock", pivot, {90, 0}, {180, 240}, "RevealPageLock", false);
    screen->_rightLock = ImageNode("Right Lock", b, {90, 0}, {60, 60}, "RevealLockIcon");
    screen->_leftLock = ImageNode("Left Lock", b, {-90, 0}, {60, 60}, "RevealLockIcon");
    screen->_unlockedIcon = "RevealUnlockedIcon";

    auto* cloth = Rect(Node::Create("Cloth", mask->GetNode()), {0, -300}, {300, 400});
    cloth->GetNode()->SetLocalScale(glm::vec3(0.5f));
    cloth->GetNode()->SetActive(false);
    screen->_cloth = cloth;
    // Both cloths lie on the same spot and start inactive. The index in _clothes matches the
    // number in the sprite name.
    for (int i = 0; i < 2; ++i)
        screen->_clothes.push_back(ImageNode("Gift Cloth " + std::to_string(i), cloth->GetNode(), {0, 0}, {260, 360},
                                             "GiftCloth_" + std::to_string(i), false)
                                       ->GetNode());

    engine::Image* chest = ImageNode("Chest", group, {0, -300}, {420, 360}, "ChestLocked");
    screen->_chest = chest;
    screen->_chestLocked = "ChestLocked";
    screen->_chestUnlocked = "ChestUnlocked";

    // Markers without a picture, placed in the group's space and not in the mask's. The centre
    // marker's y of 150 equals 150 + 200 = 350 for a child of the mask, so local positions of book
    // and marker can't be compared directly.
    screen->_bookTargetPos = Rect(Node::Create("Book Target Pos", group), {0, 0}, {0, 0});
    screen->_bookCenterPos = Rect(Node::Create("Book Center Pos", group), {0, 150}, {0, 0});

    Node* label = Node::Create("Unlocked Text", group);
    Rect(label, {0, -500}, {800, 140});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(72);
    screen->_unlockedText = text;
    label->SetActive(false);

    // Each pair names the right page first, then the left.
    screen->FirstV1 = {"MakeupPage_Blusher_R", "MakeupPage_Blusher_L"};
    screen->FirstV2 = {"MakeupPage_Lens_R", "MakeupPage_Lens_L"};
    screen->SecondV1 = {"MakeupPage_Eyelash_R", "MakeupPage_Eyelash_L"};
    return root;
}

}  // namespace

namespace MakeupUnlockContent {

void Register() { engine::Templates::Register("UnlockScreen", BuildUnlockScreen); }

}  // namespace MakeupUnlockContent
