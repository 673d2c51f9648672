/*
 * Runs a particle from Start to the end of its life: Start puts the object into the layer and
 * rewinds the tweens, Update moves and animates it, and reaching the life takes it out of the tree
 * again. Ownership passes between owned_ and the tree, while the raw object pointer stays set for
 * both phases.
 */
#include "framework/particle/particle.h"

ParticleTween ParticleTween::New(const std::string& propertyName, float from, float to,
                                 float durationFactor, std::shared_ptr<EaseFunction> ease) {
    ParticleTween pt;
    pt.tween = std::make_unique<Tween>();
    // The real duration is set when the particle starts.
    pt.tween->New(from, to, 1, std::move(ease), false, false);
    pt.propertyName = propertyName;
    pt.durationFactor = durationFactor;
    return pt;
}

std::unique_ptr<Particle> Particle::New(GDO* layer) {
    auto particle = std::make_unique<Particle>();
    particle->layer = layer;
    return particle;
}

void Particle::SetObject(std::unique_ptr<GDO> newObject) {
    // An old object standing in a tree stays there; only our reference goes.
    owned_ = std::move(newObject);
    // The pointer is read from owned_ because the move has emptied newObject; passing null clears
    // both.
    object = owned_.get();
}

void Particle::AddTween(const std::string& propertyName, float from, float to, float durationFactor,
                        std::shared_ptr<EaseFunction> ease) {
    tweens.push_back(ParticleTween::New(propertyName, from, to, durationFactor, std::move(ease)));
}

void Particle::Start(int lifeMs, float vx, float vy) {
    life = lifeMs;
    active = true;
    elapsed = 0;
    velocity.Set(vx, vy);
    if (object) {
        object->visible = false;
        // Last child of the layer, so the newest particle draws on top.
        if (layer) {
            // An idle particle gives up ownership here. An object already in a tree, as on a
            // restart while active, is moved by pointer instead.
            if (owned_) {
                layer->AddChild(std::move(owned_));
            } else if (object->parent) {
                layer->AddChild(object);
            }
        }
    }
    for (ParticleTween& pt : tweens) {
        Tween& t = *pt.tween;
        // The cast drops the fraction: a factor of 0.5 with a life of 333 gives 166 ms.
        t.duration = static_cast<int>(pt.durationFactor * static_cast<float>(lifeMs));
        t.elapsed = 0;
        t.segmentFrom = t.startValue;
        t.segmentTo = t.endValue;
        t.value = t.startValue;
        t.Restart();
    }
}

void Particle::DetachObject() {
    // Once owned_ is filled, another call changes nothing, so Stop after the life has run out does
    // not detach twice.
    if (object && object->parent && !owned_) owned_ = object->Detach();
}

void Particle::Stop() {
    active = false;
    DetachObject();
}

void Particle::Update(int ms) {
    if (object) {
        // Velocity is per second and ms in thousandths: 120 over 16 ms moves 1.92 pixels. The move
        // precedes the tweens, so a tweened "speed.x" takes effect from the next update.
        object->position.x += velocity.x * static_cast<float>(ms) / 1000.0f;
        object->position.y += velocity.y * static_cast<float>(ms) / 1000.0f;
    }
    for (ParticleTween& pt : tweens) {
        if (pt.tween->IsRunning()) pt.tween->Update(ms);
        // A finished tween keeps its end value applied.
        SetFloatProperty(pt.propertyName, pt.tween->GetValue());
    }
    // First visible after its first update, not at Start.
    if (object) object->visible = true;
    elapsed += ms;
    // The last step is not shortened to fit: a life of 100 with 16 ms steps ends in the seventh
    // update, at 112.
    if (elapsed >= life) {
        active = false;
        DetachObject();
    }
}

bool Particle::SetFloatProperty(const std::string& name, float value) {
    if (name == "speed.x") {
        velocity.x = value;
        return true;
    }
    if (name == "speed.y") {
        velocity.y = value;
        return true;
    }
    return object ? object->SetFloatProperty(name, value) : false;
}
