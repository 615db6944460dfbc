#ifndef LANGUAGETABLEPARSER_H
#define LANGUAGETABLEPARSER_H

#include "Qo_String.h"

#include <vector>

namespace qev
{

// Reads a language table for translators: a header line naming the
// languages after the title of the ID column, then one line per text, the
// ID name and one cell per language, the cells separated by the project's
// language separator. A cell may be quoted with double quotes, inside which
// the separator is an ordinary character and a doubled double quote stands
// for one. The whole separator string is compared, so every separator the
// export writes reads back. The bytes are outside input: nothing in them
// can make the reader go beyond them.
class LanguageTableParser
{
public:
    LanguageTableParser() = delete;

    struct Table_t
    {
        std::vector<Qo_String> languages;
        std::vector<Qo_String> idNames;
        // Per language, one text for each ID name, in the same order.
        std::vector<std::vector<Qo_String>> texts;
    };

    // An optional byte order mark, lines ending in LF or CR LF (the last
    // may lack its line end). A header without a separator that another
    // cell follows is refused ("There are no languages.\n" logged, false).
    // A row with too few cells gives "???" to the languages it misses, one
    // with too many drops the rest; each such row is logged. A line without
    // a separator carries no ID and is skipped. A language whose name is no
    // path component (it names files) and a row whose ID name is no C
    // identifier (it goes into C headers) are skipped, logged. An empty
    // separator reads no languages.
    static bool Parse(const char* pData, unsigned uiSize, const Qo_String& separator, Table_t& table);

    // A cell's text: without the double quotes around it (when it begins
    // and ends with one), every doubled double quote made one.
    static Qo_String Unquote(const Qo_String& cell);
    // The cell as the export writes it: in double quotes, every double quote
    // of the text doubled.
    static Qo_String Quote(const Qo_String& text);
};

} // namespace qev

#endif
