#ifndef ENUMVALUEMANAGER_H
#define ENUMVALUEMANAGER_H

#include "Qo_String.h"

#include <map>

namespace qev
{

// The symbolic names of numeric attributes, one enumeration per key (the tag
// of the attributes that use it, such as "KeyID"), so that names can stand
// for numbers. Value texts are the numbers as "%d" writes them and are
// compared as texts. GUI thread only.
class EnumValueManager
{
public:
    // Maps the value to the name; a key seen for the first time gets an
    // enumeration with the built-in flag, and a value mapped already keeps
    // its first name.
    void AddMapping(const Qo_String& key, unsigned value, const Qo_String& name, bool bBuiltIn);
    bool Contains(const Qo_String& key) const;
    // The value text of the first entry, in value-text order, of that exact
    // name. An unknown key is logged and throws MapNotAvailableException, an
    // unknown name MappingNotAvailableException.
    Qo_String GetValue(const Qo_String& key, const Qo_String& name) const;

private:
    struct Enumeration_t
    {
        std::map<Qo_String, Qo_String> values;
        bool bBuiltIn = false;
    };

    std::map<Qo_String, Enumeration_t> m_Enumerations;
};

} // namespace qev

#endif
