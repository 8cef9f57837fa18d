/*
 * Builds the red-packet interface in code: a host with two windows, a float tip, a counter, an
 * online-time widget and a small test scene. Small helpers make the labels, buttons and windows,
 * and the builders store the results in the component fields. Register hands the builders over by
 * name, while AddProgress works at once on the node it is given. Button clicks reach their
 * component through a handle, so a listener does not depend on its owner still being there.
 */
#include "content/scenes/HongbaoContent.h"

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/building/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/UiKit.h"
#include "shell/hongbao/HongBaoProgress.h"
#include "shell/hongbao/HongBaoTimeCtrl.h"
#include "shell/hongbaoui/FingerClick.h"
#include "shell/hongbaoui/HongbaoFloatTips.h"
#include "shell/hongbaoui/HongbaoUIs.h"
#include "shell/hongbaoui/HongbaoWin.h"
#include "shell/hongbaoui/Test.h"
#include "shell/hongbaoui/TixianWin.h"

using engine::Node;
using engine::RectTransform;
using UiKit::Centre;
using UiKit::Rect;
using UiKit::Stretched;
using namespace Kesh::HongbaoStarter;

namespace HongbaoContent {

namespace {

// The text is centred in a box of 800 by 90 units, placed relative to the parent's centre. The
// caller sets the wording later through the returned pointer.
engine::Text* Label(const std::string& name, Node* parent, glm::vec2 position, int size = 48) {
    Node* node = Node::Create(name, parent);
    Rect(node, Centre, position, {800, 90});
    auto* label = node->AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// The name is also used as the sprite name, so renaming a button changes the picture it asks for.
// onClick is a member function of T and is called without arguments.
template <class T, class F>
engine::Button* Button(const std::string& name, Node* parent, glm::vec2 position, T* owner, F onClick) {
    Node* node = Node::Create(name, parent);
    Rect(node, Centre, position, {320, 120});
    node->AddComponent<engine::Image>()->SetSprite(name);
    auto* button = node->AddComponent<engine::Button>();
    // The listener keeps a handle and not the raw pointer. If the owner is gone when the click
    // comes, Get() gives null and the click does nothing.
    engine::Handle<T> target(owner);
    button->AddClickListener([target, onClick] {
        if (auto* t = target.Get()) (t->*onClick)();
    });
    return button;
}

// A modal window: a dimmed backdrop that takes every press, and a panel.
Node* Window(const std::string& name, Node* parent) {
    // The window node fills the parent and holds the backdrop and the panel as siblings. The panel
    // is what is returned, so callers reach the window node itself through Parent().
    Node* node = Stretched(name, parent);
    // Made before the panel, so that it is drawn behind it.
    Stretched("Backdrop", node)->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    Node* panel = Node::Create("Panel", node);
    Rect(panel, Centre, {0, 0}, {900, 1100});
    panel->AddComponent<engine::Image>()->SetSprite(name + "Panel");
    return panel;
}

// Each window component sits on the full-size window node, while its labels and buttons sit on the
// panel below it. Both windows are left active here.
Node* BuildHost(Node* parent) {
    Node* root = Node::Create(HongbaoUIs::TemplateName, parent);
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* host = root->AddComponent<HongbaoUIs>();
    host->canvas = canvas;

    Node* winPanel = Window("HongbaoWin", root);
    auto* win = winPanel->Parent()->AddComponent<HongbaoWin>();
    win->title = Label("Title", winPanel, {0, 380}, 64);
    win->txtAmount = Label("Amount", winPanel, {0, 120}, 96);
    Button("ButtonClaim", winPanel, {0, -300}, win, &HongbaoWin::OnClick_ButtonClaim);

    Node* txPanel = Window("TixianWin", root);
    auto* tixian = txPanel->Parent()->AddComponent<TixianWin>();
    tixian->txtAmount = Label("Amount", txPanel, {0, 400}, 80);
    tixian->txtUserId = Label("UserId", txPanel, {0, 290}, 36);
    Node* jine = Node::Create("ToggleJine", txPanel);
    Rect(jine, Centre, {0, 150}, {300, 110});
    jine->AddComponent<engine::Image>()->SetSprite("ToggleJine");
    tixian->btnJine = jine->AddComponent<engine::Toggle>();
    tixian->txtTixianJine = Label("Jine", jine, {0, 0}, 44);
    tixian->txtDesc = Label("Desc", txPanel, {0, 30}, 36);
    Button("ButtonTixian", txPanel, {0, -150}, tixian, &TixianWin::OnClick_ButtonTixian);
    Button("ButtonDesc", txPanel, {-220, -330}, tixian, &TixianWin::OnClick_ButtonDesc);
    Button("ButtonSugg", txPanel, {220, -330}, tixian, &TixianWin::OnClick_ButtonSugg);
    // Button gives each button 320 by 120 units, so the close button is cut down to a 110 by 110
    // square afterwards.
    Node* close = Button("ButtonClose", txPanel, {380, 480}, tixian, &TixianWin::OnClick_ButtonClose)->GetNode();
    RectTransform::Of(close)->SetSizeDelta({110, 110});

    // The list is filled last because it needs both components. The claim window is entry 0 and
    // the withdrawal window entry 1.
    host->uis = {engine::Handle<HongbaoUI>(win), engine::Handle<HongbaoUI>(tixian)};
    return root;
}

// Mask and message are sibling canvases, each with its own CanvasGroup, so their sorting and their
// fading can be set separately.
Node* BuildFloatTip(Node* parent) {
    Node* root = Node::Create(HongbaoFloatTips::TemplateName, parent);
    auto* tip = root->AddComponent<HongbaoFloatTips>();
    // The mask is a canvas of its own so it can sort just below the message.
    Node* mask = Node::Create("Mask", root);
    RectTransform::Of(mask)->Stretch();
    tip->mask = mask->AddComponent<engine::Canvas>();
    // Without the override a nested canvas sorts with its parent. The sorting orders themselves
    // are not set in this builder.
    tip->mask->SetOverrideSorting(true);
    tip->canvasGroupMask = mask->AddComponent<engine::CanvasGroup>();
    Node* shade = Node::Create("Shade", mask);
    Rect(shade, Centre, {0, 0}, {760, 140});
    shade->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.7f});
    Node* message = Node::Create("Message", root);
    RectTransform::Of(message)->Stretch();
    tip->canvas = message->AddComponent<engine::Canvas>();
    tip->canvas->SetOverrideSorting(true);
    tip->canvasGroup = message->AddComponent<engine::CanvasGroup>();
    tip->txtMsg = Label("TxtMsg", message, {0, 0}, 44);
    // Neither group blocks raycasts, so presses pass through the tip to whatever lies under it.
    tip->canvasGroup->SetBlocksRaycasts(false);
    tip->canvasGroupMask->SetBlocksRaycasts(false);
    return root;
}

Node* BuildCounter(Node* parent) {
    Node* root = Node::Create(HongBaoTimeCtrl::TemplateName, parent);
    root->AddComponent<HongBaoTimeCtrl>();
    return root;
}

// The module alone: a canvas with the four test buttons and a finger hint on the check button.
void BuildTestScene() {
    Node* root = Node::Create("HongbaoStarter Test");
    root->AddComponent<engine::Canvas>();
    auto* test = root->AddComponent<Test>();
    Button("ButtonReset", root, {0, 450}, test, &Test::OnClickReset);
    Button("ButtonCheck", root, {0, 150}, test, &Test::OnClickCheck);
    Button("ButtonTixianTest", root, {0, -150}, test, &Test::OnClickTixian);
    Button("ButtonTip", root, {0, -450}, test, &Test::OnClickTip);
    Node* finger = Node::Create("Finger", root);
    Rect(finger, Centre, {120, 100}, {120, 120});
    finger->AddComponent<engine::Image>()->SetSprite("Finger");
    // The hint's first point equals the place where the finger was just put, so it begins without
    // a jump. The second point is 40 units to the right and 40 down, from (120, 100) to (160, 60).
    // Change the Rect call above and point0 together.
    auto* click = root->AddComponent<FingerClick>();
    click->fingerPoint = finger;
    click->point0 = {120, 100};
    click->point1 = {160, 60};
    click->scale1 = {0.85f, 0.85f};
}

}  // namespace

// The static flag makes a second call return before it touches the registries, so the builders are
// registered once per run.
void Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Templates::Register(HongBaoTimeCtrl::TemplateName, BuildCounter);
    engine::Templates::Register(HongbaoUIs::TemplateName, BuildHost);
    engine::Templates::Register(HongbaoFloatTips::TemplateName, BuildFloatTip);
    engine::SceneManager::Register("HongbaoStarterTest", BuildTestScene);
}

// Adds a new widget on each call and has no guard against a second one, so call it once per
// red-packet object. The node passed in must exist, as it becomes the parent.
void AddProgress(Node* hongBaoGo) {
    Node* canvasNode = Node::Create("HongBaoProgress", hongBaoGo);
    auto* canvas = canvasNode->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(60);
    auto* progress = canvasNode->AddComponent<HongBaoProgress>();
    // Anchoring to the parent's upper left corner means x grows to the right and negative y goes
    // down. The time text, bar and next-node text stand at -270, -320 and -370, so the rows are 50
    // units apart.
    const glm::vec2 topLeft{0, 1};
    Node* bar = Node::Create("ProgressBar", canvasNode);
    Rect(bar, topLeft, {220, -320}, {360, 40});
    bar->AddComponent<engine::Image>()->SetColor({0.4f, 0.1f, 0.1f, 0.8f});
    Node* fill = Node::Create("Fill", bar);
    // The fill covers the whole bar, and progress is shown through the fill amount and not by
    // resizing. An amount of 0.25 stands for 90 of the bar's 360 units.
    RectTransform::Of(fill)->Stretch();
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetColor({1, 0.3f, 0.2f, 1});
    fillImage->SetType(engine::ImageType::Filled);
    fillImage->SetFillMethod(engine::FillMethod::Horizontal);
    fillImage->SetFillAmount(0);
    progress->progress_img = fillImage;
    // Unlike Label, this anchors to the upper left corner and leaves the alignment at its default.
    // It captures by reference, so it must not outlive this function.
    auto label = [&](const std::string& name, glm::vec2 at) {
        Node* node = Node::Create(name, canvasNode);
        Rect(node, topLeft, at, {360, 50});
        auto* text = node->AddComponent<engine::Text>();
        text->SetFontSize(32);
        return text;
    };
    progress->time_text = label("TimeText", {220, -270});
    progress->time_text1 = label("NextNodeText", {220, -370});
    Node* marker = Node::Create("NodeMarker", canvasNode);
    Rect(marker, topLeft, {420, -320}, {60, 60});
    marker->AddComponent<engine::Image>()->SetSprite("HongbaoNode");
    progress->node = marker;
    // A child of the marker, so it keeps its place 50 units below when the marker is moved.
    Node* markerText = Node::Create("NodeText", marker);
    Rect(markerText, {0.5f, 0.5f}, {0, -50}, {200, 40});
    progress->node_text = markerText->AddComponent<engine::Text>();
}

}  // namespace HongbaoContent
