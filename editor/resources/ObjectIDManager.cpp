/*
 * Numbers the project's objects and makes names for those that get one automatically.
 * m_NextObjectID moves on after AddID has succeeded, so a refused name uses up no number.
 * GenerateObjectID turns a text into an upper-case base, then tries names with a rising index
 * until HasName finds one free. The last index is kept per source text, so the next call goes on
 * from there unless a suffix sets the index.
 */
#include "ObjectIDManager.h"

#include "Qo_Format.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace qev
{

namespace
{
// One above the start tag 904 that the constructor hands to the base class; the two must change
// together.
constexpr int FIRST_OBJECT_ID = 905;

// The 8-bit form of a text; units of 256 and above are left out.
std::string EightBit(const Qo_String& text)
{
    std::unique_ptr<char[]> pCopy(text.ToLatin1Copy());
    return pCopy != nullptr ? std::string(pCopy.get()) : std::string();
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}
} // namespace

ObjectIDManager::ObjectIDManager() : IDManager(-9, 904, KIND_OBJECT), m_NextObjectID(FIRST_OBJECT_ID) {}

ObjectIDManager::~ObjectIDManager() = default;

int ObjectIDManager::GetPropertiesClassVersion() const
{
    return 1;
}

int ObjectIDManager::AddObjectID(const Qo_String& name, bool bDefinedByUser)
{
    const int id = m_NextObjectID;
    AddID(id, name, true);
    if (bDefinedByUser)
        m_UserDefinedIDs.push_back(id);
    ++m_NextObjectID;
    return id;
}

void ObjectIDManager::AddObjectID(const Qo_String& name, int id, bool bDefinedByUser)
{
    AddID(id, name, true);
    if (bDefinedByUser)
        m_UserDefinedIDs.push_back(id);
}

bool ObjectIDManager::IsDefinedByUser(int id) const
{
    return std::find(m_UserDefinedIDs.begin(), m_UserDefinedIDs.end(), id) != m_UserDefinedIDs.end();
}

// strchr also finds the terminating zero of the list, so a zero character is tested apart and
// stays as it is.
char ObjectIDManager::ToIDCharacter(char c)
{
    if ((static_cast<unsigned char>(c) & 0x80) != 0)
        return '_';
    return std::strchr(" !\"%&'*,/:;<=>?\\|", c) != nullptr && c != '\0' ? '_' : c;
}

// CGUIButton with bIDStyle alone gives AID_BUTTON; if that is taken, a first call goes on to
// AID_BUTTON_1. OK_3 with bFromSuffix alone is cut to OK with index 3, so the first name tried is
// OK_4.
int ObjectIDManager::GenerateObjectID(const Qo_String& text, const bool& /*bUseRule*/, const bool& bIDStyle,
                                      const bool& bFromSuffix)
{
    if (text.IsEmpty())
        return 0;
    std::string base = EightBit(text);
    if (bIDStyle)
    {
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

    const auto counter = m_ClassCounters.find(text);
    int n = counter != m_ClassCounters.end() ? counter->second : 0;
    // Searched after the replacement, so a space can act as the separator: "OK 3" has become OK_3
    // by now.
    const size_t underscore = base.rfind('_');
    if (bFromSuffix && underscore != std::string::npos && underscore + 1 < base.size())
    {
        int suffix = 0;
        if (Qo_Sscanf(base.c_str() + underscore + 1, "%i", &suffix) == 1)
        {
            base.erase(underscore);
            n = suffix;
        }
    }

    const std::string prefix = bIDStyle ? "AID_" + base : base;
    Qo_String candidate;
    for (bool bFirst = true;; bFirst = false)
    {
        std::string name = prefix;
        if (bFromSuffix || !bFirst)
        {
            ++n;
            name += "_" + std::to_string(n);
        }
        candidate = Qo_String(name.c_str());
        if (!HasName(candidate))
            break;
    }
    // The key is the unchanged text, so Button and CGUIButton count apart even though both can
    // lead to AID_BUTTON.
    m_ClassCounters[text] = n;

    const int id = m_NextObjectID;
    AddID(id, candidate, true);
    ++m_NextObjectID;
    return id;
}

} // namespace qev
