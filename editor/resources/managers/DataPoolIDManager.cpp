/*
 * Ties three stores together by entry number: the names in IDManager, the values and bindings in
 * CGUIDataPool, and the descriptions and sizes in two vectors indexed by ID. A new entry takes its
 * number from the pool, and the name and table rows follow under that number; an entry read from a
 * file comes with its ID and gets a pool entry added for it. ReadClassData sets m_ClassVersion
 * before the base class reads the list, because ReadSubclassSpecificData chooses the record layout
 * by it. Bindings are kept in the pool alone and are asked for there each time.
 */
#include "ResourceProject.h"
#include "DataPoolIDManager.h"

#include "CGUIDataPool.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "IDNotFoundException.h"
#include "ObjectIDManager.h"

#include <algorithm>
#include <cstdint>

namespace qev
{

namespace
{
const char* const DATA_POOL_CLASS_VERSION_TAG = "ResourceClassVersion";
// The first file version whose class data starts with the class version.
constexpr int FIRST_VERSIONED_FILE = 22;
// The first file version with an initial value per entry.
constexpr int FIRST_INITIAL_VALUE_FILE = 21;

// The open project's object IDs, or null without a project.
IDManager* ProjectObjectIDs(ResourceProject* pWorkspace)
{
    return pWorkspace != nullptr ? pWorkspace->ProjectObjectIDs() : nullptr;
}
} // namespace

DataPoolIDManager::DataPoolIDManager() : IDManager(-1, 1, KIND_DATAPOOL), m_ClassVersion(0)
{
    // Only names are added here, no pool entries: the pool has standard entries 0 and 1 of its
    // own.
    IDManager::AddID(0, Qo_String("DUMMY_DATAPOOLRESOURCE"), true);
    IDManager::AddID(1, Qo_String("DATA_USER_START_TAG_DATAPOOLRESOURCE"), true);
}

DataPoolIDManager::~DataPoolIDManager() = default;

void DataPoolIDManager::WriteHeaderFile(const Qo_String& path)
{
    WriteHeader(path, "USER_DATAPOOL_RESOURCE_H", "USER_DATAPOOL_TABLE");
}

int DataPoolIDManager::GetPropertiesClassVersion() const
{
    return 1;
}

void DataPoolIDManager::Reset()
{
    IDManager::Reset();
    CGUIDataPool::Reset();
    // Indexes 0 and 1 belong to the standard IDs, so the first project entry, ID 2, takes the next
    // row.
    m_Descriptions = {Qo_String("DUMMY_DATAPOOLRESOURCE_DESCRIPTION"),
                      Qo_String("DATA_USER_START_TAG_DATAPOOLRESOURCE_DESCRIPTION")};
    m_Sizes = {Size_t(1, 1), Size_t(1, 1)};
}

bool DataPoolIDManager::IsInTables(int id) const
{
    // One vector answers for both tables, because Reset and MakeRoomFor give them the same length.
    return id >= 0 && static_cast<size_t>(id) < m_Descriptions.size();
}

void DataPoolIDManager::MakeRoomFor(int id)
{
    // An ID already held must return here, since resizing to a smaller length would cut off the
    // rows of higher IDs. With two rows held, ID 4 grows both tables to five.
    if (id < 0 || IsInTables(id))
        return;
    m_Descriptions.resize(static_cast<size_t>(id) + 1);
    m_Sizes.resize(static_cast<size_t>(id) + 1, Size_t(1, 1));
}

int DataPoolIDManager::AddDataPoolEntry(const Qo_String& name, const Qo_String& description)
{
    const int id = CGUIDataPool::AddEntry();
    // The name is added before the tables are touched, so a refused name leaves descriptions and
    // sizes as they were.
    AddID(id, name, true);
    MakeRoomFor(id);
    // Both values are set outright, because MakeRoomFor leaves an existing row alone and it may
    // still hold older ones.
    m_Descriptions[static_cast<size_t>(id)] = description;
    m_Sizes[static_cast<size_t>(id)] = Size_t(1, 1);
    return id;
}

bool DataPoolIDManager::RemoveDataPoolEntry(const Qo_String& name)
{
    try
    {
        // The number is fetched first, as the name no longer leads to it once the ID is removed.
        const int id = GetID(name, true);
        // A refusal throws here, before the loop below, so a standard entry keeps its bindings.
        RemoveID(name, true);
        const Qo_TListDoubleLinked<ObjectHandle_t> objects = CGUIDataPool::GetRegisteredObjects(id);
        for (auto* pNode = objects.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            CGUIDataPool::Unregister(id, pNode->m_Element);
    }
    catch (...)
    {
        // The failing step has said why.
        return false;
    }
    return true;
}

bool DataPoolIDManager::RenameDataPoolEntry(const Qo_String& oldName, const Qo_String& newName)
{
    try
    {
        const bool bRenamed = RenameID(GetID(oldName, true), newName);
        // Without an open workspace the rename still stands and only the notice is left out.
        if (ResourceProject* pWorkspace = FindOpenWorkspace())
            pWorkspace->TellIDManagerChange();
        return bRenamed;
    }
    catch (...)
    {
        return false;
    }
}

void DataPoolIDManager::AddObserver(int dataPoolID, ObjectHandle_t objectID)
{
    CGUIDataPool::Register(dataPoolID, objectID);
    NotifyObservers(CHANGE_ID_MODIFIED);
}

void DataPoolIDManager::RemoveObserver(int dataPoolID, ObjectHandle_t objectID)
{
    CGUIDataPool::Unregister(dataPoolID, objectID);
    NotifyObservers(CHANGE_ID_MODIFIED);
}

Qo_String DataPoolIDManager::GetDescription(int id) const
{
    return IsInTables(id) ? m_Descriptions[static_cast<size_t>(id)] : Qo_String("illegal DataID");
}

void DataPoolIDManager::SetDescription(int id, const Qo_String& description)
{
    if (!IsInTables(id))
        return;
    m_Descriptions[static_cast<size_t>(id)] = description;
    NotifyObservers(CHANGE_ID_MODIFIED);
}

void DataPoolIDManager::SetSize(int id, Qo_UInt32 rows, Qo_UInt32 columns)
{
    // Rows come first in Size_t. An unchanged size returns early, so the observers are not told of
    // it.
    if (!IsInTables(id) || m_Sizes[static_cast<size_t>(id)] == Size_t(rows, columns))
        return;
    m_Sizes[static_cast<size_t>(id)] = Size_t(rows, columns);
    NotifyObservers(CHANGE_ID_MODIFIED);
}

std::pair<Qo_UInt32, Qo_UInt32> DataPoolIDManager::GetSize(int id) const
{
    return IsInTables(id) ? m_Sizes[static_cast<size_t>(id)] : Size_t(0, 0);
}

void DataPoolIDManager::GetEntriesOfObject(ObjectHandle_t objectID, std::vector<Qo_String>& names) const
{
    if (objectID == 0)
        return;
    // From here on the caller's list is replaced, even if it ends up empty.
    names.clear();
    if (GetNumberOfUserIDs() == 0)
        return;
    std::vector<Qo_String> all;
    GetAllIDNames(all);
    for (const Qo_String& name : all)
    {
        const int id = GetID(name, false);
        if (id <= GetUserStartTagID())
            continue;
        const Qo_TListDoubleLinked<ObjectHandle_t> objects = CGUIDataPool::GetRegisteredObjects(id);
        for (auto* pNode = objects.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            if (pNode->m_Element == objectID)
            {
                names.push_back(name);
                // One match is enough; going on could list the name twice if the object were
                // registered twice.
                break;
            }
        }
    }
}

void DataPoolIDManager::WriteSubclassSpecificData(const IDTableEntry_t& entry)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    const int id = entry.first;
    pWriter->WriteString(IsInTables(id) ? m_Descriptions[static_cast<size_t>(id)] : Qo_String(), "Description");

    const IDManager* pObjects = ProjectObjectIDs(FindOpenWorkspace());
    const Qo_TListDoubleLinked<ObjectHandle_t> objects = CGUIDataPool::GetRegisteredObjects(id);
    pWriter->WriteInt(static_cast<int32_t>(objects.GetCount()), "NumberOfObservers");
    pWriter->WriteCommentTag("Observers");
    for (auto* pNode = objects.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        // Without object IDs an empty name is written for each object, so that the number of
        // strings still equals NumberOfObservers.
        const Qo_String objectName =
            pObjects != nullptr ? pObjects->GetIDName(Qo_String(static_cast<int>(pNode->m_Element))) : Qo_String();
        pWriter->WriteString(objectName, "ObserverObjectID");
    }
    pWriter->WriteCommentTag("/Observers");

    unsigned columns = 0;
    unsigned rows = 0;
    // The pool is asked for the size, not m_Sizes, so that the counts written match the cells
    // fetched below. It takes columns before rows, while the file has rows first.
    CGUIDataPool::GetMaxSize(id, columns, rows);
    pWriter->WriteUInt(rows, "RowCount");
    pWriter->WriteUInt(columns, "ColumnCount");
    for (unsigned y = 0; y < rows; ++y)
    {
        for (unsigned x = 0; x < columns; ++x)
        {
            CGUIValue value;
            CGUIDataPool::Get(id, value, x, y);
            value.WriteToStream(false);
        }
    }
}

void DataPoolIDManager::WriteClassData()
{
    // A manager that has read no file writes 0 here although its entries carry sizes;
    // ReadClassData raises that 0 to 1, so they are read back as sized.
    CGUIStreamWriter::GetInstance()->WriteInt(m_ClassVersion, DATA_POOL_CLASS_VERSION_TAG);
    IDManager::WriteClassData();
}

void DataPoolIDManager::ReadObservers(int id)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const int count = pReader->ReadInt("NumberOfObservers");
    CheckCount(count, "NumberOfObservers");
    const IDManager* pObjects = ProjectObjectIDs(FindOpenWorkspace());
    pReader->DeleteCommentTag("Observers");
    for (int i = 0; i < count; ++i)
    {
        const Qo_String name = pReader->ReadString("ObserverObjectID");
        // The try is inside the loop and after the name is read, so an unknown name costs one
        // binding and the stream stays in step. A missing object manager throws the same exception
        // to share the log line.
        try
        {
            if (pObjects == nullptr)
                throw IDNotFoundException();
            CGUIDataPool::Register(id, pObjects->GetID(name, true));
        }
        catch (IDNotFoundException&)
        {
            LogError(Qo_String("Could not register DataPool observer with ID: ") + name + " \n");
        }
    }
    pReader->DeleteCommentTag("/Observers");
}

void DataPoolIDManager::ReadSubclassSpecificData(int id, int version)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    CGUIDataPool::AddEntry();
    MakeRoomFor(id);
    m_Descriptions[static_cast<size_t>(id)] = pReader->ReadString("Description");
    ReadObservers(id);

    // Class version 1 or more means a size and its cells follow. At 0 the file version decides: 21
    // brings one value, 20 brings none and leaves the row as MakeRoomFor made it.
    if (m_ClassVersion > 0)
    {
        const Qo_UInt32 rows = pReader->ReadUInt("RowCount");
        const Qo_UInt32 columns = pReader->ReadUInt("ColumnCount");
        // Every cell is read before anything is sized: the blocks that are
        // really there bound what the counts allocate.
        const std::uint64_t cellCount = static_cast<std::uint64_t>(rows) * columns;
        std::vector<CGUIValue> cells;
        // The count has 64 bits because 65536 rows by 65536 columns would wrap to 0 in 32, and the
        // loop that stores the cells would then index an empty vector.
        for (std::uint64_t i = 0; i < cellCount; ++i)
        {
            cells.emplace_back();
            cells.back().ReadFromStream();
        }
        m_Sizes[static_cast<size_t>(id)] = Size_t(rows, columns);
        CGUIDataPool::SetMaxSize(id, columns, rows, false);
        std::uint64_t cell = 0;
        // The cells are taken in the order they were written, x fastest: with 3 columns, cell 4
        // goes to x 1, y 1.
        for (Qo_UInt32 y = 0; y < rows; ++y)
            for (Qo_UInt32 x = 0; x < columns; ++x)
                CGUIDataPool::Set(id, cells[cell++], x, y);
    }
    else if (version >= FIRST_INITIAL_VALUE_FILE)
    {
        pReader->DeleteCommentTag("InitialValue");
        CGUIValue value;
        value.ReadFromStream();
        pReader->DeleteCommentTag("/InitialValue");
        m_Sizes[static_cast<size_t>(id)] = Size_t(1, 1);
        CGUIDataPool::SetMaxSize(id, 1, 1, false);
        CGUIDataPool::Set(id, value, 0, 0);
    }
}

int DataPoolIDManager::ReadClassData(int version)
{
    // A file without the class version is read as version 0 and written
    // as the current one; a file's own number is written back as it was
    // (a 0 there reads like 1), so that a save changes nothing unasked.
    int written = 1;
    if (version < FIRST_VERSIONED_FILE)
        m_ClassVersion = 0;
    else
    {
        written = CGUIStreamReader::GetInstance()->ReadInt(DATA_POOL_CLASS_VERSION_TAG);
        m_ClassVersion = std::max(1, written);
    }
    const int count = IDManager::ReadClassData(version);
    // The version read with and the version kept can differ: a version 21 file is read with 0 and
    // leaves 1, while a version 22 file that stores 0 is read with 1 and leaves 0.
    m_ClassVersion = written;
    return count;
}

} // namespace qev
