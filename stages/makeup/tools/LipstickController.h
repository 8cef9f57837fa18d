#pragma once
// A lipstick: a brush that is taken by a press on itself and paints with its own colour (its BrushColor
// picture), not a swatch's. Picking one opens its cap and closes the caps of the others.
#include <vector>

#include "engine/core/Handle.h"
#include "framework/config/AssetVariablesEditor.h"
#include "stages/makeup/tools/MakeupBrushObject.h"

class LipstickController final : public MakeupBrushObject {
public:
    static constexpr float CapSeconds = 0.25f;

    // Scene wiring
    std::vector<engine::Handle<engine::SpriteRenderer>> _mainDetails;
    engine::Handle<engine::SpriteRenderer> _heartImage;
    engine::Handle<engine::Node> _lipstickTop;
    engine::Handle<engine::Node> _lipstickTopTargetPos;
    engine::Handle<engine::Node> _lipstickTopInitialPos;
    engine::Handle<engine::Collider> _secondaryCollider;

    // Commands
    void InitColors(int index);           // an index past the list keeps the colours, with a log line
    void Init(int index, bool isLocked);  // colliders on unless locked; body kinematic when locked
    void CloseLipstick();

    // Queries
    const LipstickData& Data() const { return _lipstickData; }
    int Index() const { return _index; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDownApproved() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void OnOtherSelected(LipstickController* picked);

    LipstickData _lipstickData;
    int _index = 0;
    engine::Subscription lipstickSelected;
};
