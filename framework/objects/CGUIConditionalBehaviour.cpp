/*
 * Compares one data-pool cell with a stored value and hands a command over when the comparison
 * holds. The cell is fetched afresh from the pool's table at each check, so it can be newer than
 * the change that led here. Operands, operation and command come from the stream, and reading and
 * writing must keep the same field order.
 */
#include "CGUIConditionalBehaviour.h"

#include "BehaviourClassID.h"
#include "CGUICommand.h"
#include "CGUIComponentRegistry.h"
#include "CGUIDataPool.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr uint32_t ConditionalBehaviourVersion = 1;
} // namespace

// Pool ID 0 means unbound here: ExecuteCmd returns early until a stream supplies another ID.
CGUIConditionalBehaviour::CGUIConditionalBehaviour()
    : m_DataPoolID(0), m_uiX(0), m_uiY(0), m_iOperation(OP_EQUAL)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIConditionalBehaviour");
    SetClassTagName(ClassTagName);
}

CGUIConditionalBehaviour::~CGUIConditionalBehaviour() = default;

bool CGUIConditionalBehaviour::ConditionHolds() const
{
    // Get leaves this untouched when the ID has no entry, so the comparison then runs on a
    // converted default value.
    CGUIValue value;
    CGUIDataPool::Get(m_DataPoolID, value, m_uiX, m_uiY);
    value.ConvertTo(m_Value.GetType());
    switch (m_iOperation)
    {
    case OP_LESS:
        return value < m_Value;
    case OP_LESS_EQUAL:
        // Built from the opposite comparison: cell 5 against stored 7 gives 5 > 7 false, so the
        // condition holds.
        return !(value > m_Value);
    case OP_EQUAL:
        return value == m_Value;
    case OP_NOT_EQUAL:
        return value != m_Value;
    case OP_GREATER_EQUAL:
        return !(value < m_Value);
    case OP_GREATER:
        return value > m_Value;
    default:
        return false;
    }
}

void CGUIConditionalBehaviour::ExecuteCmd(const BehaviourType_t& type)
{
    // Any bound entry's change triggers the check; which one changed is not
    // looked at.
    if (type != BT_ONDATAPOOL || m_DataPoolID == 0)
        return;
    // Get releases the table lock before returning, so the check holds no pool lock while the
    // command is handed over.
    if (ConditionHolds())
        HandOver(m_pCommand);
}

void CGUIConditionalBehaviour::ReadFromStream()
{
    ReadAndCheckClassVersion(ConditionalBehaviourVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const DataPoolResource_t dataPoolID = pReader->ReadDatapoolID("DataPoolID");
    const uint32_t uiX = pReader->ReadUInt("X");
    const uint32_t uiY = pReader->ReadUInt("Y");
    const int32_t iOperation = pReader->ReadInt("Operation");
    const int32_t iType = pReader->ReadInt("PropertyType");
    CGUIValue value(pReader->ReadString("PropertyValue"), CGUIValue::STRING);
    // The value travels as text, so the type read just before it decides what it becomes.
    value.ConvertTo(static_cast<CGUIValue::ValueType_t>(iType));
    NSmartPtr::SharedPtr<CGUICommand> pCommand =
        CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadCommandFromStream();
    // Taken over only once the whole block was read.
    m_DataPoolID = dataPoolID;
    m_uiX = uiX;
    m_uiY = uiY;
    m_iOperation = iOperation;
    m_Value = value;
    m_pCommand = pCommand;
}

void CGUIConditionalBehaviour::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", BEHAVIOUR_CONDITIONAL, ConditionalBehaviourVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteDatapoolID(m_DataPoolID, "DataPoolID");
    pWriter->WriteUInt(m_uiX, "X");
    pWriter->WriteUInt(m_uiY, "Y");
    pWriter->WriteInt(m_iOperation, "Operation");
    pWriter->WriteInt(static_cast<int32_t>(m_Value.GetType()), "PropertyType");
    pWriter->WriteString(m_Value.ToString(), "PropertyValue");
    pWriter->WriteGUICommand(m_pCommand);
    WriteClassFooter(bWriteClassID);
}
