/*
 * Builds a small standalone scene from nothing: sorting layers, an orthographic camera, sprites
 * under "World", a particle burst and a canvas with a titled panel. No component of the game
 * itself is used.
 */
#include "content/scenes/DemoScene.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Node.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

using namespace engine;

namespace DemoScene {

namespace {

// The name serves twice, as the node's name and as the sprite's, so renaming a node here also
// changes its picture.
void AddSprite(Node* parent, const char* name, glm::vec3 pos, glm::vec3 scale, const char* layer, int order) {
    Node* n = Node::Create(name, parent);
    n->SetPosition(pos);
    n->SetLocalScale(scale);
    auto* r = n->AddComponent<SpriteRenderer>(name);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
}

}  // namespace

void Build() {
    // Set before the sprites name their layers. The list runs from back to front, and a layer
    // counts before the order within it: the dress and the body share "Doll", where order 5 puts
    // the dress on top.
    SortingLayers::SetOrder({"Background", "Default", "Doll", "Foreground"});

    Node* camera = Node::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetPosition({0, 0, -10});
    auto* cam = camera->AddComponent<Camera>();
    // Half the visible height, so the view is 19.2 units tall.
    cam->SetOrthographicSize(9.6f);

    Node* world = Node::Create("World");
    AddSprite(world, "Bg_Room", {0, 0, 0}, {5, 9, 1}, "Background", 0);
    AddSprite(world, "Doll_Body", {-1.5f, -1, 0}, {2, 4, 1}, "Doll", 0);
    AddSprite(world, "Doll_Dress", {-1.5f, -1.5f, 0}, {2.2f, 2, 1}, "Doll", 5);
    AddSprite(world, "Dog", {2, -4, 0}, {1.5f, 1.5f, 1}, "Default", 0);
    AddSprite(world, "Plant", {3, -5.5f, 0}, {1.2f, 2, 1}, "Foreground", 0);

    Node* burst = Node::Create("Sparkles", world);
    burst->SetPosition({1.5f, 3, 0});
    auto* particles = burst->AddComponent<ParticleSystem>();
    particles->duration = 2;
    particles->startLifetime = 1.5f;
    particles->startSpeed = 3;
    particles->startSize = 0.3f;
    particles->startColor = {1, 0.85f, 0.3f, 1};
    particles->gravity = {0, -2, 0};
    particles->shape = ParticleShape::Circle;
    particles->shapeRadius = 0.5f;
    // All 40 particles start at time 0. In a life of 1.5 seconds each flies about 3 * 1.5 = 4.5
    // units, while gravity pulls it down by 2 * 1.5 * 1.5 / 2 = 2.25.
    particles->bursts = {{0, 40}};
    particles->sortingLayer = "Foreground";

    Node* canvasNode = Node::Create("Canvas");
    canvasNode->AddComponent<Canvas>();
    RectTransform::Of(canvasNode);
    Node* panel = Node::Create("Panel", canvasNode);
    auto* panelRect = RectTransform::Of(panel);
    // The panel takes 80 percent of the canvas width and 17 percent of its height. The zero size
    // delta adds nothing to that, so on a 1080 x 1920 canvas it measures about 864 x 326.
    panelRect->SetAnchors({0.1f, 0.78f}, {0.9f, 0.95f});
    panelRect->SetSizeDelta({0, 0});
    panel->AddComponent<Image>()->SetColor({1, 1, 1, 0.85f});
    Node* label = Node::Create("Title", panel);
    RectTransform::Of(label)->Stretch();
    auto* text = label->AddComponent<Text>("换装日记 · 今天穿什么?");
    text->SetFontSize(64);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor({0.55f, 0.1f, 0.35f, 1});
}

}  // namespace DemoScene
