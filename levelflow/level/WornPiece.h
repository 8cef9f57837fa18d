#pragma once
// A piece a figure can wear, as the level manager's worn lists and layering rules see it: the girl's
// ClothPiece and the drag-and-snap SnapPiece family (the boy's, the girl friend's and the dog's pieces).
#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/config/GameEnums.h"

// Whose worn list keeps a piece; None for the pieces no list holds (the dog's, the nails').
enum class eWearer { None, Girl, Boy, GirlFriend };

class WornPiece : public engine::Behaviour {
public:
    virtual eWearer Wearer() const = 0;
    virtual eClothTypes SlotType() const = 0;   // the layering slot
    virtual void ResetPiece(bool isScale) = 0;  // back to its book slot; isScale: shrinks, then grows there
    virtual void DeactivateCollider() = 0;      // a worn piece can no longer be tapped
    virtual engine::SpriteRenderer* PieceSprite() const = 0;
    virtual bool FaceCovered() const { return false; }  // faded for makeup; a makeup stage right after is skipped
    // The enabled switch is the behaviour's own SetEnabled.
};
