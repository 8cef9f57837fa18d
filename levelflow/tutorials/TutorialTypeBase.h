#pragma once
// One hint overlay of the tutorial canvas: a hand (and a hint label) over a canvas group that fades the
// whole overlay in and out over Menus.TutorialFadeInTween. The overlay is active from its activation
// until its fade-out ends. Positions are anchored positions in the overlay canvas.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

class TutorialTypeBase : public engine::Behaviour {
public:
    // References (found by SetRef when the builder set none)
    engine::Handle<engine::Text> Hint;                // deep child "Hint"
    engine::Handle<engine::CanvasGroup> BaseCanvas;   // the first canvas group on the overlay or below
    engine::Handle<engine::RectTransform> BaseRect;   // of BaseCanvas's node
    engine::Handle<engine::Image> HandImage;          // deep child "Hand Image"
    engine::Handle<engine::RectTransform> HandPivot;  // deep child "Hand Pivot"; the hand's loops move it

    virtual void SetRef();

    // Showing (the base uses no position; the kinds below do)
    virtual void ActivateTutorial(const std::string& hint, glm::vec2 tutorialPos);
    virtual void ActivateTutorial(const std::string& hint, const std::vector<glm::vec2>& tutorialPos);
    virtual void CloseTutorial();  // fades out, then hides the overlay; the hand's loop goes on
    virtual void ActivateTutorial(glm::vec2 startPos, glm::vec2 endPos);

    // Queries
    float Alpha() const { return BaseCanvas ? BaseCanvas->Alpha() : 0.0f; }

protected:
    void Awake() override;  // SetRef when nothing was wired

    void SetHint(const std::string& hint);
    void FadeIn();  // kills the group's fades; alpha 0 at once, then up to 1
    void KillFades();
    engine::Node* PivotNode() const { return HandPivot ? HandPivot->GetNode() : nullptr; }
};
