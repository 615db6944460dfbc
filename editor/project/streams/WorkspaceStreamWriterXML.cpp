/*
 * Produces the text forms that the workspace reader resolves. Each resource write names its kind
 * and passes through one helper, which asks the open project's manager for the ID's name and
 * writes it as a string. Because names and not numbers end up in the stream, the manager must
 * still hold an ID when it is written. Colours branch on their kind, and a workspace must be open
 * for any write that needs a name.
 */
#include "WorkspaceStreamWriterXML.h"

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "CommonHelpers.h"
#include "Workspace.h"

namespace qev
{

WorkspaceStreamWriterXML::WorkspaceStreamWriterXML() = default;

WorkspaceStreamWriterXML::~WorkspaceStreamWriterXML() = default;

// The manager takes the ID as decimal text, hence the conversion before the lookup.
void WorkspaceStreamWriterXML::WriteID(IDManagerKind_t kind, int32_t id, const char* tag)
{
    const IDManager* pManager = Workspace::GetOpenWorkspace()->GetIDManager(kind);
    WriteString(pManager->GetIDName(Qo_String(static_cast<int>(id))), tag);
}

// Integers are written as plain numbers even where the reader would also accept a property or
// enumeration name; it tries the number first, so the value comes back unchanged.
void WorkspaceStreamWriterXML::WriteInt(int32_t value, const char* tag)
{
    CGUIStreamWriterXML::WriteInt(value, tag);
}

void WorkspaceStreamWriterXML::WriteColor(const ColorOrProperty_t& value, const char* tag)
{
    // A property colour is written just like a property reference. The reader's ReadColor looks
    // for a property name before it parses a colour, so it gets the same ID back.
    if (value.kind == 1)
    {
        WritePropertyID(static_cast<int32_t>(value.value), tag);
    }
    else if (value.kind == 0)
    {
        WriteHex(value.value, tag);
    }
    else
    {
        // An unknown kind only leaves a line in the trace: no element is written for the tag.
        const Qo_String none;
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            Qo_String("ERROR: "), Qo_String("WorkspaceStreamWriterXML::WriteColor: unknown color-type\n"), none,
            none);
    }
}

void WorkspaceStreamWriterXML::WriteObjectID(int32_t id, const char* tag)
{
    WriteID(KIND_OBJECT, id, tag);
}

void WorkspaceStreamWriterXML::WriteImageID(int32_t id, const char* tag)
{
    WriteID(KIND_IMAGE, id, tag);
}

void WorkspaceStreamWriterXML::WriteTextID(int32_t id, const char* tag)
{
    WriteID(KIND_TEXT, id, tag);
}

void WorkspaceStreamWriterXML::WriteFontID(int32_t id, const char* tag)
{
    WriteID(KIND_FONT, id, tag);
}

void WorkspaceStreamWriterXML::WriteSoundID(int32_t id, const char* tag)
{
    WriteID(KIND_SOUND, id, tag);
}

void WorkspaceStreamWriterXML::WriteAnimationChainID(int32_t id, const char* tag)
{
    WriteID(KIND_ANIMATION, id, tag);
}

void WorkspaceStreamWriterXML::WriteGeneralResourceID(int32_t id, const char* tag)
{
    WriteID(KIND_GENERAL_RESOURCE, id, tag);
}

void WorkspaceStreamWriterXML::WriteDatapoolID(int32_t id, const char* tag)
{
    WriteID(KIND_DATAPOOL, id, tag);
}

void WorkspaceStreamWriterXML::WritePropertyID(int32_t id, const char* tag)
{
    WriteID(KIND_PROPERTY, id, tag);
}

void WorkspaceStreamWriterXML::WriteUUID(const UUID_t& uuid, const char* tag)
{
    WriteString(CommonHelpers::UUIDToString(uuid), tag);
}

} // namespace qev
