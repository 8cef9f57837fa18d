/*
 * Builds the level flow's objects in code: the canvas with its screens, counters, tutorials and ad
 * anchors, and the managers beside it under the root. AddLevelFlow runs the helpers in a fixed
 * order, because the order of the canvas's children decides what covers what, and collects the
 * main components in a LevelFlowObjects for the caller. The helpers create nodes, add components
 * and fill in their public references. Most things that appear later start inactive.
 * MakeNextButton and AddEnvironmentPicker build separate pieces on request.
 */
#include "levelflow/level/LevelFlowScene.h"

#include <array>
#include <string>
#include <type_traits>

#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/buttons/SettingsButton.h"
#include "framework/core/UiKit.h"
#include "framework/screens/ScreenRefs.h"
#include "framework/screens/Screen_Completed.h"
#include "framework/screens/Screen_ExitGame.h"
#include "framework/screens/Screen_Fail.h"
#include "framework/screens/Screen_InGame.h"
#include "framework/screens/Screen_Revive.h"
#include "framework/screens/Screen_Settings.h"
#include "framework/screens/Screen_Start.h"
#include "levelflow/buttons/MiniStepsUI.h"
#include "levelflow/buttons/MinistepContinueButton.h"
#include "levelflow/buttons/MusicButton.h"
#include "levelflow/buttons/NextStageButtonUI.h"
#include "levelflow/buttons/SFXButton.h"
#include "levelflow/buttons/StarController.h"
#include "levelflow/camera/ScreenPositionManager.h"
#include "levelflow/camera/TransitionController.h"
#include "levelflow/helpers/ShortcutManager.h"
#include "levelflow/level/MiniStepManager.h"
#include "levelflow/level/StageDebug.h"
#include "levelflow/level/StageManager.h"
#include "levelflow/tutorials/DragTutorial.h"
#include "levelflow/tutorials/SwipeVerticalTutorial.h"
#include "levelflow/tutorials/TapInputTutorial.h"
#include "levelflow/tutorials/TutorialManager.h"
#include "shell/ad/AdHutui.h"
#include "shell/ad/AdLoadMsgH.h"
#include "shell/ad/AdLoadMsgL.h"
#include "shell/adscripts/MyPanelSetAdsStatus.h"
#include "shell/hongbaoui/ButtonTixian.h"
#include "shell/testtools/MultiTap5Button.h"
#include "shell/testtools/ToolsPopUp.h"
#include "shell/testtools/yingxiaobao.h"

using engine::Node;
using engine::RectTransform;
using TulvoSDK::ExtendedButton;
using UiKit::Rect;
using UiKit::Stretched;

namespace {

constexpr int CanvasSortingOrder = 50;  // above the stages' own panels

// Every label starts as a 600 by 90 box with centred 48-point text; callers that need another size
// change it on the returned label.
engine::Text* Label(const std::string& name, Node* parent, glm::vec2 anchor, glm::vec2 position,
                    const std::string& text) {
    Node* node = Node::Create(name, parent);
    Rect(node, anchor, position, {600, 90});
    auto* label = node->AddComponent<engine::Text>(text);
    label->SetFontSize(48);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// The name serves as both node name and sprite name, so renaming a button also changes the picture
// it asks for.
ExtendedButton* Button(const std::string& name, Node* parent, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size = {220, 110}) {
    Node* node = Node::Create(name, parent);
    Rect(node, anchor, position, size);
    node->AddComponent<engine::Image>()->SetSprite(name);
    return node->AddComponent<ExtendedButton>();
}

// A screen: inactive until opened, its look under a stretched "CanvasGroup" child.
template <class T>
T* Screen(const std::string& name, Node* canvas, TulvoSDK::ScreenRefs* refs, Node*& content) {
    // content is an output: each call points it at the new screen's inner node. AddScreens reuses
    // one variable for all screens, so a screen's controls have to be added before the next Screen
    // call.
    Node* node = Stretched(name, canvas);
    content = Stretched("CanvasGroup", node);
    content->AddComponent<engine::CanvasGroup>()->SetAlphaValue(0);
    T* screen = node->AddComponent<T>();
    // Without refs the screen is still built, but it is not registered under its name.
    if (refs) refs->AddScreen(name, screen);
    // Switched off last, once the component is in place; the controls that callers add afterwards
    // go under an inactive node.
    node->SetActive(false);
    return screen;
}

// A settings toggle: the button's own image is the background, with an icon for each state above it.
template <class Toggle>
Toggle* SoundToggle(const std::string& name, Node* parent, glm::vec2 position) {
    ExtendedButton* button = Button(name, parent, {0.5f, 0.5f}, position, {140, 110});
    std::array<engine::Handle<engine::Image>, 2> icons;
    // Index 0 is the on icon and index 1 the off icon, so the music button asks for MusicButtonOn
    // and MusicButtonOff. The toggles receive the array in that order.
    for (int i = 0; i < 2; ++i) {
        Node* icon = Node::Create(name + (i == 0 ? "On" : "Off"), button->GetNode());
        RectTransform::Of(icon)->Stretch();
        auto* image = icon->AddComponent<engine::Image>();
        image->SetSprite(name + (i == 0 ? "On" : "Off"));
        image->SetRaycastTarget(false);  // the press belongs to the button
        icons[static_cast<size_t>(i)] = image;
    }
    auto* toggle = button->GetNode()->AddComponent<Toggle>();
    auto* background = button->GetNode()->GetComponent<engine::Image>();
    // The two toggle types name their fields differently. With if constexpr only the matching
    // branch is compiled for each type; a plain if would not compile.
    if constexpr (std::is_same_v<Toggle, MusicButton>) {
        toggle->_musicBtn = button;
        toggle->_musicImages = icons;
    } else {
        toggle->_sfxButton = button;
        toggle->_sfxImages = icons;
    }
    toggle->_background = background;
    return toggle;
}

// A modal screen's dimmed backdrop: it takes every press, so nothing under the screen is touched.
void Backdrop(Node* content) {
    // Has to be added before the screen's controls: later siblings lie on top, so a backdrop added
    // last would cover the buttons and take their presses.
    Node* node = Stretched("Backdrop", content);
    node->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
}

// A testers' button in the screen's top-left corner: invisible, but it takes presses.
template <class T>
T* HiddenTapButton(const std::string& name, Node* content) {
    Node* node = Node::Create(name, content);
    // Anchored to the top-left corner; with a centred pivot, a 220 square at (110, -110) reaches
    // exactly from the corner to 220 units right and down.
    Rect(node, {0, 1}, {110, -110}, {220, 220});
    node->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    return node->AddComponent<T>();
}

// The testers' stage jump; it shows only with the test tools.
void AddToolsPopUp(Node* content) {
    Node* node = Node::Create("ToolsPopUp", content);
    Rect(node, {0.5f, 0}, {0, 220}, {600, 120});
    auto* tools = node->AddComponent<Assets::Scripts::MyScripts::ToolsPopUp>();
    engine::Text* field = Label("ToolsLevelText", node, {0.5f, 0.5f}, {-110, 0}, "1");
    // Narrowed from the label's 600 so that the field and the button sit side by side: the field
    // spans -240 to 20 and the button 60 to 280, which leaves a gap of 40.
    RectTransform::Of(field->GetNode())->SetSizeDelta({260, 100});
    field->GetNode()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.3f});
    field->GetNode()->AddComponent<engine::Button>();
    tools->_textLevel = field;
    Node* go = Node::Create("ToolsLevelButton", node);
    Rect(go, {0.5f, 0.5f}, {170, 0}, {220, 100});
    go->AddComponent<engine::Image>()->SetSprite("ToolsLevelButton");
    tools->_btnAd = go->AddComponent<engine::Button>();
}

// Builds the screens one after another, each under its own content node. Fields of the screen
// components are filled with the controls made here, so a control that a screen refers to has to
// be assigned as well as created.
void AddScreens(Node* canvas, TulvoSDK::ScreenRefs* refs) {
    const glm::vec2 top{0.5f, 1}, centre{0.5f, 0.5f}, topRight{1, 1};
    Node* content = nullptr;

    auto* start = Screen<Screen_Start>("Screen_Start", canvas, refs, content);
    start->_tapToStartBtn = Button("TapToStartButton", content, top, {0, -160});
    start->_hapticBtn = Button("HapticButton", content, topRight, {-140, -160}, {140, 110});
    // Put together by hand because it carries a plain engine::Button, whereas the Button helper
    // would add an ExtendedButton.
    Node* hongbao = Node::Create("HongbaoButton", content);
    Rect(hongbao, topRight, {-140, -300}, {140, 110});
    hongbao->AddComponent<engine::Image>()->SetSprite("HongbaoButton");
    hongbao->AddComponent<engine::Button>();
    hongbao->AddComponent<Kesh::HongbaoStarter::ButtonTixian>();
    start->hongbaoBtn = hongbao;
    HiddenTapButton<MultiTap5Button>("ScreenDebugButton", content);

    Screen<Screen_InGame>("Screen_InGame", canvas, refs, content);
    // The SettingsButton component sits on a holder of its own and only refers to the visible
    // button, which is the holder's sibling.
    auto* settingsButton = Node::Create("SettingsButtonHolder", content)->AddComponent<SettingsButton>();
    settingsButton->_selfButton = Button("SettingsButton", content, topRight, {-120, -120}, {140, 110});

    Screen<Screen_Completed>("Screen_Completed", canvas, refs, content);
    Label("CompletedText", content, top, {0, -320}, "关卡完成");

    auto* revive = Screen<Screen_Revive>("Screen_Revive", canvas, refs, content);
    // Revive, fail, settings and exit get a backdrop. The start, in-game and completed screens do
    // not, so presses beside their controls are not caught by one.
    Backdrop(content);
    revive->_levelNumber = Label("LevelNumber", content, centre, {0, 400}, "");
    revive->_reviveTime = Label("ReviveTime", content, centre, {0, 200}, "");
    revive->_reviveBtn = Button("ReviveButton", content, centre, {0, -100});
    revive->_noThanksBtn = Button("NoThanksButton", content, centre, {0, -300});

    Screen<Screen_Fail>("Screen_Fail", canvas, refs, content);
    Backdrop(content);
    Label("LevelID", content, centre, {0, 300}, "");
    Button("TapToRestartButton", content, centre, {0, -200});

    auto* settings = Screen<Screen_Settings>("Screen_Settings", canvas, refs, content);
    // While the settings show, the load message sits low and the cross-promotion slot is shut.
    auto* settingsAds = settings->GetNode()->AddComponent<MyPanelSetAdsStatus>();
    settingsAds->showLoadMsg = true;
    settingsAds->showLoadMsgLow = true;
    Backdrop(content);
    settings->_privacyPolicyButton = Button("PrivacyPolicyButton", content, centre, {0, 300});
    settings->_termsOfUseButton = Button("TermsOfUseButton", content, centre, {0, 150});
    settings->_huaweiertongBtn = Button("ChildrenPrivacyButton", content, centre, {0, 0});
    settings->_huaweiFanKuiBtn = Button("FeedbackButton", content, centre, {0, -150});
    settings->_closeV2 = Button("SettingsCloseButton", content, centre, {300, 500}, {110, 110});
    // The toggles are 140 wide, so they span -200 to -60 and 0 to 140, with a gap of 60 between
    // them.
    SoundToggle<MusicButton>("MusicButton", content, {-130, 450});
    SoundToggle<SFXButton>("SFXButton", content, {70, 450});
    settings->contentUs = Label("ContactText", content, centre, {0, -320}, "");
    Node* moreGames = Node::Create("MoreGamesButton", content);
    Rect(moreGames, centre, {0, -450}, {220, 110});
    moreGames->AddComponent<engine::Image>()->SetSprite("MoreGamesButton");
    moreGames->AddComponent<ExtendedButton>();  // the settings screen binds it to OnClickMoreGame
    settings->gdjc = moreGames;
    // Added after the backdrop, which would otherwise lie over it and take its presses.
    HiddenTapButton<yingxiaobao>("MarketingDebugButton", content);
    AddToolsPopUp(content);

    auto* exitGame = Screen<Screen_ExitGame>("Screen_ExitGame", canvas, refs, content);
    Backdrop(content);
    Label("ExitText", content, centre, {0, 200}, "确定退出游戏吗?");
    exitGame->sureBtn = Button("ExitSureButton", content, centre, {-160, -100});
    exitGame->cancleBtn = Button("ExitCancelButton", content, centre, {160, -100});
    exitGame->_closeV2 = Button("ExitCloseButton", content, centre, {300, 400}, {110, 110});
}

// The rectangles the native slots open over, placed by their pivots: the load message high (under the
// HUD) and low (above the bottom edge), and the cross-promotion slot at the right edge.
void AddAdAnchors(Node* canvas) {
    using namespace Assets::Scripts::MyScripts;
    // Returns the node so that each call can add its own component. The pivot is set to the same
    // point as the anchor, so the position is the distance from that screen edge to the matching
    // edge of the rectangle.
    auto anchor = [canvas](const std::string& name, glm::vec2 at, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        Node* node = Node::Create(name, canvas);
        RectTransform* rect = Rect(node, at, position, size);
        rect->SetPivot(pivot);
        return node;
    };
    // The top edge lies 360 below the top of the canvas, so a height of 320 takes the rectangle
    // down to 680.
    anchor("AdLoadMsgH", {0.5f, 1}, {0.5f, 1}, {0, -360}, {960, 320})->AddComponent<AdLoadMsgH>();
    // Measured from the bottom, this one covers the heights from 40 to 360.
    anchor("AdLoadMsgL", {0.5f, 0}, {0.5f, 0}, {0, 40}, {960, 320})->AddComponent<AdLoadMsgL>();
    anchor("AdHutui", {1, 0.5f}, {1, 0.5f}, {-20, 0}, {200, 200})->AddComponent<AdHutui>();
}

// Makes three overlays with the same inner layout, gives each its own tutorial component and
// timings, and registers them in the manager by type. A new tutorial needs an entry in that table
// as well as an overlay.
void AddTutorials(Node* canvas, TutorialManager* manager) {
    auto overlay = [canvas](const std::string& name) {
        Node* node = Stretched(name, canvas);
        // The group has to stay the overlay's first child, because the swipe tutorial's line is
        // attached through Child(0).
        Node* group = Stretched("Tutorial Group", node);
        group->AddComponent<engine::CanvasGroup>()->SetAlphaValue(0);
        // The hand image fills a separate pivot node, so moving the pivot carries the hand along
        // without touching the image's own transform.
        Node* pivot = Node::Create("Hand Pivot", group);
        Rect(pivot, {0.5f, 0.5f}, {0, 0}, {160, 160});
        Node* hand = Node::Create("Hand Image", pivot);
        RectTransform::Of(hand)->Stretch();
        auto* image = hand->AddComponent<engine::Image>();
        image->SetSprite("TutorialHand");
        // The hand is drawn over what the player should touch, so it must not take the press
        // itself.
        image->SetRaycastTarget(false);
        Label("Hint", group, {0.5f, 1}, {0, -400}, "");
        return node;
    };
    Node* tap = overlay("Tutorial Tap");
    auto* tapTutorial = tap->AddComponent<TapInputTutorial>();
    tapTutorial->_tapTween = {0.3f, engine::Ease::OutQuad, glm::vec3(0.8f)};
    tapTutorial->_releaseTween = {{0.3f, engine::Ease::OutQuad}, 0.1f};
    Node* swipe = overlay("Tutorial SwipeVertical");
    Node* line = Node::Create("Tutorial Line", swipe->Child(0));
    auto* swipeTutorial = swipe->AddComponent<SwipeVerticalTutorial>();
    swipeTutorial->_tutorialLine = Rect(line, {0.5f, 0.5f}, {0, 0}, {20, 600});
    swipeTutorial->_handAppearTween = {0.25f, engine::Ease::OutBack};
    swipeTutorial->_handMovementTween = {{0.8f, engine::Ease::InOutSine}, 0.1f};
    swipeTutorial->_handDisappearTween = {{0.2f, engine::Ease::InBack}, 0.1f};
    Node* drag = overlay("Tutorial Drag");
    auto* dragTutorial = drag->AddComponent<DragTutorial>();
    // The search starts at the drag overlay because all three overlays contain a node called Hand
    // Pivot; from the canvas it could find another tutorial's.
    auto* mover = drag->FindDeep("Hand Pivot")->AddComponent<TulvoSDK::AnchorMover>();
    // Activating the overlay therefore does not start the hand moving; something has to start the
    // mover explicitly.
    mover->PlayOnEnable = false;
    mover->Duration = 1;
    mover->Ease = engine::Ease::InOutSine;
    mover->LoopType = engine::LoopType::Restart;
    dragTutorial->_mover = mover;
    // Deactivated only after the components and references are complete; a tutorial's node has to
    // be activated before it can show.
    for (Node* node : {tap, swipe, drag}) node->SetActive(false);
    manager->Tutorials[TutorialManager::eTutorialTypes::Tap] = tapTutorial;
    manager->Tutorials[TutorialManager::eTutorialTypes::SwipeVertical] = swipeTutorial;
    manager->Tutorials[TutorialManager::eTutorialTypes::DragCustom] = dragTutorial;
    // This hint hangs directly on the canvas, apart from the Hint label inside each overlay, so it
    // can show while every overlay is inactive.
    engine::Text* hint = Label("Tutorial Hint Text", canvas, {0.5f, 1}, {0, -260}, "");
    hint->GetNode()->SetActive(false);
    manager->_hintText = hint;
}

// Gives the star controller the counter as its target and three slots as its star parents. The
// counter stays active, while the slots wait inactive at the centre of the canvas.
void AddStars(Node* canvas, StarController* stars) {
    Node* counter = Node::Create("CoinCounter", canvas);
    Rect(counter, {0, 1}, {160, -160}, {200, 90});
    auto* counterImage = counter->AddComponent<engine::Image>();
    counterImage->SetSprite("CoinCounter");
    counterImage->SetRaycastTarget(false);  // a display: touches go through to the scene
    stars->_target = counter;
    for (int i = 0; i < 3; ++i) {
        Node* slot = Node::Create("StarSlot" + std::to_string(i), canvas);
        auto* rect = Rect(slot, {0.5f, 0.5f}, {0, 0}, {90, 90});
        auto* image = slot->AddComponent<engine::Image>();
        image->SetSprite("Star");
        image->SetRaycastTarget(false);
        slot->SetActive(false);  // shown while a star flies
        // Slots are appended in creation order, so index i in _starParent is the node StarSlot i.
        stars->_starParent.emplace_back(rect);
    }
}

// The mini-step pieces live in two places: the panel with its continue button is made of scene
// objects under the root, with a sprite and a collider, while the step counter is part of the
// canvas.
void AddMiniSteps(Node* root, Node* canvas, LevelFlowObjects& made) {
    Node* managerNode = Node::Create("MiniStepManager", root);
    auto* manager = managerNode->AddComponent<MiniStepManager>();
    Node* panel = Node::Create("MiniStep Panel", root);
    Node* hidden = Node::Create("MiniStep Hidden Pos", root);
    // The two position nodes are markers for the panel: from -30 to -3 it has 27 units to rise.
    // Moving a marker changes the resting place without touching the manager.
    hidden->SetLocalPosition({0, -30, 0});
    Node* shown = Node::Create("MiniStep Shown Pos", root);
    shown->SetLocalPosition({0, -3, 0});
    // The panel starts at the hidden marker, so it is out of place until something moves it to the
    // shown one.
    panel->SetLocalPosition(hidden->LocalPosition());
    manager->_base = panel;
    manager->_baseInitialPos = hidden;
    manager->_baseTargetPos = shown;

    Node* buttonNode = Node::Create("MinistepContinueButton", panel);
    auto* sprite = buttonNode->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("MinistepContinueButton");
    sprite->SetSortingOrder(100);
    auto* collider = buttonNode->AddComponent<engine::BoxCollider>();
    collider->SetSize({3, 1.5f, 1});
    auto* button = buttonNode->AddComponent<MinistepContinueButton>();
    button->_boxCollider = collider;
    button->_spriteRenderer = sprite;
    button->_manualEvent = true;
    button->_triggerManual = true;
    // The icon is the button's own node, so whatever is done to the icon's node affects the whole
    // button, collider included.
    button->_spriteIcon = buttonNode;
    buttonNode->SetActive(false);
    manager->_ministepContinueButton = button;
    made.miniSteps = manager;
    made.ministepButton = button;

    // The counter hides its base, so it lives on a holder that stays active.
    Node* holder = Stretched("MiniStepsUI", canvas);
    auto* steps = holder->AddComponent<MiniStepsUI>();
    Node* counter = Node::Create("MiniSteps", holder);
    Rect(counter, {0.5f, 1}, {0, -120}, {500, 100});
    steps->_Base = counter;
    steps->_stepText = Label("MiniSteps Caption", counter, {0.5f, 0.5f}, {0, 0}, "");
    for (int i = 0; i < 3; ++i) {
        Node* icon = Node::Create("MiniStep Icon" + std::to_string(i), counter);
        // The three icons stand at x = -120, 0 and 120; being 60 wide, they leave gaps of 60.
        Rect(icon, {0.5f, 0.5f}, {-120.0f + 120.0f * static_cast<float>(i), -80}, {60, 60});
        auto* image = icon->AddComponent<engine::Image>();
        image->SetSprite("MiniStepDone");
        image->SetRaycastTarget(false);  // a display: touches go through to the scene
        icon->SetActive(false);
        // The icons are kept in order from left to right, so index 0 is the leftmost.
        steps->_ministepCompleteIcons.emplace_back(icon);
    }
}

// The progress bar: one slot per stage, each with its completed mark, hidden until a stage change.
void AddStageBar(Node* root, Node* canvas, LevelFlowObjects& made) {
    // The spacing below is worked out for four slots; another count needs a new start offset and
    // perhaps a wider bar.
    constexpr int Slots = 4;
    auto* bar = Node::Create("StageManager", root)->AddComponent<StageManager>();
    Node* barNode = Node::Create("Stage Bar", canvas);
    Rect(barNode, {0.5f, 1}, {0, -230}, {480, 70});
    bar->_base = barNode->AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < Slots; ++i) {
        Node* slot = Node::Create("Stage Slot" + std::to_string(i), barNode);
        // Centres fall at -180, -60, 60 and 180. With slots 70 wide the outermost edges are at 215
        // on either side, inside the bar's half width of 240.
        Rect(slot, {0.5f, 0.5f}, {-180.0f + 120.0f * static_cast<float>(i), 0}, {70, 70});
        auto* slotImage = slot->AddComponent<engine::Image>();
        slotImage->SetSprite("StageSlot");
        slotImage->SetRaycastTarget(false);  // a display: touches go through to the scene
        // _stageParents and _completedImages each grow by one per pass, so the same index means
        // the same stage in both.
        bar->_stageParents.emplace_back(slot);
        Node* mark = Node::Create("Stage Done" + std::to_string(i), slot);
        RectTransform::Of(mark)->Stretch();
        auto* markImage = mark->AddComponent<engine::Image>();
        markImage->SetSprite("StageDone");
        markImage->SetRaycastTarget(false);
        // The mark is both inactive and at scale 0, so showing it takes an activation and a
        // scale-up.
        mark->SetLocalScale(glm::vec3(0));
        mark->SetActive(false);
        bar->_completedImages.emplace_back(markImage);
    }
    made.stageBar = bar;
}

}  // namespace

// Makes a button in the scene rather than on the canvas, with a sprite to show and a box collider
// 2.4 by 1.2 for its area. It is returned inactive, so the caller has to activate it when the
// player may go on.
NextStageButton* LevelFlowScene::MakeNextButton(Node* parent, const std::string& name, bool starIcon) {
    Node* node = Node::Create(name, parent);
    auto* sprite = node->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("NextButton");
    sprite->SetSortingOrder(100);
    auto* collider = node->AddComponent<engine::BoxCollider>();
    collider->SetSize({2.4f, 1.2f, 1});
    auto* button = node->AddComponent<NextStageButton>();
    button->_boxCollider = collider;
    button->_spriteRenderer = sprite;
    // Without the star icon both fields keep the defaults of NextStageButton.
    if (starIcon) {
        button->_spriteIcon = node;
        button->showShengli = true;
    }
    node->SetActive(false);
    return button;
}

LevelFlowObjects LevelFlowScene::AddLevelFlow(Node* root, bool debugKeys) {
    LevelFlowObjects made;
    // The search includes inactive nodes. A null root or a missing ScreenRefs is logged, and
    // building goes on without registration.
    TulvoSDK::ScreenRefs* refs = root ? root->GetComponentInChildren<TulvoSDK::ScreenRefs>(true) : nullptr;
    if (!refs) engine::Log::Error("[LevelFlowScene] no ScreenRefs under the root: the screens are not registered");

    Node* canvasNode = Node::Create("LevelFlow Canvas", root);
    auto* canvas = canvasNode->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(CanvasSortingOrder);
    made.canvas = canvasNode;

    Node* converterNode = Node::Create("ScreenPositionManager", root);
    made.screenPositions = converterNode->AddComponent<ScreenPositionManager>();
    // The converter needs the canvas rectangle, so the canvas has to exist before this point.
    made.screenPositions->_canvas = RectTransform::Of(canvasNode);

    made.tutorials = Node::Create("TutorialManager", root)->AddComponent<TutorialManager>();
    AddTutorials(canvasNode, made.tutorials);

    // The component sits on a holder that stays active while its button is hidden; on the button's
    // own node it would be switched off together with it.
    Node* uiButtonHolder = Node::Create("NextStageButtonUI", canvasNode);
    made.nextButtonUI = uiButtonHolder->AddComponent<NextStageButtonUI>();
    ExtendedButton* uiButton = Button("NextStageButtonUI Button", uiButtonHolder, {1, 0}, {-160, 160}, {200, 120});
    uiButton->GetNode()->SetActive(false);
    made.nextButtonUI->_button = uiButton;

    AddAdAnchors(canvasNode);
    // Screens are created after the tutorials and the next button, so an open screen's backdrop
    // lies over both.
    AddScreens(canvasNode, refs);

    // The star counter, mini-step counter and stage bar come after the screens and are therefore
    // drawn over them.
    made.stars = Node::Create("StarController", root)->AddComponent<StarController>();
    AddStars(canvasNode, made.stars);

    AddMiniSteps(root, canvasNode, made);
    AddStageBar(root, canvasNode, made);

    // The overlay is the canvas's last child, so it covers everything else.
    Node* overlay = Stretched("Transition Overlay", canvasNode);
    auto* overlayImage = overlay->AddComponent<engine::Image>();
    overlayImage->SetColor({1, 1, 1, 0});
    // The overlay stretches over the whole canvas, so if it took raycasts it would block every
    // control below it while active.
    overlayImage->SetRaycastTarget(false);
    overlay->SetActive(false);
    made.transitions = Node::Create("TransitionController", root)->AddComponent<TransitionController>();
    made.transitions->_transitionImage = overlayImage;

    // The switch is static and is overwritten on each call: passing false turns off keys that an
    // earlier scene or test had turned on.
    ShortcutManager::DebugSwitch = debugKeys;
    Node::Create("ShortcutManager", root)->AddComponent<ShortcutManager>();
    return made;
}

// Builds the picker on a canvas of its own, apart from AddLevelFlow, so a scene gets it only when
// the caller asks for it.
StageDebug* LevelFlowScene::AddEnvironmentPicker(Node* root) {
    constexpr int PickerSortingOrder = 60;  // over the level flow's screens
    Node* canvasNode = Node::Create("Environment Picker Canvas", root);
    canvasNode->AddComponent<engine::Canvas>()->SetSortingOrder(PickerSortingOrder);
    // The component is on the canvas node, not on the panel, so it stays active while the panel it
    // shows and hides is inactive.
    auto* picker = canvasNode->AddComponent<StageDebug>();
    Node* panel = Node::Create("Environment Picker", canvasNode);
    Rect(panel, {0.5f, 1}, {0, -420}, {760, 110});
    picker->_Base = panel;

    Node* dropdownNode = Node::Create("EnvironmentDropdown", panel);
    Rect(dropdownNode, {0.5f, 0.5f}, {-100, 0}, {500, 90});
    dropdownNode->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.9f});
    auto* dropdown = dropdownNode->AddComponent<engine::Dropdown>();
    engine::Text* caption = Label("EnvironmentCaption", dropdownNode, {0.5f, 0.5f}, {0, 0}, "");
    // Cut from the label's default 600 by 90 to fit inside the 500 by 90 dropdown with a margin of
    // 10 at each side.
    RectTransform::Of(caption->GetNode())->SetSizeDelta({480, 80});
    caption->SetFontSize(36);
    dropdown->SetCaptionText(caption);
    picker->_dropdown = dropdown;
    // The dropdown spans -350 to 150 and this button 170 to 350, so they stand 20 apart and stay
    // inside the panel's half width of 380.
    picker->_enterButton = Button("EnvironmentEnterButton", panel, {0.5f, 0.5f}, {260, 0}, {180, 90});
    // Hidden only after the picker holds its panel, dropdown and button, so its references are
    // complete before it is first shown.
    panel->SetActive(false);
    return picker;
}
