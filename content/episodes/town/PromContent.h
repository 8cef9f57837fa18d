#pragma once
// Prom night's template "EnvironmentPromNight" from a compact table: the three prom stages' bubbles,
// James and Sharon dressed from the boy's and girl friend's piece tables, the doll (her place is under
// her body, so she walks with it), and Jack the DJ with the slider knob under him (so the knob takes
// no drag before the dance), the drag plane and the party lights. Check() is the load check.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace PromContent {

inline constexpr const char* TemplateName = "EnvironmentPromNight";

// Jack the DJ, as the prom and the foam party place him (in `parent`'s space), with his slider: its frame
// "DJ Slider", the track, the knob "DJ Button Top" with its PromSpeedController and drag hint, and the
// drag plane on Game.DragLayer.
struct Dj {
    engine::Node* jack = nullptr;
    engine::Node* knob = nullptr;
};
Dj AddDj(engine::Node* parent);
// The knob's k (its frame's local x) at world x 5.9 and 8.1, the ends of the slider.
glm::vec2 KnobRange(const engine::Node& knob);

std::vector<std::string> Check();
void Register();

}  // namespace PromContent
