#ifndef EDITORPATHS_H
#define EDITORPATHS_H

#include "Qo_String.h"

// Where the editor finds its own installation: its base directory, the
// "Resources" directory below it (standard images, fonts, language files,
// templates) and the "Simulator" directory below it (the player program that
// the export copies and starts). All three are kept in platform form with a
// trailing separator.
class EditorPaths
{
public:
    EditorPaths() = delete;

    // The program's directory; the directory named by QEV_PATH when that
    // one does not exist, and "." when neither does. Checked again on every
    // call, so a base directory that disappears is replaced.
    static const Qo_String& GetBaseDirectory();
    // The base directory followed by "Resources", computed once.
    static const Qo_String& GetResourcesDirectory();
    // The base directory followed by "Simulator", computed once.
    static const Qo_String& GetSimulatorDirectory();
};

#endif
