#ifndef PLAYERRUNSUPPORT_H
#define PLAYERRUNSUPPORT_H

// What the tests of whole player runs share: a project that is only its
// start dialog, the player's arguments and clicks put into the window's
// message queue before the main loop runs.

#include "CGUIComponentRegistry.h"
#include "CGfxEnv.h"
#include "PlayerConfigText.h"
#include "Qo_Message.h"
#include "Qo_String.h"
#include "Qo_Window.h"

#include <string>
#include <vector>

// A configuration whose project is the XML dialog "Start" in the working
// folder and nothing else.
inline PlayerConfig StartDialogOnlyConfig()
{
    PlayerConfig config;
    config.resourcePathPrefix = "";
    config.animations = config.images = config.fonts = config.sounds = config.generalResources = "";
    config.dataPool = config.properties = config.language = "";
    config.dialog = "Start";
    config.streamingMode = 0;
    return config;
}

// The program's name, then the arguments.
inline std::vector<Qo_String> PlayerArguments(const std::vector<std::string>& arguments)
{
    std::vector<Qo_String> strings{Qo_String("ravelrun")};
    for (const std::string& argument : arguments)
        strings.emplace_back(argument.c_str(), 0, Qo_String::ENCODING_UTF8);
    return strings;
}

// A message at a position into the registered environment's window.
inline void PostWindowMessage(Qo_UInt32 uiMessage, int iX, int iY)
{
    CGUIComponentRegistry::GetInstance()->GetGfxEnv()->GetWindowHandle()->PostMessage(uiMessage, 0,
                                                                                      Qo_MakeLParam(iX, iY));
}

inline void PostWindowClick(int iX, int iY)
{
    PostWindowMessage(QO_WM_LBUTTONDOWN, iX, iY);
    PostWindowMessage(QO_WM_LBUTTONUP, iX, iY);
}

// The log lines that are errors.
inline std::vector<std::string> ErrorLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> errors;
    for (const std::string& line : lines)
        if (line.find("ERROR: ") != std::string::npos)
            errors.push_back(line);
    return errors;
}

#endif
