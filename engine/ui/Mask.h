#pragma once
// Clips the graphics below it to its rectangle's screen bounds, for drawing and for hits. Masks nest:
// a child mask clips to the overlap of both. With ShowMaskGraphic off, the node's own image is not drawn.
#include "engine/core/Behaviour.h"

namespace engine {

class Mask final : public Behaviour {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }

protected:
    void OnAttached() override;  // adds a RectTransform to the node when it has none

private:
    bool showMaskGraphic = true;
};

}  // namespace engine
