// A fixed pool of particles fired from one position and pulled by one
// acceleration. Update fires kParticleUpdated (while fireEvents is set) and
// kParticleEnded with the emitter as source and the particle as data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/particle/particle.h"

inline constexpr int kParticleUpdated = 7777;
inline constexpr int kParticleEnded = 7778;

class ParticleEmitter : public Object, public Resource {
  public:
    std::vector<std::unique_ptr<Particle>> particles;
    Vector position;
    Vector acceleration;  // pixels per second per second
    bool fireEvents = false;
    std::shared_ptr<EaseFunction> defaultEase;
    int count = 0;

    static std::unique_ptr<ParticleEmitter> New(int count, GDO* layer);

    // Starts the first idle particle at `position`; null when all are busy.
    Particle* Fire(int lifeMs, float vx, float vy);
    // Every particle of the pool gets its own tween; a null ease means defaultEase.
    void AddTween(const std::string& propertyName, float from, float to, float durationFactor,
                  std::shared_ptr<EaseFunction> ease = nullptr);
    // Ignored outside 0 .. count - 1.
    void SetParticleObject(int index, std::unique_ptr<GDO> object);
    Particle* GetParticle(int index) const;

    void Update(int ms);
    void Free() override;
};
