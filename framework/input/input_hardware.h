// Input devices: a named list of named keys. Everything above the devices speaks
// of keys by name only; a device turns a name into a platform code and asks
// the platform whether it is held or how often it went down in this tick.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/app/object.h"

struct InputEntry {
    std::string name;
    int code = 0;  // key code (keyboard) or pad button number (joystick)
};

class InputHardware : public Object {
  public:
    InputHardware(std::string name, std::string kind);

    // Once per update tick, before the stage is updated.
    virtual void Update() {}
    // Presses of the code during the current tick.
    virtual int GetCodeHits(int code) { return 0; }
    // The code is held now.
    virtual bool IsCodeDown(int code) { return false; }

    // A name added twice is found at its later entry.
    void AddKey(const std::string& keyName, int code);
    const InputEntry* FindKey(const std::string& keyName) const;
    bool IsKeyDown(const std::string& keyName);
    int GetKeyHits(const std::string& keyName);
    // The first key in table order that was hit in this tick; "" when none.
    const std::string& GetHitKeyName();

    const std::string& GetName() const { return name; }
    const std::string& GetKind() const { return kind; }
    const std::vector<InputEntry>& Keys() const { return keys; }

  private:
    std::string name;
    std::vector<InputEntry> keys;
    std::map<std::string, int, std::less<>> keyIndex;
    std::string kind;
};
