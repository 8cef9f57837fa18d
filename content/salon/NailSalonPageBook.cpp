/*
 * Builds the node tree of a two-page book and wires the turning parts into the given
 * NailSalonBook. The page nodes are not stored in the book; they go back in Built, and the caller
 * fills them and passes them on.
 */
#include "content/salon/NailSalonPageBook.h"

#include "content/dressing/DressingArt.h"
#include "engine/core/Node.h"
#include "stages/dressing/SortingGroup.h"
#include "stages/nails/NailSalonBook.h"

using engine::Node;

namespace NailSalonPageBook {

Built Wire(NailSalonBook& book, int spreads, const std::string& pageSprite, Node* under) {
    Node* root = under ? under : book.GetNode();
    Built built;
    built.root = root;
    Node* right = Node::Create("Right Rest", root);
    Node* left = Node::Create("Left Rest", root);
    left->SetLocalEulerAngles({0, 180, 0});
    Node* pivot = Node::Create("Rotator Pivot", root);
    Node* next = Node::Create("Next Front", pivot);
    // Half a page width, 2.2, puts the page's inner edge on the spine.
    next->SetLocalPosition({PageWidth / 2, 0, -0.05f});
    Node* back = Node::Create("Back Front", pivot);
    back->SetLocalPosition({PageWidth / 2, 0, -0.05f});
    // The back face is turned by 180 degrees in advance. When the pivot has turned by 180 as well,
    // it faces forward again and lies at x -2.2, over the left pages.
    back->SetLocalEulerAngles({0, 180, 0});
    book._rotatorPivot = pivot;
    book._startingRightTransform = right;
    book._startingLeftTransform = left;
    book._nextFrontSortingGroup = next->AddComponent<SortingGroup>();
    book._backFrontSortingGroup = back->AddComponent<SortingGroup>();
    pivot->SetActive(false);

    built.rightPages = Node::Create("Right Pages", root);
    built.rightPages->SetLocalPosition({PageWidth / 2, 0, 0});
    built.leftPages = Node::Create("Left Pages", root);
    built.leftPages->SetLocalPosition({-PageWidth / 2, 0, 0});
    for (int i = 0; i < spreads; ++i) {
        Spread s;
        s.right = Node::Create("Right Page " + std::to_string(i), built.rightPages);
        s.left = Node::Create("Left Page " + std::to_string(i), built.leftPages);
        for (Node* page : {s.right, s.left}) DressingArt::AddSprite(page, "Paper", pageSprite, PageHeight, 1);
        // Even the first left page starts hidden.
        s.right->SetActive(i == 0);
        s.left->SetActive(false);
        built.spreads.push_back(s);
    }
    return built;
}

}  // namespace NailSalonPageBook
