/*
 * Implements a command that acts through its waiting time alone. The duration is kept apart from
 * the time to wait because the command handler counts the latter down. Construction with a
 * duration, a stream read and Do each set the wait from that unchanged duration.
 */
#include "CGUIDelayCmd.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CommandClassID.h"

namespace
{
constexpr Qo_UInt32 DelayCmdVersion = 1;
const char* const DelayClassName = "GUIDelayCmd";
} // namespace

CGUIDelayCmd::CGUIDelayCmd() : CGUICommand(0, 0, true), m_uiDuration(0)
{
    static const Qo_String& ClassTagName = MakeClassTagName(DelayClassName);
    SetClassTagName(ClassTagName);
}

CGUIDelayCmd::CGUIDelayCmd(const Qo_UInt32& uiDuration) : CGUICommand(0, uiDuration, true), m_uiDuration(uiDuration)
{
    static const Qo_String& ClassTagName = MakeClassTagName(DelayClassName);
    SetClassTagName(ClassTagName);
}

CGUIDelayCmd::~CGUIDelayCmd() = default;

void CGUIDelayCmd::ReadFromStream()
{
    ReadAndCheckClassVersion(DelayCmdVersion, 0);
    const Qo_UInt32 uiDuration = CGUIStreamReader::GetInstance()->ReadUInt("Duration");
    CGUICommand::ReadFromStream();
    // Assigned after the base part was read, so an exception from any read leaves the old duration
    // and wait in place.
    m_uiDuration = uiDuration;
    SetTimeToWait(m_uiDuration);
}

void CGUIDelayCmd::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", CMD_DELAY, DelayCmdVersion);
    CGUIStreamWriter::GetInstance()->WriteUInt(m_uiDuration, "Duration");
    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

void CGUIDelayCmd::Do()
{
    SetFinished(true);
    SetTimeToWait(m_uiDuration);
}
