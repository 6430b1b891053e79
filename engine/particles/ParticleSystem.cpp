/*
 * Simulates particles on the CPU and turns them into camera-facing quads. Each step ages the live
 * particles first, then walks the emission cycle and spawns new ones through Spawn, which enforces
 * the particle limit. emitting_ says whether the cycle is running, while playing_ stays set until
 * the last particle has died as well. Collect reads the particles left by the last step, applies
 * the lifetime modules and hands the quads over as one piece of geometry.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kDegToRad = 0.017453292f;
// The shortest cycle and burst interval simulated; shorter ones would spawn without end in one frame.
constexpr float kMinStep = 0.001f;

// Quads have a single size, so uneven scale is averaged: (2, 2, 1) gives about 1.67. Mirrored axes
// count as positive.
float UniformScale(const Transform& transform) {
    const Vector3 scale = glm::abs(transform.lossyScale());
    return (scale.x + scale.y + scale.z) / 3.0f;
}

// How many of the times first + k × interval (k < cycles, or any k when cycles is 0) lie in [from, to).
int FiringsIn(const ParticleBurst& burst, float from, float to) {
    // The range is half open, so neighbouring steps that share a boundary never count the same
    // firing twice.
    if (to <= burst.time) {
        return 0;
    }
    if (burst.cycles == 1) {
        return from <= burst.time ? 1 : 0;
    }
    const float interval = std::max(burst.interval, kMinStep);
    // First k at or after `from`. With time 0.5, interval 0.25 and cycles 0, the range [0.6, 1.1)
    // gives firstK 1 and endK 3: two firings, at 0.75 and 1.0.
    const double firstK = std::max(0.0, std::ceil((from - burst.time) / static_cast<double>(interval)));
    double endK = std::ceil((to - burst.time) / static_cast<double>(interval));  // first k at or past `to`
    if (burst.cycles > 0) {
        endK = std::min(endK, static_cast<double>(burst.cycles));
    }
    // Once all cycles have fired, the capped endK is no longer above firstK and the result is 0.
    return endK > firstK ? static_cast<int>(endK - firstK) : 0;
}

}  // namespace

// The same list serves the const IsAlive and the calls that change systems, hence the const_cast.
std::vector<ParticleSystem*> ParticleSystem::SystemsBelow(bool withChildren) const {
    if (!withChildren) {
        return {const_cast<ParticleSystem*>(this)};
    }
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : SystemsBelow(withChildren)) {
        system->PlaySelf();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* system : SystemsBelow(withChildren)) {
        system->StopSelf(stopBehavior);
    }
}

// Removes particles only. Emission and its cycle carry on, and playing_ is brought up to date by
// the next Advance.
void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : SystemsBelow(withChildren)) {
        system->particles_.clear();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system : SystemsBelow(withChildren)) {
        // A system still waiting out its start delay counts as alive, because emitting_ is already
        // set.
        if (system->emitting_ || !system->particles_.empty()) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::PlaySelf() {
    if (emitting_) {
        return;  // already playing: keeps its cycle
    }
    // Restarting while old particles are still dying out keeps them and begins a fresh cycle,
    // start delay included.
    playing_ = true;
    emitting_ = true;
    delayLeft_ = std::max(main.startDelay, 0.0f);
    cycleTime_ = 0.0f;
    emissionCarry_ = 0.0f;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior stopBehavior) {
    emitting_ = false;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        particles_.clear();
    }
    // Has to follow the clear: with particles left the system goes on playing until Advance sees
    // the last one die.
    playing_ = !particles_.empty();
}

void ParticleSystem::OnEnable() {
    RendererComponent::OnEnable();
    if (main.playOnAwake) {
        PlaySelf();
    }
}

void ParticleSystem::LateUpdate() {
    Simulate(Time::deltaTime);
}

void ParticleSystem::Simulate(float deltaTime) {
    // A zero step, such as a paused clock, leaves everything untouched.
    if (deltaTime > 0.0f) {
        Advance(deltaTime);
    }
}

void ParticleSystem::Advance(float deltaTime) {
    // Ageing comes before emission so that new particles are first drawn at age 0, where they were
    // spawned.
    AgeParticles(deltaTime);
    if (emitting_) {
        float step = deltaTime;
        // The delay uses up only its share of the step: 0.3 s left in a 0.5 s step leaves 0.2 s
        // for emission.
        if (delayLeft_ > 0.0f) {
            const float waited = std::min(delayLeft_, step);
            delayLeft_ -= waited;
            step -= waited;
        }
        const float cycle = std::max(main.duration, kMinStep);
        float from = cycleTime_;
        float to = cycleTime_ + step;
        // Splits the step at cycle ends. With a looping duration of 1, cycleTime_ 0.9 and a step
        // of 0.25, it emits over [0.9, 1.0) and then [0, 0.15). A long step can pass through
        // several cycles, each firing its bursts again.
        while (step > 0.0f && emitting_) {
            const float end = std::min(to, cycle);
            EmitOverTime(from, end);
            EmitBursts(from, end);
            if (to < cycle) {
                cycleTime_ = to;
                break;
            }
            if (!main.looping) {
                // The time rests at the end of the cycle; playing_ stays set while particles
                // remain.
                cycleTime_ = cycle;
                emitting_ = false;
                break;
            }
            to -= cycle;
            from = 0.0f;
            cycleTime_ = 0.0f;
            step = to;
        }
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::EmitOverTime(float from, float to) {
    if (!emission.enabled || emission.rateOverTime <= 0.0f) {
        return;
    }
    // The fraction is carried over so that low rates hold at any frame rate. At 10 per second and
    // 0.016 s steps, 0.16 is added each time; the seventh step reaches 1.12, spawns one and keeps
    // 0.12. Particles refused by the limit in Spawn are not owed later.
    emissionCarry_ += (to - from) * emission.rateOverTime;
    const int whole = static_cast<int>(emissionCarry_);
    emissionCarry_ -= static_cast<float>(whole);
    Spawn(whole);
}

void ParticleSystem::EmitBursts(float from, float to) {
    if (!emission.enabled) {
        return;
    }
    for (const ParticleBurst& burst : emission.bursts) {
        Spawn(FiringsIn(burst, from, to) * burst.count);
    }
}

// Works without a running cycle and ignores emission.enabled. Setting playing_ lets the system
// count as playing until these particles die.
void ParticleSystem::Emit(int count) {
    Spawn(count);
    if (!particles_.empty()) {
        playing_ = true;
    }
}

void ParticleSystem::Spawn(int count) {
    // With maxParticles 1000 and 995 alive, a request for 10 spawns 5. Lowering the limit below
    // the live count makes this negative, so nothing spawns and no particle is removed.
    count = std::min(count, main.maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) {
        return;
    }
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform& emitter = *transform();
    for (int i = 0; i < count; ++i) {
        const ParticleShape::Sample sample = shape.Draw();
        Particle particle;
        const Vector3 velocity = sample.direction * main.startSpeed.Draw();
        // World-space particles go through the emitter's transform once, here; later steps use
        // their values as they are.
        particle.position = world ? emitter.TransformPoint(sample.position) : sample.position;
        particle.velocity = world ? emitter.TransformDirection(velocity) : velocity;
        particle.rotation = main.startRotation.Draw();
        particle.rotationSpeed = main.rotationSpeed.Draw();
        particle.size = main.startSize.Draw();
        particle.color = main.startColor.Draw();
        // Collect divides age by lifetime, so it must never be zero.
        particle.lifetime = std::max(main.startLifetime.Draw(), kMinStep);
        particles_.push_back(particle);
    }
}

void ParticleSystem::AgeParticles(float deltaTime) {
    Vector3 gravity(0.0f, -kGravity * main.gravityModifier, 0.0f);
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && gravity.y != 0.0f) {
        // Gravity is turned into local space so that particles still fall straight down in the
        // world when the emitter is rotated. The w of 0 leaves out the translation.
        gravity = Vector3(transform()->worldToLocalMatrix() * Vector4(gravity, 0.0f));
    }
    const Vector3 gravityStep = gravity * deltaTime;
    // Starting from reversed extremes lets the first surviving particle set both corners.
    boundsMin_ = Vector3(std::numeric_limits<float>::max());
    boundsMax_ = Vector3(std::numeric_limits<float>::lowest());
    largestSize_ = 0.0f;
    // Survivors are packed to the front in their existing order. kept never passes i, so no unread
    // particle is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& particle = particles_[i];
        particle.age += deltaTime;
        if (particle.age >= particle.lifetime) {
            continue;
        }
        // Velocity changes before position, so gravity already acts in the first step: with
        // gravityModifier 1 and 0.1 s, speed becomes -0.981 and the particle drops 0.0981.
        particle.velocity += gravityStep;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.rotationSpeed * deltaTime;
        boundsMin_ = glm::min(boundsMin_, particle.position);
        boundsMax_ = glm::max(boundsMax_, particle.position);
        largestSize_ = std::max(largestSize_, particle.size);
        particles_[kept++] = particle;
    }
    particles_.resize(kept);
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) {
        return {transform()->position(), Vector3(0.0f)};
    }
    // Sizes may grow over the lifetime; the curve's largest key bounds them.
    float growth = 1.0f;
    if (sizeOverLifetime.enabled) {
        for (const Keyframe& key : sizeOverLifetime.size.keys()) {
            growth = std::max(growth, std::abs(key.value));
        }
    }
    const float scale = UniformScale(*transform());
    // A quad turned by 45 degrees reaches 0.707 of its size from its centre, so 0.75 covers any
    // rotation. The pad is already in world units and is therefore added after the box is
    // transformed.
    const Vector3 pad(largestSize_ * growth * scale * 0.75f);
    Bounds box = Bounds::MinMax(boundsMin_, boundsMax_);
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local) {
        box = box.Transformed(transform()->localToWorldMatrix());
    }
    return Bounds::MinMax(box.min() - pad, box.max() + pad);
}

void ParticleSystem::ResolveSprite() {
    // The atlas is searched only when the name changes. A name that was not found is remembered
    // too, and is not looked up again until spriteName differs.
    if (spriteResolved_ && resolvedSprite_ == spriteName) {
        return;
    }
    spriteResolved_ = true;
    resolvedSprite_ = spriteName;
    // Reset first, so an empty or unknown name falls back to no texture and the full UV range.
    texture_ = nullptr;
    uv_ = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    if (spriteName.empty()) {
        return;
    }
    if (const std::shared_ptr<Sprite> sprite = SpriteAtlas::Find(spriteName); sprite && sprite->texture()) {
        texture_ = sprite->texture().get();
        uv_ = sprite->uvRect();
    }
}

void ParticleSystem::Collect(DrawCollector& collector) {
    if (particles_.empty() || !collector.IsVisible(bounds())) {
        return;
    }
    ResolveSprite();
    const Color tint = tintColor();
    const Transform& cameraTransform = *collector.camera().transform();
    const Vector3 right = cameraTransform.right();
    const Vector3 up = cameraTransform.up();
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 model = transform()->localToWorldMatrix();
    const float scale = UniformScale(*transform());
    const Vector2 uv0(uv_.xMin(), uv_.yMin());
    const Vector2 uv1(uv_.xMax(), uv_.yMax());

    // Sized for every particle being visible and trimmed after the loop. The buffers are members,
    // so their memory is reused from frame to frame.
    vertices_.resize(particles_.size() * 4);
    indices_.resize(particles_.size() * 6);
    std::size_t vertex = 0;
    std::size_t index = 0;
    for (const Particle& particle : particles_) {
        // Stays in [0, 1), since AgeParticles drops a particle once its age reaches its lifetime.
        const float t = particle.age / particle.lifetime;
        Color color = particle.color * tint;
        if (colorOverLifetime.enabled) {
            color = color * colorOverLifetime.color.Evaluate(t);
        }
        float size = particle.size * scale;
        if (sizeOverLifetime.enabled) {
            size *= sizeOverLifetime.size.Evaluate(t);
        }
        if (color.a <= 0.0f || size <= 0.0f) {
            // Skipped particles leave no gap, because vertex and index advance only for quads that
            // are written.
            continue;
        }
        const Vector3 center = local ? Vector3(model * Vector4(particle.position, 1.0f)) : particle.position;
        const float angle = particle.rotation * kDegToRad;
        const float half = size * 0.5f;
        // Turns the camera's axes by the particle's rotation. At 90 degrees across points along up
        // and along points against right, so the quad still faces the camera.
        const Vector3 across = (right * std::cos(angle) + up * std::sin(angle)) * half;
        const Vector3 along = (up * std::cos(angle) - right * std::sin(angle)) * half;
        const Color32 packed(color);
        const auto first = static_cast<std::uint32_t>(vertex);
        vertices_[vertex++] = {center - across - along, {uv0.x, uv0.y}, packed};
        vertices_[vertex++] = {center + across - along, {uv1.x, uv0.y}, packed};
        vertices_[vertex++] = {center + across + along, {uv1.x, uv1.y}, packed};
        vertices_[vertex++] = {center - across + along, {uv0.x, uv1.y}, packed};
        // Two triangles share the diagonal from corner 0 to corner 2. The second quad written
        // starts at vertex 4 and gets 4, 5, 6, 4, 6, 7.
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
            indices_[index++] = first + corner;
        }
    }
    vertices_.resize(vertex);
    indices_.resize(index);
    collector.AddGeometry(texture_, vertices_, indices_, *this);
}

}  // namespace Engine
