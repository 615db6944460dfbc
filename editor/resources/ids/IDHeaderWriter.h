#ifndef IDHEADERWRITER_H
#define IDHEADERWRITER_H

#include "Qo_String.h"

#include <vector>

namespace qev
{

// The C header of one kind of ID for the target code: an include-guarded
// file that defines one table macro listing an ENTRY invocation per ID, in
// the order the entries were added; the includer defines ENTRY. The header
// is written beside its path first and renamed onto it when it is whole, so
// a failed export never leaves a broken header, and an old one stays.
class IDHeaderWriter
{
public:
    enum Layout_t
    {
        // Every entry on a line of its own, all but the last continued.
        LAYOUT_LIST,
        // Every line continued, the table body ending with an empty line.
        LAYOUT_FONT
    };

    IDHeaderWriter(const char* guardMacro, const char* tableMacro, Layout_t layout);

    // The entry's arguments, already joined with ", ".
    void AddEntry(const Qo_String& arguments);
    // Creates or replaces the file at the path. A file that cannot be made
    // or written throws FileException after a log line; the path then keeps
    // what it held.
    void Write(const Qo_String& path) const;

    // The name as a C identifier: every character but an ASCII letter, digit
    // or "_" becomes "_", and a name that is empty or starts with a digit
    // gets a leading "_".
    static Qo_String ToIdentifier(const Qo_String& name);
    // The text inside double quotes as a C string literal: backslash, double
    // quote, line feed, carriage return and tab by their escapes, other
    // control characters as three octal digits.
    static Qo_String Quoted(const Qo_String& text);
    // A path quoted the same way, with "/" for every "\".
    static Qo_String QuotedPath(const Qo_String& path);

private:
    // Pieces 2 to 5 of the file, after the generator comment's line.
    Qo_String Body() const;

    const char* m_GuardMacro;
    const char* m_TableMacro;
    Layout_t m_Layout;
    std::vector<Qo_String> m_Entries;
};

} // namespace qev

#endif
