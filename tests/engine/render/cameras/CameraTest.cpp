/*
 * Checks the camera's conversions between world and screen, the choice of the main camera, and how
 * cameras draw: their order, their clearing and perspective size. The first two tests compare
 * numbers the camera returns, and the others read pixels from a drawn scene.
 */
#include "engine/render/cameras/Camera.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

TEST_F(RenderTest, ScreenAndWorldConversionsAgreeBothWays) {
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Engine::ResetForTests();
        Camera* cam = MakeCamera();
        cam->SetOrthographic(ortho);
        // Turned about all three axes, so that a swapped axis or sign cannot cancel out as it
        // might with a straight view.
        cam->GetNode()->SetEulerAngles({10, -20, 5});
        for (glm::vec3 world : {glm::vec3{0, 0, 0}, glm::vec3{1.5f, -2, 3}, glm::vec3{-4, 6, 1}}) {
            glm::vec3 screen = cam->WorldToScreenPoint(world);
            glm::vec3 back = cam->ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::distance(back, world), 0, 1e-3);
            // The ray through that pixel passes through the point.
            Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
            glm::vec3 toPoint = world - ray.origin;
            // The foot of the perpendicular from the point onto the ray. It coincides with the
            // point only if the ray passes through it, and the formula needs a direction of length
            // 1.
            glm::vec3 closest = ray.origin + ray.direction * glm::dot(toPoint, ray.direction);
            EXPECT_NEAR(glm::distance(closest, world), 0, 1e-3);
        }
    }
}

TEST_F(RenderTest, ScreenOriginIsBottomLeftAndMainPrefersTheTag) {
    auto* other = Node::Create("other")->AddComponent<Camera>();
    Camera* cam = MakeCamera();
    EXPECT_EQ(Camera::Main(), cam);
    // The world origin lies straight ahead, so it lands in the middle of the 1080 x 1920 screen,
    // and z is its distance from the camera at -10. At 100 pixels a unit, (1, 2) then adds 100 and
    // 200.
    glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    glm::vec3 upRight = cam->WorldToScreenPoint({1, 2, 0});
    EXPECT_NEAR(upRight.x, 640, 1e-3);
    EXPECT_NEAR(upRight.y, 1160, 1e-3);  // world up is screen up
    // With the tagged camera inactive, Main falls back to an untagged one, and to null once that
    // is disabled too.
    cam->GetNode()->SetActive(false);
    EXPECT_EQ(Camera::Main(), other);
    other->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderTest, CamerasDrawByDepthAndClearOnlyWhenAsked) {
    Camera* back = MakeCamera({0, 0, 1, 1});
    MakeSquare("red", Red, {0, 0, 0})->GetNode()->SetLayer(1);
    // The back camera sees only layer 0 and the square is on layer 1, so red at the centre can
    // come only from the front camera.
    back->SetCullingMask(1u << 0);
    auto* frontNode = Node::Create("front");
    frontNode->SetPosition({0, 0, -10});
    auto* front = frontNode->AddComponent<Camera>();
    front->SetOrthographicSize(9.6f);
    front->SetDepth(5);
    front->SetCullingMask(1u << 1);
    front->SetClearFlags(CameraClearFlags::Nothing);
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Red));
    EXPECT_TRUE(Near(PixelAtWorld({3, 0, 0}), Blue));  // the back camera's clear shows through
    // The front camera draws later because of its greater depth, so its own clear now paints over
    // the blue.
    front->SetClearFlags(CameraClearFlags::SolidColor);
    front->SetBackgroundColor(Green);
    EXPECT_TRUE(Near(PixelAtWorld({3, 0, 0}), Green));
}

TEST_F(RenderTest, PerspectiveDrawsFartherSmaller) {
    Camera* cam = MakeCamera();
    cam->SetOrthographic(false);
    cam->SetFieldOfView(60);
    MakeSquare("far", Red, {0, 0, 30});
    // At 40 units a one-unit square spans about 1920 / (2 * 40 * tan 30deg) = 42 px.
    glm::vec3 c = cam->WorldToScreenPoint({0, 0, 30});
    EXPECT_TRUE(Near(Renderer::ReadPixel(int(c.x), int(c.y)), Red));
    // Half of 42 is 21 pixels, so 15 to the right is still inside and 30 is outside. In the
    // orthographic view the half width would be 50, and both would be red.
    EXPECT_TRUE(Near(Renderer::ReadPixel(int(c.x) + 30, int(c.y)), Background));
    EXPECT_TRUE(Near(Renderer::ReadPixel(int(c.x) + 15, int(c.y)), Red));
}
