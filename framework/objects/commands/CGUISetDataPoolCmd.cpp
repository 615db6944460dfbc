/*
 * Writes a stored value to one element of a data-pool entry, addressed by the pool ID and the X
 * and Y indices. Two stream layouts can be read, but the writer produces just the current one, so
 * an old block that is read and written again comes out as version 2. Do passes the stored value
 * on unchanged, as any conversion happened during reading.
 */
#include "CGUISetDataPoolCmd.h"

#include "CGUIDataPool.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CommandClassID.h"

namespace
{
constexpr Qo_UInt32 SetDataPoolCmdVersion = 2;

// The value of a type code and its text. HEX reads its own "0x" form;
// every other type is the text converted, and a type that cannot be
// converted to (POINTER) leaves the text.
CGUIValue ValueFromText(const Qo_String& text, const int& iType)
{
    if (iType == CGUIValue::HEX)
        return CGUIValue(text, CGUIValue::HEX);
    CGUIValue value(text, CGUIValue::STRING);
    value.ConvertTo(static_cast<CGUIValue::ValueType_t>(iType));
    return value;
}
} // namespace

CGUISetDataPoolCmd::CGUISetDataPoolCmd() : CGUICommand(0, 0, true), m_DataPoolID(0), m_uiX(0), m_uiY(0)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUISetDataPoolCmd");
    SetClassTagName(ClassTagName);
}

CGUISetDataPoolCmd::~CGUISetDataPoolCmd() = default;

void CGUISetDataPoolCmd::ReadFromStream()
{
    const Qo_UInt32 uiVersion = ReadAndCheckClassVersion(SetDataPoolCmdVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const DataPoolResource_t dataPoolID = pReader->ReadDatapoolID("DataPoolID");
    CGUIValue value;
    Qo_UInt32 uiX = 0;
    Qo_UInt32 uiY = 0;
    // The old layout also has a different order: the value's block comes before X and Y, not after
    // them.
    if (uiVersion < 2)
    {
        value.ReadFromStream();
        uiX = pReader->ReadUInt("X");
        uiY = pReader->ReadUInt("Y");
    }
    else
    {
        uiX = pReader->ReadUInt("X");
        uiY = pReader->ReadUInt("Y");
        // The type is read in its own statement because it precedes the text in the stream. With
        // both reads as arguments of one call, C++ would not fix which runs first.
        const int iType = pReader->ReadInt("PropertyType");
        value = ValueFromText(pReader->ReadString("PropertyValue"), iType);
    }
    CGUICommand::ReadFromStream();
    m_DataPoolID = dataPoolID;
    m_uiX = uiX;
    m_uiY = uiY;
    m_Value = value;
}

void CGUISetDataPoolCmd::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", CMD_SETDATAPOOL, SetDataPoolCmdVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteDatapoolID(m_DataPoolID, "DataPoolID");
    pWriter->WriteUInt(m_uiX, "X");
    pWriter->WriteUInt(m_uiY, "Y");
    pWriter->WriteInt(static_cast<int32_t>(m_Value.GetType()), "PropertyType");
    pWriter->WriteString(m_Value.ToString(), "PropertyValue");
    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

void CGUISetDataPoolCmd::Do()
{
    CGUIDataPool::Set(m_DataPoolID, m_Value, m_uiX, m_uiY);
}
