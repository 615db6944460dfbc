#ifndef IDMANAGER_H
#define IDMANAGER_H

#include "Qo_String.h"

#include <map>

class Qo_File;

namespace qev
{

// The kinds of ID, one manager each; the number is handed to the managers'
// observers, so that one observer can tell several managers apart.
enum IDManagerKind_t
{
    KIND_FONT = 0,
    KIND_IMAGE = 1,
    KIND_OBJECT = 2,
    KIND_SOUND = 3,
    KIND_GENERAL_RESOURCE = 4,
    KIND_TEXT = 5,
    KIND_PROPERTY = 6,
    KIND_DATAPOOL = 7,
    KIND_COLOR = 8,
    KIND_ANIMATION = 9
};

// The table of one kind's IDs and their symbolic names. IDs up to the user
// start tag are the kind's standard IDs (the framework's built-in resources
// and the dummy ID 0); the IDs above it belong to the project. Each ID keeps
// a usage counter, which the project's counting stream reader raises. GUI
// thread only.
class IDManager
{
public:
    IDManager(int lowestID, int userStartTagID, IDManagerKind_t kind);
    IDManager(const IDManager&) = delete;
    IDManager& operator=(const IDManager&) = delete;
    virtual ~IDManager();

    IDManagerKind_t GetKind() const { return m_Kind; }
    // The last ID that is a standard ID; the project's IDs lie above it.
    int GetUserStartTagID() const { return m_UserStartTagID; }
    // The first ID that belongs to the project.
    int GetFirstUserID() const { return m_UserStartTagID + 1; }
    // The largest ID held; the kind's lowest ID while the table is empty.
    int GetHighestID() const;

    // Adds the pair. An ID or a name in use is logged and throws
    // IllegalResourceIDException; nothing changes then. The form of the name
    // is the caller's concern.
    void AddID(int id, const Qo_String& name, const bool& bNotify);
    // The name's ID. An unknown name gives 0 without a word unless it must
    // exist: then it is logged and throws IDNotFoundException.
    int GetID(const Qo_String& name, bool bMustExist) const;
    bool HasID(int id) const;
    bool HasName(const Qo_String& name) const;
    // The ID's name; empty for an unknown ID. The text form takes the ID as
    // a whole decimal number; any other text is unknown.
    Qo_String GetIDName(int id) const;
    Qo_String GetIDName(const Qo_String& idText) const;

    // The usage counter: -1 for an unknown ID. Raising it is false, and
    // changes nothing, for an unknown ID.
    int GetReferenceCount(int id) const;
    bool IncrementReferenceCount(int id);
    void ResetReferenceCounts();

    // Drops every ID of the project; the standard IDs stay.
    virtual void Reset();
    // So far the ID file is its header comment and its root group: reading
    // checks both through the current stream reader (a wrong root tag
    // throws CGUIStreamingException) and writing puts them into the file
    // from its start through the current stream writer.
    virtual void ReadIDs(Qo_File* pFile, const Qo_String& rootTag, const Qo_String& header);
    virtual void WriteIDs(Qo_File* pFile, const Qo_String& rootTag, const Qo_String& header);

private:
    struct IDEntry_t
    {
        Qo_String name;
        int referenceCount;
    };

    IDManagerKind_t m_Kind;
    int m_LowestID;
    int m_UserStartTagID;
    // Ascending ID order is the order of every enumeration.
    std::map<int, IDEntry_t> m_IDs;
    // Holds the same pairs, for look-ups by name.
    std::map<Qo_String, int> m_Names;
};

} // namespace qev

#endif
