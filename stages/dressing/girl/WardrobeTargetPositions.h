#pragma once
// The target sprites of one wardrobe on a character. A piece's target is the sprite whose object name
// equals the piece's object name, so piece names are unique within a wardrobe.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/config/GameEnums.h"

class WardrobeTargetPositions : public engine::Behaviour {
public:
    // Scene data
    std::vector<engine::Handle<engine::SpriteRenderer>> TargetPositions;
    eWardrobes WardrobeType = eWardrobes::Wardrobe0;
    eDogWardrobes DogWardrobeType{};
    eBoyWardrobes BoyWardrobeType{};
    bool IsDog = false;
    bool IsBoy = false;
    bool IsWoman = false;

    // Lookup: the first target named like the piece's node, else null
    engine::SpriteRenderer* GetTargetPos(const engine::Node& piece) const { return GetTargetPos(piece.Name()); }
    engine::SpriteRenderer* GetTargetPos(std::string_view pieceName) const;
    engine::Node* TargetFor(std::string_view pieceName) const;

    // Authoring
    void SetRef();   // every child sprite becomes a target, transparent
    void ColorUp();  // the same, opaque white (to see them while authoring)
};
