#pragma once
// The gesture hints drawn over the interface: one overlay per kind (tap, vertical swipe, drag), shown
// on a stage's request, plus a hint text at the top of the screen; CloseTutorial closes them all.
// Positions are anchored positions in the overlay canvas (ScreenPositionManager converts world points).
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "framework/config/EnumNames.h"
#include "framework/config/SerializedDictionary.h"
#include "framework/core/SceneSingleton.h"
#include "levelflow/tutorials/TutorialTypeBase.h"

class TutorialManager final : public TulvoSDK::SceneSingleton<TutorialManager> {
public:
    enum class eTutorialTypes { Tap = 0, SwerveInfinite = 1, SwipeRight = 2, SwipeVertical = 3, DragCustom = 4 };
    using TutorialsDictionary = SerializedDictionary<eTutorialTypes, engine::Handle<TutorialTypeBase>>;

    // Scene wiring
    TutorialsDictionary Tutorials;
    engine::Handle<engine::Text> _hintText;

    // Showing: a kind without an overlay is logged and shows nothing
    void ActivateTutorial(eTutorialTypes tutorialType, glm::vec2 targetPos, const std::string& hint);
    void ActivateTutorial(eTutorialTypes tutorialType, const std::vector<glm::vec2>& targetPos,
                          const std::string& hint);
    void ActivateTutorial(glm::vec2 startPos, glm::vec2 endPos);  // the drag hand
    void ActivateTutorial(const std::string& hint);  // the hint text alone, scaled in over Tweens.DefaultAppearTween
    // Every overlay fades out, and the hint text scales out over Tweens.DefaultDisppearTween, then hides.
    void CloseTutorial();

protected:
    void OnEnable() override;  // closes the hints whenever a piece is pulled
    void OnDisable() override;

private:
    TutorialTypeBase* Open(eTutorialTypes tutorialType);  // the overlay, activated; null when missing
    engine::Subscription clothPulled;
};

template <>
struct EnumNames<TutorialManager::eTutorialTypes> {
    static constexpr auto Names = NameTable("Tap", "SwerveInfinite", "SwipeRight", "SwipeVertical", "DragCustom");
};
