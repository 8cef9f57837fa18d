/*
 * Keeps a list of options with one chosen index, mirrors that option in the caption, and builds a
 * temporary list of buttons to pick from. Show creates two nodes under the root canvas, a
 * full-screen catcher and the list above it; a click on either comes back through Hide or Choose.
 * The list handle doubles as the open state. The rows are built once per Show, so options changed
 * while the list is open appear at the next opening.
 */
#include "engine/ui/controls/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace engine {

namespace {

constexpr int BlockerOrder = 29999;  // over every canvas the game makes, under the list
constexpr int ListOrder = 30000;

}  // namespace

// ---- Options ----

void Dropdown::SetOptions(std::vector<OptionData> value) {
    options = std::move(value);
    // Clamps the old index to the new options without raising OnValueChanged, even if the index
    // moves.
    SetValueWithoutNotify(this->value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    // Needed when the dropdown was empty: index 0 now names a real option, so the caption has
    // something to show.
    RefreshShownValue();
}

void Dropdown::AddOptions(std::vector<OptionData> more) {
    for (auto& o : more) options.push_back(std::move(o));
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

// ---- Value ----

void Dropdown::SetValue(int v) {
    int before = value;
    SetValueWithoutNotify(v);
    // Compared after clamping: with three options and value 2, SetValue(9) ends at 2 again and
    // raises nothing.
    if (value != before) OnValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int v) {
    // With no options this is 0, which keeps the clamp range valid and the value at 0.
    int last = std::max(0, static_cast<int>(options.size()) - 1);
    value = std::clamp(v, 0, last);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    bool has = value >= 0 && value < static_cast<int>(options.size());
    if (auto* caption = captionText.Get()) caption->SetText(has ? options[value].text : std::string());
    if (auto* image = captionImage.Get()) {
        image->SetSprite(has ? options[value].image : nullptr);
        // An option without a sprite switches the image off instead of leaving it enabled with
        // nothing to show.
        image->SetEnabled(has && options[value].image != nullptr);
    }
}

void Dropdown::SetCaptionText(Text* text) {
    captionText = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    captionImage = image;
    RefreshShownValue();
}

// ---- The list ----

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    RectTransform* self = GetRectTransform();
    Canvas* root = self->RootCanvas();
    if (!root) return;
    Node* rootNode = root->GetNode();
    RectTransform* rootRect = RectTransform::Of(rootNode);
    // The listeners sit on nodes outside the dropdown's own subtree, so they hold a handle and
    // check it rather than keep a raw this.
    Handle<Dropdown> handle(this);

    // A full-screen catcher: a press anywhere off the list closes it.
    Node* catcher = Node::Create("Blocker", rootNode);
    auto* catcherCanvas = catcher->AddComponent<Canvas>();
    catcherCanvas->SetOverrideSorting(true);
    catcherCanvas->SetSortingOrder(BlockerOrder);
    RectTransform::Of(catcher)->Stretch();
    catcher->AddComponent<Image>()->SetColor(Colors::Clear);
    catcher->AddComponent<Button>()->AddClickListener([handle] {
        if (handle) handle->Hide();
    });
    blocker = catcher;

    float width = self->Rect().width;
    float height = itemHeight * static_cast<float>(options.size());
    auto corners = self->ScreenCorners();
    glm::vec2 below, above;
    // Both points are in the root canvas's local space. Corner 0 is where a downward list hangs
    // from, corner 3 where an upward one stands.
    bool placed =
        rootRect->ScreenPointToLocalPoint(corners[0], below) && rootRect->ScreenPointToLocalPoint(corners[3], above);
    // Open downwards unless that runs off the bottom of the canvas; then upwards.
    bool upwards = placed && below.y - height < rootRect->Rect().y;

    Node* panel = Node::Create("Dropdown List", rootNode);
    auto* panelCanvas = panel->AddComponent<Canvas>();
    panelCanvas->SetOverrideSorting(true);
    panelCanvas->SetSortingOrder(ListOrder);
    auto* panelRect = RectTransform::Of(panel);
    // The pivot is the list's corner that touches the dropdown: bottom-left when it grows upwards,
    // top-left when it grows downwards. Five rows of 80 need 400 units, so with below.y at -300
    // and the canvas bottom at -540 the list opens upwards.
    panelRect->SetPivot(upwards ? glm::vec2{0, 0} : glm::vec2{0, 1});
    panelRect->SetSizeDelta({width, height});
    panelRect->SetAnchoredPosition(placed ? (upwards ? above : below) : glm::vec2(0));
    panel->AddComponent<Image>()->SetColor({1, 1, 1, 1});
    list = panel;

    for (size_t i = 0; i < options.size(); ++i) {
        Node* item = Node::Create("Item " + std::to_string(i) + ": " + options[i].text, panel);
        auto* rect = RectTransform::Of(item);
        // Each row spans the panel's width and hangs from its top edge; with a row height of 80,
        // row 2 starts 160 units down.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, itemHeight});
        rect->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        bool chosen = static_cast<int>(i) == value;
        item->AddComponent<Image>()->SetColor(chosen ? Color{0.8f, 0.88f, 1, 1} : Color{1, 1, 1, 1});
        // Captured by value, so each row keeps its own index after the loop moves on.
        int index = static_cast<int>(i);
        item->AddComponent<Button>()->AddClickListener([handle, index] {
            if (handle) handle->Choose(index);
        });
        Node* label = Node::Create("Item Label", item);
        auto* labelRect = RectTransform::Of(label);
        labelRect->Stretch();
        labelRect->SetOffsetMin({20, 0});
        auto* text = label->AddComponent<Text>(options[i].text);
        text->SetColor(Colors::Black);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetFontSize(std::max(1, static_cast<int>(itemHeight * 0.5f)));
    }
}

void Dropdown::Hide() {
    if (auto* n = list.Get()) Engine::Destroy(n);
    if (auto* n = blocker.Get()) Engine::Destroy(n);
    // Reset at once, so IsExpanded is false as soon as Hide returns, whenever the nodes themselves
    // go away.
    list.Reset();
    blocker.Reset();
}

void Dropdown::Choose(int index) {
    // Closed before the value changes, so a listener of OnValueChanged finds the list shut and may
    // open it again.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and the catcher hang under the root canvas, so they would stay on screen, catching
    // presses, if they were not removed here.
    Hide();
}

}  // namespace engine
