/*
 * Shows modal boxes through SDL and reports the outcome. Both functions hold the video subsystem
 * only for the length of the call: SDL counts initialisations, so each successful init is paired
 * with one quit, and a program already using video keeps it. The driver is known only after the
 * init, and a headless one skips the box but still reaches the quit.
 */
#include "Qo_MessageBox.h"

#include <SDL.h>

#include <cstring>
#include <vector>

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

int Qo_ShowMessageBoxChoice(const char* pCaption, const char* pText, const char* const* pButtonTexts,
                            int iButtonCount)
{
    // Bad arguments return before the init is tried, so no quit is owed on this path.
    if (iButtonCount <= 0 || pButtonTexts == nullptr || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return -1;
    int iChosen = -1;
    if (!IsHeadlessDriver(SDL_GetCurrentVideoDriver()))
    {
        std::vector<SDL_MessageBoxButtonData> buttons(static_cast<size_t>(iButtonCount));
        for (int i = 0; i < iButtonCount; ++i)
        {
            buttons[static_cast<size_t>(i)].flags = 0;
            // The id is the index, so the pressed id can be returned as it is.
            buttons[static_cast<size_t>(i)].buttonid = i;
            buttons[static_cast<size_t>(i)].text = pButtonTexts[i] != nullptr ? pButtonTexts[i] : "";
        }
        SDL_MessageBoxData data{};
        data.flags = SDL_MESSAGEBOX_INFORMATION;
        data.title = pCaption != nullptr ? pCaption : "";
        data.message = pText != nullptr ? pText : "";
        data.numbuttons = iButtonCount;
        data.buttons = buttons.data();
        int iPressed = -1;
        // SDL gives -1 for a box closed without a button; the range test keeps that as the result.
        if (SDL_ShowMessageBox(&data, &iPressed) == 0 && iPressed >= 0 && iPressed < iButtonCount)
            iChosen = iPressed;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return iChosen;
}
