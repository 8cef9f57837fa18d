#pragma once
// A slide-out page of extra swatches on the eyeshadow pair: a press opens or closes it, only while the
// eyeshadow pair is the open one; its swatches take contacts only while it is open.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

class StageMakeup;

class GlitterPageController final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<StageMakeup> _stageMakeup;
    engine::Handle<engine::Collider> _selfCollider;
    engine::Handle<engine::Node> _pageInitialPos;
    engine::Handle<engine::Node> _pageTargetPos;
    std::vector<engine::Handle<engine::BoxCollider>> _colorHolders;

    // Commands
    void Open();   // ignored when open
    void Close();  // ignored when closed
    bool IsOpen() const { return _isOpen; }

protected:
    void OnPointerDown(engine::PointerEventData&) override;

private:
    bool _isOpen = false;
};
