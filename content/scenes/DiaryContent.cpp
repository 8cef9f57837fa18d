/*
 * Builds the diary book and what surrounds it: the snapshot and replay templates, the capture
 * camera, the daily reward calendar, the coin counter and the claim beside an environment's next
 * button. Register handles the templates, AddToMainScene the world nodes and AddScreens the canvas
 * parts. AddClaimsToEnvironments wraps builders that are already registered, so it has to run
 * after the environments' own registration; a later registration under the same name would drop
 * the claim. The nodes get their components and references here, while their behaviour lives in
 * those components.
 */
#include "content/scenes/DiaryContent.h"

#include <memory>
#include <string>

#include "content/dressing/DressingArt.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/pixels/RenderTexture.h"
#include "engine/render/pixels/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "environments/EnvironmentBase.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GameEnums.h"
#include "framework/core/UiKit.h"
#include "framework/motion/Scaler.h"
#include "framework/screens/ScreenRefs.h"
#include "levelflow/buttons/NextStageButton.h"
#include "meta/DiaryController.h"
#include "meta/DiaryNextButton.h"
#include "meta/DiaryPageButton.h"
#include "meta/EnvironmentCapturer.h"
#include "meta/EnvironmentSaver.h"
#include "meta/MemoryContainer.h"
#include "meta/ReplayUnlocked.h"
#include "meta/SnapshotFiles.h"
#include "meta/rewards/ClaimRV.h"
#include "meta/rewards/CoinUpdater.h"
#include "meta/rewards/DailyRewardItem.h"
#include "meta/rewards/Screen_DailyReward.h"
#include "shell/adscripts/MyPanelSetAdsStatus.h"

using engine::Node;
using engine::RectTransform;

namespace {

// The layers derived from these values are cover 4, paper 5, grey picture 6, coloured picture 7,
// snapshots 20, star bursts 25 and buttons 40. Keep the gaps when changing one of them.
constexpr int DiarySortingOrder = 5;     // the book, under the pictures
constexpr int PictureSortingOrder = 20;  // snapshots above the pages
constexpr int ButtonSortingOrder = 40;   // the diary's buttons above everything of the book
constexpr int ReplaySortingOrder = 950;  // the replay offer covers every screen
constexpr float PageWidth = 10.0f;       // world units; the spine is the page's left edge
constexpr float MemoryScale = 0.5f;      // a 754 x 810 snapshot at 100 pixels a unit, halved
// Half the height the capture camera sees. At 754 x 810 pixels a picture covers 12 units in height
// and about 12 * 754 / 810 = 11.2 in width.
constexpr float CaptureOrthographicSize = 6.0f;
// Sizes of the button's parts are divided by this scale to come out in world units.
constexpr float NextButtonScale = 0.15f;
constexpr int CalendarTiles = 7;              // two rows: four days, then three
constexpr glm::vec3 ClaimOffset{2.6f, 0, 0};  // beside the next button, in its space
constexpr glm::vec3 CameraOffset{0, 0, -10};
// In the player camera's view, behind the stages' pieces (which lie at depth 0 or nearer), so that
// anything of a level in front of the book takes the touches first, and in front of the dressing's
// drag plane (0.3), which would take the book's touches otherwise.
constexpr glm::vec3 DiaryPosition{0, 0, 0.25f};

// World size of an unscaled snapshot at 100 pixels a unit: 754 x 810 pixels give 7.54 x 8.1 units.
float SnapshotWidth() { return static_cast<float>(SnapshotFiles::Width) / 100.0f; }
float SnapshotHeight() { return static_cast<float>(SnapshotFiles::Height) / 100.0f; }

engine::SpriteRenderer* SpriteNode(const std::string& name, Node* parent, const std::string& sprite, glm::vec3 at,
                                   int order) {
    Node* node = Node::Create(name, parent);
    node->SetLocalPosition(at);
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    return renderer;
}

// A generated sprite stretched to a size in world units (placeholder art is 128 pixels square).
void FitTo(engine::SpriteRenderer* renderer, glm::vec2 size) {
    // A placeholder is 128 / 100 = 1.28 units wide, so a width of 10 needs a scale of 7.8125. The
    // result is right only for sprites of that size, and it replaces any scale the node had.
    float side = static_cast<float>(engine::Sprite::PlaceholderSize) / 100.0f;
    renderer->GetNode()->SetLocalScale({size.x / side, size.y / side, 1});
}

engine::Text* WorldLabel(const std::string& name, Node* parent, glm::vec3 at, const std::string& text) {
    Node* node = Node::Create(name, parent);
    node->SetLocalPosition(at);
    return node->AddComponent<engine::Text>(text);
}

// The template picture of a memory that has no snapshot yet: one shared blank of the snapshot's size.
std::shared_ptr<engine::Sprite> BlankSnapshot() {
    // A weak pointer lets renderers share one blank without keeping its texture alive for the
    // whole run. Once the last owner lets go, the next call makes a new one, so a caller has to
    // hold on to the returned pointer.
    static std::weak_ptr<engine::Sprite> cached;
    // lock() gives an owning pointer, so the sprite can't disappear between the test and the
    // return.
    if (auto sprite = cached.lock()) return sprite;
    auto texture = engine::Texture::Solid(SnapshotFiles::Width, SnapshotFiles::Height, {0.85f, 0.82f, 0.78f, 1});
    auto sprite = engine::Sprite::Create(
        "EnvironmentSaveBlank", texture,
        {0, 0, static_cast<float>(SnapshotFiles::Width), static_cast<float>(SnapshotFiles::Height)});
    cached = sprite;
    return sprite;
}

// The saver's picture and mask sit under "Base", so they can be moved or hidden apart from the
// root. The hand position hangs on the root itself and doesn't follow changes to "Base".
Node* BuildEnvironmentSave(Node* parent) {
    Node* root = Node::Create("EnvironmentSave", parent);
    auto* saver = root->AddComponent<EnvironmentSaver>();
    Node* body = Node::Create("Base", root);
    saver->_base = body;
    auto* background = body->AddComponent<engine::SpriteRenderer>();
    background->SetSprite(BlankSnapshot());
    background->SetSortingOrder(PictureSortingOrder);
    background->SetEnabled(false);  // shown with a snapshot, or as the blank once carried into its slot
    saver->_background = background;
    Node* mask = Node::Create("Sprite Mask", body);
    mask->SetActive(false);
    saver->_spriteMask = mask;
    Node* grip = Node::Create("Left Hand Pos", root);
    // Four tenths of the size from the centre, to the right and down: about (3.0, -3.2), which is
    // inside the picture's lower right corner.
    grip->SetLocalPosition({SnapshotWidth() * 0.4f, -SnapshotHeight() * 0.4f, 0});
    saver->_leftHandPos = grip;
    return root;
}

Node* BuildReplayOffer(Node* parent) {
    Node* root = Node::Create("ReplayUnlocked", parent);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Lets the canvas use its own order of 950 even when it is built under another canvas.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(ReplaySortingOrder);
    RectTransform::Of(root)->Stretch();
    auto* offer = root->AddComponent<ReplayUnlocked>();
    Node* group = Node::Create("Replay Group", root);
    RectTransform::Of(group)->Stretch();
    // The whole offer, backdrop included, hangs under this group, so one alpha fades all of it.
    offer->_canvasGroup = group->AddComponent<engine::CanvasGroup>();
    Node* backdrop = Node::Create("Backdrop", group);
    RectTransform::Of(backdrop)->Stretch();
    backdrop->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.7f});
    Node* title = Node::Create("Replay Text", group);
    auto* titleRect = RectTransform::Of(title);
    titleRect->SetSizeDelta({800, 120});
    titleRect->SetAnchoredPosition({0, 200});
    auto* label = title->AddComponent<engine::Text>("全部回忆已解锁");
    label->SetFontSize(56);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    Node* button = Node::Create("ReplayButton", group);
    auto* buttonRect = RectTransform::Of(button);
    buttonRect->SetSizeDelta({360, 140});
    buttonRect->SetAnchoredPosition({0, -150});
    button->AddComponent<engine::Image>()->SetSprite("ReplayButton");
    offer->_extendedButton = button->AddComponent<TulvoSDK::ExtendedButton>();
    offer->_unlockParticle = DressingArt::AddStarBurst(group, "Replay Particle", 30, PictureSortingOrder + 5);
    return root;
}

MemoryContainer* BuildMemory(Node* page, eEnvironments environment, glm::vec3 at) {
    Node* node = Node::Create("Memory " + EnumName(environment), page);
    node->SetLocalPosition(at);
    auto* memory = node->AddComponent<MemoryContainer>();
    memory->environmentType = environment;
    glm::vec2 size{SnapshotWidth() * MemoryScale, SnapshotHeight() * MemoryScale};

    Node* anchor = Node::Create("Memory Image Pos", node);
    // The same factor as in the size above, so a full-size snapshot hung under the anchor covers
    // the reference pictures exactly.
    anchor->SetLocalScale(glm::vec3(MemoryScale));
    anchor->SetLocalEulerAngles({90, 0, 0});  // pictures are made at -90 degrees about x under it
    memory->MemoryImagePos = anchor;

    auto* dummy = SpriteNode("Dummy Inner", node, "Ref_" + EnumName(environment), {0, 0, 0.02f}, DiarySortingOrder + 1);
    FitTo(dummy, size);
    memory->_dummyInner = dummy;
    Node* mask = Node::Create("Inner Mask", node);
    // The mask's origin lies on the picture's lower edge and its height starts at 5 percent, about
    // 0.2 of 4.05 units. Scaling y up to 1 therefore grows the coloured picture upwards from the
    // bottom edge, over the one behind it.
    mask->SetLocalPosition({0, -size.y / 2, 0.01f});
    mask->SetLocalScale({1, 0.05f, 1});
    memory->_innerMask = mask;
    // Raised by half the height to undo the mask's offset: at full mask scale its centre is at
    // -2.025 + 2.025 = 0, right over the other picture. It has to stay a child of the mask to grow
    // with it.
    auto* colored =
        SpriteNode("Inner Colored", mask, "Ref_" + EnumName(environment), {0, size.y / 2, 0}, DiarySortingOrder + 2);
    FitTo(colored, size);
    memory->_innerColored = colored;

    Node* tag = Node::Create("New Tag", node);
    tag->SetLocalPosition({size.x / 2, size.y / 2, -0.01f});
    tag->AddComponent<engine::SpriteRenderer>()->SetSprite("NewTag");
    memory->_newTag = tag->AddComponent<TulvoSDK::Scaler>();
    // Deactivated after the Scaler is added and stored, so the field is valid while the tag is
    // hidden.
    tag->SetActive(false);

    // The three labels start empty; the container knows its environment only by the type set
    // above.
    memory->_memoryText = WorldLabel("Memory Text", node, {0, -size.y / 2 - 0.4f, 0}, "");
    memory->_IDText = WorldLabel("ID Text", node, {-size.x / 2, size.y / 2, 0}, "");
    memory->_percentageText = WorldLabel("Percentage Text", node, {0, 0, -0.02f}, "");
    memory->_percentageText->GetNode()->SetActive(false);
    memory->_starPof = DressingArt::AddStarBurst(node, "Star Pof", 12, PictureSortingOrder + 5);
    memory->_unlockParticle = DressingArt::AddStarBurst(node, "Unlock Particle", 20, PictureSortingOrder + 5);
    return memory;
}

// Builds the book with one page per two environments, then the next button, and registers pages
// and memories with the DiaryController in page order.
void BuildDiary(Node* root) {
    Node* diaryNode = Node::Create("Diary", root);
    diaryNode->SetPosition(DiaryPosition);
    auto* diary = diaryNode->AddComponent<DiaryController>();
    Node* book = Node::Create("Book", diaryNode);
    diary->_base = book;
    auto* cover = SpriteNode("Book Cover", book, "DiaryBook", {0, 0, 0.5f}, DiarySortingOrder - 1);
    FitTo(cover, {PageWidth + 0.6f, 18.4f});

    Node* closed = Node::Create("Closed Rotation", book);
    diary->_closedRotation = closed;
    // The closed and the open pose are plain nodes that differ by half a turn about y. They are
    // children of the book, like the pages, so their local rotations can be compared with a page's
    // directly.
    Node* opened = Node::Create("Open Rotation", book);
    opened->SetLocalEulerAngles({0, 180, 0});
    diary->_openRotation = opened;

    const int memories = EnumCount<eEnvironments>();
    // Rounds up, so an odd count gets a last page with a single memory: 7 memories need (7 + 1) /
    // 2 = 4 pages.
    const int pages = (memories + 1) / 2;
    for (int p = 0; p < pages; ++p) {
        Node* page = Node::Create("Page " + std::to_string(p), book);
        // The page node sits at x -5 and its paper at +5 within it. The paper is thus centred on
        // the book, while a rotation of the node turns it about the left edge.
        page->SetLocalPosition({-PageWidth / 2, 0, 0});  // the spine
        auto* paper = SpriteNode("Paper", page, "DiaryPage", {PageWidth / 2, 0, 0.1f}, DiarySortingOrder);
        FitTo(paper, {PageWidth, 18});
        // The second test ends the last page early when the count is odd: with 7 memories, page 3
        // gets number 6 and skips 7.
        for (int k = 0; k < 2 && 2 * p + k < memories; ++k) {
            auto environment = static_cast<eEnvironments>(2 * p + k);
            // Memories are added in the order of the enum, so a container's index equals the
            // number of its environment.
            diary->_memoryContainers.emplace_back(
                BuildMemory(page, environment, {PageWidth / 2, k == 0 ? 4.3f : -3.9f, 0}));
        }
        // The last page has no page to turn to and gets no button.
        if (p + 1 < pages) {
            auto* turn = SpriteNode("DiaryPageButton", page, "DiaryPageButton", {PageWidth - 0.9f, -8.3f, 0},
                                    ButtonSortingOrder);
            turn->GetNode()->AddComponent<engine::BoxCollider>()->SetSize({1.4f, 1.2f, 1});
            turn->GetNode()->AddComponent<DiaryPageButton>()->_diary = diary;
        }
        // Only the first page starts active. The pages are pushed in the same order, so index p in
        // _pagePivots is page p.
        page->SetActive(p == 0);
        diary->_pagePivots.emplace_back(page);
    }

    // The button's node is scaled down, so its secondary tap area's centre, (0, 5, 0) or (0, 10, 0) in
    // its own space, lies just above it.
    Node* next = Node::Create("DiaryNextButton", book);
    // The button hangs on the book and not on a page, so it stays in place while pages turn.
    next->SetLocalPosition({0, -8.3f, 0});
    next->SetLocalScale(glm::vec3(NextButtonScale));
    auto* look = SpriteNode("Look", next, "DiaryNextButton", {0, 0, 0}, ButtonSortingOrder);
    // Dividing by the scale cancels it: 3 / 0.15 = 20 units in the button's space show as 3 in the
    // world.
    FitTo(look, {3 / NextButtonScale, 1.3f / NextButtonScale});
    auto* button = next->AddComponent<DiaryNextButton>();
    button->_diaryController = diary;
    auto* self = next->AddComponent<engine::BoxCollider>();
    self->SetSize({3 / NextButtonScale, 1.3f / NextButtonScale, 1});
    button->_selfCollider = self;
    // As large as the first box, with its centre not set here. A centre at y 10 lies 10 * 0.15 =
    // 1.5 world units up, where this box spans 0.85 to 2.15 and clears the first, which ends at
    // 0.65. At y 5 the two still overlap.
    auto* secondary = next->AddComponent<engine::BoxCollider>();
    secondary->SetSize({3 / NextButtonScale, 1.3f / NextButtonScale, 1});
    button->_secondaryCollider = secondary;
    diary->_nextButton = next;
}

void BuildCapturer(Node* root) {
    Node* node = Node::Create("EnvironmentCapturer", root);
    auto* capturer = node->AddComponent<EnvironmentCapturer>();
    // Made in the snapshot's exact pixel size, so the camera's picture needs no scaling and keeps
    // the proportions the memory slots are built for.
    capturer->RenderTexture = engine::RenderTexture::Create(SnapshotFiles::Width, SnapshotFiles::Height);
    Node* cameraNode = Node::Create("Capture Camera", node);
    cameraNode->SetLocalPosition(CameraOffset);
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(CaptureOrthographicSize);
    // With a target texture the camera draws into it and not onto the screen.
    camera->SetTargetTexture(capturer->RenderTexture);
    capturer->_camera = camera;
    // The preview lies far from every environment, so the capture camera never sees it.
    Node* base = Node::Create("Capture Base", node);
    base->SetLocalPosition({1000, 0, 0});
    capturer->_base = base;
    auto* preview = base->AddComponent<engine::SpriteRenderer>();
    capturer->_bg = preview;
    base->SetActive(false);
}

// Returns the node and not the image. Raycasts are off by default, so frames, rays and icons don't
// take the taps meant for the button they lie on.
Node* UiImage(const std::string& name, Node* parent, glm::vec2 position, glm::vec2 size, const std::string& sprite,
              bool raycast = false) {
    return UiKit::Image(name, parent, UiKit::Centre, position, size, sprite, raycast)->GetNode();
}

// Builds one day's tile with all its looks at once: coin and item reward, frame, rays, collected
// mark and video badge. The tile itself is the only picture here that takes raycasts, and the
// button sits on the same node.
DailyRewardItem* BuildTile(Node* parent, int index, glm::vec2 at) {
    Node* node = UiImage("DailyRewardItem" + std::to_string(index), parent, at, {220, 260}, "DailyRewardTile", true);
    auto* tile = node->AddComponent<DailyRewardItem>();
    tile->_selfButton = node->AddComponent<TulvoSDK::ExtendedButton>();
    tile->_frame = UiImage("Frame", node, {0, 0}, {236, 276}, "DailyRewardFrame");
    tile->_rays = UiImage("Rays", node, {0, 0}, {300, 300}, "DailyRewardRays");
    tile->_dayText = UiKit::Label("Day Text", node, {0, 100}, {200, 50}, 32, "");
    tile->_coinReward = UiImage("Coin Reward", node, {0, 10}, {100, 100}, "Coin");
    // The item reward shares its centre (0, 10) with the coin reward. Its node only groups, so the
    // picture inside can change without touching the group.
    tile->_itemReward = Node::Create("Item Reward", node);
    UiKit::Rect(tile->_itemReward.Get(), {0.5f, 0.5f}, {0, 10}, {140, 140});
    tile->_itemImage =
        UiImage("Item Image", tile->_itemReward.Get(), {0, 0}, {140, 140}, "")->GetComponent<engine::Image>();
    tile->_rewardText = UiKit::Label("Reward Text", node, {0, -90}, {200, 50}, 36, "");
    tile->_collectedImage = UiImage("Collected", node, {0, 0}, {160, 160}, "DailyRewardCollected");
    tile->_RV = UiImage("RV", node, {70, 90}, {70, 70}, "VideoBadge");
    // A child of the badge, so it disappears together with it.
    tile->rvicon = UiImage("RV Icon", tile->_RV.Get(), {0, 0}, {50, 50}, "VideoIcon");
    return tile;
}

// Builds the calendar screen with its tiles and two buttons, registers it with ScreenRefs and
// leaves it inactive.
void BuildCalendar(Node* canvas) {
    // Searched from the top of the tree and among inactive nodes too, since ScreenRefs need not be
    // under this canvas. The result may be null, which is handled at the end.
    auto* refs = canvas->Root() ? canvas->Root()->GetComponentInChildren<TulvoSDK::ScreenRefs>(true) : nullptr;
    Node* node = Node::Create("Screen_DailyReward", canvas);
    RectTransform::Of(node)->Stretch();
    Node* content = Node::Create("CanvasGroup", node);
    RectTransform::Of(content)->Stretch();
    // Starts transparent, so activating the screen's node alone doesn't show the calendar; the
    // alpha has to be raised as well.
    content->AddComponent<engine::CanvasGroup>()->SetAlphaValue(0);
    Node* backdrop = Node::Create("Backdrop", content);
    RectTransform::Of(backdrop)->Stretch();
    backdrop->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    UiKit::Label("Title", content, {0, 700}, {800, 120}, 64, "每日奖励");
    auto* screen = node->AddComponent<Screen_DailyReward>();
    // While the calendar shows, the load message sits low and the cross-promotion slot is shut.
    auto* ads = node->AddComponent<MyPanelSetAdsStatus>();
    ads->showLoadMsg = true;
    ads->showLoadMsgLow = true;
    // A config with too few rewards is only logged. The seven tiles are built all the same.
    for (const std::string& error : DiaryContent::Check()) engine::Log::Error("[DiaryContent] " + error);
    for (int i = 0; i < CalendarTiles; ++i) {
        int row = i / 4, column = i % 4;
        int inRow = row == 0 ? 4 : 3;
        // Centres each row. The four tiles of row 0 get (0 - 1.5) * 240 = -360, then -120, 120 and
        // 360; the three of row 1 get -240, 0 and 240. Tiles are 220 wide, which leaves 20 between
        // them. The row lengths are fixed for seven tiles, so a change of CalendarTiles needs a
        // new layout.
        float x = (static_cast<float>(column) - (static_cast<float>(inRow) - 1) / 2) * 240;
        screen->_dailyRewardItems.emplace_back(BuildTile(content, i, {x, 380 - 300.0f * static_cast<float>(row)}));
    }
    // Set before the button is made, because the button takes its first sprite from this field.
    screen->_claimSprite = "DailyRewardClaim";
    screen->_closeSprite = "DailyRewardClose";
    screen->_GetButton =
        UiKit::Button("DailyRewardGetButton", content, UiKit::Centre, {0, -300}, {360, 140}, screen->_claimSprite);
    // The text comes from the screen component's own default, so the component has to exist by
    // now, and so does the button that becomes its parent.
    screen->_GetButtonText =
        UiKit::Label("Get Text", screen->_GetButton->GetNode(), {0, 0}, {340, 120}, 48, screen->_claimLabel);
    screen->_DoubleButton =
        UiKit::Button("DailyRewardDoubleButton", content, UiKit::Centre, {0, -480}, {360, 140}, "DailyRewardDouble");
    UiKit::Label("Double Text", screen->_DoubleButton->GetNode(), {0, 0}, {340, 120}, 40, "双倍领取");
    screen->_rvGO = UiImage("Double RV", screen->_DoubleButton->GetNode(), {150, 50}, {60, 60}, "VideoIcon");
    // Without ScreenRefs the calendar is still built, but it can't be found by its name, so the
    // loss is logged.
    if (refs)
        refs->AddScreen("Screen_DailyReward", screen);
    else
        engine::Log::Error("[DiaryContent] no ScreenRefs: \"Screen_DailyReward\" is not registered");
    // Comes last, so the screen is complete and registered before it is hidden.
    node->SetActive(false);
}

// Adds the updater, icon and text to a "CoinCounter" node that has to be on the canvas already. If
// it is not, the error is logged and no counter is made.
void BuildCoinCounter(Node* canvas) {
    Node* counter = canvas->FindDeep("CoinCounter");
    if (!counter) {
        engine::Log::Error("[DiaryContent] no \"CoinCounter\" on the canvas: the coins are not shown");
        return;
    }
    auto* updater = counter->AddComponent<CoinUpdater>();
    // The counter's own rect is the target position, so moving the counter moves the target too.
    updater->TargetCoinPosition = RectTransform::Of(counter);
    updater->_coinIcon = UiImage("Coin Icon", counter, {-70, 0}, {80, 80}, "Coin");
    updater->_coinText = UiKit::Label("Coin Text", counter, {30, 0}, {130, 80}, 44, "0");
}

// The claim sits to the right of the environment's next button, as its child: it shows, shrinks away
// for the picture and hides with the button.
void AddClaim(EnvironmentBase& environment) {
    // Does nothing when the environment has no next button, when that button lacks a
    // NextStageButton, or when a claim already hangs under it. The last test looks at inactive
    // nodes too and keeps a repeated call from adding a second claim.
    Node* buttonNode = environment.NextButton.Get();
    auto* button = buttonNode ? buttonNode->GetComponent<NextStageButton>() : nullptr;
    if (!button || buttonNode->GetComponentInChildren<ClaimRV>(true)) return;
    Node* node = Node::Create("ClaimRV", buttonNode);
    node->SetLocalPosition(ClaimOffset);
    auto* sprite = node->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("ClaimRV");
    sprite->SetSortingOrder(100);
    auto* box = node->AddComponent<engine::BoxCollider>();
    box->SetSize({2.2f, 1.2f, 1});
    auto* claim = node->AddComponent<ClaimRV>();
    claim->_boxCollider = box;
    claim->_spriteRenderer = sprite;
    // The icon is the claim's own node, so hiding or scaling the icon affects its sprite and its
    // tap box alike.
    claim->_spriteIcon = node;
    claim->_nextStageButton = button;
}

}  // namespace

namespace DiaryContent {

// Replaces the builder of each environment template with one that runs the old builder and then
// adds the claim. The claim thus appears on every instance built later, while instances built
// before this call stay without it.
void AddClaimsToEnvironments() {
    for (int i = 0; i < EnumCount<eEnvironments>(); ++i) {
        std::string name = "Environment" + EnumName(static_cast<eEnvironments>(i));
        engine::Templates::Builder build = engine::Templates::Find(name);
        // An environment without a registered template is skipped, so one registered after this
        // call gets no claim.
        if (!build) continue;
        // The old builder is captured by value, because the local variable is gone when the
        // template is built. Calling this function twice wraps a builder twice, but AddClaim then
        // finds the first claim and adds no other.
        engine::Templates::Register(name, [build](Node* parent) {
            Node* root = build(parent);
            // The environment may sit below the root or be inactive. A builder that returns null
            // passes through unchanged.
            if (auto* environment = root ? root->GetComponentInChildren<EnvironmentBase>(true) : nullptr)
                AddClaim(*environment);
            return root;
        });
    }
}

void Register() {
    engine::Templates::Register("EnvironmentSave", BuildEnvironmentSave);
    engine::Templates::Register("ReplayUnlocked", BuildReplayOffer);
}

void AddToMainScene(Node* root) {
    BuildCapturer(root);
    BuildDiary(root);
}

// A missing GameConfig counts as zero rewards and is reported in the same way. With 5 rewards the
// message names 5 entries for 7 tiles; more than seven is accepted.
std::vector<std::string> Check() {
    std::vector<std::string> errors;
    auto* config = TulvoSDK::GameConfig::Instance();
    size_t rewards = config ? config->DailyRewards.Rewards.size() : 0;
    if (rewards < static_cast<size_t>(CalendarTiles))
        errors.push_back("DailyRewards.Rewards has " + std::to_string(rewards) + " entries for the calendar's " +
                         std::to_string(CalendarTiles) + " tiles");
    return errors;
}

// Without a canvas nothing is built. The calendar looks for ScreenRefs and the counter for its
// node, so both have to exist before this call.
void AddScreens(Node* canvas) {
    if (!canvas) return;
    BuildCalendar(canvas);
    BuildCoinCounter(canvas);
}

}  // namespace DiaryContent
