/*
 * Holds what page-book dressing stages have in common: where pieces sit on the figure, how many
 * spreads a table needs, and the wiring of the book. WireBook makes the base and its two place
 * markers, has NailSalonPageBook build the spreads under the base, and then adds spine and cover.
 */
#include "content/dressing/PageBookDressing.h"

#include <algorithm>

#include "stages/dressing/DressingPageBook.h"

using DressingArt::AddSprite;
using engine::Node;

glm::vec3 PageBookDressing::SlotTarget(eClothTypes type) {
    switch (type) {
        case eClothTypes::Hair:
            return {0, 1.9f, -0.2f};
        case eClothTypes::Top:
            return {0, 0.6f, -0.2f};
        case eClothTypes::Bottom:
            return {0, -0.8f, -0.2f};
        // Shoes, and every type without a case of its own, go to the feet.
        default:
            return {0, -2.0f, -0.2f};
    }
}

int PageBookDressing::Spreads(const std::vector<PieceRow>& table) {
    int last = 0;
    for (const PieceRow& row : table) last = std::max(last, row.spread);
    // Spreads count from 0, the cover's, so a highest spread of 1 gives 2, and an empty table
    // gives 1.
    return last + 1;
}

void PageBookDressing::CheckCoverSpread(const std::vector<PieceRow>& table, std::vector<std::string>& errors) {
    for (const PieceRow& row : table)
        if (row.spread == 0) errors.push_back(std::string(row.name) + " lies on the cover spread");
}

// `spreads` must be at least 1, because the cover face is put on spread 0.
NailSalonPageBook::Built PageBookDressing::WireBook(DressingPageBook& book, Node* bookNode, int spreads,
                                                    glm::vec3 start, glm::vec3 rest, const std::string& pageSprite,
                                                    const std::string& spineSprite, const std::string& coverSprite) {
    Node* base = Node::Create("Book Base", bookNode);
    base->SetLocalPosition(rest);
    book._bookBase = base;
    // The markers are siblings of the base, so they stay put when the base moves.
    book._bookInitialPos = Node::Create("Book Initial Pos", bookNode);
    book._bookInitialPos->SetLocalPosition(start);
    book._bookTargetPos = Node::Create("Book Target Pos", bookNode);
    book._bookTargetPos->SetLocalPosition(rest);
    auto built = NailSalonPageBook::Wire(book, spreads, pageSprite, base);
    book._leftPageParent = built.leftPages;
    // A closed book shows no left pages.
    built.leftPages->SetActive(false);
    book._midSprite = AddSprite(base, "Spine", spineSprite, 0.4f, 3, {0, 0, -0.05f});
    // Shifted by half a page, so the cover's left edge lies on the spine.
    book._coverPage = AddSprite(base, "Cover", coverSprite, NailSalonPageBook::PageWidth, 2,
                                {NailSalonPageBook::PageWidth / 2, 0, 0.05f})
                          ->GetNode();
    AddSprite(built.spreads[0].right, "Cover Face", coverSprite, 3, 5, {0, 0, -0.05f});
    return built;
}
