#ifndef IDMANAGER_H
#define IDMANAGER_H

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
// and the dummy ID 0); the IDs above it belong to the project. So far it holds
// the kind's number ranges and no IDs.
class IDManager
{
public:
    IDManager(int lowestID, int userStartTagID, IDManagerKind_t kind);
    IDManager(const IDManager&) = delete;
    IDManager& operator=(const IDManager&) = delete;
    virtual ~IDManager();

    IDManagerKind_t GetKind() const { return m_Kind; }
    // The first ID that belongs to the project.
    int GetFirstUserID() const { return m_UserStartTagID + 1; }
    // The largest ID held; the kind's lowest ID while the table is empty.
    int GetHighestID() const { return m_LowestID; }

private:
    IDManagerKind_t m_Kind;
    int m_LowestID;
    int m_UserStartTagID;
};

} // namespace qev

#endif
