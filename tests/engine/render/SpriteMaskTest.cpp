// Sprite masks: a sprite set to draw inside masks shows only where an enabled mask covers it (the
// union of masks, turned ones too), switching its interaction at run time takes effect on the next
// frame, and sprites left unmasked never notice the masks.
#include <glm/gtc/quaternion.hpp>

#include "RenderFixture.h"
#include "engine/render/SpriteMask.h"

using namespace engine;
using namespace rendertest;

namespace {

SpriteMask* MakeMask(glm::vec3 position, glm::vec2 size) {
    auto* node = Node::Create("mask");
    node->SetPosition(position);
    auto* mask = node->AddComponent<SpriteMask>();
    mask->SetSize(size);
    return mask;
}

}  // namespace

TEST_F(RenderTest, AMaskedSpriteShowsOnlyInsideTheMasksAndCanBeSwitchedAtRunTime) {
    MakeCamera();
    auto* figure = MakeSquare("figure", Red, {0, 0, 0});
    auto* other = MakeSquare("other", Green, {2, 0, 0});
    auto* hole = MakeMask({0.25f, 0, 0}, {0.5f, 1});  // the right half of the figure
    figure->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);

    EXPECT_TRUE(Near(PixelAtWorld({0.25f, 0.2f, 0}), Red));
    EXPECT_TRUE(Near(PixelAtWorld({-0.25f, 0.2f, 0}), Background));
    EXPECT_TRUE(Near(PixelAtWorld({2, 0, 0}), Green));  // unmasked: whole, though no mask covers it

    // A second mask adds its area; a disabled one takes its own away.
    auto* second = MakeMask({-0.4f, -0.4f, 0}, {0.2f, 0.2f});
    EXPECT_TRUE(Near(PixelAtWorld({-0.4f, -0.4f, 0}), Red));
    EXPECT_TRUE(Near(PixelAtWorld({-0.25f, 0.2f, 0}), Background));
    hole->SetEnabled(false);
    EXPECT_TRUE(Near(PixelAtWorld({0.25f, 0.2f, 0}), Background));
    second->GetNode()->SetActive(false);
    EXPECT_TRUE(Near(PixelAtWorld({-0.4f, -0.4f, 0}), Background));  // no mask at all: nothing shows
    EXPECT_TRUE(Near(PixelAtWorld({2, 0, 0}), Green));

    figure->SetMaskInteraction(SpriteMaskInteraction::None);
    EXPECT_TRUE(Near(PixelAtWorld({-0.25f, 0.2f, 0}), Red));
    figure->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    hole->SetEnabled(true);
    EXPECT_TRUE(Near(PixelAtWorld({-0.25f, 0.2f, 0}), Background));
    EXPECT_TRUE(Near(PixelAtWorld({0.25f, 0.2f, 0}), Red));
    (void)other;
}

TEST_F(RenderTest, ATurnedOrMirroredMaskClipsAlongItsOwnEdges) {
    MakeCamera();
    auto* figure = MakeSquare("figure", Red, {0, 0, 0});
    figure->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    auto* diamond = MakeMask({0, 0, 0}, {0.5f, 0.5f});
    diamond->GetNode()->SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
    EXPECT_TRUE(Near(PixelAtWorld({0, 0.3f, 0}), Red));            // a tip of the diamond, outside the square mask
    EXPECT_TRUE(Near(PixelAtWorld({0.2f, 0.2f, 0}), Background));  // a corner of the unturned square
    diamond->GetNode()->SetLocalScale({-1, 1, 1});                 // mirrored: its winding flips, its area does not
    EXPECT_TRUE(Near(PixelAtWorld({0, 0.3f, 0}), Red));
    EXPECT_TRUE(Near(PixelAtWorld({0.2f, 0.2f, 0}), Background));
}
