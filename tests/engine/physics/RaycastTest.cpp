/*
 * Checks ray queries against box and sphere colliders: which ones a ray meets, in what order, and
 * the distance, point and normal reported. Tests build nodes through the fixture's helpers, then
 * ask Physics::RaycastAll for the full list or Physics::Raycast for the nearest hit. Scene state
 * is global, so the engine is reset around each test to keep one test's colliders out of the next.
 * The first query in each test runs before any Engine::Step, so new colliders and changed
 * transforms must count at once.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ResetForTests(); }
    void TearDown() override { Engine::ResetForTests(); }

    // The box is centred on its node, so a unit box at z = 2 spans z 1.5 to 2.5. The distances
    // expected below rest on this.
    BoxCollider* Box(const char* name, glm::vec3 pos, glm::vec3 size = glm::vec3(1), int layer = 0) {
        Node* n = Node::Create(name);
        n->SetPosition(pos);
        n->SetLayer(layer);
        auto* c = n->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }
    // The radius is in the node's own space; a scaled parent enlarges it, as the rotation and
    // scale test shows.
    SphereCollider* Sphere(const char* name, glm::vec3 pos, float radius, int layer = 0) {
        Node* n = Node::Create(name);
        n->SetPosition(pos);
        n->SetLayer(layer);
        auto* c = n->AddComponent<SphereCollider>();
        c->SetRadius(radius);
        return c;
    }
    // Keeps the order of the hits, so one vector comparison checks both which nodes were hit and
    // how they were sorted. The nodes must still be alive, since their names are read here.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.node->Name());
        return out;
    }
};

TEST_F(RaycastTest, HitOrderAndLayerMasks) {
    // Along +z from the origin: a front box on layer 1, a sphere on layer 2, a back box on layer 0,
    // a trigger on layer 3 between them, and a box off to the side that the ray never meets. The scene is
    // built nearest first and again farthest first, so the order of the hits cannot come from creation.
    struct Shape {
        const char* name;
        glm::vec3 pos;
        float size;  // the box's edge or the sphere's radius
        int layer;
        bool sphere = false;
        bool trigger = false;
    };
    // Extents along the ray: front 1.5 to 2.5, badLayer 2.75 to 3.25, middle 4.5 to 5.5, trigger
    // 6.5 to 7.5, back 8 to 10. They don't overlap, so the expected order is unambiguous.
    const std::vector<Shape> nearestFirst = {
        {"front", {0, 0, 2}, 1, 1},
        {"badLayer", {0, 0, 3}, 0.5f, 40},  // a layer outside 0..31 is in no mask
        {"middle", {0, 0, 5}, 0.5f, 2, true},
        {"aside", {3, 0, 5}, 1, 0},
        {"trigger", {0, 0, 7}, 1, 3, false, true},
        {"back", {0, 0, 9}, 2, 0},
    };
    // One size feeds both shapes: three equal edges for a box, the radius for a sphere. The
    // trigger flag is applied to boxes only.
    auto create = [&](const Shape& shape) {
        if (shape.sphere)
            Sphere(shape.name, shape.pos, shape.size, shape.layer);
        else
            Box(shape.name, shape.pos, glm::vec3(shape.size), shape.layer)->SetIsTrigger(shape.trigger);
    };

    Ray forward{{0, 0, 0}, {0, 0, 1}};
    struct Case {
        const char* what;
        Ray ray;
        float maxDistance;
        uint32_t mask;
        QueryTriggerInteraction triggers;
        std::vector<std::string> expected;  // nearest first
    };
    // The expected lists for this value include the trigger, so they depend on the global setting
    // reporting triggers after a reset.
    const auto Use = QueryTriggerInteraction::UseGlobal;
    // A limit of 4 reaches the front box at 1.5 but not the sphere, whose surface starts at 4.5; a
    // limit of 1 reaches neither. The sideways ray from x = -5 meets the sphere at x = -0.5
    // (distance 4.5), then the aside box at x = 2.5 (distance 7.5). A mask has one bit per layer,
    // so ~(1u << 1) drops layer 1 alone.
    std::vector<Case> cases = {
        {"all layers", forward, Physics::Infinity, Physics::AllLayers, Use, {"front", "middle", "trigger", "back"}},
        {"front's layer masked out", forward, Physics::Infinity, ~(1u << 1), Use, {"middle", "trigger", "back"}},
        {"only layer 0", forward, Physics::Infinity, 1u << 0, Use, {"back"}},
        {"no layers", forward, Physics::Infinity, 0, Use, {}},
        {"triggers ignored",
         forward,
         Physics::Infinity,
         Physics::AllLayers,
         QueryTriggerInteraction::Ignore,
         {"front", "middle", "back"}},
        {"max distance stops short of the sphere", forward, 4.0f, Physics::AllLayers, Use, {"front"}},
        {"max distance short of everything", forward, 1.0f, Physics::AllLayers, Use, {}},
        {"pointing away", {{0, 0, 0}, {0, 0, -1}}, Physics::Infinity, Physics::AllLayers, Use, {}},
        {"starting inside the back box skips it",
         {{0, 0, 9}, {0, 0, 1}},
         Physics::Infinity,
         Physics::AllLayers,
         Use,
         {}},
        {"starting inside the front box skips only it",
         {{0, 0, 2}, {0, 0, 1}},
         Physics::Infinity,
         Physics::AllLayers,
         Use,
         {"middle", "trigger", "back"}},
        {"sideways through the aside box",
         {{-5, 0, 5}, {1, 0, 0}},
         Physics::Infinity,
         Physics::AllLayers,
         Use,
         {"middle", "aside"}},
    };
    for (bool farthestFirst : {false, true}) {
        SCOPED_TRACE(farthestFirst ? "created farthest first" : "created nearest first");
        // The second pass creates nodes with the same names, so without this reset each collider
        // would be hit twice.
        Engine::ResetForTests();
        if (farthestFirst)
            for (auto it = nearestFirst.rbegin(); it != nearestFirst.rend(); ++it) create(*it);
        else
            for (const auto& shape : nearestFirst) create(shape);
        for (auto& c : cases) {
            SCOPED_TRACE(c.what);
            auto all = Physics::RaycastAll(c.ray, c.maxDistance, c.mask, c.triggers);
            EXPECT_EQ(Names(all), c.expected);
            RaycastHit hit;
            // The single-hit query must agree with the list query: it succeeds exactly when the
            // list is non-empty and returns its first entry.
            bool any = Physics::Raycast(c.ray, hit, c.maxDistance, c.mask, c.triggers);
            ASSERT_EQ(any, !c.expected.empty());
            if (any) {
                EXPECT_EQ(hit.node->Name(), c.expected.front());
            }
        }
    }
}

TEST_F(RaycastTest, HitPointDistanceAndNormal) {
    Box("front", {0, 0, 2});
    // At y = 3 with radius 1 the ball's lowest point is y = 2, so the first ray along y = 0 passes
    // under it and meets only the box.
    Sphere("ball", {0, 3, 5}, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-5f);
    EXPECT_NEAR(hit.point.z, 1.5f, 1e-5f);
    // The normal points out of the surface, back towards the ray's origin, so a ray along +z gets
    // a normal along -z.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
    // The same hit object is reused, so a successful query has to overwrite the earlier result.
    // The sphere's near point is at z = 5 - 1 = 4.
    ASSERT_TRUE(Physics::Raycast({{0, 3, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.node->Name(), "ball");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
}

TEST_F(RaycastTest, TransformRotationAndScaleMoveTheShape) {
    // A unit box scaled 4x along its own x, then turned 90 degrees about y: it now reaches 2 units along z.
    auto* box = Box("turned", {5, 0, 0});
    box->GetNode()->SetLocalScale({4, 1, 1});
    // Scale applies before rotation, so the long local x axis ends up along world z: half extents
    // become 0.5 in x and 2 in z.
    box->GetNode()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{5, 0, -10}, {0, 0, 1}}, hit));
    // From z = -10 to the near face at z = -2 is 8 units. An unrotated box would give 9.5.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 2.5f}, {1, 0, 0}}, hit));  // past its new z extent
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {1, 0, 0}}, hit));
    // Along x the box is still one unit wide, so its near face is at 5 - 0.5 = 4.5. With the scale
    // left on world x it would be at 3.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

    // A sphere under a parent scaled by 2 has a radius of 2.
    Node* parent = Node::Create("parent");
    parent->SetLocalScale(glm::vec3(2));
    parent->SetPosition({0, 10, 0});
    // The child keeps its default local position and so sits at its parent's (0, 10, 0). With the
    // doubled radius its surface is at z = -2, which is 8 units from the ray's start.
    Node* child = Node::Create("ballChild", parent);
    child->AddComponent<SphereCollider>()->SetRadius(1);
    ASSERT_TRUE(Physics::Raycast({{0, 10, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.node->Name(), "ballChild");
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);

    // A flat box (zero depth, as a sprite's) is still hit face-on.
    Box("flat", {0, -10, 3}, {1, 1, 0});
    // Both faces lie in the plane z = 3, so entry and exit distance are equal. A test that
    // demanded entry strictly before exit would miss this box.
    ASSERT_TRUE(Physics::Raycast({{0, -10, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.node->Name(), "flat");
    EXPECT_NEAR(hit.distance, 3.0f, 1e-5f);

    // A node scaled to zero has nothing to hit.
    Box("squashed", {0, -20, 3})->GetNode()->SetLocalScale(glm::vec3(0));
    EXPECT_FALSE(Physics::Raycast({{0, -20, 0}, {0, 0, 1}}, hit));
}

TEST_F(RaycastTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    auto* disabled = Box("disabled", {0, 0, 1});
    auto* inactive = Box("inactive", {0, 0, 2});
    auto* destroyed = Box("destroyed", {0, 0, 3});
    Box("last", {0, 0, 4});
    // The three nearer boxes leave the query in three different ways: component disabled, node
    // inactive, node destroyed. Only the farthest one should remain.
    disabled->SetEnabled(false);
    inactive->GetNode()->SetActive(false);
    Engine::Destroy(destroyed->GetNode());  // still allocated until the frame ends, but already gone for rays
    Ray ray{{0, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), std::vector<std::string>{"last"});
    // Finishing the frame frees the destroyed node; the result must be the same before and after
    // that.
    Engine::Step();
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), std::vector<std::string>{"last"});
    // Disabling is reversible: the collider returns to the results, and first in the list because
    // it is the nearest.
    disabled->SetEnabled(true);
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"disabled", "last"}));
}

TEST_F(RaycastTest, HitHandlesReadNullOnceTheColliderIsGone) {
    Box("gone", {0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    Engine::Destroy(hit.node);
    Engine::Step();
    // The hit outlives what it points to, so its handles must turn false once the target is freed
    // instead of dangling.
    EXPECT_FALSE(hit.collider);
    EXPECT_FALSE(hit.node);
    // The physics side must have let go of the collider too, not just the hit's handles.
    EXPECT_EQ(Physics::ColliderCount(), 0u);
}

}  // namespace
