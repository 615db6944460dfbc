#ifndef CRAVELRUNSTARTUP_H
#define CRAVELRUNSTARTUP_H

#include "CRavelrunBase.h"
#include "Qo_String.h"

#include <vector>

namespace NRavelrun
{
// The player's start-up on this platform: the window environment with its
// memory screens, the software graphics back end, the FreeType font back
// end, the sound back end and the window's input media.
class CRavelrunStartup : public CRavelrunBase
{
public:
    CRavelrunStartup();
    ~CRavelrunStartup() override;

    // Throws (after a log line) for a screen size the player cannot make and
    // when a service cannot be made.
    void CreatePlatformObjects() override;

    // The whole life of the player, for the arguments of the program (the
    // first is the program). Returns the exit code: 0 after a quit of the
    // main loop or "--help"; 1 after an unknown option, a configuration
    // file that cannot be opened, a screenshot ("--screenshot") that could
    // not be written, or a failure, which ends in a message box
    // (its text in the log where no display exists) and the shut-down.
    static int RunProgram(const std::vector<Qo_String>& arguments);
};
} // namespace NRavelrun

#endif
