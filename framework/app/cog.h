// A named unit of per-tick work that belongs to a stage and can be stopped.
//
// Free runs exactly once per cog, and only one party calls it: the stage
// frees the cogs on its stack when it is freed (each once, in stack order); a
// cog taken off the stack (RemoveFromStage) is freed by whoever took it off,
// if it holds anything, and never by the stage. Free need not be safe to call
// twice. The stage owns every cog it was given and destroys them with itself;
// a listening cog's entries go with it then at the latest.
#pragma once

#include <string>

#include "framework/app/interfaces.h"

class Cog : public Object, public Resource, public Updateable {
  public:
    bool active = false;
    std::string name;

    Cog() = default;
    // Entries that listen to the cog (a timer's) go with it.
    ~Cog() override;
    Cog(const Cog&) = delete;
    Cog& operator=(const Cog&) = delete;

    Cog* New(const std::string& cogName);
    Cog* New();

    // Called to switch the cog off; timers also rewind.
    virtual void Stop();

    const std::string& GetName() const { return name; }
    bool IsActive() override { return active; }
    void Update(int ms) override {}
    void Free() override {}

    // Leaves the cog stack of the current stage (the first occurrence). The
    // stage keeps owning the cog, so it may call this from its own Update.
    void RemoveFromStage();
};
