// Sanitizer builds only. The GL driver and the GL and EGL dispatch libraries
// leave a few allocations behind when SDL unloads them at the end of a test;
// once a library is gone, the leak report cannot name it and its
// suppression does not match. Holding one reference of our own keeps each
// library mapped until the process ends, so the reports name them even with
// the fast unwinder.
#include <dlfcn.h>

namespace
{
struct KeepGLDriverLoaded
{
    KeepGLDriverLoaded()
    {
        // A library that is not there (a machine without Mesa's software
        // driver) has nothing to keep.
        for (const char* pLibrary : {VELTRA_GL_DRIVER_PATH, "libEGL_mesa.so.0", "libEGL.so.1", "libGL.so.1"})
            dlopen(pLibrary, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    }
} s_KeepGLDriverLoaded;
} // namespace
