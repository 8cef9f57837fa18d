#pragma once
// Builders shared by the dressing stages whose pieces lie on the pages of a two-page book (the boy's and
// the girl friend's): the table row of a piece, the book's art and poses, and the pieces on its pages.
#include <string>
#include <vector>

#include "content/dressing/DressingArt.h"
#include "content/salon/NailSalonPageBook.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/config/GameEnums.h"

class DressingPageBook;

namespace PageBookDressing {

inline constexpr float PieceSize = 1.4f;

struct PieceRow {
    const char* name;  // also the name of its target on the figure and of the dressed figure's outfit object
    int clothType;     // eClothTypes
    int spread;
    bool rightPage;
    float x, y;  // page-local
};

// Where a slot's target sits on the dressed boy and on the dressed girl friend (figure-local).
glm::vec3 SlotTarget(eClothTypes type);

int Spreads(const std::vector<PieceRow>& table);  // one more than the highest spread in the table
void CheckCoverSpread(const std::vector<PieceRow>& table, std::vector<std::string>& errors);  // no piece on spread 0

// Under `bookNode`: the book's base at `rest` (hidden until the book opens), its start and rest poses, the
// page pairs, the spine, the cover and the cover's face on the first right page. The caller fills Wardrobes.
NailSalonPageBook::Built WireBook(DressingPageBook& book, engine::Node* bookNode, int spreads, glm::vec3 start,
                                  glm::vec3 rest, const std::string& pageSprite, const std::string& spineSprite,
                                  const std::string& coverSprite);

// One piece of `row` on `page`, with its art, collider, right-hand grip, a left-hand spot on the page when
// `withLeftHand`, and its pose on the hand; its target is looked up under `stage`.
template <class Piece>
void AddPiece(engine::Node* page, const PieceRow& row, engine::Node* stage, bool withLeftHand) {
    using engine::Node;
    Node* node = Node::Create(row.name, page);
    node->SetLocalPosition({row.x, row.y, NailSalonPageBook::PieceDepth});
    auto* piece = node->AddComponent<Piece>();
    piece->_clothType = static_cast<eClothTypes>(row.clothType);
    Node* base = Node::Create("Base", node);
    piece->_base = base;
    piece->_spriteRenderer = DressingArt::AddSprite(base, "Sprite", row.name, PieceSize, 10);
    piece->_selfCollider = DressingArt::AddBox(node, {PieceSize, PieceSize, 0.2f});
    Node* grip = Node::Create("Right Hand Pos", node);
    grip->SetLocalPosition({0.4f, -0.5f, -0.1f});
    piece->_rightHandPos = grip;
    if (withLeftHand) {
        Node* steady = Node::Create("Left Hand Pos", page);
        steady->SetLocalPosition({row.x - 1.2f, row.y - 0.6f, -0.1f});
        piece->_leftHandPos = steady;
    }
    Node* pose = Node::Create("Pos On Hand", node);
    pose->SetLocalEulerAngles({0, 0, -15});
    piece->SetPos();
    piece->TryToGetTargetPos(stage);
}

// Every piece of `table` on its spread's right or left page.
template <class Piece>
void AddPieces(const NailSalonPageBook::Built& built, const std::vector<PieceRow>& table, engine::Node* stage,
               bool withLeftHand) {
    for (const PieceRow& row : table) {
        auto& s = built.spreads[static_cast<size_t>(row.spread)];
        AddPiece<Piece>(row.rightPage ? s.right : s.left, row, stage, withLeftHand);
    }
}

}  // namespace PageBookDressing
