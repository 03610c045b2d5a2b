#include "engine/sdl/mesa_leaks.h"

#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>

// The leak check guesses the bounds of the thread-local blocks of libraries loaded at run time, such as
// Mesa's LLVM. Where the heap puts such a block on a certain offset, the guess reads a heap header instead,
// and the check crashes at exit. So it leaves those blocks out: only Mesa's libraries have them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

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
