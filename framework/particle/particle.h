// One pooled particle: a display object moved by a velocity and animated by
// property tweens scaled to its life. While idle the particle owns its object;
// while active the object lives in `layer`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/app/interfaces.h"
#include "framework/display/gdo.h"
#include "framework/display/vector.h"
#include "framework/tween/tween.h"

struct ParticleTween {
    std::unique_ptr<Tween> tween;
    std::string propertyName;
    float durationFactor = 1.0f;  // the tween's duration as a fraction of the life

    static ParticleTween New(const std::string& propertyName, float from, float to,
                             float durationFactor, std::shared_ptr<EaseFunction> ease);
};

class Particle : public Object,
                 public Resource,
                 public Updateable,
                 public ObjectWithFloatProperties {
  public:
    GDO* object = nullptr;  // the display object, wherever it stands
    GDO* layer = nullptr;   // not owned: where the object goes while active
    std::vector<ParticleTween> tweens;
    Vector velocity;  // pixels per second
    bool active = false;
    int life = 0;
    int elapsed = 0;

    static std::unique_ptr<Particle> New(GDO* layer);

    // Hands the particle its display object (it may already stand in a tree).
    void SetObject(std::unique_ptr<GDO> newObject);
    void AddTween(const std::string& propertyName, float from, float to, float durationFactor,
                  std::shared_ptr<EaseFunction> ease);
    void Start(int lifeMs, float vx, float vy);
    void Stop();

    bool IsActive() override { return active; }
    void Update(int ms) override;
    // "speed.x" / "speed.y" set the velocity; anything else goes to the object.
    bool SetFloatProperty(const std::string& name, float value) override;
    // Nothing to release: the objects belong to the display tree or to the pool.
    void Free() override {}

  private:
    void DetachObject();
    std::unique_ptr<GDO> owned_;  // the object while it stands in no tree
};
