// The small interfaces that the framework's classes implement.
#pragma once

#include <string>

#include "framework/app/object.h"

// Something advanced once per update tick with the tick's milliseconds.
class Updateable {
  public:
    virtual ~Updateable() = default;
    virtual bool IsActive() = 0;
    virtual void Update(int ms) = 0;
};

// Something drawn once per frame under the transform in force.
class Drawable {
  public:
    virtual ~Drawable() = default;
    virtual bool IsVisible() = 0;
    virtual void Draw() = 0;
};

// Releases what the object holds; a listener removes its event entries here.
class Resource {
  public:
    virtual ~Resource() = default;
    virtual void Free() = 0;
};

// Receives events from the global event list (see events.h). `data` may be
// changed by the listener: later listeners and the firing code see the change.
// A listener removes its entries in its Free; destroying it removes them too,
// so an entry never outlives its listener.
class EventListener {
  public:
    virtual ~EventListener();
    virtual void OnEvent(Object* source, int eventId, Object* data) = 0;
};

// Tweens and particles drive objects through named float properties.
class ObjectWithFloatProperties {
  public:
    virtual ~ObjectWithFloatProperties() = default;
    // True when the name is known.
    virtual bool SetFloatProperty(const std::string& name, float value) = 0;
};

// An ease: t elapsed time, b start, c change, d duration.
class EaseFunction {
  public:
    virtual ~EaseFunction() = default;
    virtual float Ease(float t, float b, float c, float d) = 0;
};
