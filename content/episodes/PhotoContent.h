#pragma once
// The photo shoots' environment templates, "EnvironmentVetrin" (the stage-light shoot: light groups
// that take turns) and "EnvironmentStreamerPhoto" (the same photo without lights), built from compact
// tables: the backdrop, the photo interaction with its frame square, patrol points, a photo camera that
// draws into a render texture, the printed photo and the likes label, and the next button.
// Check() lists the tables' faults.
#include <string>
#include <vector>

namespace PhotoContent {

inline constexpr const char* VetrinTemplate = "EnvironmentVetrin";
inline constexpr const char* StreamerPhotoTemplate = "EnvironmentStreamerPhoto";
inline constexpr int PhotoPixels = 256;  // the render texture's side

void Register();
std::vector<std::string> Check();  // empty when sound

}  // namespace PhotoContent
