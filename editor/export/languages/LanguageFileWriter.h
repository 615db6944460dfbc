#ifndef LANGUAGEFILEWRITER_H
#define LANGUAGEFILEWRITER_H

#include "Qo_String.h"

namespace qev
{

class TextIDManager;

// Writes the project's texts in the framework's language file form: one
// language, one text per line, the line's position its only key. Both the
// export and the language export of the text dialogs write through it.
class LanguageFileWriter
{
public:
    LanguageFileWriter() = delete;

    // The bytes EF BB BF, then one line per text ID the manager holds from
    // its first project ID on, in ascending order: the set's text as UTF-8
    // and CR LF. A line break inside a text goes out as the two characters
    // "\n", which the framework's reader turns into a line feed again:
    // written as it is, it would move every later text to the wrong ID. A
    // text ID without a text in the set writes an empty line (logged under
    // the caller's operation name), so that the later lines keep their IDs.
    // An unknown set throws InvalidSetNameException before the file is
    // touched; a file that cannot be created throws FileException.
    static void WriteLanguage(const Qo_String& path, TextIDManager& texts, const Qo_String& setName,
                              const char* pOperation);

    // The language table of all languages: EF BB BF; the header, the ID
    // column's title and for every set (set-name order) the separator and
    // the set's name; then one row per text ID held: its ID name and for
    // every set the separator and the text in double quotes, every double
    // quote doubled. Lines end in CR LF. A text ID without a text in a set
    // gets an empty cell (logged). Throws FileException when the file cannot
    // be created.
    static void WriteTable(const Qo_String& path, TextIDManager& texts, const Qo_String& separator,
                           const Qo_String& idColumnTitle, const char* pOperation);

    // A text as one line of the file: every CR LF, LF and CR becomes "\n".
    static Qo_String ToSingleLine(const Qo_String& text);
};

} // namespace qev

#endif
