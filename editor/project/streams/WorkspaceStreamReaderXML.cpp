/*
 * Turns the text of XML elements back into IDs, numbers, colours and UUIDs of the open project.
 * The resource reads share one path: fetch the text, ask the kind's ID manager for the name, then
 * try it as a number, then as an old number, and finally log and fall back to 0. Integers and
 * colours have their own order of attempts, because their text may also be a plain value. The
 * managers are looked up anew on each read, so a workspace must be open whenever one of these
 * reads runs.
 */
#include "WorkspaceStreamReaderXML.h"

#include "AttributeManager.h"
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CommonHelpers.h"
#include "EnumValueManager.h"
#include "Workspace.h"

namespace qev
{

namespace
{
// How a kind's unresolved references are reported, and whether old numbers
// below the kind's first project ID are moved into the project range.
struct IDKind_t
{
    IDManagerKind_t kind;
    bool bMovesOldNumbers;
    const char* pcMessage;
    const char* pcFallback;
};

// One row for each kind that ReadID is called with. The unresolved text is placed between the two
// message parts, so the first ends in a space and the second starts with a comma.
constexpr IDKind_t ID_KINDS[] = {
    {KIND_OBJECT, true, "WorkspaceStreamReaderXML::ReadObjectID: Unknown object ID ", ", using NO_HANDLE instead.\n"},
    {KIND_IMAGE, true, "WorkspaceStreamReaderXML::ReadImageID: Unknown image ID ", ", using DUMMY_IMAGE instead.\n"},
    {KIND_TEXT, true, "WorkspaceStreamReaderXML::ReadTextID: Unknown text ID ", ", using DUMMY_TEXT instead.\n"},
    {KIND_FONT, true, "WorkspaceStreamReaderXML::ReadFontID: Unknown font ID ", ", using DUMMY_FONT instead.\n"},
    {KIND_SOUND, false, "WorkspaceStreamReaderXML::ReadSoundID: Unknown sound ID ", ", using DUMMY_SOUND instead.\n"},
    {KIND_GENERAL_RESOURCE, false, "WorkspaceStreamReaderXML::ReadGeneralResourceID: Unknown resource ID ",
     ", using DUMMY_RESOURCE instead.\n"},
    {KIND_DATAPOOL, false, "WorkspaceStreamReaderXML::ReadDatapoolID: Unknown datapool ID ",
     ", using DUMMY_DATAPOOLRESOURCE instead.\n"},
    {KIND_PROPERTY, true, "WorkspaceStreamReaderXML::ReadPropertyID: Unknown property ID ",
     ", using DUMMY_PROPERTY instead.\n"},
    {KIND_ANIMATION, false, "WorkspaceStreamReaderXML::ReadAnimationChainID: Unknown animation ID ",
     ", using DUMMY_ANIMATION instead.\n"},
};

// A kind without a row gets the first one, the object row, so that row's position matters.
const IDKind_t& KindOf(IDManagerKind_t kind)
{
    for (const IDKind_t& entry : ID_KINDS)
    {
        if (entry.kind == kind)
            return entry;
    }
    return ID_KINDS[0];
}

// The attribute vocabulary's enumerations, through the application object.
EnumValueManager* Enumerations()
{
    AttributeManager* pAttributes = AttributeManager::FindEditorManager();
    // Without an attribute manager an enumeration name cannot be resolved, so the read is
    // abandoned with an exception instead of yielding a made-up number.
    if (pAttributes == nullptr)
    {
        LogError(Qo_String("MyGUI::GetQEVController: NULL.\n"));
        throw CGUIException();
    }
    return pAttributes->GetEnumValueManager();
}
} // namespace

WorkspaceStreamReaderXML::WorkspaceStreamReaderXML() = default;

WorkspaceStreamReaderXML::~WorkspaceStreamReaderXML() = default;

CGUIStreamReader* WorkspaceStreamReaderXML::CreateInstance()
{
    return new WorkspaceStreamReaderXML();
}

IDManager* WorkspaceStreamReaderXML::Manager(IDManagerKind_t kind)
{
    return Workspace::GetOpenWorkspace()->GetIDManager(kind);
}

// Names are tried before numbers, so a resource whose name is "12" is found by that name even if
// the manager also holds an ID 12.
int32_t WorkspaceStreamReaderXML::ReadID(IDManagerKind_t kind, const char* tag)
{
    const Qo_String text = ReadString(tag);
    const IDManager* pManager = Manager(kind);
    int named = 0;
    if (pManager->FindID(text, named))
        return named;
    // What the conversion leaves is also the number of an old reference
    // followed by other characters.
    int number = 0;
    if (text.ToInt(number) && pManager->HasID(number))
        return number;
    const IDKind_t& entry = KindOf(kind);
    const int userStartTag = pManager->GetUserStartTagID();
    // With a first project ID of 1000, an unheld 5 becomes 1005, while an unheld 1005 is already
    // in the project range and goes on to the error. Zero and negative numbers are not moved. The
    // moved number is returned without asking the manager whether it holds it.
    if (entry.bMovesOldNumbers && number >= 1 && number < userStartTag)
        return number + userStartTag;
    LogError(Qo_String(entry.pcMessage) + text + entry.pcFallback);
    return 0;
}

int32_t WorkspaceStreamReaderXML::ReadInt(const char* tag)
{
    const Qo_String text = ReadString(tag);
    int number = 0;
    // Here numbers come first, the reverse of ReadID: a text such as "12" stays 12 even if a
    // property bears that name.
    if (text.ToInt(number))
        return number;
    const IDManager* pProperties = Manager(KIND_PROPERTY);
    int named = 0;
    if (pProperties->FindID(text, named))
        return named;
    // Reached only by text that is neither a whole number nor a property name, so ordinary
    // integers load without an attribute manager. The call throws when there is none.
    const EnumValueManager* pEnumerations = Enumerations();
    const Qo_String key(tag);
    if (pEnumerations->Contains(key))
    {
        int value = 0;
        // The tag selects the enumeration and the element's text the entry in it. The entry's
        // value is itself text and needs a conversion of its own.
        pEnumerations->GetValue(key, text).ToInt(value);
        return value;
    }
    return number;
}

ColorOrProperty_t WorkspaceStreamReaderXML::ReadColor(const char* tag)
{
    const Qo_String text = ReadString(tag);
    const IDManager* pProperties = Manager(KIND_PROPERTY);
    ColorOrProperty_t color;
    int named = 0;
    if (pProperties->FindID(text, named))
    {
        // Kind 1 marks the value as a property ID, which is what the counting reader and the
        // writer test for.
        color.kind = 1;
        color.value = static_cast<uint32_t>(named);
        return color;
    }
    color = CommonHelpers::ParseColorText(text);
    // Any other kind is a finished fixed colour; only a property number still has to be matched
    // with an ID.
    if (color.kind != 1)
        return color;
    // Colour numbers counted from 0 where the property IDs count from 1.
    const int property = static_cast<int>(color.value) + 1;
    // A parsed colour number 4 stands for property ID 5, and 0 for ID 1. The shifted number is
    // used only if the manager holds it.
    if (pProperties->HasID(property))
    {
        color.value = static_cast<uint32_t>(property);
        return color;
    }
    LogError(Qo_String("WorkspaceStreamReaderXML::ReadColor: Unknown property ID ") + text +
             ", using DUMMY_PROPERTY instead.\n");
    // The kind stays 1, so the result is still a property reference, now to ID 0, and not a fixed
    // colour.
    color.value = 0;
    return color;
}

int32_t WorkspaceStreamReaderXML::ReadObjectID(const char* tag)
{
    return ReadID(KIND_OBJECT, tag);
}

int32_t WorkspaceStreamReaderXML::ReadImageID(const char* tag)
{
    return ReadID(KIND_IMAGE, tag);
}

int32_t WorkspaceStreamReaderXML::ReadTextID(const char* tag)
{
    return ReadID(KIND_TEXT, tag);
}

int32_t WorkspaceStreamReaderXML::ReadFontID(const char* tag)
{
    return ReadID(KIND_FONT, tag);
}

int32_t WorkspaceStreamReaderXML::ReadSoundID(const char* tag)
{
    return ReadID(KIND_SOUND, tag);
}

int32_t WorkspaceStreamReaderXML::ReadGeneralResourceID(const char* tag)
{
    return ReadID(KIND_GENERAL_RESOURCE, tag);
}

int32_t WorkspaceStreamReaderXML::ReadDatapoolID(const char* tag)
{
    return ReadID(KIND_DATAPOOL, tag);
}

int32_t WorkspaceStreamReaderXML::ReadPropertyID(const char* tag)
{
    return ReadID(KIND_PROPERTY, tag);
}

int32_t WorkspaceStreamReaderXML::ReadAnimationChainID(const char* tag)
{
    return ReadID(KIND_ANIMATION, tag);
}

UUID_t WorkspaceStreamReaderXML::ReadUUID(const char* tag)
{
    return CommonHelpers::StringToUUID(ReadString(tag));
}

} // namespace qev
