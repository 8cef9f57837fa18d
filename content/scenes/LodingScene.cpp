/*
 * Builds the loading scene: a canvas with a coloured background, a framed bar and a caption, and a
 * separate node with the LoadingScene component. The builder is registered by name and runs when
 * that scene is loaded. The component gets the bar's image, which starts empty.
 */
#include "content/scenes/LodingScene.h"

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "shell/game/LoadingScene.h"

namespace {
// When both anchors are the same point, size is the real size. When they span the parent, size is
// added to the parent's size.
engine::RectTransform* Place(engine::Node* node, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                             glm::vec2 position) {
    auto* rect = engine::RectTransform::Of(node);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

void BuildLodingScene() {
    engine::Node* canvasNode = engine::Node::Create("Canvas");
    canvasNode->AddComponent<engine::Canvas>();

    engine::Node* background = engine::Node::Create("Background", canvasNode);
    engine::RectTransform::Of(background)->Stretch();
    background->AddComponent<engine::Image>()->SetColor({0.98f, 0.84f, 0.90f, 1.0f});

    engine::Node* frame = engine::Node::Create("BarFrame", canvasNode);
    Place(frame, {0.5f, 0.2f}, {0.5f, 0.2f}, {800, 60}, {0, 0});
    frame->AddComponent<engine::Image>()->SetColor({0.35f, 0.20f, 0.30f, 1.0f});

    engine::Node* fill = engine::Node::Create("BarFill", frame);
    // Anchored to the whole frame with -12 in each direction, the fill is 788 by 48 inside the 800
    // by 60 frame, which leaves a border of 6 units on each side.
    Place(fill, {0, 0}, {1, 1}, {-12, -12}, {0, 0});
    auto* barImage = fill->AddComponent<engine::Image>();
    barImage->SetColor({1.0f, 0.45f, 0.65f, 1.0f});
    barImage->SetType(engine::ImageType::Filled);
    barImage->SetFillMethod(engine::FillMethod::Horizontal);
    barImage->SetFillOrigin(0);
    barImage->SetFillAmount(0);

    engine::Node* label = engine::Node::Create("LoadingText", canvasNode);
    // Shares the frame's anchor, so caption and bar stay together on any screen height.
    Place(label, {0.5f, 0.2f}, {0.5f, 0.2f}, {800, 80}, {0, 90});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("加载中...");
    text->SetFontSize(44);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor({0.35f, 0.20f, 0.30f, 1.0f});

    engine::Node* script = engine::Node::Create("LoadingScene");
    auto* loading = script->AddComponent<LoadingScene>();
    loading->barFill = barImage;
}
}  // namespace

void RegisterLodingScene() { engine::SceneManager::Register("LodingScene", BuildLodingScene); }
