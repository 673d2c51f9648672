/*
 * Runs a pool of particles that is filled once and then reused. Fire wakes the first idle
 * particle, Update advances the active ones and reports them through events, and a particle that
 * has gone inactive can be picked by Fire again. When none is idle, the shot is dropped and the
 * pool does not grow.
 */
#include "framework/particle/particle_emitter.h"

#include "framework/app/events.h"
#include "framework/tween/eases.h"

std::unique_ptr<ParticleEmitter> ParticleEmitter::New(int count, GDO* layer) {
    auto emitter = std::make_unique<ParticleEmitter>();
    emitter->defaultEase = std::make_shared<LinearEase>();
    // A negative count gives an empty pool. The index checks below rely on count staying equal to
    // particles.size().
    emitter->count = count > 0 ? count : 0;
    emitter->particles.reserve(static_cast<std::size_t>(emitter->count));
    for (int i = 0; i < emitter->count; ++i) emitter->particles.push_back(Particle::New(layer));
    return emitter;
}

Particle* ParticleEmitter::Fire(int lifeMs, float vx, float vy) {
    for (auto& particle : particles) {
        if (particle->IsActive()) continue;
        particle->Start(lifeMs, vx, vy);
        // The emitter's position is copied at launch, so moving the emitter later leaves particles
        // in flight alone.
        if (particle->object) particle->object->position.Set(position.x, position.y);
        return particle.get();
    }
    return nullptr;
}

void ParticleEmitter::AddTween(const std::string& propertyName, float from, float to,
                               float durationFactor, std::shared_ptr<EaseFunction> ease) {
    if (!ease) ease = defaultEase;
    for (auto& particle : particles)
        particle->AddTween(propertyName, from, to, durationFactor, ease);
}

void ParticleEmitter::SetParticleObject(int index, std::unique_ptr<GDO> object) {
    if (index < 0 || index >= count) return;
    particles[static_cast<std::size_t>(index)]->SetObject(std::move(object));
}

Particle* ParticleEmitter::GetParticle(int index) const {
    if (index < 0 || index >= count) return nullptr;
    return particles[static_cast<std::size_t>(index)].get();
}

void ParticleEmitter::Update(int ms) {
    // For 16 ms and an acceleration of 200 the velocity gains 16 * 200 / 1000 = 3.2.
    const float dvx = static_cast<float>(ms) * acceleration.x / 1000.0f;
    const float dvy = static_cast<float>(ms) * acceleration.y / 1000.0f;
    for (auto& particle : particles) {
        if (!particle->IsActive()) continue;
        particle->Update(ms);
        // The new velocity moves it from the next update on.
        particle->velocity.x += dvx;
        particle->velocity.y += dvy;
        if (fireEvents) FireEvent(this, kParticleUpdated, particle.get());
        // Idle particles were skipped above, so the end is reported only on the update in which
        // the particle stopped, whatever fireEvents says.
        if (!particle->IsActive()) FireEvent(this, kParticleEnded, particle.get());
    }
}

void ParticleEmitter::Free() {
    for (auto& particle : particles) particle->Free();
}
