/*
 * Runs a particle emitter: Update passes the frame time to Simulate, which ages and moves the
 * living particles and then walks the emission cycle. Bursts and the steady rate both end in
 * EmitOne, which takes its random numbers from the system's own generator. The playing flag
 * outlasts emitting, so a stopped system keeps simulating until its last particle dies. Drawing is
 * separate: OnEnable registers Draw with the renderer, and Draw turns each particle into a quad
 * facing the camera.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/frame/Renderer.h"

namespace engine {

namespace {
constexpr float Pi = 3.14159265358979f;
}

// Commands

void ParticleSystem::Play() {
    // After Stop, while old particles still live, playing is true but emitting is not, so Play
    // passes this test and starts a new cycle beside them.
    if (playing && emitting) return;
    playing = true;
    emitting = true;
    cycleTime = 0;
    rateAccumulator = 0;
    cycleStartPending = true;
}

void ParticleSystem::Stop() {
    emitting = false;
    // With particles still alive, playing stays set and Simulate clears it once the list is empty.
    if (particles.empty()) playing = false;
}

void ParticleSystem::Clear() {
    particles.clear();
    if (!emitting) playing = false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    Node* node = GetNode();

    // Age and move what exists; the dead go first so a burst this step starts with its full lifetime.
    std::erase_if(particles, [seconds](Particle& p) {
        p.age += seconds;
        return p.age >= p.lifetime;
    });
    glm::vec3 g = gravity;
    // Gravity is given in world axes. Local particles are stored in the node's axes, so it is
    // turned by the inverse rotation to keep pulling the same way in the world.
    if (simulationSpace == ParticleSimulationSpace::Local) g = glm::inverse(node->Rotation()) * gravity;
    for (auto& p : particles) {
        // Velocity is updated first and the new value moves the particle. From rest with gravity
        // -10 and a step of 0.1, velocity becomes -1 and the particle moves -0.1 in this same
        // step.
        p.velocity += g * seconds;
        p.position += p.velocity * seconds;
    }

    if (emitting) {
        float from = cycleTime;
        bool inclusive = cycleStartPending;
        cycleStartPending = false;
        float to = cycleTime + seconds;
        // The floor keeps a zero or negative duration from giving a cycle that never uses up any
        // of the step.
        float cycle = std::max(duration, 1e-4f);
        // Walk the cycles this step covers (several only when a step is longer than a cycle).
        for (int guard = 0; guard < 1000 && emitting; ++guard) {
            float end = std::min(to, cycle);
            EmitBursts(from, end, inclusive);
            // The fraction carries over between steps. At 10 per second, a step of 0.25 adds 2.5:
            // two particles are emitted and 0.5 stays, so the next such step reaches 3 and emits
            // three.
            rateAccumulator += rateOverTime * (end - from);
            while (rateAccumulator >= 1) {
                rateAccumulator -= 1;
                EmitOne();
            }
            if (to < cycle) {
                cycleTime = to;
                break;
            }
            if (!looping) {
                cycleTime = cycle;
                emitting = false;
                break;
            }
            // Carries the rest of the step into the next cycle. With a duration of 1, a cycle time
            // of 0.9 and a step of 0.3, the first pass covers 0.9 to 1 and the second 0 to 0.2.
            to -= cycle;
            from = 0;
            inclusive = true;
            cycleTime = 0;
            if (to <= 0) {
                cycleStartPending = true;  // exactly on the boundary: the next cycle's bursts come next step
                break;
            }
        }
    }
    if (!emitting && particles.empty()) playing = false;
}

void ParticleSystem::EmitBursts(float from, float to, bool inclusiveFrom) {
    for (auto& b : bursts) {
        // The start is normally excluded and the end included, so a burst on the border of two
        // steps fires once: at 0.5 it belongs to the step ending there. At a cycle's start the
        // lower end is included too, or bursts at 0 would be missed.
        bool after = inclusiveFrom ? b.time >= from : b.time > from;
        if (after && b.time <= to) Emit(b.count);
    }
}

float ParticleSystem::Random01() {
    // Seeds on first use and again whenever randomSeed has changed. Play does not reseed, so a
    // replay continues the sequence.
    if (!seeded || seededWith != randomSeed) {
        seeded = true;
        seededWith = randomSeed;
        rngState = 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(randomSeed) * 0xBF58476D1CE4E5B9ull);
        // A zero state would stay zero through every xorshift step.
        if (rngState == 0) rngState = 1;
    }
    // xorshift64*: the same sequence on every platform
    rngState ^= rngState >> 12;
    rngState ^= rngState << 25;
    rngState ^= rngState >> 27;
    uint64_t v = rngState * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(v >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    Particle p;
    glm::vec3 pos{0}, dir{0, 1, 0};
    switch (shape) {
        case ParticleShape::Point: {
            float a = Random01() * 2 * Pi;
            dir = {std::cos(a), std::sin(a), 0};
            break;
        }
        case ParticleShape::Circle: {
            float a = Random01() * 2 * Pi;
            // The square root spreads particles evenly over the disc's area. A quarter of them
            // should lie within half the radius, and a random 0.25 gives exactly 0.5.
            float r = shapeRadius * std::sqrt(Random01());
            dir = {std::cos(a), std::sin(a), 0};
            pos = dir * r;
            break;
        }
        case ParticleShape::Cone: {
            float a = Random01() * 2 * Pi;
            float r = shapeRadius * std::sqrt(Random01());
            pos = {std::cos(a) * r, 0, std::sin(a) * r};
            // The tilt from +Y never exceeds coneAngle; with 25 degrees, a random 0.25 gives 12.5.
            float tilt = glm::radians(coneAngle) * std::sqrt(Random01());
            float around = Random01() * 2 * Pi;
            dir = {std::sin(tilt) * std::cos(around), std::cos(tilt), std::sin(tilt) * std::sin(around)};
            break;
        }
    }
    p.velocity = dir * startSpeed;
    p.position = pos;
    p.lifetime = std::max(startLifetime, 1e-4f);
    p.size = startSize;
    p.color = startColor;
    // World particles are converted once, at birth, so later node movement leaves them alone.
    // Local ones stay in node space and are converted by WorldPosition when read.
    if (simulationSpace == ParticleSimulationSpace::World) {
        Node* node = GetNode();
        p.position = node->TransformPoint(pos);
        p.velocity = node->TransformDirection(p.velocity);
    }
    particles.push_back(p);
}

// Queries

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSimulationSpace::Local ? GetNode()->TransformPoint(p.position) : p.position;
}

// Lifecycle

void ParticleSystem::OnEnable() {
    worldSource = Renderer::AddWorldSource(engine::Bind(this, &ParticleSystem::Draw));
    // On the first enable Start has not run yet, and Start does the playing then.
    if (playOnAwake && hasStarted) Play();
}

void ParticleSystem::Start() {
    hasStarted = true;
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (IsAlive()) Simulate(Time::deltaTime);
}

void ParticleSystem::OnDisable() {
    worldSource = {};
    particles.clear();
    playing = emitting = false;
}

void ParticleSystem::Draw(const Camera& camera, std::vector<WorldQuad>& out) const {
    if (particles.empty() || !IsActiveAndEnabled()) return;
    Node* node = GetNode();
    if (!camera.CanSee(node->Layer())) return;
    std::shared_ptr<Sprite> look = sprite.empty() ? nullptr : Sprite::Get(sprite);
    // Half the camera's axes, so that a particle's size is its full width: size 0.1 reaches 0.05
    // to each side of the centre.
    glm::vec3 right = camera.GetNode()->Right() * 0.5f;
    glm::vec3 up = camera.GetNode()->Up() * 0.5f;
    int layerIndex = SortingLayers::IndexOf(sortingLayer);
    for (auto& p : particles) {
        glm::vec3 c = WorldPosition(p);
        WorldQuad q;
        q.texture = look ? look->GetTexture().get() : nullptr;
        if (look) q.uv = look->Uv();
        glm::vec3 r = right * p.size, u = up * p.size;
        q.corners = {c - r - u, c + r - u, c + r + u, c - r + u};
        q.color = p.color;
        q.sortingLayer = layerIndex;
        q.sortingOrder = sortingOrder;
        q.layer = node->Layer();
        out.push_back(q);
    }
}

}  // namespace engine
