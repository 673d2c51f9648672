/*
 * Owns emitters by name and passes updates and the release on to them. Callers get raw pointers,
 * which hold only while the emitter stays in the map.
 */
#include "framework/particle/particle_engine.h"

std::unique_ptr<ParticleEngine> ParticleEngine::New(const std::string& name) {
    auto engine = std::make_unique<ParticleEngine>();
    engine->Cog::New(name);
    engine->active = true;
    return engine;
}

ParticleEmitter* ParticleEngine::AddEmitter(const std::string& name,
                                            std::unique_ptr<ParticleEmitter> emitter) {
    auto& slot = emitters[name];
    // The assignment destroys an earlier emitter of this name, so pointers to it must be dropped.
    slot = std::move(emitter);
    return slot.get();
}

ParticleEmitter* ParticleEngine::GetEmitter(const std::string& name) const {
    auto it = emitters.find(name);
    return it == emitters.end() ? nullptr : it->second.get();
}

void ParticleEngine::Update(int ms) {
    for (auto& [name, emitter] : emitters) {
        if (emitter) emitter->Update(ms);
    }
}

void ParticleEngine::Free() {
    for (auto& [name, emitter] : emitters) {
        if (emitter) emitter->Free();
    }
}
