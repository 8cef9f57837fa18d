/*
 * Builds the girl friend's dressing stage from one table of pieces. For each row Build puts a
 * transparent target on her figure, and later the page book helpers lay the matching pieces on the
 * book's spreads. The next button is made before the book, which needs it, and the book is
 * switched on when all its parts are in place. Register logs the table's errors first and
 * registers the template in either case.
 */
#include "content/dressing/GirlFriendDressingContent.h"

#include "content/dressing/DressingArt.h"
#include "content/dressing/PageBookDressing.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "framework/config/GameEnums.h"
#include "stages/dressing/extragirl/ExtraGirlClothPiece.h"
#include "stages/dressing/extragirl/ExtraGirlDressingBook.h"
#include "stages/dressing/extragirl/ExtraGirlDressingNextButton.h"
#include "stages/dressing/extragirl/SelectionGirl.h"
#include "stages/dressing/extragirl/StageExtraGirlDressing.h"

using DressingArt::AddBox;
using DressingArt::AddSprite;
using engine::Node;

namespace GirlFriendDressingContent {

namespace {

constexpr glm::vec3 GirlPos{0, 2.2f, 0};
// The start lies 8.6 units straight below the rest place; WireBook turns both into marker nodes.
constexpr glm::vec3 BookStart{0, -14, 0};
constexpr glm::vec3 BookRest{0, -5.4f, 0};
constexpr glm::vec3 NextButtonPos{3.8f, -1.6f, -0.3f};
using PageBookDressing::PieceSize;

using T = eClothTypes;
// A row's name serves as both the node name and the sprite name of its target, so it must be
// unique and name a picture. The rows lie on spread 1, since spread 0 belongs to the cover;
// Spreads() therefore gives 2, the least that Check accepts.
const std::vector<PieceRow> Table = {
    {"Sharon Top 1", static_cast<int>(T::Top), 1, false, -1, 0.6f},
    {"Sharon Top 2", static_cast<int>(T::Top), 1, false, 1, 0.6f},
    {"Sharon Skirt 1", static_cast<int>(T::Bottom), 1, true, -1, 0.4f},
    {"Sharon Shoes 1", static_cast<int>(T::Shoe), 1, true, 1, -0.2f},
};

Node* Build(Node* parent) {
    Node* root = Node::Create(TemplateName, parent);
    auto* stage = root->AddComponent<StageExtraGirlDressing>();

    Node* girlNode = Node::Create("Girl Friend", root);
    girlNode->SetLocalPosition(GirlPos);
    auto* girl = girlNode->AddComponent<SelectionGirl>();
    girl->Doll = AddSprite(girlNode, "Body", "Sharon", 4.4f, 3);
    stage->TargetGirl = girl->Doll->GetNode();
    for (const PieceRow& row : Table) {
        auto type = static_cast<T>(row.clothType);
        // For a non-negative type the remainder is 0 to 4, so targets sort from 11 to 15, above
        // her body at 3.
        auto* target = AddSprite(girlNode, row.name, row.name, PieceSize, 11 + static_cast<int>(type) % 5,
                                 PageBookDressing::SlotTarget(type));
        // Alpha 0 keeps the target in the scene at its slot without showing it; the tag marks it
        // as a target.
        target->SetColor({1, 1, 1, 0});
        target->GetNode()->SetTag("TargetPos");
    }

    Node* button = AddSprite(root, "Sharon Next Button", "SharonNextButton", 1.4f, 30, NextButtonPos)->GetNode();
    auto* next = button->AddComponent<ExtraGirlDressingNextButton>();
    next->_boxCollider = AddBox(button, {1.4f, 1.4f, 0.4f});
    button->SetActive(false);

    // The book opens itself when enabled, so it is built inactive and shown once complete.
    Node* bookNode = Node::Create("Sharon Book", root);
    bookNode->SetActive(false);
    auto* book = bookNode->AddComponent<ExtraGirlDressingBook>();
    book->_nextButton = button;
    // Has to come before the wardrobes and pieces are added, as both use the spreads it returns.
    auto built = PageBookDressing::WireBook(*book, bookNode, Spreads(), BookStart, BookRest, "SharonPage",
                                            "SharonSpine", "SharonBookCover");
    // One entry per spread in book order, with the right page given before the left.
    for (auto& s : built.spreads) book->Wardrobes.push_back({s.right, s.left, nullptr});
    PageBookDressing::AddPieces<ExtraGirlClothPiece>(built, Table, root, false);
    // The base goes off before the book node goes on, so enabling the book does not by itself show
    // the pages.
    book->_bookBase->SetActive(false);
    bookNode->SetActive(true);
    return root;
}

}  // namespace

const std::vector<PieceRow>& Pieces() { return Table; }

int Spreads() { return PageBookDressing::Spreads(Table); }

std::vector<std::string> Check() {
    std::vector<std::string> errors;
    // An empty table counts as one spread, the cover's, and so is reported here too.
    if (Spreads() < 2)
        errors.push_back("the girl friend's book needs at least two spreads; it has " + std::to_string(Spreads()));
    PageBookDressing::CheckCoverSpread(Table, errors);
    return errors;
}

void Register() {
    for (const std::string& e : Check()) engine::Log::Error("[GirlFriendDressingContent] " + e);
    engine::Templates::Register(TemplateName, Build);
}

}  // namespace GirlFriendDressingContent
