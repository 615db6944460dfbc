#ifndef NSTARTUP_H
#define NSTARTUP_H

// The player has a start-up of its own.
#ifndef VELTRA_PLAYER_BUILD

#include "Qo_Types.h"

class CGfxEnv;
class Qo_Window;

// The editor program's start-up of the framework's back ends. The entry
// point calls exactly one of the two routines after it has set up the log
// and read its command line, constructs its application object afterwards
// and, at shut-down, deletes the application object and then the back ends
// with DeleteWrapperClasses.
namespace NStartup
{
// Creates and registers the OpenGL back end of the window over the
// environment; throws when the driver cannot serve it.
void CreateOpenGLGfxWrap(CGfxEnv* pEnv);

// Creates and registers the FreeType font back end that draws through the
// OpenGL back end's glyph atlases: a cache of the given size (0 for
// FreeType's default) and at most the given number of open faces, with ten
// sizes each.
void CreateFreeTypeGLFntWrap(int iCacheSize, int iMaxFaces);

// What the editor program gives its start-up: the size of its main window,
// the creation of its graphics and font back ends (the graphics one is the
// OpenGL back end unless the program chooses another) and of its user
// settings, which live above the framework library. The program fills the
// record before it calls a start-up routine.
struct ProgramServices_t
{
    // The main window's client size, which the entry point also gives its
    // application object.
    Qo_UInt32 uiMainWindowWidth = 1200;
    Qo_UInt32 uiMainWindowHeight = 800;
    // Creates and registers the graphics back end over the environment; may
    // throw.
    void (*pCreateGfxWrap)(CGfxEnv* pEnv) = &CreateOpenGLGfxWrap;
    // Creates and registers the FreeType font back end with its atlas; may
    // throw.
    void (*pCreateFntWrap)(int iFirst, int iSecond) = &CreateFreeTypeGLFntWrap;
    // Creates the editor's user settings for the window (null without a
    // window); may throw. Left out when not set.
    void (*pCreateUserSettings)(Qo_Window* pWindow) = nullptr;
};

// The one record of the process.
ProgramServices_t& GetProgramServices();

// Window-less mode (the command-line export): registers the null graphics,
// font, sound and input back ends where none is registered, the user
// settings without a window and the image decoders. No environment is made:
// the registry makes the null environment when one is first asked for.
// Throws CGUIException after its log line when a back end cannot be made.
void InitConsole();

// Interactive mode: the environment with the main window, the OpenGL
// graphics and FreeType font back ends, the sound back end, the window's
// input media, the user settings for the window and the image decoders;
// whatever is registered already is kept. Throws CGUIException after its
// log line when a back end cannot be made.
void ConstructWrapperClasses();

// Deletes the input media, the sound, font and graphics back ends and the
// environment, in this order, and clears their registry entries.
void DeleteWrapperClasses();
} // namespace NStartup

#endif // VELTRA_PLAYER_BUILD

#endif // NSTARTUP_H
