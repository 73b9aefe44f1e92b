#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/render/stamp.h"

namespace engine {

class Mesh;

/// Throws out short-lived stamps or small meshes. The systems below it in the tree belong to the same effect, and
/// everything grows with the node's scale. It runs with no display too.
class ParticleSystem final : public Renderer {
public:
    enum class Emitter { sphere, cone, ring };
    ENGINE_NESTED_ENUM(Emitter, sphere, cone, ring)
    enum class Facing { camera, ground };
    ENGINE_NESTED_ENUM(Facing, camera, ground)

    /// Starts from the beginning. The first particles come late in this frame, from where the node is by then.
    void Play(bool withChildren = true);
    /// Ends the emission; the particles live out their time.
    void Stop(bool withChildren = true);
    /// Until the emission has ended and the last particle is gone, here and in the active systems below.
    bool IsPlaying() const;

    /// The length of one round of emission, in seconds.
    float Duration() const { return duration; }
    bool PlaysOnEnable() const { return playOnEnable; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    Bounds WorldBounds() const override;

private:
    /// In the world.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        /// The node's scale when it was thrown out.
        float scale;
        float size;
        float age;
        float lifetime;
        float angle;
        float spin;
        Vec3 axis;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawQueue& queue) const override;
    bool IsSorted() const override { return true; }

    void Move(float seconds);
    int DueParticles(float seconds);
    void Emit();
    Ray Launch();
    float Within(Vec2 range) { return random.Range(range.x, range.y); }
    void DrawStamp(DrawQueue& queue, const Particle& particle) const;
    void DrawMesh(DrawQueue& queue, const Particle& particle) const;

    std::vector<Particle> particles;
    RandomGenerator random{static_cast<std::uint64_t>(InstanceId())};
    bool emitting = false;
    bool burstIsDue = false;
    float time = 0;
    float owed = 0;

    // docs/art.md explains these. A pair of numbers is a range to choose from.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    int burst = 0;
    float rate = 0;
    Emitter emitter = Emitter::sphere;
    Vec3 radius{0.1f};
    float spread = 25;
    Vec2 lifetime{0.4f, 0.7f};
    Vec2 speed{2, 4};
    Vec2 size{0.2f, 0.35f};
    Vec2 spin;
    float gravity = 0;
    float drag = 0;
    std::vector<Color> colors;
    Gradient colorOverLife;
    Curve sizeOverLife{{{0, 1, 0, 0}, {1, 0, -3, -3}}};
    Stamp stamp = Stamp::disc;
    Facing facing = Facing::camera;
    Handle<Mesh> mesh;
    ENGINE_FIELDS(ParticleSystem, duration, delay, loop, playOnEnable, unscaledTime, burst, rate, emitter, radius,
                  spread, lifetime, speed, size, spin, gravity, drag, colors, colorOverLife, sizeOverLife, stamp,
                  facing, mesh)
};

}  // namespace engine
