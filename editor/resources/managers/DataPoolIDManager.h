#ifndef DATAPOOLIDMANAGER_H
#define DATAPOOLIDMANAGER_H

#include "IDManager.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <utility>
#include <vector>

namespace qev
{

// The IDs of the project's data-pool entries; the first one the project may
// use is 2. A data-pool ID is the number of an entry of the framework's data
// pool, which holds the values, the size and the bound objects; this manager
// keeps the names and descriptions and stores whole entries in the project
// file. Data-pool entries have no resource sets. GUI thread only.
class DataPoolIDManager : public IDManager
{
public:
    DataPoolIDManager();
    ~DataPoolIDManager() override;

    // Forgets the project's entries here and in the framework's data pool
    // (bindings gone, the table cut back to its two standard entries); the
    // standard entries get their standard descriptions and the size 1 x 1.
    void Reset() override;
    // Per entry its description, the names of its bound objects, its
    // current size in the framework and its cells, row by row.
    void WriteSubclassSpecificData(const IDTableEntry_t& entry) override;
    // The record class version, then the ID list.
    void WriteClassData() override;
    // One entry as written, into a new framework entry; a file older than
    // the sized entries brings one initial value (version 21) or none. An
    // object name the project lacks is logged and skipped. The cells are
    // all read before the entry is sized, so a short file throws
    // CGUIStreamingException and leaves the entry's size alone.
    void ReadSubclassSpecificData(int id, int version) override;
    // Entries read from a project file follow the ones held; the framework's
    // pool should hold only its standard entries then, so that the numbers
    // agree. Object names resolve through the open project's object IDs.
    int ReadClassData(int version) override;
    // The names of the project IDs.
    void WriteHeaderFile(const Qo_String& path) override;
    int GetPropertiesClassVersion() const override;

    // A new framework entry under the name, 1 x 1, with the description; its
    // ID. A framework failure is logged and throws CGUIException; a name in
    // use is logged and throws IllegalResourceIDException (the framework
    // entry stays).
    int AddDataPoolEntry(const Qo_String& name, const Qo_String& description);
    // The ID goes, and so do the bindings of objects to its entry; the entry
    // itself, its description and size stay. False (after the log line of
    // the failing step) for an unknown or standard name.
    bool RemoveDataPoolEntry(const Qo_String& name);
    // False for an unknown old name or a refused new one.
    bool RenameDataPoolEntry(const Qo_String& oldName, const Qo_String& newName);

    using IDManager::AddObserver;
    using IDManager::RemoveObserver;
    // Binds or unbinds the object and the entry in the framework's data
    // pool; the observers of this manager are told.
    void AddObserver(int dataPoolID, ObjectHandle_t objectID);
    void RemoveObserver(int dataPoolID, ObjectHandle_t objectID);

    // "illegal DataID" for an ID without a description.
    Qo_String GetDescription(int id) const;
    // An ID without a description does nothing.
    void SetDescription(int id, const Qo_String& description);
    // The size last set for the entry; the framework's entry is resized by
    // the caller. An ID without a size does nothing.
    void SetSize(int id, Qo_UInt32 rows, Qo_UInt32 columns);
    // Rows and columns as last set; (0, 0) for an ID without a size.
    std::pair<Qo_UInt32, Qo_UInt32> GetSize(int id) const;
    // The names of the project's entries that the object is bound to, in
    // the order of the ID names; object ID 0 leaves the list alone.
    void GetEntriesOfObject(ObjectHandle_t objectID, std::vector<Qo_String>& names) const;

private:
    using Size_t = std::pair<Qo_UInt32, Qo_UInt32>;

    // Whether the ID has a description and a size.
    bool IsInTables(int id) const;
    // Grows both tables to hold the ID (empty descriptions, 1 x 1 sizes).
    void MakeRoomFor(int id);
    // Reads the bound objects' names and binds those the project has.
    void ReadObservers(int id);

    // Written as the record class version: 0 until a file was read, 1 after;
    // while a file is read, its version (0: the entries carry no size).
    int m_ClassVersion;
    std::vector<Qo_String> m_Descriptions;
    std::vector<Size_t> m_Sizes;
};

} // namespace qev

#endif
