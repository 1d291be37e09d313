// Linked into every program of a sanitized build, so that a leak report always means our own leak.

#include <cstdlib>

/// Mesa keeps memory in its driver's globals, which looks leaked once the driver is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

/// Mesa writes new shaders to its disk cache from a thread of its own, which may still be busy as
/// the program ends. The leak checker stops every thread then and can crash on that one, failing a
/// test that passed. Compiling each shader afresh costs the tests little.
[[gnu::constructor]] static void LeaveTheShaderCacheAlone() {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}

/// SDL opens the desktop bus under X11, and that library never frees its connection.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
