#ifndef ATTRIBUTEREPETITIONMANAGER_H
#define ATTRIBUTEREPETITIONMANAGER_H

#include "AttributeRecord.h"

#include <map>

namespace qev
{

// The repeated attribute groups: after an integer count attribute (the count
// tag, such as "PointCount") an object writes a fixed preamble and then the
// count's value times the same run of records. Groups of custom extensions
// carry no built-in flag and go when the extensions are unloaded.
class AttributeRepetitionManager
{
public:
    // Nothing happens for an empty count tag or an entry without records. A
    // count tag that has a group already is logged and throws
    // IllegalCountTagException.
    void Add(const Qo_String& countTag, const AttributeVector& preamble, const AttributeVector& attributes,
             const bool& builtIn);
    // The records of one entry, with their default values. Both getters log
    // and throw IllegalCountTagException for a count tag without group.
    const AttributeVector& GetAttributes(const Qo_String& countTag) const;
    // The records between the count attribute and the first entry.
    const AttributeVector& GetPreamble(const Qo_String& countTag) const;
    bool Contains(const Qo_String& countTag) const;

    // Erases the groups without built-in flag.
    void RemoveCustomGroups();

private:
    struct Group
    {
        AttributeVector preamble;
        AttributeVector attributes;
        Qo_UByte builtIn = 0;
    };
    // The count tag's group; logs "<operation>: Count tag '<tag>' not found."
    // and throws when none.
    const Group& Find(const Qo_String& countTag, const char* operation) const;

    std::map<Qo_String, Group> m_Groups;
};

} // namespace qev

#endif
