// Records every event fired by one source (or any), for checking their order.
#pragma once

#include <vector>

#include "framework/app/events.h"
#include "framework/app/interfaces.h"

class EventLog : public EventListener {
  public:
    explicit EventLog(Object* source = nullptr) { AddListener(this, source, kAnyEventId); }
    ~EventLog() override { RemoveListener(this); }

    void OnEvent(Object* source, int eventId, Object* data) override {
        ids.push_back(eventId);
        datas.push_back(data);
    }
    // The ids so far, and a fresh start.
    std::vector<int> Take() {
        std::vector<int> out;
        out.swap(ids);
        datas.clear();
        return out;
    }

    std::vector<int> ids;
    std::vector<Object*> datas;
};
