// Sanitizer builds only. The GL driver leaves a few allocations behind when
// it is unloaded at the end of a test; once its library is gone, the leak
// report cannot name it and the driver's suppressions do not match. Holding
// one reference of our own keeps the library mapped until the process ends.
#include <dlfcn.h>

namespace
{
struct KeepGLDriverLoaded
{
    KeepGLDriverLoaded()
    {
        // Not there on a machine without Mesa's software driver: then there
        // is nothing to keep.
        dlopen(VELTRA_GL_DRIVER_PATH, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    }
} s_KeepGLDriverLoaded;
} // namespace
