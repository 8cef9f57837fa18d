#pragma once
// A camera looking down its node's +z. Screen pixels are 1080x1920 logical (or the target texture's
// size), origin at the bottom-left, y up. Cameras draw lowest Depth() first; each draws the sprites
// whose node layer is in its culling mask.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/common/Color.h"
#include "engine/core/common/Ray.h"
#include "engine/platform/Screen.h"
#include "engine/render/pixels/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };  // Nothing: draws over earlier cameras

class Camera final : public Behaviour {
public:
    static constexpr int ScreenWidth =
        Screen::DefaultWidth;  // logical screen, portrait (engine::Screen has the live size)
    static constexpr int ScreenHeight = Screen::DefaultHeight;

    // Lookup
    static Camera* Main();                     // enabled camera tagged "MainCamera", else the first enabled one
    static std::vector<Camera*> AllCameras();  // enabled, in draw order (depth, then creation)

    // Projection
    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    float OrthographicSize() const { return orthographicSize; }  // half the view height, world units
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float FieldOfView() const { return fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float value) { fieldOfView = value; }
    float NearClipPlane() const { return nearClip; }
    void SetNearClipPlane(float value) { nearClip = value; }
    float FarClipPlane() const { return farClip; }
    void SetFarClipPlane(float value) { farClip = value; }
    float Aspect() const;  // width / height of the target

    // Output
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }
    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
    uint32_t CullingMask() const { return cullingMask; }  // bit n: node layer n is drawn
    void SetCullingMask(uint32_t value) { cullingMask = value; }
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> value) { targetTexture = std::move(value); }
    glm::ivec2 PixelSize() const;  // target texture size, else Screen's size

    // Conversions (screen: pixels from the bottom-left; z: distance along the camera's forward)
    Ray ScreenPointToRay(glm::vec2 screenPx) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPxAndDepth) const;
    glm::vec3 WorldToViewport(glm::vec3 world) const;     // 0..1 across the view
    glm::vec3 WorldToCameraLocal(glm::vec3 world) const;  // x right, y up, z forward; ignores node scale
    bool CanSee(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    uint64_t CreationIndex() const { return creationIndex; }

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = -1.0f;
    std::shared_ptr<RenderTexture> targetTexture;
    uint64_t creationIndex = 0;
};

}  // namespace engine
