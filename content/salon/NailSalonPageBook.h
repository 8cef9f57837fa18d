#pragma once
// Builds the two-page book that the boy's, the girl friend's and the salon's books turn: rest poses
// on both sides of the spine, the pivot with its two face holders, the holders of the right and the
// left pages, and one pair of page nodes per spread (hidden, except the first right page). Pages are
// PageWidth wide; their children lie on them in page-local coordinates.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class Node;
}
class NailSalonBook;

namespace NailSalonPageBook {

inline constexpr float PageWidth = 4.4f;
inline constexpr float PageHeight = 5.2f;
inline constexpr float PieceDepth = -0.1f;  // pieces lie just in front of their page

struct Spread {
    engine::Node* right = nullptr;
    engine::Node* left = nullptr;
};

struct Built {
    engine::Node* root = nullptr;
    engine::Node* rightPages = nullptr;
    engine::Node* leftPages = nullptr;
    std::vector<Spread> spreads;
};

// Wires `book` and makes its parts and `spreads` page pairs under `under` (the book's own node when
// null); page art by name.
Built Wire(NailSalonBook& book, int spreads, const std::string& pageSprite, engine::Node* under = nullptr);

}  // namespace NailSalonPageBook
