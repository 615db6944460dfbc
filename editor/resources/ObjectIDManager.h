#ifndef OBJECTIDMANAGER_H
#define OBJECTIDMANAGER_H

#include "IDManager.h"
#include "Qo_String.h"

#include <map>
#include <vector>

namespace qev
{

// The IDs of the project's objects; the first one the project may use is 905.
// It hands out the numbers itself, counting up, and makes the names of
// automatic IDs for new controls, dialogs and pasted controls.
class ObjectIDManager : public IDManager
{
public:
    ObjectIDManager();
    ~ObjectIDManager() override;

    int GetPropertiesClassVersion() const override;

    // Hands out the next number under the name; a name in use throws
    // IllegalResourceIDException and uses up no number.
    int AddObjectID(const Qo_String& name, bool bDefinedByUser);
    // Adds the given number; the numbering goes on as before.
    void AddObjectID(const Qo_String& name, int id, bool bDefinedByUser);

    // A new ID under a name made from the text: with bIDStyle a leading
    // "GUI" or "CGUI" goes and "AID_" leads; upper case, characters that
    // cannot stand in an identifier become "_"; with bFromSuffix a number
    // after the last "_" is where the counting goes on. The first free name
    // is taken. 0, adding nothing, for an empty text. No generation rule is
    // kept yet, so bUseRule makes no difference.
    int GenerateObjectID(const Qo_String& text, const bool& bUseRule, const bool& bIDStyle, const bool& bFromSuffix);

    // The character of generated names that stands for c.
    static char ToIDCharacter(char c);

    int GetNextObjectID() const { return m_NextObjectID; }
    bool IsDefinedByUser(int id) const;

private:
    int m_NextObjectID;
    std::vector<int> m_UserDefinedIDs;
    // The last index used for automatic names made from a text.
    std::map<Qo_String, int> m_ClassCounters;
};

} // namespace qev

#endif
