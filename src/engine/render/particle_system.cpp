/*
 * Simulates particles in world space and queues them as flat stamps or small meshes. Each late
 * update first moves the living particles and drops the expired ones, then works out how many are
 * due and emits them, so a new particle first moves a frame later. Play and Stop only set the
 * state that this update reads. Drawing works on copies, so the curves over life never change the
 * stored particles.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/render/draw/draw_queue.h"
#include "engine/render/mesh.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1000;

/// Stops at the first system for which `visit` gives true, and says whether there was one.
template <class Visit>
bool AnyBelow(const Node& node, const Visit& visit) {
    return std::ranges::any_of(node.Children(), [&](const Node* child) {
        auto* system = child->GetComponent<ParticleSystem>();
        // An inactive child hides its whole branch. A system is visited before those below it.
        return child->IsActive() && ((system && visit(*system)) || AnyBelow(*child, visit));
    });
}

template <class Visit>
void EachBelow(const Node& node, const Visit& visit) {
    AnyBelow(node, [&](ParticleSystem& system) {
        visit(system);
        return false;
    });
}

float Magnitude(Vec3 scale) {
    return (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3;
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    emitting = burstIsDue = true;
    // A delay starts the clock below zero, and nothing is due until it gets there. Particles of an
    // earlier run live on.
    time = -delay;
    owed = 0;
    // The walk reaches every depth by itself, so each system is told to start without its
    // children.
    if (withChildren) EachBelow(GetNode(), [](ParticleSystem& system) { system.Play(false); });
}

void ParticleSystem::Stop(bool withChildren) {
    emitting = false;
    if (withChildren) EachBelow(GetNode(), [](ParticleSystem& system) { system.Stop(false); });
}

bool ParticleSystem::IsPlaying() const {
    const auto isBusy = [](const ParticleSystem& system) {
        return system.IsActiveAndEnabled() && (system.emitting || !system.particles.empty());
    };
    return isBusy(*this) || AnyBelow(GetNode(), isBusy);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    emitting = false;
    // Unlike Stop, this takes the living particles away at once.
    particles.clear();
    Renderer::OnDisable();
}

void ParticleSystem::LateUpdate() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Move(seconds);
    if (!emitting) return;
    // Particles due beyond the limit are lost, not put off, as DueParticles has already struck
    // them off what is owed.
    for (int due = DueParticles(seconds); due > 0 && ParticleCount() < kMostParticles; --due) Emit();
}

void ParticleSystem::Move(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * particle.scale * seconds;
        // Dividing slows a particle without ever turning it round, however long the frame: a drag
        // of 2 over one second leaves a third of the velocity.
        particle.velocity /= 1 + drag * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int ParticleSystem::DueParticles(float seconds) {
    time += seconds;
    if (time < 0) return 0;

    // In the frame in which the delay runs out, only the part after it counts: a step of 0.03 that
    // takes the time from -0.01 to 0.02 streams for 0.02 seconds.
    owed += rate * std::min(seconds, time);
    const int streamed = std::min(ToInt(owed), kMostParticles);
    // Only the fraction is carried over, so that a rate of less than one a frame still adds up.
    // Whole particles above the limit are dropped.
    owed = glm::fract(owed);
    const int due = streamed + (std::exchange(burstIsDue, false) ? std::min(burst, kMostParticles) : 0);
    if (time >= duration) {
        // A loop makes the burst due again for the next frame and keeps the overshoot: with a
        // duration of 1, a time of 1.02 becomes 0.02. The delay is not repeated.
        emitting = burstIsDue = loop;
        time -= duration;
    }
    return due;
}

Ray ParticleSystem::Launch() {
    const float around = random.Range(0.0f, 360.0f);
    switch (emitter) {
        case Emitter::sphere: {
            const Vec3 outwards = random.OnUnitSphere();
            return {outwards * radius, outwards};
        }
        case Emitter::cone: {
            // The square root spreads the starts evenly over the disc, where a plain fraction
            // would crowd the middle. The same value sets the tilt: none in the middle, the full
            // spread at the rim.
            const float offCentre = std::sqrt(random.Value());
            return {Euler(0, around, 0) * kForward * radius * offCentre, Euler(spread * offCentre, around, 0) * kUp};
        }
        case Emitter::ring: {
            const Quat heading = Euler(-spread * random.Value(), around, 0);
            return {Euler(0, around, 0) * kForward * radius, heading * kForward};
        }
    }
    return {};
}

void ParticleSystem::Emit() {
    const Pose& pose = GetNode().WorldPose();
    const float scale = Magnitude(pose.scale);
    const Ray launch = Launch();
    // The lifetime is kept above zero because Draw divides the age by it.
    particles.push_back({.position = pose.TransformPoint(launch.origin),
                         .velocity = pose.rotation * launch.direction * (Within(speed) * scale),
                         .scale = scale,
                         .size = Within(size) * scale,
                         .age = 0,
                         .lifetime = std::max(Within(lifetime), 0.001f),
                         .angle = spin == Vec2(0) ? 0 : random.Range(0.0f, 360.0f),
                         .spin = Within(spin),
                         .axis = random.OnUnitSphere(),
                         .color = colors.empty() ? kWhite : colors[random.Range(0, static_cast<int>(colors.size()))]});
}

Bounds ParticleSystem::WorldBounds() const {
    // With no particles this is a single point at the node.
    Bounds bounds{GetNode().Position(), Vec3(0)};
    for (const Particle& particle : particles) {
        bounds.Encapsulate(particle.position - particle.size / 2);
        bounds.Encapsulate(particle.position + particle.size / 2);
    }
    return bounds;
}

void ParticleSystem::Draw(DrawQueue& queue) const {
    for (Particle shown : particles) {
        const float life = shown.age / shown.lifetime;
        shown.size *= sizeOverLife.Evaluate(life);
        shown.color = shown.color * colorOverLife.Evaluate(life);
        if (shown.size <= 0 || !queue.GetView().frustum.Intersects({shown.position, Vec3(shown.size)})) continue;
        mesh ? DrawMesh(queue, shown) : DrawStamp(queue, shown);
    }
}

void ParticleSystem::DrawStamp(DrawQueue& queue, const Particle& particle) const {
    const View& view = queue.GetView();
    const float half = particle.size / 2;
    const Vec3 normal = facing == Facing::ground ? kDown : view.forward;
    const Vec3 ahead = AngleAxis(particle.angle, normal) * (facing == Facing::ground ? kForward : view.up) * half;
    // Ahead already has half the size as its length, so it is normalized to keep that factor from
    // counting twice.
    const Vec3 across = Cross(Normalized(ahead), normal) * half;
    // The colour is multiplied by its own opacity: pure red at half opacity becomes 0.5, 0, 0,
    // 0.5.
    const Vec4 color = Vec4(Vec3(ToVec4(particle.color)), 1) * Clamp01(particle.color.a);
    queue.AddParticle({particle.position, static_cast<float>(stamp), across, ahead, color});
}

void ParticleSystem::DrawMesh(DrawQueue& queue, const Particle& particle) const {
    const Quat rotation = AngleAxis(particle.angle, facing == Facing::ground ? kUp : particle.axis);
    Material::Values look = DrawnMaterial().Look();
    look.color = look.color * particle.color;
    queue.AddMesh(*mesh, look, Pose{particle.position, rotation, Vec3(particle.size)}.Matrix());
}

}  // namespace engine
