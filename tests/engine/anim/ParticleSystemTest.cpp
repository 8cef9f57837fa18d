/*
 * Counts, moves and draws particles under controlled time. Particles come from two sides: Play
 * lets the system emit by itself, from its bursts and its rate as frames pass, while Emit adds
 * them at once without playing. The tests set the public fields first and then start one of the
 * two. Expected counts follow from the frame length of 1/60 s, so a change of the step changes the
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

using namespace engine;

namespace {

// Play on awake is turned off before the first step, so each test decides when emission starts;
// the test of that very feature makes a system of its own.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        node = Node::Create("Sparkles");
        ps = node->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
    }
    void TearDown() override { Engine::ResetForTests(); }
    Node* node = nullptr;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, BurstCountAndDeathAfterItsLifetime) {
    ps->duration = 1;
    ps->startLifetime = 0.5f;
    // Twelve particles live from 0 to 0.5 s and three from 0.25 to 0.75 s, so the counts go 12,
    // 15, 3, 0 at the moments sampled below.
    ps->bursts = {{0, 12}, {0.25f, 3}};
    ps->Play();
    Engine::Step();
    EXPECT_EQ(ps->ParticleCount(), 12) << "the burst at 0 comes on the first step";
    Engine::Advance(0.3);
    EXPECT_EQ(ps->ParticleCount(), 15);
    Engine::Advance(0.3);  // 0.62 s: the first burst has died
    EXPECT_EQ(ps->ParticleCount(), 3);
    Engine::Advance(0.3);
    EXPECT_EQ(ps->ParticleCount(), 0);
    Engine::Advance(0.5);  // past the duration, not looping
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, RateLoopsStopAndCap) {
    ps->duration = 0.5f;
    ps->looping = true;
    ps->rateOverTime = 20;
    ps->startLifetime = 10;
    ps->bursts = {{0, 1}};
    ps->Play();
    Engine::Advance(0.93);  // 56 frames, 0.933 s
    // 0.933 * 20 = 18.7, of which only whole particles count, plus the bursts at 0 and 0.5 s. The
    // lifetime of 10 s keeps deaths out of the sum.
    EXPECT_EQ(ps->ParticleCount(), 18 + 2) << "20 a second plus the burst of each of two cycles";
    ps->Stop();
    Engine::Advance(1.0);
    EXPECT_EQ(ps->ParticleCount(), 20) << "stopping ends emission; the living stay";
    // A stopped system still counts as playing while particles live; clearing them is what ends
    // it.
    EXPECT_TRUE(ps->IsPlaying());
    ps->Clear();
    EXPECT_FALSE(ps->IsPlaying());

    ps->maxParticles = 5;
    ps->Emit(8);
    EXPECT_EQ(ps->ParticleCount(), 5);
    node->SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0) << "disabling clears";
}

TEST_F(ParticleSystemTest, MotionGravitySpaceAndSeed) {
    ps->startSpeed = 2;
    ps->gravity = {0, -10, 0};
    ps->startLifetime = 5;
    ps->Emit(1);
    ps->Simulate(0.5f);
    const Particle& p = ps->Particles()[0];
    // Half a second of gravity adds -5 to the y velocity. Adding 5 back leaves the start velocity,
    // whose direction is random but whose length is the start speed of 2.
    EXPECT_NEAR(glm::length(glm::vec2(p.velocity.x, p.velocity.y + 5)), 2.0f, 1e-4f);
    EXPECT_NEAR(p.position.z, 0, 1e-6f) << "a point emits in its XY plane";

    // Local particles follow the node; world particles stay where they were emitted.
    ps->Clear();
    ps->startSpeed = 0;
    ps->gravity = {0, 0, 0};
    ps->Emit(1);
    node->SetPosition({10, 0, 0});
    EXPECT_NEAR(ps->WorldPosition(ps->Particles()[0]).x, 10, 1e-5f);
    ps->Clear();
    // The node still stands at x = 10 when this one is emitted, so 10 is kept after the node
    // returns to 0.
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->Emit(1);
    node->SetPosition({0, 0, 0});
    EXPECT_NEAR(ps->WorldPosition(ps->Particles()[0]).x, 10, 1e-5f);

    // The same seed gives the same particles.
    auto positions = [](uint32_t seed) {
        Node* n = Node::Create("seeded");
        auto* s = n->AddComponent<ParticleSystem>();
        s->shape = ParticleShape::Cone;
        s->shapeRadius = 1;
        s->randomSeed = seed;
        s->Emit(4);
        std::vector<glm::vec3> out;
        // Position and velocity are added into one vector, so a difference in either shows in the
        // comparison.
        for (auto& q : s->Particles()) out.push_back(q.position + q.velocity);
        return out;
    };
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAfterTheBuilderSetItUp) {
    Node* n = Node::Create("Confetti");
    auto* burst = n->AddComponent<ParticleSystem>();
    burst->bursts = {{0, 30}};  // set after AddComponent, as builders do
    // The burst is there on the first step although it was set after AddComponent, so adding the
    // component must not start the system at once.
    Engine::Step();
    EXPECT_EQ(burst->ParticleCount(), 30);
}

}  // namespace

#include "engine/render/cameras/Camera.h"
#include "engine/render/frame/Renderer.h"

namespace {

// The unnamed namespace opened here is the same one as above, so the fixture is still in reach.
TEST_F(ParticleSystemTest, ParticlesAreDrawnThroughTheCamera) {
    Node* cam = Node::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetBackgroundColor(Colors::Black);
    ps->startSize = 2;
    // Without speed the particle stays at the origin, straight ahead of the camera, and so covers
    // the centre pixel.
    ps->startSpeed = 0;
    ps->startLifetime = 5;
    ps->startColor = {1, 0, 0, 1};
    ps->Emit(1);
    Color centre = Renderer::ReadPixel(Camera::ScreenWidth / 2, Camera::ScreenHeight / 2);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.g, 0.1f);
    ps->Clear();
    Engine::Step();
    centre = Renderer::ReadPixel(Camera::ScreenWidth / 2, Camera::ScreenHeight / 2);
    EXPECT_LT(centre.r, 0.1f) << "nothing left to draw";
}

}  // namespace
