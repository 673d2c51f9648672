// A cog of the stage holding named particle emitters, updated every tick in
// ascending name order.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/app/cog.h"
#include "framework/particle/particle_emitter.h"

class ParticleEngine : public Cog {
  public:
    std::map<std::string, std::unique_ptr<ParticleEmitter>> emitters;

    static std::unique_ptr<ParticleEngine> New(const std::string& name);

    // Replaces an emitter of the same name. Returns the emitter.
    ParticleEmitter* AddEmitter(const std::string& name, std::unique_ptr<ParticleEmitter> emitter);
    ParticleEmitter* GetEmitter(const std::string& name) const;

    void Update(int ms) override;
    void Free() override;
};
