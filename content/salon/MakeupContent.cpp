/*
 * Builds the node trees of the makeup stage and of the doll's face targets, and registers a
 * builder for each as a template. BuildStage lays out the tray, its hand tools and the book, then
 * calls one builder per substage, which hangs a pair of pages on the book and wires its
 * controllers to the nodes made for them. The small helpers at the top do the repeated work of
 * adding pictures, colliders and tool rigs. Pages, locks and many colliders start switched off, so
 * whatever drives the stage has to open them. Register has to run before either template is
 * instantiated by name.
 */
#include "content/salon/MakeupContent.h"

#include <string>
#include <vector>

#include "content/salon/MakeupUnlockContent.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "levelflow/buttons/NextStageButton.h"
#include "meta/Unlocker.h"
#include "stages/hands/SpriteBlinker.h"
#include "stages/makeup/GlitterPageController.h"
#include "stages/makeup/MakeupBookController.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/MakeupTargets.h"
#include "stages/makeup/StageMakeup.h"
#include "stages/makeup/substages/BlusherSubstage.h"
#include "stages/makeup/substages/EyelashSubstage.h"
#include "stages/makeup/substages/EyeshadowSubstage.h"
#include "stages/makeup/substages/LensSubstage.h"
#include "stages/makeup/substages/LipstickSubstage.h"
#include "stages/makeup/swatches/BlusherController.h"
#include "stages/makeup/swatches/ColorHolder.h"
#include "stages/makeup/swatches/EyelashController.h"
#include "stages/makeup/swatches/EyeshadowController.h"
#include "stages/makeup/swatches/LensController.h"
#include "stages/makeup/tools/BlusherBrushController.h"
#include "stages/makeup/tools/CleaningWipe.h"
#include "stages/makeup/tools/EyeshadowBrushController.h"
#include "stages/makeup/tools/FoundationController.h"
#include "stages/makeup/tools/LipstickController.h"
#include "stages/makeup/tools/MakeupDraggableObject.h"

using engine::BoxCollider;
using engine::Node;
using engine::SpriteRenderer;
using Substage = StageMakeup::eSubstages;

namespace {

// Layout, world units; the camera looks along +z and sees about 10.8 x 19.2 units.
constexpr glm::vec3 DollCloseUp{0, 1, 0};  // the doll's close-up place
constexpr float DollCloseUpScale = 1.6f;
constexpr glm::vec3 TrayRaised{0, -1, 0};     // the tray's raised place; it rises from BottomHiddenPos
// The closed book lies 3 units below its aligned place. Both are measured from the tray, so the
// book rides along when the tray rises.
constexpr glm::vec3 BookClosed{0, -7.5f, 0};  // tray-local
constexpr glm::vec3 BookAligned{0, -4.5f, 0};
constexpr float PageX = 2.4f;  // page centres, book-local
constexpr glm::vec3 PageSize{4.6f, 6, 0.1f};
constexpr float ToolDepth = 1.0f;           // collider depth of tools and swatches
constexpr float FaceDepth = 4.0f;           // the face trigger reaches lifted tools
constexpr glm::vec3 DragPlanePos{0, 0, 3};  // behind everything the pointer should reach
constexpr const char* ResetTag = "ResetPos";
// Shakes move a tool's pivot (or a brush's head) by Game.MakeupStage.ShakeTween.Strength in its parent's
// units; the tools' moving parts hang under a mount of this scale so that a shake stays a small wiggle.
constexpr float ShakeUnit = 0.02f;

// Which substage sits on which page pair: blusher and lens need the first unlock, eyelash the second.
const std::vector<Substage> PageOrder = {Substage::Eyeshadow, Substage::Lipstick, Substage::Blusher, Substage::Lens,
                                         Substage::Eyelash};

// Sorting orders share one scale across this file: tray 10, book and pages 29 to 35, swatches 40
// and 41, tools 44 to 48, locks 50 and 51, swipe hint 52, next button 60, face targets 70 to 73. A
// new picture needs a number that fits between its neighbours.
SpriteRenderer* Picture(Node* node, const std::string& sprite, int order, engine::Color colour = engine::Color(1)) {
    auto* renderer = node->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    renderer->SetColor(colour);
    return renderer;
}

SpriteRenderer* SpritePart(const std::string& name, Node* parent, glm::vec3 at, const std::string& sprite, int order,
                           engine::Color colour = engine::Color(1)) {
    Node* node = Node::Create(name, parent);
    node->SetLocalPosition(at);
    return Picture(node, sprite, order, colour);
}

Node* SpriteNode(const std::string& name, Node* parent, glm::vec3 at, const std::string& sprite, int order,
                 engine::Color colour = engine::Color(1)) {
    return SpritePart(name, parent, at, sprite, order, colour)->GetNode();
}

// Adds a new collider on each call, so a node may carry two, as the tools do: a solid one for taps
// and a trigger for contact.
BoxCollider* Box(Node* node, glm::vec3 size, bool trigger, bool enabled = true) {
    auto* box = node->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    box->SetEnabled(enabled);
    return box;
}

// A hand-held tool: the holder stays put; the pivot (the component's node) moves, carrying its colliders,
// body and picture; the holder's reset zone opens only while the tool is out.
template <class T>
T* HandTool(const std::string& name, Node* parent, glm::vec3 at, const std::string& sprite, glm::vec3 size,
            bool tapColliderOn, bool shakes = false) {
    // The holder's scale and the pivot's cancel out: 0.02 times 50 is 1, so the picture and
    // colliders keep their size. Only movement of the pivot shrinks, because it is measured in the
    // holder's units: a shake of 10 becomes 0.2 units. Without shakes both scales are 1.
    float unit = shakes ? ShakeUnit : 1.0f;
    Node* holder = Node::Create(name + " Holder", parent);
    holder->SetLocalPosition(at);
    holder->SetLocalScale(glm::vec3(unit));
    Node* zone = Node::Create(name + " ResetPos", holder);
    // Undoes the holder's scale, so the reset zone's box has the size given below.
    zone->SetLocalScale(glm::vec3(1 / unit));
    zone->SetTag(ResetTag);
    // Only x and y of size are read, which is why callers pass 0 for z. The zone is a sibling of
    // the pivot, so it stays behind when the tool moves away.
    auto* zoneBox = Box(zone, {size.x, size.y, FaceDepth}, true, false);

    Node* pivot = Node::Create(name, holder);
    pivot->SetLocalScale(glm::vec3(1 / unit));
    T* tool = pivot->AddComponent<T>();
    tool->MovementPivot = pivot;
    tool->SelfCollider = Box(pivot, {size.x, size.y, ToolDepth}, false, tapColliderOn);
    tool->SelfRB = pivot->AddComponent<engine::Rigidbody>();
    tool->ResetPosCollider = zoneBox;
    Node* image = Node::Create("Image", pivot);
    tool->ImageTransform = image;
    tool->SpriteImage = Picture(image, sprite, 45);
    Node* grip = Node::Create("RightHandPos", pivot);
    // Lower right of the tool and a little nearer the camera: a 1.4 by 1.4 tool gets its grip at
    // (0.42, -0.56, -0.1).
    grip->SetLocalPosition({size.x * 0.3f, -size.y * 0.4f, -0.1f});
    tool->RightHandPos = grip;
    Node* onHand = Node::Create("PosOnHand", pivot);
    onHand->SetLocalEulerAngles({0, 0, -15});
    tool->PosOnHand = onHand;
    return tool;
}

// A brush: a head (Base) that shakes and carries the contact collider, a grip, and the loaded colour.
template <class T>
T* Brush(const std::string& name, Node* parent, glm::vec3 at, const std::string& sprite) {
    Node* holder = Node::Create(name + " Holder", parent);
    holder->SetLocalPosition(at);
    Node* zone = Node::Create(name + " ResetPos", holder);
    zone->SetTag(ResetTag);
    auto* zoneBox = Box(zone, {1.2f, 2.4f, FaceDepth}, true, false);

    Node* node = Node::Create(name, holder);
    T* brush = node->AddComponent<T>();
    brush->SetEnabled(false);  // one swatch tap would otherwise fetch every brush of the book
    brush->ResetPosCollider = zoneBox;
    brush->SelfCollider = Box(node, {0.8f, 2.2f, ToolDepth}, false);
    brush->SelfRigidbody = node->AddComponent<engine::Rigidbody>();
    Node* pivot = Node::Create("BrushPivot", node);
    brush->BrushPivot = pivot;
    Picture(pivot, sprite, 46);
    // The same cancelling pair of scales as in HandTool, but around the head alone: 0.02 on the
    // mount and 50 on the head leave its size at 1, while a shake of 10 moves it 0.2 units. The
    // rest of the brush takes no part in it.
    Node* mount = Node::Create("Head Mount", pivot);
    mount->SetLocalPosition({0, 1.0f, 0});
    mount->SetLocalScale(glm::vec3(ShakeUnit));
    Node* head = Node::Create("Base", mount);
    head->SetLocalScale(glm::vec3(1 / ShakeUnit));
    brush->Base = head;
    // The one BoxCollider on the head. BuildLipstick looks it up through Base to use it as the
    // lipstick's contact, so it has to stay on this node.
    Box(head, {0.7f, 0.7f, ToolDepth}, true);
    brush->BrushColor = Picture(head, "BrushColor", 47, {1, 1, 1, 1});
    Node* grip = Node::Create("RightHandPos", node);
    grip->SetLocalPosition({0.2f, -0.8f, -0.1f});
    brush->RightHandPos = grip;
    Node* inHand = Node::Create("BrushHandPos", node);
    inHand->SetLocalEulerAngles({0, 0, 20});
    brush->BrushHandPos = inHand;
    return brush;
}

// Hands the picture and collider back through the reference parameters, because each caller wires
// them into a different owner. The collider starts disabled, and the builders here leave it so.
Node* Swatch(const std::string& name, Node* page, glm::vec3 at, SpriteRenderer*& background, BoxCollider*& collider) {
    Node* node = Node::Create(name, page);
    node->SetLocalPosition(at);
    node->SetTag("BrushColor");
    background = Picture(node, "Swatch", 40);
    collider = Box(node, {1.2f, 1.2f, ToolDepth}, true, false);
    auto* holder = node->AddComponent<ColorHolder>();
    holder->_spriteRenderer = background;
    return node;
}

// The two page nodes of one substage, filled in by SubstageNode. A builder must call that before
// it parents anything to them.
struct Pages {
    Node* left;
    Node* right;
};

// The page sprites are named from the text EnumName gives for the kind, so renaming an enum value
// also changes which sprites are asked for. Both pages start inactive, and everything the builders
// hang on them stays hidden until its page is activated.
template <class S>
S* SubstageNode(Substage kind, Node* book, Pages& pages) {
    Node* node = Node::Create("Substage " + EnumName(kind), book);
    S* substage = node->AddComponent<S>();
    pages.left = SpriteNode("LeftPage", node, {-PageX, 0, 0}, "MakeupPage_" + EnumName(kind) + "_L", 30);
    pages.right = SpriteNode("RightPage", node, {PageX, 0, 0}, "MakeupPage_" + EnumName(kind) + "_R", 30);
    pages.left->SetActive(false);
    pages.right->SetActive(false);
    substage->LeftPage = pages.left;
    substage->RightPage = pages.right;
    return substage;
}

const glm::vec3 GridSlots[] = {
    {-0.9f, 1.4f, -0.05f}, {0.9f, 1.4f, -0.05f}, {-0.9f, -0.6f, -0.05f}, {0.9f, -0.6f, -0.05f}};

// Swatches go on the right page, the brush and the glitter page on the left. The stage is passed
// in only because the glitter page keeps a pointer to it.
MakeupSubstageBase* BuildEyeshadow(Node* book, StageMakeup& stage) {
    Pages pages{};
    auto* s = SubstageNode<EyeshadowSubstage>(Substage::Eyeshadow, book, pages);
    for (int i = 0; i < 4; ++i) {
        SpriteRenderer* bg = nullptr;
        BoxCollider* box = nullptr;
        Node* node = Swatch("Eyeshadow " + std::to_string(i), pages.right, GridSlots[i], bg, box);
        auto* c = node->AddComponent<EyeshadowController>();
        c->_backgroundImage = bg;
        c->_heartImage = SpritePart("Heart", node, {0, 0, -0.01f}, "Heart", 41);
        c->_selfCollider = box;
        s->_eyeshadowControllers.push_back(c);
    }
    // Points at the first swatch, so the loop above must have added at least one; front() on an
    // empty vector is undefined.
    s->_tutorialPos = s->_eyeshadowControllers.front()->GetNode();
    s->_eyeshadowBrushController =
        Brush<EyeshadowBrushController>("EyeshadowBrush", pages.left, {0.8f, -0.5f, -0.1f}, "EyeshadowBrush");

    // The glitter page slides out from under the left page with two more swatches.
    Node* glitter = SpriteNode("GlitterPage", pages.left, {-1.2f, 1.6f, -0.05f}, "GlitterPage", 35);
    auto* page = glitter->AddComponent<GlitterPageController>();
    page->_stageMakeup = &stage;
    page->_selfCollider = Box(glitter, {2.0f, 1.2f, ToolDepth}, false);
    // The closed and open marks hang on the left page beside the glitter page, not under it, so
    // they stay still while it slides. The way between them is 0.8 units straight up, from y 1.6
    // to 2.4.
    Node* closedAt = Node::Create("GlitterClosed", pages.left);
    closedAt->SetLocalPosition(glitter->LocalPosition());
    Node* openAt = Node::Create("GlitterOpen", pages.left);
    openAt->SetLocalPosition({-1.2f, 2.4f, -0.05f});
    page->_pageInitialPos = closedAt;
    page->_pageTargetPos = openAt;
    for (int i = 0; i < 2; ++i) {
        SpriteRenderer* bg = nullptr;
        BoxCollider* box = nullptr;
        // Small and along the top edge, so a tap on the page itself still reaches the page.
        Node* node = Swatch("Glitter " + std::to_string(i), glitter,
                            {-0.5f + 1.0f * static_cast<float>(i), 0.3f, -0.02f}, bg, box);
        // The 1.2 box shrinks to 0.48, so around y 0.3 it covers 0.06 to 0.54. The glitter page's
        // own box reaches from -0.6 to 0.6, which leaves its lower half free for taps.
        node->SetLocalScale(glm::vec3(0.4f));
        bg->SetColor({0.95f, 0.85f, 0.4f, 1});
        page->_colorHolders.push_back(box);
    }
    return s;
}

// Follows the eyeshadow page plan, with the brush at the same spot on the left page, but has three
// swatches and no glitter page.
MakeupSubstageBase* BuildBlusher(Node* book) {
    Pages pages{};
    auto* s = SubstageNode<BlusherSubstage>(Substage::Blusher, book, pages);
    for (int i = 0; i < 3; ++i) {
        SpriteRenderer* bg = nullptr;
        BoxCollider* box = nullptr;
        Node* node = Swatch("Blusher " + std::to_string(i), pages.right, GridSlots[i], bg, box);
        auto* c = node->AddComponent<BlusherController>();
        c->_backgroundImage = bg;
        c->_selfCollider = box;
        s->_blusherControllers.push_back(c);
    }
    s->_blusherBrushController =
        Brush<BlusherBrushController>("BlusherBrush", pages.left, {0.8f, -0.5f, -0.1f}, "BlusherBrush");
    return s;
}

// Each lens is a hand tool with a LensController on the same node. Both components point at the
// same two colliders, so a change made through one is seen by the other. Both colliders start
// disabled.
MakeupSubstageBase* BuildLens(Node* book) {
    Pages pages{};
    auto* s = SubstageNode<LensSubstage>(Substage::Lens, book, pages);
    for (int i = 0; i < 4; ++i) {
        auto* piece = HandTool<MakeupDraggableObject>("Lens " + std::to_string(i), pages.right, GridSlots[i], "Lens",
                                                      {1.2f, 1.2f, 0}, false);
        Node* node = piece->GetNode();
        piece->_secondCollider = Box(node, {0.9f, 0.9f, ToolDepth}, true, false);
        auto* c = node->AddComponent<LensController>();
        c->_draggableObject = piece;
        c->_lens = piece->SpriteImage;
        // Hung under the image so that it moves with the lens, and set just behind it in both
        // depth and sorting order.
        c->_lensBG = SpritePart("LensBG", piece->ImageTransform.Get(), {0, 0, 0.01f}, "LensBG", 44);
        c->_selfCollider = piece->SelfCollider;
        c->_secondaryfCollider = piece->_secondCollider;
        s->_lenses.push_back(c);
    }
    return s;
}

MakeupSubstageBase* BuildEyelash(Node* book) {
    Pages pages{};
    auto* s = SubstageNode<EyelashSubstage>(Substage::Eyelash, book, pages);
    // Read by loop index: pieces 0 and 2 are of type 0, piece 1 is of type 1. Another eyelash
    // needs an entry here, an Eyelash_ sprite with its number and a free grid slot.
    const int types[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        auto* piece = HandTool<MakeupDraggableObject>("Eyelash " + std::to_string(i), pages.right, GridSlots[i],
                                                      "Eyelash_" + std::to_string(i), {1.4f, 0.8f, 0}, false);
        Node* node = piece->GetNode();
        piece->_secondCollider = Box(node, {1.0f, 0.6f, ToolDepth}, true, false);
        auto* c = node->AddComponent<EyelashController>();
        c->_eyelash = piece->SpriteImage;
        c->_selfCollider = piece->SelfCollider;
        c->_secondaryCollider = piece->_secondCollider;
        c->_draggableObject = piece;
        c->TypeIndex = types[i];
        s->_eyelashControllers.push_back(c);
    }
    return s;
}

// Here the brushes are themselves the choices: three lipsticks on the right page, each built by
// Brush and then given a cap, a heart and a colour. Reads MakeupServices::Data, so that data must
// be available when the stage is instantiated.
MakeupSubstageBase* BuildLipstick(Node* book) {
    Pages pages{};
    auto* s = SubstageNode<LipstickSubstage>(Substage::Lipstick, book, pages);
    const auto& colours = MakeupServices::Data().LipstickDatas;
    for (int i = 0; i < 3; ++i) {
        auto* lipstick =
            Brush<LipstickController>("Lipstick " + std::to_string(i), pages.right, GridSlots[i], "Lipstick");
        // The head's collider is the lipstick's contact; both wait for the page to open.
        auto* contact = lipstick->Base->GetComponent<BoxCollider>();
        contact->SetEnabled(false);
        lipstick->_secondaryCollider = contact;
        // Brush creates this collider enabled, unlike those of the swatches, so it has to be
        // switched off here.
        lipstick->SelfCollider->SetEnabled(false);
        lipstick->_offsetMultiplier = 0.5f;
        lipstick->_mainDetails.push_back(lipstick->BrushPivot->GetComponent<SpriteRenderer>());
        lipstick->_heartImage = SpritePart("Heart", lipstick->BrushPivot.Get(), {0, -0.4f, -0.01f}, "Heart", 47);
        // With fewer than three colours in the data, the remaining lipsticks keep the white that
        // Brush gave them.
        if (i < static_cast<int>(colours.size()))
            lipstick->BrushColor->SetColor(colours[static_cast<size_t>(i)].MainColor);
        // Sits at the height of the brush head, one order above its colour, and so covers it while
        // closed. The two marks below are siblings of the cap: they follow the lipstick when it is
        // carried but not the cap when it slides off, 0.6 to the right and 0.4 up.
        Node* cap = SpriteNode("Cap", lipstick->BrushPivot.Get(), {0, 1.0f, -0.02f}, "LipstickCap", 48);
        lipstick->_lipstickTop = cap;
        Node* closed = Node::Create("CapClosed", lipstick->BrushPivot.Get());
        closed->SetLocalPosition(cap->LocalPosition());
        Node* open = Node::Create("CapOpen", lipstick->BrushPivot.Get());
        open->SetLocalPosition({0.6f, 1.4f, -0.02f});
        lipstick->_lipstickTopInitialPos = closed;
        lipstick->_lipstickTopTargetPos = open;
        s->_lipstickControllers.push_back(lipstick);
    }
    return s;
}

Node* BuildStage(Node* parent) {
    Node* root = Node::Create("StageMakeup", parent);
    auto* stage = root->AddComponent<StageMakeup>();
    // Gives the order of the substages only. The substages themselves go into MakeupSubstages
    // further down, so a kind added to one needs an entry in the other.
    stage->StageOrder = PageOrder;

    Node* closeUp = Node::Create("Doll Makeup Pos", root);
    // A world position, so at build time the mark lands there wherever the parent stands. The
    // raised tray mark below is set the same way.
    closeUp->SetPosition(DollCloseUp);
    closeUp->SetLocalScale(glm::vec3(DollCloseUpScale));
    stage->_dollTargetPos = closeUp;

    Node* base = Node::Create("Makeup Base", root);
    // Tray, book, drag plane and next button all hang under this node, so one switch shows or
    // hides them together. The marks for the doll and the raised tray stay outside it, on the
    // root.
    base->SetActive(false);
    stage->_base = base;
    Node* plane = Node::Create("Makeup Drag Plane", base);
    plane->SetLocalPosition(DragPlanePos);
    plane->SetLayer(MakeupServices::DragLayer());
    // At 40 by 40 it is far wider and taller than the 10.8 by 19.2 view, so a pointer ray finds it
    // even near the screen's edges. It is solid, not a trigger, and has a layer of its own.
    Box(plane, {40, 40, 0.1f}, false);

    Node* raised = Node::Create("Bottom InGame Pos", root);
    raised->SetPosition(TrayRaised);
    stage->_bottomInGamePos = raised;
    Node* bottom = SpriteNode("Bottom Part", base, StageMakeup::BottomHiddenPos, "MakeupTray", 10);
    stage->_bottomPart = bottom;

    // The tray's two hand tools
    auto* sponge =
        HandTool<FoundationController>("Sponge", bottom, {-3.6f, -0.3f, 0}, "Sponge", {1.4f, 1.4f, 0}, true, true);
    // A second, smaller box beside the tap collider, as a trigger. For the sponge both are on from
    // the start; the wipe below begins with both off.
    sponge->_selfCollider = Box(sponge->GetNode(), {1.0f, 1.0f, ToolDepth}, true);
    sponge->_selfImage = sponge->SpriteImage;
    sponge->Blinker = sponge->GetNode()->AddComponent<SpriteBlinker>();
    sponge->Blinker->_sprite = sponge->SpriteImage;
    auto* wipe = HandTool<CleaningWipe>("Wipe", bottom, {3.6f, -0.3f, 0}, "WipeBox", {1.4f, 1.4f, 0}, false, true);
    wipe->_secondaryCollider = Box(wipe->GetNode(), {1.0f, 1.0f, ToolDepth}, true, false);
    Node* cloth = SpriteNode("WipeCloth", wipe->ImageTransform.Get(), {0, 0.3f, -0.01f}, "Wipe", 46);
    // Scaled to nothing rather than deactivated: the cloth is active but cannot be seen until
    // something scales it up.
    cloth->SetLocalScale(glm::vec3(0));
    wipe->_wipe = cloth;
    Node* smoke = Node::Create("Smoke Trail", wipe->GetNode());
    wipe->_smokeTrail = smoke->AddComponent<engine::ParticleSystem>();
    // Keeps the trail from starting as soon as the tray is shown; it has to be played explicitly.
    wipe->_smokeTrail->playOnAwake = false;

    // The book
    Node* bookNode = Node::Create("Makeup Book", bottom);
    bookNode->SetLocalPosition(BookClosed);
    auto* book = bookNode->AddComponent<MakeupBookController>();
    stage->_makeupBookController = book;
    Node* aligned = Node::Create("Book Target Pos", bottom);
    aligned->SetLocalPosition(BookAligned);
    stage->_bookControllerTargetPos = aligned;
    // The pivot lies on the book's spine with both moving pages hung 2.4 to its right. Half a turn
    // about the vertical axis therefore carries them from the right page's place to the left
    // one's, x 2.4 to -2.4. Its z of -0.2 keeps them in front of the resting pages.
    Node* pivot = Node::Create("Page Pivot", bookNode);
    pivot->SetLocalPosition({0, 0, -0.2f});
    pivot->SetActive(false);
    book->_pagePivot = pivot;
    book->_frontPage = Node::Create("Front Page", pivot);
    book->_frontPage->SetLocalPosition({PageX, 0, 0});
    book->_backPage = Node::Create("Back Page", pivot);
    book->_backPage->SetLocalPosition({PageX, 0, 0});
    stage->_firstRightPage = SpriteNode("Book Cover", bookNode, {PageX, 0, -0.1f}, "MakeupBookCover", 31);
    stage->_leftPivot = SpriteNode("Book Left", bookNode, {-PageX, 0, 0}, "MakeupBookBack", 29);
    stage->_midPivot = SpriteNode("Book Spine", bookNode, {0, 0, -0.05f}, "MakeupBookSpine", 32);
    stage->_midPivot->SetActive(false);
    stage->_rightPageLocked = SpriteNode("Right Page Lock", bookNode, {PageX, 0, -0.3f}, "PageLock", 50);
    stage->_leftPageLocked = SpriteNode("Left Page Lock", bookNode, {-PageX, 0, -0.3f}, "PageLock", 50);
    stage->_bookLock = SpriteNode("Book Lock", bookNode, {0, 0, -0.35f}, "BookLock", 51);
    // All three locks start hidden, whatever is unlocked; showing the right ones is left to the
    // stage.
    for (auto* lock : {stage->_rightPageLocked.Get(), stage->_leftPageLocked.Get(), stage->_bookLock.Get()})
        lock->SetActive(false);
    stage->_pageHint = SpriteNode("Page Hint", bookNode, {PageX + 1.6f, 2.6f, -0.4f}, "SwipeHint", 52);
    stage->_pageHint->SetActive(false);
    // The same mark the stage holds as the doll's target place, so moving it affects both.
    sponge->_targetPos = closeUp;

    // All five substages are built up front, including those behind an unlock, so turning a page
    // only has to activate nodes.
    stage->MakeupSubstages[Substage::Eyeshadow] = BuildEyeshadow(bookNode, *stage);
    stage->MakeupSubstages[Substage::Lipstick] = BuildLipstick(bookNode);
    stage->MakeupSubstages[Substage::Blusher] = BuildBlusher(bookNode);
    stage->MakeupSubstages[Substage::Lens] = BuildLens(bookNode);
    stage->MakeupSubstages[Substage::Eyelash] = BuildEyelash(bookNode);

    // The stage's own next button, shown with the tray, opened when the stage is ready to pass.
    Node* next = SpriteNode("NextButton", base, {3.9f, 2.2f, -0.5f}, "NextButton", 60);
    auto* button = next->AddComponent<NextStageButton>();
    // Created disabled, so the button can be seen with the tray but takes no taps until this
    // collider is enabled.
    button->_boxCollider = Box(next, {1.6f, 1.0f, ToolDepth}, false, false);
    button->_spriteRenderer = next->GetComponent<SpriteRenderer>();
    return root;
}

// Builds the areas of the face that makeup lands on. The root carries the trigger and the tag for
// the whole face; its children are the sprites that MakeupTargets changes one by one.
Node* BuildFaceTargets(Node* parent) {
    Node* root = Node::Create("MakeupTargets", parent);
    root->SetLocalPosition(MakeupContent::FaceOffset);
    root->SetLocalScale(glm::vec3(MakeupContent::FaceScale));
    root->SetTag("TargetPos");
    // Depth is divided by FaceScale because the root's own scale multiplies it again: at a scale
    // of 0.5 the box is made 8 deep and ends up 4. Width and height are not corrected and do
    // shrink or grow with the face, and the doll's scale applies on top.
    Box(root, {3.2f, 3.6f, FaceDepth / MakeupContent::FaceScale}, true);
    auto* targets = root->AddComponent<MakeupTargets>();
    // With an alpha of 0 the eyeshadow, blusher and lip sprites are in place from the start but
    // show nothing until they are given a colour.
    const engine::Color clear{0, 0, 0, 0};
    targets->_eyeShadowTargets = {SpritePart("Eyeshadow L", root, {-0.6f, 0.6f, -0.01f}, "EyeshadowTarget", 70, clear),
                                  SpritePart("Eyeshadow R", root, {0.6f, 0.6f, -0.01f}, "EyeshadowTarget", 70, clear)};
    targets->_blusherTargets = {SpritePart("Blusher L", root, {-0.9f, -0.3f, -0.01f}, "BlusherTarget", 70, clear),
                                SpritePart("Blusher R", root, {0.9f, -0.3f, -0.01f}, "BlusherTarget", 70, clear)};
    targets->_lensTarget = SpritePart("Lens", root, {0, 0.35f, -0.02f}, "", 71);
    targets->_defaultEyelash = "DefaultEyelash";
    targets->_eyelashTarget = {SpritePart("Eyelash 0", root, {0, 0.65f, -0.03f}, "", 72),
                               SpritePart("Eyelash 1", root, {0, 0.65f, -0.03f}, "DefaultEyelash", 72, {0, 0, 0, 1})};
    targets->_lipstickTarget = SpriteNode("Lips", root, {0, -0.9f, -0.01f}, "LipsTarget", 70, clear);
    // Left cheek, right cheek and nose share one sprite. They start white with an alpha of 0, so
    // fading them in needs a change of alpha only.
    const glm::vec3 freckles[] = {{-0.7f, 0, -0.02f}, {0.7f, 0, -0.02f}, {0, 0.1f, -0.02f}};
    for (int i = 0; i < 3; ++i)
        targets->_freckles.push_back(
            SpritePart("Freckle " + std::to_string(i), root, freckles[i], "Freckles", 73, {1, 1, 1, 0}));
    Node* sparkles = Node::Create("Sparkles", root);
    targets->_sparkles = sparkles->AddComponent<engine::ParticleSystem>();
    targets->_sparkles->playOnAwake = false;
    return root;
}

}  // namespace

namespace MakeupContent {

// Hands over the functions without calling them: no node is made and no makeup data is read until
// a template is instantiated.
void Register() {
    engine::Templates::Register("StageMakeup", BuildStage);
    engine::Templates::Register("MakeupTargets", BuildFaceTargets);
    MakeupUnlockContent::Register();
}

void AddToMainScene(Node* root) { Node::Create("Unlocker", root)->AddComponent<Unlocker>(); }

// Returns the targets inactive under the doll, for the caller to switch on. Null comes back if the
// template could not be instantiated, so the caller has to check.
Node* AddFaceTargets(Node* doll) {
    Node* made = engine::Templates::Instantiate("MakeupTargets", doll);
    if (made) made->SetActive(false);
    return made;
}

}  // namespace MakeupContent
