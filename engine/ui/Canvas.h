#pragma once
// A screen-space canvas drawn over the world. The root canvas of a UI tree sizes its rectangle to the
// screen in reference units (1080x1920 by default) and scales it to the screen, matching width,
// height or between them. Canvases draw in sort order, equal orders in hierarchy order (the active
// scene's, then the persistent scene's, by sibling index), each tree depth first, so later siblings
// draw over earlier ones; the event system hits them in the reverse order. A nested canvas with
// OverrideSorting draws and hits with its own sort order; a canvas switched off hides those in it.
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIRect.h"

namespace engine {

class CanvasContents;
class Graphic;
class RectTransform;
struct UIDrawCommand;

class Canvas final : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    // Sorting
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool OverrideSorting() const { return overrideSorting; }  // nested canvases only
    void SetOverrideSorting(bool value);
    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;     // itself when it is a root
    Canvas* SortingCanvas() const;  // the canvas whose sort order this one draws with
    int EffectiveSortingOrder() const;

    // Scaling (root canvases)
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 value) { referenceResolution = value; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }  // 0: match width, 1: match height
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }
    float ScaleFactor() const;     // screen pixels per canvas unit
    glm::vec2 CanvasSize() const;  // the root rectangle in canvas units

    // Hits
    bool RaycastEnabled() const { return raycastEnabled; }  // false: nothing in this canvas takes the pointer
    void SetRaycastEnabled(bool value) { raycastEnabled = value; }

    // Screen (set by the renderer's window; 1080x1920 logical by default)
    static glm::vec2 ScreenSize();
    static void SetScreenSize(glm::vec2 pixels);

    // Every enabled sorting canvas (roots and overrides), in draw order.
    static std::vector<Canvas*> SortingCanvases();
    static std::vector<Canvas*> AllCanvases();  // every enabled canvas, in enable order
    // Runs layout groups and places every rectangle; drawing and hits do it themselves first.
    static void ForceUpdateCanvases();
    // The graphics this sorting canvas draws, back to front, with their effective alpha and clip.
    struct DrawnGraphic {
        Graphic* graphic = nullptr;
        float alpha = 1;  // product of the canvas groups above
        bool hasClip = false;
        UIRect clip;  // screen pixels, when clipped by a mask
        bool blocksRaycasts = true;
        bool interactable = true;
        bool drawn = true;  // false: a mask's own graphic that only clips
    };
    std::vector<DrawnGraphic> CollectGraphics() const;
    // Draw commands for every sorting canvas, in draw order (tests read geometry without pixels).
    static std::vector<UIDrawCommand> BuildDrawList();

protected:
    void OnAttached() override;  // adds a RectTransform to the node when it has none
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class RectTransform;     // a root's rectangle is read through its canvas
    static void EnsureInstalled();  // adds the draw overlay and the event system once
    void UpdateRootRect() const;    // a root canvas sizes its rectangle to the screen

    int sortingOrder = 0;
    bool overrideSorting = false;
    bool raycastEnabled = true;
    glm::vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    uint64_t enableSequence = 0;
    std::unique_ptr<CanvasContents> contents;  // kept while the tree stays the same
};

}  // namespace engine
