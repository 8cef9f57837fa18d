#pragma once
// A topping (the candy stick is one too), armed by its environment. Each tap sends its next
// _pieceCounter pieces into the cup: piece i jumps (power 2, one jump, 0.51 s) to the local position of
// TargetPos[i], turns to its rotation in 0.5 s and grows from 0 to its scale (DefaultAppearTween), and
// when it lands it goes under the environment's active cup so that it moves with it. Then
// OnIngredientAdded. Pieces past the ends of Jumper or TargetPos are skipped (the content check
// reports a topping too short for its taps).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/TapInteraction.h"

class IceCreamIngredient final : public TapInteraction {
public:
    static inline engine::Event<> OnIngredientAdded;  // a tap's pieces are on their way

    static constexpr float JumpPower = 2;
    static constexpr float JumpSeconds = 0.51f;
    static constexpr float TurnSeconds = 0.5f;

    // Template data
    std::vector<engine::Handle<engine::Node>> Jumper;     // the pieces, hidden until sent
    std::vector<engine::Handle<engine::Node>> TargetPos;  // one marker per piece, in the pieces' parent frame
    int _pieceCounter = 1;                                // pieces per tap

    // State
    int _indexCounter = 0;  // taps done

    int TapsOffered() const { return HasSecondTap ? 2 : 1; }  // what the content check sizes the pieces by

protected:
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void Send(engine::Node* piece, engine::Node* target);
};
