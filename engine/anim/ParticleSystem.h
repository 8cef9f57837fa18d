#pragma once
// Emits, moves and ages simple particles, drawn as tinted sprites. Deterministic: every system draws its
// random numbers from its own generator seeded by `randomSeed`, and advances by Time::deltaTime in Update.
// A cycle lasts `duration` seconds: `rateOverTime` particles per second plus the bursts at their times;
// a looping system starts the next cycle, a non-looping one stops emitting and stops playing once its last
// particle has died. Stop() ends emission and lets living particles finish; Clear() removes them.
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/common/Color.h"

namespace engine {

class Camera;
struct WorldQuad;

// Point: from the node, in any direction of its XY plane. Circle: from a disc of shapeRadius in the XY plane,
// outwards. Cone: from a disc of shapeRadius in the XZ plane, within coneAngle of +Y.
enum class ParticleShape { Point, Circle, Cone };
enum class ParticleSimulationSpace { Local, World };  // local particles move with the node

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};

struct Particle {
    glm::vec3 position{0};  // in the simulation space
    glm::vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Colors::White;
};

class ParticleSystem final : public Behaviour {
public:
    // Settings (fields, as set by builders)
    float duration = 1;  // seconds per cycle
    bool looping = false;
    bool playOnAwake = true;  // starts at the first Start, and again on each later enable
    float startLifetime = 1;  // seconds
    float startSpeed = 1;     // world units per second
    float startSize = 0.1f;   // world units
    Color startColor = Colors::White;
    glm::vec3 gravity{0};    // acceleration, world units per second squared
    float rateOverTime = 0;  // particles per second
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Point;
    float shapeRadius = 0;  // circle and cone base
    float coneAngle = 25;   // degrees from the axis
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;  // emission beyond this is dropped
    std::string sprite;       // sprite name; empty draws a plain square
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    uint32_t randomSeed = 1;

    // Commands
    void Play();                   // restarts the cycle when stopped; no-op while playing
    void Stop();                   // no new particles; living ones finish
    void Clear();                  // removes every particle
    void Emit(int count);          // adds particles at once, playing or not
    void Simulate(float seconds);  // advances by hand (Update calls it with the frame's time)

    // Queries
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return emitting; }
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    glm::vec3 WorldPosition(const Particle& p) const;  // the particle's place in the world
    float CycleTime() const { return cycleTime; }

protected:
    void OnEnable() override;  // joins the renderer's world sources
    void Start() override;
    void Update() override;
    void OnDisable() override;  // stops and clears

private:
    void EmitOne();
    void EmitBursts(float from, float to, bool inclusiveFrom);
    float Random01();
    void Draw(const Camera& camera, std::vector<WorldQuad>& out) const;

    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    bool cycleStartPending = false;  // bursts at 0 fire at the next step
    float cycleTime = 0;
    float rateAccumulator = 0;
    uint64_t rngState = 0;
    uint32_t seededWith = 0;
    bool seeded = false;
    Subscription worldSource;
    bool hasStarted = false;
};

}  // namespace engine
