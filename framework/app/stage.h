// One screen of the game: load steps, a stack of windows, a root display tree
// and a stack of cogs, all owned by the stage and released with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/app/cog.h"
#include "framework/app/interfaces.h"
#include "framework/app/window.h"
#include "framework/display/empty_gdo_container.h"
#include "framework/display/gdo_base.h"

class Stage : public Object, public Resource {
  public:
    int loadSteps = 0;
    int loadStep = 0;
    // Windows (cameras) or plain display objects drawn on top (overlays).
    std::vector<std::unique_ptr<GDOBase>> windows;
    std::unique_ptr<EmptyGDOContainer> root;
    // The update order; not owning (see AddCog). A cog that leaves it stays
    // owned by the stage until the stage is destroyed, but is no longer freed
    // by it (see cog.h).
    std::vector<Cog*> cogs;
    Window* mainWindow = nullptr;

    Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    // Frees the stage when that has not happened yet (as a plain Stage: a derived
    // stage's own Free runs only when called before, as Game does).
    ~Stage() override;

    // A main window of the window's size, centred; the root "_STAGE".
    Stage* New(int steps);

    // Builds part `step` (0 .. loadSteps - 1).
    virtual void LoadStep(int step) {}
    // Runs the next load step; returns the progress in percent (100 = loaded).
    virtual int Load();
    // False skips this tick's OnUpdate.
    virtual bool PreUpdate(int ms) { return true; }
    // The root tree, then the windows, then the active cogs in push order.
    virtual void OnUpdate(int ms);

    // Draws the root through every visible window, then overlays.
    void Render();
    // Frees the tree, the windows and every cog on the stack (each once), and
    // empties `cogs`. Nothing is destroyed before the last Free has returned:
    // then the display objects let go of; the windows and cogs go with the stage.
    void Free() override;

    // Takes ownership and appends to `cogs`. Returns the cog.
    Cog* AddCog(std::unique_ptr<Cog> cog);
    template <class T>
    T* AddCog(std::unique_ptr<T> cog) {
        T* raw = cog.get();
        AddCog(std::unique_ptr<Cog>(std::move(cog)));
        return raw;
    }
    // Appends a cog this stage already owns (one that left the stack earlier).
    // Returns false for a cog the stage does not own.
    bool PushCog(Cog* cog);

    Cog* FindCog(const std::string& cogName) const;
    bool AddWindow(std::unique_ptr<GDOBase> window);
    EmptyGDOContainer* GetRoot() const { return root.get(); }
    Window* GetMainWindow() const { return mainWindow; }

  private:
    std::vector<std::unique_ptr<Cog>> ownedCogs_;
    bool freed_ = false;
};
