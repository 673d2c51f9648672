// Under AddressSanitizer: the software GL driver keeps a few allocations for
// the life of the process and is unloaded before the leak check runs, so its
// frames cannot be named. Keep it loaded and leave its allocations out of the
// leak report; leaks of our own code are still reported.
#include "platform/gl/sanitizer_hooks.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARN_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUARN_ASAN 1
#endif

#ifdef QUARN_ASAN
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libGLX_mesa.so\n"
           "leak:libglapi.so\n";
}

void PinGlDriverForLeakCheck() {
    for (const char* lib : {"swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        if (dlopen(lib, RTLD_LAZY | RTLD_NODELETE | RTLD_GLOBAL)) break;
    }
}
#else
void PinGlDriverForLeakCheck() {}
#endif
