/*
 * Keeps a table of values addressed by ID, each entry paired with a subject that tells observers
 * about changes. Access by ID first passes CheckID and then turns the ID into an index. The
 * setters end in StoreAndNotify, while adding and removing dynamic properties write the entry
 * directly. A null subject marks an entry as free, and storing, observing, adding and file loading
 * all depend on that mark. Loading attaches the opened file to the current stream reader, and
 * ReadProperties then feeds the values through the same setters and AddDynamicProperty.
 */
#include "CGUIProperties.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIObserver.h"
#include "CGUIOpenResourceFile.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamReaderFileGuard.h"
#include "CGUIStreamingException.h"
#include "CGUISubject.h"
#include "CGUITrace.h"

#include <new>
#include <set>

namespace
{
const char* const PROPERTIES_READ_FILE = "CGUIProperties::ReadGlobalPropertiesFromFile: ";
} // namespace

void CGUIProperties::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!pRegistry->HasProperties())
        pRegistry->SetProperties(new (std::nothrow) CGUIProperties());
}

CGUIProperties::CGUIProperties()
{
    m_Entries.SetSize(PRESET_COUNT, false);
    m_uiEntryCount = PRESET_COUNT;
    // Preset entries get their subjects at once, so observers can register before a value is
    // stored.
    for (unsigned i = 0; i < m_uiEntryCount; ++i)
        m_Entries[i].pSubject = new CGUISubject();
}

CGUIProperties::~CGUIProperties()
{
    for (unsigned i = 0; i < m_uiEntryCount; ++i)
    {
        delete m_Entries[i].pSubject;
        m_Entries[i].pSubject = nullptr;
    }
}

// With 77 entries ID 58 has index 76 and is valid, while ID 59 has index 77 and is not.
bool CGUIProperties::IsValidID(int id) const
{
    // Computed unsigned, so every ID below the first one is out of range too.
    return IndexOf(id) < m_uiEntryCount;
}

bool CGUIProperties::CheckID(int id, const char* operation) const
{
    if (IsValidID(id))
        return true;
    LogError(Qo_String("CGUIProperties::") + operation + ": Invalid property ID " + Qo_String(id) + ".\n");
    return false;
}

// Writing through the returned reference notifies nobody. Don't hold it across AddDynamicProperty,
// which may resize the table.
CGUIValue& CGUIProperties::GetGlobalProperty(int id)
{
    if (!CheckID(id, "GetGlobalProperty"))
        throw CGUIException();
    return m_Entries[IndexOf(id)].value;
}

bool CGUIProperties::GetGlobalPropertyBool(int id)
{
    return GetGlobalProperty(id).ToBool();
}

int CGUIProperties::GetGlobalPropertyInt(int id)
{
    return GetGlobalProperty(id).ToInt();
}

float CGUIProperties::GetGlobalPropertyFloat(int id)
{
    return GetGlobalProperty(id).ToFloat();
}

// The index must already be checked. The value is stored before the notification, so observers
// that read the property see the new one. An equal value notifies too.
void CGUIProperties::StoreAndNotify(unsigned index, const CGUIValue& value)
{
    Entry_t& entry = m_Entries[index];
    entry.value = value;
    if (entry.pSubject != nullptr)
        entry.pSubject->NotifyObservers();
}

void CGUIProperties::SetGlobalProperty(int id, const CGUIValue& value)
{
    if (CheckID(id, "SetGlobalProperty"))
        StoreAndNotify(IndexOf(id), value);
}

void CGUIProperties::SetGlobalProperty(int id, bool value)
{
    // The explicit CGUIValue selects the value overload; a plain bool would call this method
    // again.
    SetGlobalProperty(id, CGUIValue(value));
}

void CGUIProperties::SetGlobalProperty(int id, const CGUIValue& value, CGUIValue::ValueType_t eType)
{
    if (!CheckID(id, "SetGlobalProperty"))
        return;
    // Converting a copy leaves the caller's value alone, and observers never see the unconverted
    // kind.
    CGUIValue converted(value);
    converted.ConvertTo(eType);
    StoreAndNotify(IndexOf(id), converted);
}

int CGUIProperties::AddDynamicProperty(const CGUIValue& value)
{
    // Preset entries are never handed out again, also when they were removed.
    for (unsigned i = PRESET_COUNT; i < m_uiEntryCount; ++i)
    {
        Entry_t& entry = m_Entries[i];
        if (entry.pSubject == nullptr)
        {
            // A new subject starts without the observers of the property that had this ID before.
            entry.pSubject = new CGUISubject();
            entry.value = value;
            return IdOf(i);
        }
    }

    // The old count is the index of the first new entry. Growing from 77 entries gives index 77,
    // ID 59 and a count of 87; the next call finds index 78 free and returns ID 60.
    const unsigned uiIndex = m_uiEntryCount;
    // The new block's entries are free until they are handed out; the first
    // of them is handed out now.
    m_Entries.SetSize(m_uiEntryCount + GROWTH, true);
    m_uiEntryCount += GROWTH;
    m_Entries[uiIndex].value = value;
    m_Entries[uiIndex].pSubject = new CGUISubject();
    return IdOf(uiIndex);
}

void CGUIProperties::RemoveDynamicProperty(int id)
{
    if (!CheckID(id, "RemoveDynamicProperty"))
        return;
    Entry_t& entry = m_Entries[IndexOf(id)];
    // A removed ID stays valid for reading and yields this zero until another value is stored.
    entry.value = CGUIValue(0u);
    // The subject's destruction tells its observers to forget it.
    CGUISubject* pSubject = entry.pSubject;
    // Cleared before the deletion, so an observer that calls RemoveObserver for this ID meanwhile
    // finds a free entry. Removing twice is harmless, as deleting null does nothing.
    entry.pSubject = nullptr;
    delete pSubject;
}

void CGUIProperties::AddObserver(int id, CGUIObserver* pObserver)
{
    if (!CheckID(id, "AddObserver"))
        return;
    if (CGUISubject* pSubject = m_Entries[IndexOf(id)].pSubject)
        pSubject->AddObserver(pObserver);
}

void CGUIProperties::RemoveObserver(int id, CGUIObserver* pObserver)
{
    if (!CheckID(id, "RemoveObserver"))
        return;
    if (CGUISubject* pSubject = m_Entries[IndexOf(id)].pSubject)
        pSubject->RemoveObserver(pObserver);
}

void CGUIProperties::ReadGlobalPropertiesFromFile(const Qo_String& fileName)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUIStreamReader* pReader = nullptr;
    try
    {
        // Without a current reader nothing can be read; GetInstance has
        // logged why.
        pReader = CGUIStreamReader::GetInstance();
    }
    catch (...)
    {
        LogError(Qo_String(PROPERTIES_READ_FILE) + "Could not read properties.\n");
        return;
    }

    const Qo_String name = pRegistry->GetResourceManager()->MakeListFileName(fileName, "properties_");

    const CGUIOpenResourceFile file(name, 2);
    if (file.Get() == nullptr)
    {
        LogError(Qo_String(PROPERTIES_READ_FILE) + "Could not open file " + name + ".\n");
        return;
    }

    // Declared after the file and therefore destroyed before it, on every way out.
    const CGUIStreamReaderFileGuard attached(pReader, file.Get());
    try
    {
        ReadProperties();
        // Reached only after a complete read. After a failure the earlier name stays, but
        // properties stored up to then keep their new values.
        m_FileName = fileName;
    }
    catch (CGUIStreamingException& e)
    {
        e.SetFileName(name);
        LogError(Qo_String(PROPERTIES_READ_FILE) + "Caught a streaming exception." + e.GetDescription());
    }
    catch (...)
    {
        LogError(Qo_String(PROPERTIES_READ_FILE) + "Could not read properties.\n");
    }
}

void CGUIProperties::ReadProperties()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("Properties");
    const int32_t iVersion = pReader->ReadStreamingFileHeader();
    // Checked before any property is stored, so a wrong version leaves the table unchanged.
    if (iVersion != FILE_VERSION)
    {
        LogError(Qo_String(PROPERTIES_READ_FILE) + "Invalid file version, got version " +
                 Qo_String(static_cast<unsigned>(iVersion)) + ", expected version " + Qo_String(FILE_VERSION) + ".\n");
        throw CGUIException();
    }

    const int32_t iFirstID = pReader->ReadInt("IDofFirstProp");
    // A count of zero or less reads no property.
    const int32_t iCount = pReader->ReadInt("PropertyCount");
    // A property that went to a new dynamic entry may take the ID that a
    // later property of the file names; that later one must not overwrite it,
    // so it is appended as well.
    std::set<int> addedIDs;
    // Each property consumes bytes of the file, so a count larger than the
    // file holds ends in the reader's end-of-data exception.
    for (int64_t k = 0; k < iCount; ++k)
    {
        pReader->DeleteCommentTag("GlobalProp");
        CGUIValue value;
        value.ReadFromStream();
        // Added in 64 bits, so a first ID near the int limit can't overflow.
        const int64_t iID = static_cast<int64_t>(iFirstID) + k;
        // The count is read anew each time because appending may grow the table. With 19 entries
        // and a first ID of -20, the first two properties are appended as IDs 1 and 2. IDs -18 to
        // 0 are then set in place, and the file's ID 1, now taken, is appended as 3.
        const bool bInRange = iID >= FIRST_ID && iID < static_cast<int64_t>(FIRST_ID) + m_uiEntryCount;
        // The 0 only fills the variable; the test of bInRange below keeps it from being used.
        const int id = bInRange ? static_cast<int>(iID) : 0;
        if (bInRange && m_Entries[IndexOf(id)].pSubject != nullptr && addedIDs.count(id) == 0)
            SetGlobalProperty(id, value);
        else
            addedIDs.insert(AddDynamicProperty(value));
        // The text is dropped, but it must be read to bring the reader to the closing tag.
        pReader->ReadString("Comment");
        pReader->DeleteCommentTag("/GlobalProp");
    }
}
