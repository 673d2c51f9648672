// The common base of everything that is announced as an event source or handed
// along as event data. Listeners tell kinds apart with dynamic_cast.
#pragma once

class Object {
  public:
    virtual ~Object() = default;
};
