#ifndef OBJECTIDMANAGER_H
#define OBJECTIDMANAGER_H

#include "IDManager.h"
#include "Qo_String.h"
#include "ReservedObjectIDs.h"

#include <map>
#include <string>
#include <vector>

namespace qev
{

// The IDs of the project's objects; the first one the project may use is 905.
// It hands out the numbers itself, counting up past the few that the
// editor's own windows keep, keeps which IDs the user
// defined by hand, and makes the names of automatic IDs for new controls,
// dialogs, pasted controls and imports by the project's generation rule.
class ObjectIDManager : public IDManager
{
public:
    ObjectIDManager();
    ~ObjectIDManager() override;

    // Object IDs that the editor's own windows keep for themselves: the
    // project's numbering passes over them.
    static constexpr int EDITOR_RESERVED_FIRST_ID = EDITOR_RESERVED_FIRST_OBJECT_ID;
    static constexpr int EDITOR_RESERVED_ID_COUNT = EDITOR_RESERVED_OBJECT_ID_COUNT;
    // The project's index-th object ID (from 0) as the numbering hands them
    // out and a read ID file numbers them: 905 on, past the kept ones.
    static int ProjectObjectID(int index);

    // The project IDs and the class counters go and the numbering starts
    // again at 905; the rule and the mode stay.
    void Reset() override;
    // "DefinedByUser" of the ID.
    void WriteSubclassSpecificData(const IDTableEntry_t& entry) override;
    // "ObjectIDManagerClassVersion", then the ID list.
    void WriteClassData() override;
    void ReadSubclassSpecificData(int id, int version) override;
    // The numbering goes on after the IDs read.
    int ReadClassData(int version) override;
    // The names of the project IDs.
    void WriteHeaderFile(const Qo_String& path) override;
    int GetPropertiesClassVersion() const override;

    // Hands out the next number under the name; a name in use throws
    // IllegalResourceIDException and uses up no number.
    int AddObjectID(const Qo_String& name, bool bDefinedByUser);
    // Adds the given number; the numbering goes on as before.
    void AddObjectID(const Qo_String& name, int id, bool bDefinedByUser);
    // False, after the failing look-up's log line, for an unknown name or a
    // standard ID; never throws.
    bool RemoveObjectID(const Qo_String& name);

    // A new ID under a name made from the text: with bIDStyle a leading
    // "GUI" or "CGUI" goes; upper case, characters that cannot stand in an
    // identifier become "_"; with bFromSuffix a number after the last "_" is
    // where the counting goes on. With bUseRule and a valid rule the rule
    // builds the name, else "AID_" (with bIDStyle) and the base with a
    // counter. The first free name is taken. 0, adding nothing, for an empty
    // text.
    int GenerateObjectID(const Qo_String& text, const bool& bUseRule, const bool& bIDStyle, const bool& bFromSuffix);

    // Literal text and the placeholders %CLASS% and %INDEX%, without spaces.
    // A rule with a space is refused and changes nothing; an unclosed or
    // unknown placeholder is refused, and the names are then made without a
    // rule while the text of the previous rule stays. The empty rule is
    // always taken.
    bool SetIDGenerationRule(const Qo_String& rule);
    Qo_String GetIDGenerationRule() const { return m_IDGenerationRule; }
    // How pasted controls whose ID is in use get theirs: 0 keep it, 1 a
    // generated one, 2 none. A change marks the project settings changed.
    void SetIDGenerationMode(const int& mode);
    int GetIDGenerationMode() const { return m_IDGenerationMode; }

    // The character of generated names that stands for c.
    static char ToIDCharacter(char c);

    int GetNextObjectID() const { return ProjectObjectID(m_NextIndex); }
    bool IsDefinedByUser(int id) const;
    // The "ObjectIDManagerClassVersion" last read; 0 before.
    int GetReadClassVersion() const { return m_ReadClassVersion; }

protected:
    int DenseID(int index) const override { return ProjectObjectID(index); }

private:
    // The next candidate name from the base, counting on from n.
    std::string BuildCandidate(const Qo_String& text, const std::string& base, bool bUseRule, bool bIDStyle,
                               bool bCount, int& n);

    // The index of the next ID handed out.
    int m_NextIndex;
    std::vector<int> m_UserDefinedIDs;
    // The last index used for automatic names made from a text.
    std::map<Qo_String, int> m_ClassCounters;
    int m_ReadClassVersion;
    Qo_String m_IDGenerationRule;
    int m_IDGenerationMode;
    // The rule split into literal pieces and placeholders; empty when no
    // valid rule is set.
    std::vector<std::string> m_RuleTokens;
};

} // namespace qev

#endif
