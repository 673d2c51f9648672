/*
 * Keeps one replaceable function pointer; while it is null, warming up does nothing.
 */
#include "framework/app/warm_up.h"

namespace {
WarmUpFunction warmUp = nullptr;
}

void SetWarmUpFunction(WarmUpFunction function) {
    warmUp = function;
}

void WarmUpTextures() {
    if (warmUp) warmUp();
}
