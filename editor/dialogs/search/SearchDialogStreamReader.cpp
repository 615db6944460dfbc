/*
 * Finds values in a dialog by loading it and comparing each value as it is read. A caller sets a
 * criterion first and then calls SearchDialog once per dialog. During the load the read overrides
 * get their value from the base reader and pass it to Compare, which sends a match through
 * RecordHit to AddFound. The matches are held as object pointers only until the load is over;
 * SearchDialog then turns them into names, IDs and paths while the loaded tree still exists. A
 * depth counter keeps reads made inside other reads from counting.
 */
#include "SearchDialogStreamReader.h"

#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIFactoryManager.h"
#include "QEVDialogManager.h"
#include "Workspace.h"

#include <algorithm>
#include <memory>
#include <type_traits>

namespace
{
CGUIFactoryManager* Factories()
{
    return CGUIComponentRegistry::GetInstance()->GetFactoryManager();
}

// The child indices from the root down to the object, outermost first.
std::vector<Qo_UInt32> PathOf(const CGUIObject* pObject)
{
    // For child 2 of a panel that is child 0 of the root, the loop collects 2 and then 0, and the
    // reversal gives 0, 2. It stops at the object without a parent, so the root adds no index of
    // its own.
    std::vector<Qo_UInt32> path;
    for (; pObject != nullptr && pObject->GetParent() != nullptr; pObject = pObject->GetParent())
        path.push_back(pObject->GetParent()->GetChildIndex(pObject));
    std::reverse(path.begin(), path.end());
    return path;
}
} // namespace

namespace qev
{

SearchDialogStreamReader::SearchDialogStreamReader() = default;

SearchDialogStreamReader::~SearchDialogStreamReader() = default;

// --- criteria ----------------------------------------------------------------

void SearchDialogStreamReader::SetCriterion(int iMode, const Qo_String& filter)
{
    m_iSearchMode = iMode;
    m_SearchText = filter;
}

void SearchDialogStreamReader::SetCriterion(int iMode, const Qo_String& filter, int& iCriterion, int iValue)
{
    // The reference is the member that belongs to the mode. Values left in the other members from
    // earlier searches do not matter, since Compare also requires the mode to agree.
    SetCriterion(iMode, filter);
    iCriterion = iValue;
}

void SearchDialogStreamReader::SetAttributeNameCriterion(const Qo_String& name)
{
    // The name is stored where the other modes keep their filter. It therefore passes the filter
    // test in RecordHit as well, having just been found equal in Compare.
    SetCriterion(MODE_ATTRIBUTE_NAME, name);
}

void SearchDialogStreamReader::SetObjectIDCriterion(int iID, const Qo_String& filter)
{
    SetCriterion(MODE_OBJECT_ID, filter, m_iObjectID, iID);
}

void SearchDialogStreamReader::SetImageIDCriterion(int iID, const Qo_String& filter)
{
    SetCriterion(MODE_IMAGE_ID, filter, m_iImageID, iID);
}

void SearchDialogStreamReader::SetTextIDCriterion(int iID, const Qo_String& filter)
{
    SetCriterion(MODE_TEXT_ID, filter, m_iTextID, iID);
}

void SearchDialogStreamReader::SetFontIDCriterion(int iID, const Qo_String& filter)
{
    SetCriterion(MODE_FONT_ID, filter, m_iFontID, iID);
}

void SearchDialogStreamReader::SetSoundIDCriterion(int iID, const Qo_String& filter)
{
    SetCriterion(MODE_SOUND_ID, filter, m_iSoundID, iID);
}

void SearchDialogStreamReader::SetGeneralResourceIDCriterion(int iID, const Qo_String& filter)
{
    SetCriterion(MODE_GENERAL_RESOURCE_ID, filter, m_iGeneralResourceID, iID);
}

void SearchDialogStreamReader::SetDatapoolIDCriterion(int iID, const Qo_String& filter)
{
    SetCriterion(MODE_DATAPOOL_ID, filter, m_iDatapoolID, iID);
}

void SearchDialogStreamReader::SetPropertyIDCriterion(int iID, const Qo_String& filter)
{
    SetCriterion(MODE_PROPERTY_ID, filter, m_iPropertyID, iID);
}

void SearchDialogStreamReader::SetIntCriterion(int iValue, const Qo_String& filter)
{
    SetCriterion(MODE_INT, filter, m_iIntValue, iValue);
}

void SearchDialogStreamReader::SetFloatCriterion(float fValue, const Qo_String& filter)
{
    // The criterion is not an int, so it cannot go through the overload that takes an int
    // reference; the same holds for the string and bool setters.
    SetCriterion(MODE_FLOAT, filter);
    m_fFloatValue = fValue;
}

void SearchDialogStreamReader::SetStringCriterion(const Qo_String& value, const Qo_String& filter)
{
    SetCriterion(MODE_STRING, filter);
    m_StringValue = value;
}

void SearchDialogStreamReader::SetBoolCriterion(bool bValue, const Qo_String& filter)
{
    SetCriterion(MODE_BOOL, filter);
    m_bBoolValue = bValue;
}

// --- one dialog --------------------------------------------------------------

bool SearchDialogStreamReader::SearchDialog(const Qo_String& dialogName, std::vector<SearchResult_t>& results)
{
    // Clears what an earlier call may have left. A hit still pending from a load that broke off
    // would otherwise be credited to the first object of this dialog that reads its ID.
    m_FoundObjects.clear();
    m_bPendingHit = false;
    m_PendingAttribute = Qo_String();
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    QEVDialogManager* pDialogs = pWorkspace != nullptr ? pWorkspace->GetDialogManager() : nullptr;
    // The load reads through this reader, the current one.
    std::unique_ptr<CGUICompositeObject> pRoot(pDialogs != nullptr ? pDialogs->LoadDialogFromMemFile(dialogName)
                                                                    : nullptr);
    bool bFound = false;
    // A load that failed has freed every object it read.
    for (const FoundObject_t& found : m_FoundObjects)
    {
        // The first test covers a load that gave no dialog, the second an object that was read but
        // deleted again before the load ended.
        if (pRoot == nullptr || found.pObject.Get() == nullptr)
            continue;
        // The path has to be taken here, while the parents are alive: the root is owned by this
        // function and freed when it returns.
        results.push_back({dialogName, found.attribute, static_cast<int>(found.pObject->GetObjectID()),
                           PathOf(found.pObject.Get())});
        bFound = true;
    }
    // Emptied before the root goes out of scope, so the list does not outlast the objects it
    // points to.
    m_FoundObjects.clear();
    return bFound;
}

// --- hits ----------------------------------------------------------------------

void SearchDialogStreamReader::AddFound(CGUIObject* pObject, const Qo_String& attribute)
{
    const FoundObject_t found{pObject, attribute};
    // One object that holds the value twice under the same tag gives one hit; under two different
    // tags it gives two.
    if (std::find(m_FoundObjects.begin(), m_FoundObjects.end(), found) == m_FoundObjects.end())
        m_FoundObjects.push_back(found);
}

void SearchDialogStreamReader::RecordHit(const char* tag)
{
    const Qo_String attribute(tag);
    // An empty filter lets any tag pass. Otherwise the tag must equal the filter as a whole, and a
    // match under another tag is dropped.
    if (!m_SearchText.IsEmpty() && m_SearchText != attribute)
        return;
    CGUIFactoryManager* pFactories = Factories();
    if (!pFactories->IsControlCreated())
    {
        // The class ID that chooses the next object's class: the object it
        // makes is credited once its own ID is read.
        m_bPendingHit = true;
        // There is room for one waiting hit: a second one recorded before an object ID is read
        // would replace the first.
        m_PendingAttribute = attribute;
        return;
    }
    // Without a current object there is nothing to credit, and the match is dropped.
    if (CGUIObject* pObject = pFactories->GetCurrentObject())
        AddFound(pObject, attribute);
}

void SearchDialogStreamReader::Compare(const char* tag, int iMode, bool bEqual)
{
    // Suppose the base reads an integer as a string: the inner ReadString compares while the depth
    // is still 1 and returns here. ReadInt compares after its scope has ended, at depth 0, and
    // counts.
    if (m_uiReadDepth != 0)
        return;
    // In this mode the value plays no part, and bEqual is ignored. The early return keeps the
    // value test below from being reached.
    if (m_iSearchMode == MODE_ATTRIBUTE_NAME)
    {
        if (m_SearchText == Qo_String(tag))
            RecordHit(tag);
        return;
    }
    if (m_iSearchMode == iMode && bEqual)
        RecordHit(tag);
}

// --- read overrides --------------------------------------------------------------

// The base readers read some kinds through others (an ID or an integer as a
// string, say): only the outermost read of a value is compared.
class SearchDialogStreamReader::ReadScope
{
public:
    explicit ReadScope(SearchDialogStreamReader& reader) : m_Reader(reader) { ++m_Reader.m_uiReadDepth; }
    // Lowering the depth in the destructor also covers a base read that throws. A count left above
    // 0 would make Compare ignore all later values.
    ~ReadScope() { --m_Reader.m_uiReadDepth; }
    // A copy would lower the depth a second time for one increase.
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    SearchDialogStreamReader& m_Reader;
};

template <typename Read_t>
auto SearchDialogStreamReader::ReadOuter(Read_t read)
{
    // The scope ends only after the value has been read, so the caller compares with the depth
    // already back at its former level.
    const ReadScope scope(*this);
    return read();
}

// Integers are widened to long long before the comparison. An unsigned 4294967295 thus does not
// match a criterion of -1, although a direct comparison of the two 32-bit types would convert the
// -1 and find them equal. Bool values take the same branch as 0 and 1; floats and strings are
// compared with their own operator.
template <typename Read_t, typename Criterion_t>
auto SearchDialogStreamReader::ReadCompared(const char* tag, int iMode, const Criterion_t& criterion, Read_t read)
{
    const auto value = ReadOuter(read);
    using Value_t = std::decay_t<decltype(value)>;
    // Integers of every width and sign meet the one integer criterion by
    // their value.
    if constexpr (std::is_integral_v<Value_t> && std::is_integral_v<Criterion_t>)
        Compare(tag, iMode, static_cast<long long>(value) == static_cast<long long>(criterion));
    else
        Compare(tag, iMode, value == criterion);
    return value;
}

Qo_UByte SearchDialogStreamReader::ReadUByte(const char* tag)
{
    return ReadCompared(tag, MODE_INT, m_iIntValue, [&] { return WorkspaceStreamReaderXML::ReadUByte(tag); });
}

int8_t SearchDialogStreamReader::ReadByte(const char* tag)
{
    return ReadCompared(tag, MODE_INT, m_iIntValue, [&] { return WorkspaceStreamReaderXML::ReadByte(tag); });
}

uint32_t SearchDialogStreamReader::ReadUInt(const char* tag)
{
    return ReadCompared(tag, MODE_INT, m_iIntValue, [&] { return WorkspaceStreamReaderXML::ReadUInt(tag); });
}

int32_t SearchDialogStreamReader::ReadInt(const char* tag)
{
    return ReadCompared(tag, MODE_INT, m_iIntValue, [&] { return WorkspaceStreamReaderXML::ReadInt(tag); });
}

uint32_t SearchDialogStreamReader::ReadHex(const char* tag)
{
    const uint32_t value = ReadOuter([&] { return WorkspaceStreamReaderXML::ReadHex(tag); });
    // A hexadecimal value is found by its attribute name only.
    Compare(tag, MODE_ATTRIBUTE_NAME, false);
    return value;
}

ColorOrProperty_t SearchDialogStreamReader::ReadColor(const char* tag)
{
    const ColorOrProperty_t color = ReadOuter([&] { return WorkspaceStreamReaderXML::ReadColor(tag); });
    // A color counts as a property only when its kind is 1, and its value is then the property ID.
    // For other kinds the value is not compared, though the attribute name can still match.
    Compare(tag, MODE_PROPERTY_ID, color.kind == 1 && static_cast<long long>(color.value) == m_iPropertyID);
    return color;
}

float SearchDialogStreamReader::ReadFloat(const char* tag)
{
    // The comparison is exact, with no tolerance: the criterion has to be the very float that the
    // base reader returns for the text in the file.
    return ReadCompared(tag, MODE_FLOAT, m_fFloatValue, [&] { return WorkspaceStreamReaderXML::ReadFloat(tag); });
}

Qo_String SearchDialogStreamReader::ReadString(const char* tag)
{
    // The whole string has to equal the criterion; a part of it is no match.
    return ReadCompared(tag, MODE_STRING, m_StringValue, [&] { return WorkspaceStreamReaderXML::ReadString(tag); });
}

uint16_t SearchDialogStreamReader::ReadUShort(const char* tag)
{
    return ReadCompared(tag, MODE_INT, m_iIntValue, [&] { return WorkspaceStreamReaderXML::ReadUShort(tag); });
}

int16_t SearchDialogStreamReader::ReadShort(const char* tag)
{
    return ReadCompared(tag, MODE_INT, m_iIntValue, [&] { return WorkspaceStreamReaderXML::ReadShort(tag); });
}

bool SearchDialogStreamReader::ReadBool(const char* tag)
{
    return ReadCompared(tag, MODE_BOOL, m_bBoolValue, [&] { return WorkspaceStreamReaderXML::ReadBool(tag); });
}

int32_t SearchDialogStreamReader::ReadObjectID(const char* tag)
{
    // Not done through ReadCompared, because the waiting hit has to be settled between the read
    // and the comparison.
    const int32_t iID = ReadOuter([&] { return WorkspaceStreamReaderXML::ReadObjectID(tag); });
    // Every object reads its own ID early: a class-ID hit waiting for its
    // object goes to the object that the class ID made.
    if (m_bPendingHit && m_uiReadDepth == 0)
    {
        // AddFound is called directly, as the filter was already applied when the hit was put on
        // hold. Going through RecordHit would test the filter against the tag once more. If there
        // is no current object, the entry has a null pointer and SearchDialog skips it.
        m_bPendingHit = false;
        AddFound(Factories()->GetCurrentObject(), m_PendingAttribute);
    }
    Compare(tag, MODE_OBJECT_ID, iID == m_iObjectID);
    return iID;
}

int32_t SearchDialogStreamReader::ReadImageID(const char* tag)
{
    return ReadCompared(tag, MODE_IMAGE_ID, m_iImageID, [&] { return WorkspaceStreamReaderXML::ReadImageID(tag); });
}

int32_t SearchDialogStreamReader::ReadTextID(const char* tag)
{
    return ReadCompared(tag, MODE_TEXT_ID, m_iTextID, [&] { return WorkspaceStreamReaderXML::ReadTextID(tag); });
}

int32_t SearchDialogStreamReader::ReadFontID(const char* tag)
{
    return ReadCompared(tag, MODE_FONT_ID, m_iFontID, [&] { return WorkspaceStreamReaderXML::ReadFontID(tag); });
}

int32_t SearchDialogStreamReader::ReadSoundID(const char* tag)
{
    return ReadCompared(tag, MODE_SOUND_ID, m_iSoundID, [&] { return WorkspaceStreamReaderXML::ReadSoundID(tag); });
}

int32_t SearchDialogStreamReader::ReadGeneralResourceID(const char* tag)
{
    return ReadCompared(tag, MODE_GENERAL_RESOURCE_ID, m_iGeneralResourceID,
                        [&] { return WorkspaceStreamReaderXML::ReadGeneralResourceID(tag); });
}

int32_t SearchDialogStreamReader::ReadDatapoolID(const char* tag)
{
    return ReadCompared(tag, MODE_DATAPOOL_ID, m_iDatapoolID,
                        [&] { return WorkspaceStreamReaderXML::ReadDatapoolID(tag); });
}

int32_t SearchDialogStreamReader::ReadPropertyID(const char* tag)
{
    // Property IDs are met in two places, here and in ReadColor, and both use the same criterion.
    return ReadCompared(tag, MODE_PROPERTY_ID, m_iPropertyID,
                        [&] { return WorkspaceStreamReaderXML::ReadPropertyID(tag); });
}

int32_t SearchDialogStreamReader::ReadAnimationChainID(const char* tag)
{
    // No Compare follows the read, so such a value is not found by its attribute name either. The
    // raised depth silences any reads the base makes on the way. ReadUUID and
    // ReadStreamingFileHeader work alike.
    return ReadOuter([&] { return WorkspaceStreamReaderXML::ReadAnimationChainID(tag); });
}

UUID_t SearchDialogStreamReader::ReadUUID(const char* tag)
{
    return ReadOuter([&] { return WorkspaceStreamReaderXML::ReadUUID(tag); });
}

int32_t SearchDialogStreamReader::ReadStreamingFileHeader()
{
    return ReadOuter([&] { return WorkspaceStreamReaderXML::ReadStreamingFileHeader(); });
}

} // namespace qev
