#ifndef ENUMVALUEMANAGER_H
#define ENUMVALUEMANAGER_H

#include "Qo_String.h"
#include "Qo_Types.h"

#include <map>
#include <vector>

namespace qev
{

// The symbolic names of numeric attributes, one enumeration per key (the tag
// of the attributes that use it, such as "KeyID"). An enumeration maps the
// "%d" text of a value to its name and runs in the order of those texts
// compared as strings (0, 1, 10, 11, 2), never by number. Values are found
// only in the exact "%d" form. Enumerations of custom extensions carry no
// built-in flag and go when the extensions are unloaded.
class EnumValueManager
{
public:
    using EnumMap_t = std::map<Qo_String, Qo_String>;

    // A new key gets an enumeration with the flag (later flags for the key
    // are ignored). A value that is mapped already keeps its first name.
    void AddMapping(const Qo_String& key, unsigned value, const Qo_String& name, Qo_UByte builtIn);

    // The operations below log and throw MapNotAvailableException for a key
    // without enumeration, MappingNotAvailableException for a value or name
    // that it lacks.
    EnumMap_t& GetEnumMap(const Qo_String& key);
    const EnumMap_t& GetConstEnumMap(const Qo_String& key) const;
    Qo_String GetName(const Qo_String& key, const Qo_String& valueText) const;
    // The value text of the first entry, in value-text order, with exactly
    // this name (case-sensitive).
    Qo_String GetValue(const Qo_String& key, const Qo_String& name) const;
    // Appends the names in value-text order; true.
    bool GetStringValues(const Qo_String& key, std::vector<Qo_String>& names) const;

    // Neither logs nor throws.
    bool HasMapping(const Qo_String& key, const Qo_String& valueText) const;
    bool Contains(const Qo_String& key) const;

    // Erases the enumerations without built-in flag. Values that custom
    // extensions added to built-in enumerations stay.
    void RemoveCustomMappings();

private:
    struct Enumeration
    {
        EnumMap_t values;
        Qo_UByte builtIn = 0;
    };
    // The key's enumeration; logs the operation's line and throws when none.
    const Enumeration& Find(const Qo_String& key, const char* missingPrefix, const char* missingSuffix) const;

    std::map<Qo_String, Enumeration> m_Enumerations;
};

} // namespace qev

#endif
