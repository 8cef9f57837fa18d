/*
 * Builds the boy's dressing stage from one table of clothing pieces, either with the boys to
 * choose from or with the book alone. Build makes the dressing spot and its invisible targets
 * first, then the candidates, who all point at that same spot, then the book, and last the
 * complete button, which it hands to the book's controller. The targets, the book's pieces, the
 * number of spreads and the check all read the same table, so a changed row reaches each of them.
 * Register logs what the check finds and still registers both templates.
 */
#include "content/dressing/BoyDressingContent.h"

#include "content/dressing/Dolls.h"
#include "content/dressing/DressingArt.h"
#include "content/dressing/PageBookDressing.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "framework/config/GameEnums.h"
#include "stages/dressing/boy/BoyClothPiece.h"
#include "stages/dressing/boy/BoyDressingCompleteButton.h"
#include "stages/dressing/boy/DressingBookController.h"
#include "stages/dressing/boy/SelectionBoy.h"
#include "stages/dressing/boy/StageBoyDressing.h"
#include "stages/selection/PaperPullAnimationCalls.h"

using DressingArt::AddBox;
using DressingArt::AddSprite;
using engine::Node;

namespace BoyDressingContent {

namespace {

constexpr glm::vec3 DressingSpot{0, 1.5f, 0};  // stage-local: where the chosen boy is dressed
constexpr glm::vec3 BookStart{0, -14, 0};
constexpr glm::vec3 BookRest{0, -5.4f, 0};
constexpr glm::vec3 CompleteButtonPos{3.8f, -1.6f, -0.3f};
constexpr float BodySize = 10;  // world size of the body art; the boy stands at 0.3, dressed at 0.44
constexpr float CandidateScale = 0.3f;
constexpr float CandidateSpacing = 3.2f;
constexpr glm::vec3 PaperAt{0, 0, 0.2f};         // candidate-local: the paper behind him
constexpr glm::vec3 RollHandAt{0, 1.8f, -0.3f};  // the hand that rolls the paper away, off the screen at the end
using PageBookDressing::PieceSize;

using T = eClothTypes;
// A row's name serves as node name and as sprite name of its target, so a new row needs art under
// that name. The row also goes to the book, where AddPieces makes a BoyClothPiece from it.
const std::vector<PieceRow> Table = {
    {"Boy Hair 1", static_cast<int>(T::Hair), 1, false, -1, 0.9f},
    {"Boy Hair 2", static_cast<int>(T::Hair), 1, false, 1, 0.9f},
    {"Boy Top 1", static_cast<int>(T::Top), 1, true, -1, 0.6f},
    {"Boy Top 2", static_cast<int>(T::Top), 1, true, 1, 0.6f},
    {"Boy Bottom 1", static_cast<int>(T::Bottom), 2, false, -1, 0.4f},
    {"Boy Bottom 2", static_cast<int>(T::Bottom), 2, false, 1, 0.4f},
    {"Boy Shoes 1", static_cast<int>(T::Shoe), 2, true, 0, -0.2f},
};
// The drawing order of each slot's target on the dressed boy (its place: PageBookDressing::SlotTarget).
int OrderOf(T type) { return type == T::Hair ? 14 : type == T::Top ? 13 : type == T::Bottom ? 12 : 11; }

// Builds one boy with his paper, the hand that pulls it and his grips. The stage keeps the boys in
// creation order, so the index also picks his art: Boy_, BoyHair_ and BoyBG_ with the same number.
SelectionBoy* AddCandidate(Node* stage, int index, Node* spot) {
    Node* node = Node::Create("Boy " + std::to_string(index), stage);
    // Index 1 is the middle: 0, 1 and 2 stand at x -3.2, 0 and 3.2. Another number of candidates
    // would no longer be centred.
    node->SetLocalPosition({(static_cast<float>(index) - 1) * CandidateSpacing, 1.5f, 0});
    auto* boy = node->AddComponent<SelectionBoy>();
    Node* body = Node::Create("Body Root", node);
    body->SetLocalScale(glm::vec3(0.8f));
    auto* doll = AddSprite(body, "Doll", "Boy_" + std::to_string(index), BodySize, 3);
    // This scale multiplies with the 0.8 of the body root: 0.3 * 0.8 = 0.24, so body art of size
    // 10 shows about 2.4 units tall on the stage.
    doll->GetNode()->SetLocalScale(glm::vec3(CandidateScale));
    boy->Doll = doll;
    // The hair hangs under the doll and shrinks with it: its offset of 5.5 ends up about 1.3 units
    // above the body root.
    boy->_hairSprite =
        AddSprite(doll->GetNode(), "Own Hair", "BoyHair_" + std::to_string(index), 4, 4, {0, 5.5f, -0.1f});
    // The paper is a child of the boy's node and not of the body root, so the 0.8 scale does not
    // touch it.
    boy->_selfMesh = AddSprite(node, "Paper", "BoyBG_" + std::to_string(index), 3, 1, PaperAt);
    Node* paper = boy->_selfMesh->GetNode();
    auto* roll = paper->AddComponent<engine::Animator>();
    // The clip sets absolute local positions, so it has to start at PaperAt, where the paper
    // already lies, or the paper would jump when pulled.
    roll->SetController(Dolls::PaperPullController("SetDollToOutfit", PaperAt, PaperAt + glm::vec3(0, -12, 0)));
    boy->_rollAnimator = roll;
    paper->AddComponent<PaperPullAnimationCalls>()->_connectedBoy = boy;
    auto* rollHand = AddSprite(node, "Paper Roll Hand", "PaperPullHand", 1.2f, 30, RollHandAt);
    auto* rollHandAnimator = rollHand->GetNode()->AddComponent<engine::Animator>();
    // No event here: the paper's clip alone reports SetDollToOutfit, so the boy is told once. The
    // hand goes from y 1.8 down to -18.2 in the same time as the paper.
    rollHandAnimator->SetController(Dolls::PaperPullController(nullptr, RollHandAt, RollHandAt + glm::vec3(0, -20, 0)));
    rollHand->GetNode()->SetActive(false);
    boy->_rollHandAnimator = rollHandAnimator;
    boy->SelfCollider = AddBox(node, {2.6f, 3.4f, 0.4f});
    boy->HandSelectionPos = Node::Create("Hand Selection Pos", node);
    boy->TutorialHandPos = Node::Create("Tutorial Hand Pos", node);
    boy->TutorialHandPos->SetLocalPosition({0.5f, -0.8f, -0.3f});
    boy->DressingSpot = spot;
    return boy;
}

DressingBookController* AddBook(Node* stage) {
    Node* node = Node::Create("Boy Book", stage);
    auto* book = node->AddComponent<DressingBookController>();
    auto built = PageBookDressing::WireBook(*book, node, Spreads(), BookStart, BookRest, "BoyPage", "BoySpine_0",
                                            "BoyBookCover");
    // Wardrobe i must stay spread i of the built book. Each spread needs its own spine picture, so
    // a table with more spreads also needs more BoySpine_ art.
    for (int i = 0; i < Spreads(); ++i) {
        auto& s = built.spreads[static_cast<size_t>(i)];
        book->Wardrobes.push_back({s.right, s.left, engine::Sprite::Get("BoySpine_" + std::to_string(i))});
    }
    PageBookDressing::AddPieces<BoyClothPiece>(built, Table, stage, true);
    // Hides only the base; the controller's own node stays active.
    book->_bookBase->SetActive(false);
    return book;
}

Node* Build(Node* parent, bool withCandidates) {
    Node* root = Node::Create(TemplateName, parent);
    auto* stage = root->AddComponent<StageBoyDressing>();
    Node* spot = Node::Create("Boy Dressing Spot", root);
    spot->SetLocalPosition(DressingSpot);
    Node* targets = Node::Create("Boy Targets", spot);
    for (const PieceRow& row : Table) {
        auto type = static_cast<T>(row.clothType);
        auto* target =
            AddSprite(targets, row.name, row.name, PieceSize, OrderOf(type), PageBookDressing::SlotTarget(type));
        // Alpha 0 keeps the sprite present with its size and place while nothing is drawn.
        target->SetColor({1, 1, 1, 0});  // a marker: the worn piece shows, not its target
        target->GetNode()->SetTag("TargetPos");
    }
    if (withCandidates)
        for (int i = 0; i < Candidates; ++i) stage->_selectionBoys.emplace_back(AddCandidate(root, i, spot));
    AddBook(root);
    Node* button = AddSprite(root, "Boy Complete Button", "BoyCompleteButton", 1.4f, 30, CompleteButtonPos)->GetNode();
    auto* complete = button->AddComponent<BoyDressingCompleteButton>();
    complete->_boxCollider = AddBox(button, {1.4f, 1.4f, 0.4f});
    button->SetActive(false);
    // The controller is looked up by type below the root, so the stage should hold just one book.
    // This has to come after AddBook and after the button exists.
    root->GetComponentInChildren<DressingBookController>(true)->_nextButton = button;
    return root;
}

}  // namespace

const std::vector<PieceRow>& Pieces() { return Table; }

int Spreads() { return PageBookDressing::Spreads(Table); }

std::vector<std::string> Check() {
    std::vector<std::string> errors;
    if (Spreads() < 2)
        errors.push_back("the boy's book needs at least two spreads; it has " + std::to_string(Spreads()));
    // Zero candidates is accepted as a stage that starts with the book; 1 or 2 is reported, and
    // the present 3 passes.
    if (Candidates != 0 && Candidates < 3) errors.push_back("the boy's stage needs no candidates or at least three");
    PageBookDressing::CheckCoverSpread(Table, errors);
    return errors;
}

void Register() {
    for (const std::string& e : Check()) engine::Log::Error("[BoyDressingContent] " + e);
    engine::Templates::Register(TemplateName, [](Node* parent) { return Build(parent, true); });
    // Build names its root after the full template, so the root is renamed here to tell the two
    // apart in the scene.
    engine::Templates::Register(ReadyTemplateName, [](Node* parent) {
        Node* root = Build(parent, false);
        root->SetName(ReadyTemplateName);
        return root;
    });
}

}  // namespace BoyDressingContent
