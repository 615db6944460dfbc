/*
 * Hands out and stores the IDs of the project's objects, and makes up names for them.
 * GenerateObjectID turns a text such as a class name into a base, lets BuildCandidate form names
 * from it until one is free, and adds that name under the next ID. The user's naming rule is split
 * into tokens once, in SetIDGenerationRule, and BuildCandidate only joins them. Counters kept per
 * text carry the numbering from one call to the next. IDs marked as defined by the user are held
 * in a separate list that is saved and read entry by entry.
 */
#include "ResourceProject.h"
#include "ObjectIDManager.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "Qo_Format.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace qev
{

namespace
{
constexpr int FIRST_OBJECT_ID = 905;
constexpr int CLASS_VERSION = 1;
// The percent signs belong to the constants because the rule's tokens keep theirs, so the two
// compare directly.
const char* const CLASS_PLACEHOLDER = "%CLASS%";
const char* const INDEX_PLACEHOLDER = "%INDEX%";

// The 8-bit form of a text; units of 256 and above are left out.
std::string IDEightBit(const Qo_String& text)
{
    // The copy is an array owned by the caller, hence the array form of unique_ptr. A null copy
    // gives an empty string.
    std::unique_ptr<char[]> pCopy(text.ToLatin1Copy());
    return pCopy != nullptr ? std::string(pCopy.get()) : std::string();
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// A counter read from a name may be the largest int; the next one wraps
// instead of overflowing.
int Next(int n)
{
    return static_cast<int>(static_cast<unsigned>(n) + 1u);
}
} // namespace

int ObjectIDManager::ProjectObjectID(int index)
{
    // Indexes run on without a gap while the IDs jump over the editor's reserved block. If that
    // block were 50 IDs from 1000, index 94 would give 999 and index 95 would give 1050.
    const int id = FIRST_OBJECT_ID + index;
    return id < EDITOR_RESERVED_FIRST_ID ? id : id + EDITOR_RESERVED_ID_COUNT;
}

ObjectIDManager::ObjectIDManager()
    : IDManager(-9, 904, KIND_OBJECT), m_NextIndex(0), m_ReadClassVersion(0), m_IDGenerationMode(0)
{
}

ObjectIDManager::~ObjectIDManager() = default;

void ObjectIDManager::WriteHeaderFile(const Qo_String& path)
{
    WriteHeader(path, "USER_OBJECT_RESOURCE_H", "USER_OBJECTID_TABLE");
}

int ObjectIDManager::GetPropertiesClassVersion() const
{
    return 1;
}

void ObjectIDManager::Reset()
{
    // Marks and counters go together with the IDs they describe. The naming rule, its tokens and
    // the generation mode are left as they are.
    m_UserDefinedIDs.clear();
    IDManager::Reset();
    m_NextIndex = 0;
    m_ClassCounters.clear();
}

void ObjectIDManager::WriteSubclassSpecificData(const IDTableEntry_t& entry)
{
    CGUIStreamWriter::GetInstance()->WriteBool(IsDefinedByUser(entry.first), "DefinedByUser");
}

void ObjectIDManager::WriteClassData()
{
    CGUIStreamWriter::GetInstance()->WriteInt(CLASS_VERSION, "ObjectIDManagerClassVersion");
    IDManager::WriteClassData();
}

void ObjectIDManager::ReadSubclassSpecificData(int id, int /*version*/)
{
    if (CGUIStreamReader::GetInstance()->ReadBool("DefinedByUser"))
        m_UserDefinedIDs.push_back(id);
}

int ObjectIDManager::ReadClassData(int version)
{
    // Read before the base class data because WriteClassData writes it in that order.
    m_ReadClassVersion = CGUIStreamReader::GetInstance()->ReadInt("ObjectIDManagerClassVersion");
    const int count = IDManager::ReadClassData(version);
    // New IDs go on after those read: a count of 12 makes 12 the next index, which ProjectObjectID
    // maps to 917 as long as that lies below the reserved block.
    m_NextIndex = count;
    return count;
}

int ObjectIDManager::AddObjectID(const Qo_String& name, bool bDefinedByUser)
{
    const int id = GetNextObjectID();
    AddID(id, name, true);
    if (bDefinedByUser)
        m_UserDefinedIDs.push_back(id);
    ++m_NextIndex;
    return id;
}

void ObjectIDManager::AddObjectID(const Qo_String& name, int id, bool bDefinedByUser)
{
    // The caller chose this ID, so the running index does not advance, unlike in the overload
    // above. The mark is set after the addition, so an addition that throws leaves none behind.
    AddID(id, name, true);
    if (bDefinedByUser)
        m_UserDefinedIDs.push_back(id);
}

bool ObjectIDManager::RemoveObjectID(const Qo_String& name)
{
    try
    {
        // The ID is looked up first, since the name no longer leads to it after the removal.
        const int id = GetID(name, true);
        RemoveID(name, true);
        // Only once the ID is gone: a refused removal keeps the user's mark.
        const auto mark = std::find(m_UserDefinedIDs.begin(), m_UserDefinedIDs.end(), id);
        if (mark != m_UserDefinedIDs.end())
            m_UserDefinedIDs.erase(mark);
        return true;
    }
    catch (...)
    {
        return false;
    }
}

bool ObjectIDManager::IsDefinedByUser(int id) const
{
    return std::find(m_UserDefinedIDs.begin(), m_UserDefinedIDs.end(), id) != m_UserDefinedIDs.end();
}

char ObjectIDManager::ToIDCharacter(char c)
{
    if ((static_cast<unsigned char>(c) & 0x80) != 0)
        return '_';
    // strchr also finds the terminating null of its list, so a null character needs the extra test
    // to stay unchanged. Characters not listed, such as '.' or '-', pass as they are.
    return std::strchr(" !\"%&'*,/:;<=>?\\|", c) != nullptr && c != '\0' ? '_' : c;
}

// Forms one name and moves the numbering on, so calling it again with the same arguments gives the
// next candidate. A rule takes precedence: bIDStyle and bCount matter only without one. The rule
// "ID_%CLASS%_%INDEX%" with the base BUTTON gives ID_BUTTON_1 and then ID_BUTTON_2 for a text not
// counted before.
std::string ObjectIDManager::BuildCandidate(const Qo_String& text, const std::string& base, bool bUseRule,
                                            bool bIDStyle, bool bCount, int& n)
{
    std::string name;
    if (bUseRule && !m_RuleTokens.empty())
    {
        bool bHasIndex = false;
        for (const std::string& token : m_RuleTokens)
        {
            if (token == CLASS_PLACEHOLDER)
                name += base;
            else if (token == INDEX_PLACEHOLDER)
            {
                bHasIndex = true;
                // The index counts in the map under the original text and leaves n alone. A rule
                // that names the index twice advances it twice within one name.
                int& counter = m_ClassCounters[text];
                counter = Next(counter);
                name += std::to_string(counter);
            }
            else
                name += token;
        }
        // A rule without an index would give the same name in every round and the caller's loop
        // could not end, so a number is added even to the first candidate.
        if (!bHasIndex)
        {
            n = Next(n);
            name += "_" + std::to_string(n);
        }
        return name;
    }
    name = bIDStyle ? "AID_" + base : base;
    if (bCount)
    {
        n = Next(n);
        name += "_" + std::to_string(n);
    }
    return name;
}

int ObjectIDManager::GenerateObjectID(const Qo_String& text, const bool& bUseRule, const bool& bIDStyle,
                                      const bool& bFromSuffix)
{
    if (text.IsEmpty())
        return 0;
    std::string base = IDEightBit(text);
    if (bIDStyle)
    {
        // The test is case-sensitive and runs before the letters are raised. At most one prefix
        // goes, so CGUIButton and GUIButton both become BUTTON, yet they keep separate counters
        // because the map is keyed by the full text.
        if (StartsWith(base, "GUI"))
            base.erase(0, 3);
        else if (StartsWith(base, "CGUI"))
            base.erase(0, 4);
    }
    for (char& c : base)
    {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        c = ToIDCharacter(c);
    }

    // Copied before any candidate is built: a rule with an index advances the map entry itself,
    // and writing n back after the loop undoes that.
    const auto counter = m_ClassCounters.find(text);
    int n = counter != m_ClassCounters.end() ? counter->second : 0;
    const size_t underscore = base.rfind('_');
    // A number at the end of the text becomes the starting point: CGUIButton_3 in ID style leaves
    // the base BUTTON with n at 3, and without a rule the first candidate is AID_BUTTON_4. An
    // ending that is no number stays part of the base.
    if (bFromSuffix && underscore != std::string::npos && underscore + 1 < base.size())
    {
        int suffix = 0;
        if (Qo_Sscanf(base.c_str() + underscore + 1, "%i", &suffix) == 1)
        {
            base.erase(underscore);
            n = suffix;
        }
    }

    Qo_String candidate;
    // Without a rule or suffix counting, the first round tries the bare name, such as AID_BUTTON.
    // Only if that is taken do later rounds add numbers, starting one above the kept counter.
    for (bool bFirst = true;; bFirst = false)
    {
        candidate = Qo_String(BuildCandidate(text, base, bUseRule, bIDStyle, bFromSuffix || !bFirst, n).c_str());
        if (!HasName(candidate))
            break;
    }
    // With an index placeholder the rule counts through the names again each
    // time, so the numbers of deleted objects are used again.
    m_ClassCounters[text] = n;

    const int id = GetNextObjectID();
    AddID(id, candidate, true);
    ++m_NextIndex;
    return id;
}

bool ObjectIDManager::SetIDGenerationRule(const Qo_String& rule)
{
    // Tested before the tokens are cleared, so a rule with a space in it leaves the present one in
    // force.
    const std::string text = IDEightBit(rule);
    if (text.find(' ') != std::string::npos)
        return false;
    m_RuleTokens.clear();
    size_t position = 0;
    // Cuts the rule into literal pieces and placeholders: "ID_%CLASS%_%INDEX%" becomes "ID_",
    // "%CLASS%", "_" and "%INDEX%". An empty rule gives no tokens and is accepted, and names are
    // then built without a rule.
    for (size_t open = text.find('%'); open != std::string::npos; open = text.find('%', position))
    {
        if (open > position)
            m_RuleTokens.push_back(text.substr(position, open - position));
        const size_t close = text.find('%', open + 1);
        if (close == std::string::npos)
        {
            m_RuleTokens.clear();
            return false;
        }
        m_RuleTokens.push_back(text.substr(open, close - open + 1));
        position = close + 1;
    }
    if (position < text.size())
        m_RuleTokens.push_back(text.substr(position));
    for (const std::string& token : m_RuleTokens)
    {
        // No token is empty, so its first character can be read, and a literal piece never starts
        // with a percent sign. An empty pair "%%" counts as an unknown placeholder and is refused.
        if (token[0] == '%' && token != CLASS_PLACEHOLDER && token != INDEX_PLACEHOLDER)
        {
            m_RuleTokens.clear();
            return false;
        }
    }
    m_IDGenerationRule = rule;
    return true;
}

void ObjectIDManager::SetIDGenerationMode(const int& mode)
{
    // Setting the same mode again must not mark the project as modified.
    if (mode == m_IDGenerationMode)
        return;
    m_IDGenerationMode = mode;
    if (ResourceProject* pWorkspace = FindOpenWorkspace())
        pWorkspace->TellProjectModified();
}

} // namespace qev
