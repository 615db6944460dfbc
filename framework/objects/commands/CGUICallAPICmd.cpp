/*
 * Keeps two texts and passes them to the application object when the command runs. Both
 * constructors create the command as finished, so ExecuteAdditionalCmds goes straight on to its
 * additional commands after Do instead of queueing it. Reading and writing must keep the same
 * order: version, the two texts, then the base part.
 */
#include "CGUICallAPICmd.h"

#include "CGUI.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CommandClassID.h"

namespace
{
constexpr Qo_UInt32 CallAPICmdVersion = 1;
} // namespace

CGUICallAPICmd::CGUICallAPICmd() : CGUICommand(0, 0, true)
{
    // The tag name is made once, on first use, and shared by later objects.
    static const Qo_String& ClassTagName = MakeClassTagName("GUICallAPICmd");
    SetClassTagName(ClassTagName);
}

CGUICallAPICmd::CGUICallAPICmd(const Qo_String& apiName, const Qo_String& parameter)
    : CGUICommand(0, 0, true), m_ApplicationAPI(apiName), m_Parameter(parameter)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUICallAPICmd");
    SetClassTagName(ClassTagName);
}

CGUICallAPICmd::~CGUICallAPICmd() = default;

void CGUICallAPICmd::ReadFromStream()
{
    ReadAndCheckClassVersion(CallAPICmdVersion, 0);
    // Taken over once the whole block was read, so a broken block leaves the
    // command as it was.
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    Qo_String apiName = pReader->ReadString("ApplicationAPI");
    Qo_String parameter = pReader->ReadString("Parameter");
    CGUICommand::ReadFromStream();
    m_ApplicationAPI = apiName;
    m_Parameter = parameter;
}

void CGUICallAPICmd::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", CMD_CALLAPI, CallAPICmdVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteString(m_ApplicationAPI, "ApplicationAPI");
    pWriter->WriteString(m_Parameter, "Parameter");
    // Stands before the footer because the base part writes no closing tag itself.
    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

void CGUICallAPICmd::Do()
{
    CGUI* pApplication = CGUI::GetInstance();
    // Without an application object the call is dropped silently.
    if (pApplication != nullptr)
        pApplication->CallApplicationAPI(m_ApplicationAPI, m_Parameter);
}
