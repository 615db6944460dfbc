/*
 * Keeps a table of commands indexed by event kind and runs the one that belongs to an incoming
 * event. ExecuteCmd looks the command up and passes it to HandOver, Clone shares the commands with
 * a new behaviour, and the stream functions save and restore the table in index order. The index
 * is therefore the sole link between an event kind and its command.
 */
#include "CGUIMultiCmdBehaviour.h"

#include "BehaviourClassID.h"
#include "CGUICommand.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamLog.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"

namespace
{
constexpr uint32_t MultiCmdBehaviourVersion = 3;
constexpr uint32_t OldestMultiCmdBehaviourVersion = 2;
// Version 2 streams were written before the last two event kinds existed.
constexpr uint32_t Version2EntryCount = 26;
} // namespace

CGUIMultiCmdBehaviour::CGUIMultiCmdBehaviour()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIMultiCmdBehaviour");
    SetClassTagName(ClassTagName);
}

CGUIMultiCmdBehaviour::~CGUIMultiCmdBehaviour() = default;

void CGUIMultiCmdBehaviour::ExecuteCmd(const BehaviourType_t& type)
{
    // The conversion to unsigned turns a negative type into a very large index, so the single
    // comparison rejects values below and above the table.
    const unsigned index = static_cast<unsigned>(type);
    if (index < ENTRY_COUNT)
        HandOver(m_Commands[index]);
}

// Copying the shared pointers leaves both behaviours pointing at the same command objects. The
// caller receives a new behaviour made with new.
CGUIBehaviourDecorator* CGUIMultiCmdBehaviour::Clone()
{
    auto* pClone = new CGUIMultiCmdBehaviour();
    for (unsigned i = 0; i < ENTRY_COUNT; ++i)
        pClone->m_Commands[i] = m_Commands[i];
    return pClone;
}

void CGUIMultiCmdBehaviour::ReadFromStream()
{
    const uint32_t version = ReadAndCheckClassVersion(MultiCmdBehaviourVersion, OldestMultiCmdBehaviourVersion);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const uint32_t count = version >= 3 ? pReader->ReadUInt("BehaviourCount") : Version2EntryCount;
    if (count > ENTRY_COUNT)
    {
        LogStreamError(GetTagName() + "::ReadFromStream: BehaviourCount " + Qo_String(count) + " exceeds the " +
                       Qo_String(ENTRY_COUNT) + " entries of the table.\n");
        throw CGUIStreamingException(Qo_String(""), static_cast<int>(pReader->GetLineNumber()), Qo_String(""),
                                     Qo_String(""));
    }
    // Read in full before anything is replaced, so a broken block keeps the
    // commands as they were. The stored type is not used: the n-th command
    // read belongs to entry n.
    NSmartPtr::SharedPtr<CGUICommand> read[ENTRY_COUNT];
    CGUIFactoryManager* pFactoryManager = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
    for (uint32_t i = 0; i < count; ++i)
    {
        // The value is dropped, but it has to be read to bring the stream to the command that
        // follows.
        pReader->ReadInt("MultiBehaviourType");
        read[i] = pFactoryManager->LoadCommandFromStream();
    }
    // Entries from count on keep their present command: a version 2 block replaces entries 0 to 25
    // and leaves 26 and 27 alone.
    for (uint32_t i = 0; i < count; ++i)
        m_Commands[i] = read[i];
}

void CGUIMultiCmdBehaviour::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", BEHAVIOUR_MULTI_CMD, MultiCmdBehaviourVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteUInt(ENTRY_COUNT, "BehaviourCount");
    for (unsigned i = 0; i < ENTRY_COUNT; ++i)
    {
        pWriter->WriteInt(static_cast<int32_t>(i), "MultiBehaviourType");
        pWriter->WriteGUICommand(m_Commands[i]);
    }
    WriteClassFooter(bWriteClassID);
}
