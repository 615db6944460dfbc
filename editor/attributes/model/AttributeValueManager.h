#ifndef ATTRIBUTEVALUEMANAGER_H
#define ATTRIBUTEVALUEMANAGER_H

#include "Qo_String.h"

#include <map>

namespace qev
{

// The help text and the allowed range of attributes, by the class block they
// belong to ("GUIObject") and their tag ("XPos"). Entries stay for the whole
// run; the first entry of a pair is kept.
class AttributeValueManager
{
public:
    // A pair that has an entry already keeps it; that is logged.
    void AddMapping(const Qo_String& groupTag, const Qo_String& attributeTag, const Qo_String& description,
                    const int& minimum, const int& maximum);
    // False, leaving the outputs alone, for a pair without entry.
    bool GetDescription(const Qo_String& groupTag, const Qo_String& attributeTag, Qo_String& description) const;
    bool GetLimits(const Qo_String& groupTag, const Qo_String& attributeTag, int& minimum, int& maximum) const;
    bool Contains(const Qo_String& groupTag) const;

private:
    struct Entry
    {
        Qo_String description;
        int minimum;
        int maximum;
    };
    // The entry of the pair, or null.
    const Entry* Find(const Qo_String& groupTag, const Qo_String& attributeTag) const;

    std::map<Qo_String, std::map<Qo_String, Entry>> m_Groups;
};

} // namespace qev

#endif
