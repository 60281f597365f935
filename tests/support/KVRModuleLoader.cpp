/*
 * Picks the module's path, environment variable first, and opens the module once per process.
 */
#include "KVRModuleLoader.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

const char* KVRModulePath()
{
    if (const char* path = std::getenv("WFX_MODULE")) return path;
#ifdef WFX_MODULE_PATH
    return WFX_MODULE_PATH;
#else
    return "libWFXModel.so";
#endif
}

void* KVRLoadModule()
{
    // A failed load is kept as well: later calls return the same null without retrying.
    static void* handle = [] {
        void* h = dlopen(KVRModulePath(), RTLD_NOW | RTLD_LOCAL);
        if (!h) std::fprintf(stderr, "cannot load the module: %s\n", dlerror());
        return h;
    }();
    return handle;
}
