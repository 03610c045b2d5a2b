#include "engine/sdl/mesa_leaks.h"

#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\n";
}

// A library can be named in a suppression only while it is loaded, so these are kept to the end.
void engine::sdl::OverlookMesaLeaks() {
    for (const char* library : {"libgallium_dri.so", "libEGL_mesa.so.0", "libGLX_mesa.so.0"}) {
        dlopen(library, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

#else

void engine::sdl::OverlookMesaLeaks() {}

#endif
