/*
 * Resolves OpenGL entry points by name through SDL.
 */
#include "Qo_GLProcAddress.h"

#include <SDL.h>

void* Qo_GLGetProcAddress(const char* pName)
{
    // The current context is per thread, so other threads get null.
    if (pName == nullptr || SDL_GL_GetCurrentContext() == nullptr)
        return nullptr;
    return SDL_GL_GetProcAddress(pName);
}
