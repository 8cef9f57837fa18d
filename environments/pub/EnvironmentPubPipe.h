#pragma once
// A straw beside the pub's glass: its tap sends it into the glass (flipped half-way, so it leans the
// other way) and parents it there, raising OnPipeMoved. The first straw tapped closes the others.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "environments/TapInteraction.h"

class EnvironmentPubPipe final : public TapInteraction {
public:
    static inline engine::Event<> OnPipeMoved;  // the straw sits in the glass

    // Template data
    engine::Handle<engine::SpriteRenderer> _pipe;  // flipped horizontally half-way

protected:
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    engine::Tween flip;
    engine::Tween move;
};
