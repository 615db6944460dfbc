#include "Qo_MessageBox.h"

#include <SDL.h>

#include <cstring>

namespace
{
// Drivers that draw into memory only: a box on them could never be seen or
// closed, and a headless run must not wait for it.
bool IsHeadlessDriver(const char* pDriver)
{
    return pDriver == nullptr || std::strcmp(pDriver, "offscreen") == 0 || std::strcmp(pDriver, "dummy") == 0;
}
} // namespace

bool Qo_ShowMessageBox(const char* pCaption, const char* pText)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    bool bShown = false;
    if (!IsHeadlessDriver(SDL_GetCurrentVideoDriver()))
        bShown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, pCaption != nullptr ? pCaption : "",
                                          pText != nullptr ? pText : "", nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return bShown;
}
