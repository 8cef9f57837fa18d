/*
 * Builds the "EnvironmentNailSalon" template out of constant tables. Build makes a root with the
 * EnvironmentNailSalon component and three sibling scenes under it, of which the first starts
 * active and the design and photo scenes inactive. Helpers build one part each, and Build stores
 * most of their results in the salon's fields. The finger table and the set numbers are shared by
 * the targets on the hand, the pieces in the book and the nails in the photo, so a change to
 * either must suit all three. Register logs the faults Check finds before it registers the
 * builder.
 */
#include "content/salon/NailSalonContent.h"

#include "content/dressing/DressingArt.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/salon/NailSalonPageBook.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/ui/graphics/Text.h"
#include "stages/nails/EnvironmentNailSalon.h"
#include "stages/nails/EnvironmentNailSalonTable.h"
#include "stages/nails/NailCaptureButton.h"
#include "stages/nails/NailPhotoshootScene.h"
#include "stages/nails/NailPiece.h"
#include "stages/nails/NailSalonBook.h"
#include "stages/nails/NailSalonCompleteButton.h"
#include "stages/nails/NailSalonHand.h"
#include "stages/nails/NailSalonRasp.h"
#include "stages/nails/NailSalonSoap.h"

using DressingArt::AddBox;
using DressingArt::AddSprite;
using engine::Node;

namespace NailSalonContent {

namespace {

// Where things lie, in the salon root's space (the camera frames about 10.8 x 19.2 units).
constexpr glm::vec3 HandPos{0, 3.2f, 0};
// The book's spine. With pages 4.4 wide on both sides an open book spans x from -4.4 to 4.4, which
// fits the 10.8 units of the view.
constexpr glm::vec3 BookPos{0, -4.6f, 0};
constexpr glm::vec3 SoapPos{-3.8f, -0.6f, -0.5f};
constexpr glm::vec3 RaspPos{3.8f, -0.6f, -0.5f};
constexpr glm::vec3 CompleteButtonPos{3.6f, -1.4f, -0.2f};
constexpr glm::vec3 WelcomePos{-3, 4.2f, -0.6f};
const std::vector<EnvironmentKit::Bubble> WelcomeBubbles = {{"欢迎光临美甲店！"}, {"今天想做什么样的指甲呢？"}};
constexpr glm::vec3 CaptureButtonPos{0, -6.5f, -0.2f};
constexpr float NailSize = 0.6f;

// One finger of the customer's hand: the target on the hand and the slot of its design on a page.
struct FingerRow {
    eFingers finger;
    glm::vec2 onHand;  // hand-local
    glm::vec2 onPage;  // page-local
};
// On a page, three designs lie at y 0.9 and two at -0.9, centred under the gaps. Neighbours are
// 1.3 apart and their tap boxes 0.9 wide, which leaves 0.4 between boxes; closer slots would let
// one piece take another's taps.
constexpr FingerRow Fingers[] = {
    {eFingers::Thumb, {-1.7f, 0.2f}, {-1.3f, 0.9f}},  {eFingers::Index, {-0.85f, 1.3f}, {0, 0.9f}},
    {eFingers::Middle, {0, 1.6f}, {1.3f, 0.9f}},      {eFingers::Ring, {0.85f, 1.3f}, {-0.65f, -0.9f}},
    {eFingers::Little, {1.6f, 0.8f}, {0.65f, -0.9f}},
};
// The file's three poses over the nails, hand-local, with their tilt in degrees.
constexpr glm::vec4 RaspPoses[] = {{-1.0f, 1.2f, -0.5f, 15}, {0, 1.5f, -0.5f, 0}, {1.0f, 1.2f, -0.5f, -15}};

// Works for any component that has the fields set below, which is how the soap and the file share
// one builder. The node carries the component, the body and the tap box, while the picture, the
// grip, the contact volume and the hint are children that move with it.
template <class Tool>
Tool* AddTool(Node* parent, const std::string& name, glm::vec3 at, const std::string& sprite) {
    Node* node = Node::Create(name, parent);
    node->SetLocalPosition(at);
    auto* tool = node->AddComponent<Tool>();
    node->AddComponent<engine::Rigidbody>();
    tool->SelfCollider = AddBox(node, {1.2f, 1.6f, 0.4f});
    Node* image = AddSprite(node, "Image", sprite, 1.5f, 30)->GetNode();
    tool->ImageTransform = image;
    tool->SpriteImage = image->GetComponent<engine::SpriteRenderer>();
    Node* grip = Node::Create("Right Hand Pos", node);
    grip->SetLocalPosition({0.3f, -0.4f, -0.1f});
    tool->RightHandPos = grip;
    tool->MovementPivot = node;
    // The contact volume sits behind the tap box, so a press lands on the tool, and reaches the hand's
    // trigger volume behind the nails.
    Node* contact = Node::Create("Contact", node);
    // In tool space the tap box spans z -0.2 to 0.2 and this one 0.3 to 1.1. With the tool at z
    // -0.5 the contact reaches from -0.2 to 0.6, which covers the hand's trigger at 0.2 to 0.4.
    // Moving the tools or the hand in depth can break this overlap.
    contact->SetLocalPosition({0, 0, 0.7f});
    tool->_secondaryCollider = AddBox(contact, {0.6f, 0.6f, 0.8f});
    Node* hint = AddSprite(node, "Tutorial Hand", "TutorialHand", 0.8f, 40, {0.5f, -0.6f, -0.2f})->GetNode();
    tool->_tutorialHand = hint;
    return tool;
}

// Builds the hand with its dirt and nail layers, its trigger volume, the file's poses and the
// finger markers, and passes all of them to the NailSalonHand component.
NailSalonHand* AddHand(Node* design) {
    Node* node = Node::Create("Customer Hand", design);
    node->SetLocalPosition(HandPos);
    node->SetTag("TargetPos");
    auto* hand = node->AddComponent<NailSalonHand>();
    hand->_handSprite = AddSprite(node, "Hand Sprite", "NailHand_0", 4.5f, 2);
    hand->_handDirt = AddSprite(node, "Dirt", "NailHandDirt", 4.2f, 3);
    hand->_handDirt->SetColor({0.45f, 0.35f, 0.25f, 0.7f});
    hand->_nailsDirty = AddSprite(node, "Nails Dirty", "NailsDirty", 4.2f, 4);
    hand->_nailsClean = AddSprite(node, "Nails Clean", "NailsClean", 4.2f, 4);
    // The clean nails share place and sorting order with the dirty ones and start at alpha 0, so
    // only the dirty look shows until the alpha is raised.
    hand->_nailsClean->SetColor({1, 1, 1, 0});
    // Thin and just behind the nails, so a tap on a placed design reaches the design.
    auto* box = AddBox(node, {4.5f, 4.5f, 0.2f});
    // The box spans z 0.2 to 0.4, while the finger markers lie at -0.2. The camera looks from
    // negative z, so whatever sits on a marker is hit first.
    box->SetCenter({0, 0, 0.3f});
    box->SetIsTrigger(true);
    hand->_selfCollider = box;
    for (int p = 0; p < 3; ++p) {
        Node* pose = Node::Create("Rasp Pose " + std::to_string(p), node);
        // The vec4 holds the position in x, y and z, and the tilt about z in w.
        pose->SetLocalPosition({RaspPoses[p].x, RaspPoses[p].y, RaspPoses[p].z});
        pose->SetLocalEulerAngles({0, 0, RaspPoses[p].w});
        hand->RaspUsagePoses.emplace_back(pose);
    }
    // One marker per set and finger, 6 x 5 = 30 in all, grouped by set. The markers of one finger
    // lie on the same spot in every set.
    Node* targets = Node::Create("Finger Targets", node);
    for (int s = 0; s < DesignSets; ++s) {
        Node* set = Node::Create("Set " + std::to_string(s), targets);
        for (const FingerRow& f : Fingers) {
            Node* marker = Node::Create(EnumName(f.finger), set);
            marker->SetLocalPosition({f.onHand.x, f.onHand.y, -0.2f});
        }
    }
    // Called after the loops, so the hand receives the complete tree of sets and fingers.
    hand->SetRef(targets);
    return hand;
}

// Makes one draggable design in its page slot. The set number picks the sprite and becomes the
// piece's index; together with the finger type it tells which marker on the hand matches the
// piece.
void AddPiece(Node* page, int set, const FingerRow& f) {
    Node* node = Node::Create(PieceName(set, static_cast<int>(f.finger)), page);
    node->SetLocalPosition({f.onPage.x, f.onPage.y, NailSalonPageBook::PieceDepth});
    auto* piece = node->AddComponent<NailPiece>();
    piece->_index = set;
    piece->_fingerType = f.finger;
    Node* base = Node::Create("Base", node);
    piece->_base = base;
    piece->_spriteRenderer = AddSprite(base, "Sprite", "Nail_" + std::to_string(set), NailSize, 10);
    piece->_selfCollider = AddBox(node, {0.9f, 0.9f, 0.2f});
    Node* grip = Node::Create("Right Hand Pos", node);
    grip->SetLocalPosition({0.25f, -0.3f, -0.1f});
    piece->_rightHandPos = grip;
    // Unlike the grip, this node is not stored in a field here, so its name and its place under
    // the piece are what identify it.
    Node* pose = Node::Create("Pos On Hand", node);
    pose->SetLocalEulerAngles({0, 0, -20});
    // Comes last, once the piece has its place on the page and its child nodes exist.
    piece->SetPos();
}

// Makes the book and also fills salon._pages, which is why it takes the salon. The page pairs are
// pushed in spread order with the right page first.
NailSalonBook* AddBook(Node* design, EnvironmentNailSalon& salon) {
    Node* root = Node::Create("Nail Book", design);
    root->SetLocalPosition(BookPos);
    auto* book = root->AddComponent<NailSalonBook>();
    auto built = NailSalonPageBook::Wire(*book, PagePairs, "NailPage");
    for (int p = 0; p < PagePairs; ++p) {
        auto& spread = built.spreads[static_cast<size_t>(p)];
        salon._pages.push_back({spread.right, spread.left});
        // Spread 0 carries no designs, only the picture on its right page.
        if (p == 0) {
            AddSprite(spread.right, "Cleaning Picture", "NailCleaning", 3, 5, {0, 0, -0.05f});
            continue;
        }
        // Design sets start on spread 1, two per spread: spread 1 holds sets 0 and 1, spread 3
        // holds sets 4 and 5. The highest set must stay below DesignSets, or the hand has no
        // markers for it.
        int leftSet = 2 * (p - 1), rightSet = leftSet + 1;
        for (const FingerRow& f : Fingers) {
            AddPiece(spread.left, leftSet, f);
            AddPiece(spread.right, rightSet, f);
        }
    }
    return book;
}

NailPhotoshootScene* AddPhotoShoot(Node* root) {
    Node* node = Node::Create("Photo Shoot", root);
    auto* photo = node->AddComponent<NailPhotoshootScene>();
    photo->_bigBG = AddSprite(node, "Big BG", "NailPhotoBG", 12, 0)->GetNode();
    photo->_table = AddSprite(node, "Photo Table", "NailTable", 6, 1, {0, -3, 0})->GetNode();
    Node* small = AddSprite(node, "Small BG", "NailPhotoSmallBG", 8, 2, {0, 1, -0.1f})->GetNode();
    photo->_smallBG = small;
    // Same size, 4.5, as the hand in the design scene. The nails below reuse the hand-local finger
    // offsets, so the two sizes have to change together.
    photo->_hand = AddSprite(small, "Photo Hand", "NailHand_0", 4.5f, 3);
    Node* nails = Node::Create("Photo Nails", small);
    // Each combination of set and finger is made in advance with alpha 0, so showing a chosen
    // design only takes raising the alpha of one sprite. The sets overlap, and their differing
    // sorting orders keep the overlap stable.
    for (int s = 0; s < DesignSets; ++s) {
        Node* set = Node::Create("Set " + std::to_string(s), nails);
        for (const FingerRow& f : Fingers)
            AddSprite(set, EnumName(f.finger), "Nail_" + std::to_string(s), NailSize, 4 + s,
                      {f.onHand.x, f.onHand.y, -0.2f})
                ->SetColor({1, 1, 1, 0});
    }
    photo->SetRef(nails);
    Node* frame = AddSprite(node, "Frame", "NailPhotoFrame", 9, 6, {0, 1, -0.3f})->GetNode();
    frame->SetActive(false);
    photo->_frame = frame;
    Node* likes = Node::Create("Likes", node);
    likes->SetLocalPosition({0, -4, -0.3f});
    photo->_likeCount = likes->AddComponent<engine::Text>("0");
    photo->_LikePArticle = Node::Create("Hearts", node)->AddComponent<engine::ParticleSystem>();
    Node* capture = AddSprite(node, "Capture Button", "NailCaptureButton", 1.6f, 8, CaptureButtonPos)->GetNode();
    capture->AddComponent<NailCaptureButton>();
    AddBox(capture, {1.6f, 1.6f, 0.4f});
    // Hides the whole scene through its root; the children keep their own active flags, so the
    // frame stays hidden when the scene is activated.
    node->SetActive(false);
    return photo;
}

// Makes the salon root first, because the helpers and the scenes hang their nodes under it and
// fill the component's fields.
Node* Build(Node* parent) {
    Node* root = Node::Create(TemplateName, parent);
    auto* salon = root->AddComponent<EnvironmentNailSalon>();
    salon->DollTargetPos = Node::Create("Doll Target Pos", root);
    salon->DollTargetPos->SetLocalPosition({-3, 2, -0.2f});
    salon->CameraTargetPos = Node::Create("Camera Target Pos", root);
    Node* vcam = Node::Create("VCam", root);
    auto* cam = vcam->AddComponent<engine::VirtualCamera>();
    cam->SetFollowOffset({0, 0, -10});
    cam->SetEnabled(false);
    salon->VCam = cam;

    Node* first = Node::Create("First Scene", root);
    salon->_firstEnvironmentElements = first;
    AddSprite(first, "Salon", "NailSalonBG", 12, 0);
    Node* tableNode = AddSprite(first, "Table", "NailTable", 3, 2, {0, -3, -0.1f})->GetNode();
    auto* table = tableNode->AddComponent<EnvironmentNailSalonTable>();
    table->SelfCollider = AddBox(tableNode, {3, 2, 0.4f});
    table->TutorialHand =
        AddSprite(tableNode, "Tutorial Hand", "TutorialHand", 0.8f, 40, {0.6f, -0.6f, -0.2f})->GetNode();
    table->IsConnected = true;  // armed by the welcome bubbles' close
    salon->_environmentNailSalonTable = table;
    salon->_popupSpawner = EnvironmentKit::AddBubbles(first, "Salon Welcome Bubbles", WelcomeBubbles, WelcomePos);

    Node* design = Node::Create("Design Scene", root);
    salon->_nailDesignScene = design;
    AddSprite(design, "Design BG", "NailDesignBG", 12, 0);
    salon->_nailSalonHand = AddHand(design);
    AddTool<NailSalonSoap>(design, "Soap", SoapPos, "NailSoap");
    AddTool<NailSalonRasp>(design, "Rasp", RaspPos, "NailRasp");
    // The salon is passed along because AddBook stores the page pairs in it.
    salon->_nailSalonBook = AddBook(design, *salon);
    Node* button =
        AddSprite(design, "Nail Complete Button", "NailCompleteButton", 1.4f, 20, CompleteButtonPos)->GetNode();
    auto* complete = button->AddComponent<NailSalonCompleteButton>();
    complete->_boxCollider = AddBox(button, {1.4f, 1.4f, 0.4f});
    Node* hint = AddSprite(design, "Swipe Hint", "SwipeHint", 1.2f, 45, {0, -2, -0.3f})->GetNode();
    hint->SetActive(false);
    salon->_swipeHintBase = hint;
    design->SetActive(false);

    salon->_nailPhotoshootScene = AddPhotoShoot(root);
    return root;
}

}  // namespace

// Also names the pieces AddPiece builds, so a lookup by this name finds the node. The finger
// number must be a valid eFingers value.
std::string PieceName(int set, int finger) {
    return "Nail " + std::to_string(set) + " " + EnumName(static_cast<eFingers>(finger));
}

// Compares the tables with each other. With 4 page pairs the designs need 2 * (4 - 1) = 6 sets,
// exactly DesignSets; a fifth pair would need 8 and be reported. Spare sets on the hand are no
// fault.
std::vector<std::string> Check() {
    std::vector<std::string> errors;
    if (PagePairs < 2) errors.push_back("the salon's book needs at least two page pairs");
    if (2 * (PagePairs - 1) > DesignSets) errors.push_back("the salon's pages hold more design sets than the hand has");
    if (std::size(Fingers) != 5) errors.push_back("the salon's hand needs all five fingers");
    return errors;
}

// Faults are logged but don't stop the registration, so the template exists even with bad tables.
void Register() {
    for (const std::string& e : Check()) engine::Log::Error("[NailSalonContent] " + e);
    engine::Templates::Register(TemplateName, Build);
}

}  // namespace NailSalonContent
