/*
 * Implements the command that quits the application; it has no fields of its own, so its stream
 * block is the header, the base part and the footer.
 */
#include "CGUIQuitCmd.h"

#include "CGUI.h"

namespace
{
constexpr Qo_Int32 QuitCmdClassID = -1;
constexpr Qo_UInt32 QuitCmdVersion = 1;
} // namespace

CGUIQuitCmd::CGUIQuitCmd() : CGUICommand(0, 0, true)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIQuitCommand");
    SetClassTagName(ClassTagName);
}

CGUIQuitCmd::~CGUIQuitCmd() = default;

void CGUIQuitCmd::ReadFromStream()
{
    ReadAndCheckClassVersion(QuitCmdVersion, 0);
    CGUICommand::ReadFromStream();
}

void CGUIQuitCmd::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", QuitCmdClassID, QuitCmdVersion);
    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

void CGUIQuitCmd::Do()
{
    // CGUI's own quit, not a program's override of it.
    CGUI* pApplication = CGUI::GetInstance();
    // Without an application object there is nothing to quit and the run does nothing.
    if (pApplication != nullptr)
        pApplication->CGUI::Quit();
}
