#ifndef IDMANAGER_H
#define IDMANAGER_H

#include "IDHeaderWriter.h"
#include "IDManagerChange_t.h"
#include "IDManagerKind_t.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"

#include <functional>
#include <map>
#include <vector>

class Qo_File;

namespace qev
{

class IDManagerObserver;
class ResourceProject;

// The table of one kind's IDs and their symbolic names. IDs up to the user
// start tag are the kind's standard IDs (the framework's built-in resources
// and the dummy ID 0); the IDs above it belong to the project, and only they
// can be removed. Each ID keeps a usage counter, which the project's counting
// stream reader raises. Observers hear of every change, the one registered
// last first. GUI thread only.
class IDManager
{
public:
    IDManager(int lowestID, int userStartTagID, IDManagerKind_t kind);
    IDManager(const IDManager&) = delete;
    IDManager& operator=(const IDManager&) = delete;

    struct IDEntry_t
    {
        Qo_String name;
        int referenceCount;
    };
    // One entry of the ID table: the ID and its name and counter.
    using IDTableEntry_t = std::map<int, IDEntry_t>::value_type;

    // The file version of the ID property files.
    static constexpr int FILE_VERSION = 23;

    // Removes every ID above the user start tag; the observers are told of a
    // removal even when there was none.
    virtual void Reset();
    // Writes the project IDs into the file (from its start) through the
    // current stream writer: the comment, the root tag, the file version,
    // the kind's class data and the closing root tag. The file is left at its
    // start and unbound. No file is logged and writes nothing.
    virtual void WriteIDs(Qo_File* pFile, const Qo_String& rootTag, const Qo_String& headerComment);
    // Reads such a file through the current stream reader; the project IDs
    // are numbered densely from the first project ID in file order. A file
    // version above the current one is logged and read on; one below 20 is
    // refused with CGUIStreamingException. Every CGUIStreamingException
    // leaves with the file's name; the reader is unbound in every case, and
    // the IDs read before a failure stay.
    virtual void ReadIDs(Qo_File* pFile, const Qo_String& rootTag, const Qo_String& headerComment);
    // Writes the kind's C header for the target code at the path: one entry
    // per project ID, in ascending ID order. Failures reach the caller as
    // exceptions after their log lines; the path then keeps what it held.
    virtual void WriteHeaderFile(const Qo_String& path) = 0;
    // The per-ID data of one project ID inside its "IDContent" group.
    virtual void WriteSubclassSpecificData(const IDTableEntry_t& entry);
    // The class data: the ID list; kinds put their own blocks around it.
    virtual void WriteClassData();
    virtual void ReadSubclassSpecificData(int id, int version);
    // Returns the number of IDs read.
    virtual int ReadClassData(int version);
    // Forgets the observers without telling them.
    virtual ~IDManager();
    // The class version of the kind's per-set records.
    virtual int GetPropertiesClassVersion() const = 0;
    // The kind's resource sets in set order, and the active one; a kind
    // without sets has none and an empty active name.
    virtual std::vector<Qo_String> GetSetNames() const { return {}; }
    virtual Qo_String GetActiveSetName() const { return Qo_String(); }

    IDManagerKind_t GetKind() const { return m_Kind; }
    // The bottom of the kind's range: its standard IDs start above it.
    int GetLowestID() const { return m_LowestID; }
    // The last ID that is a standard ID; the project's IDs lie above it.
    int GetUserStartTagID() const { return m_UserStartTagID; }
    // The first ID that belongs to the project.
    int GetFirstUserID() const { return m_UserStartTagID + 1; }
    // The largest ID held; the kind's lowest ID while the table is empty.
    int GetHighestID() const;
    // How many IDs above the user start tag are held.
    unsigned GetNumberOfUserIDs() const;

    // Adds the pair. An ID or a name in use is logged and throws
    // IllegalResourceIDException; nothing changes then. The form of the name
    // is the caller's concern.
    void AddID(int id, const Qo_String& name, const bool& bNotify);
    // Removes a project ID by its name and returns its number. An unknown
    // name throws IDNotFoundException, a standard ID
    // IllegalResourceIDException, each after a log line and changing nothing.
    // The number is not handed out again before the next reset.
    int RemoveID(const Qo_String& name, const bool& bNotify);
    // Gives the ID a new name, which must be a C identifier not in use (also
    // not the ID's own name). A refusal is logged as information and is
    // false. The usage counter starts again at 0 and the open dialogs are
    // written into their memory files again, so they carry the new name.
    virtual bool RenameID(int id, const Qo_String& newName);

    // The name's ID. An unknown name gives 0 without a word unless it must
    // exist: then it is logged and throws IDNotFoundException.
    int GetID(const Qo_String& name, bool bMustExist) const;
    bool HasID(int id) const;
    bool HasName(const Qo_String& name) const;
    // HasName and GetID in one look-up: false, leaving id, for an unknown name.
    bool FindID(const Qo_String& name, int& id) const;
    // The ID's name; empty for an unknown ID. The text form reads the ID as
    // the text's leading decimal number (0 when it has none).
    Qo_String GetIDName(int id) const;
    Qo_String GetIDName(const Qo_String& idText) const;

    // How many numbers from the first project ID up to the ID are not held:
    // the exporters number the project's IDs densely with it. 0 at or below
    // the user start tag; above the highest ID seen the gaps go on counting.
    int GetNumberOfUnusedIDsBelow(int id);

    // Appends the name of ID 0 (empty when there is none) and then every
    // other name in the framework's string order; names already in the
    // vector are sorted with them.
    void GetAllIDNames(std::vector<Qo_String>& names) const;
    // Appends every name in ascending ID order; always true.
    bool GetIDNamesByID(std::vector<Qo_String>& names) const;

    // The usage counter: -1 for an unknown ID. Raising it is false, and
    // changes nothing, for an unknown ID.
    int GetReferenceCount(int id) const;
    bool IncrementReferenceCount(int id);
    void ResetReferenceCounts();

    // An observer is registered once; the newest is told first. Not owned.
    void AddObserver(IDManagerObserver* pObserver);
    void RemoveObserver(IDManagerObserver* pObserver);

protected:
    // The number a read file gives its index-th project ID (from 0): dense
    // from the first project ID.
    virtual int DenseID(int index) const { return m_UserStartTagID + 1 + index; }

    // A line on the framework trace; the message ends in a line feed.
    static void Log(const char* prefix, const Qo_String& message);
    static void LogError(const Qo_String& message);
    // Tells every observer, newest first.
    void NotifyObservers(IDManagerChange_t change);
    // The checks of a rename, with their information lines; true when the
    // rename may go ahead.
    bool CheckRename(int id, const Qo_String& newName) const;

    // The header of the project IDs: each entry is the ID's name made a C
    // identifier, followed by ", " and what arguments gives for the entry
    // unless that is empty. Two names that become one identifier are logged
    // and throw IllegalResourceIDException before any file is touched, as
    // are the exceptions of arguments.
    void WriteHeader(const Qo_String& path, const char* guardMacro, const char* tableMacro,
                     IDHeaderWriter::Layout_t layout,
                     const std::function<Qo_String(const IDTableEntry_t&)>& arguments) const;
    // The header of the kinds whose entries hold the names alone.
    void WriteHeader(const Qo_String& path, const char* guardMacro, const char* tableMacro) const;

    // The workspace setting that lets resources whose files have the same
    // contents share one file; off without an open workspace.
    static bool ReplacesDuplicateFiles();

    // The editor's workspace, or null while there is no application object
    // (the managers then stand alone, as in their own tests).
    static ResourceProject* FindOpenWorkspace();
    // A count read from a file must not be negative; a bad one is logged and
    // throws CGUIStreamingException.
    static void CheckCount(int count, const char* tag);

private:
    // Ascending ID order is the order of every enumeration.
    std::map<int, IDEntry_t> m_IDs;
    // Holds the same pairs, for look-ups by name.
    std::map<Qo_String, int> m_Names;
    // Entry n - first project ID: the numbers from the first project ID up to
    // n that are not held; rebuilt on the first query after a change.
    std::vector<int> m_UnusedIDCounts;
    IDManagerKind_t m_Kind;
    int m_LowestID;
    int m_UserStartTagID;
    Qo_TListDoubleLinked<IDManagerObserver*> m_Observers;
    // Never lowered by a removal, so a removed number stays unused.
    int m_HighestIDSeen;
    bool m_bUnusedIDCountsStale;
};

} // namespace qev

#endif
