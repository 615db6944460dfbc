/*
 * Writes the texts of the user IDs to files, either as a table with one column per language or as
 * a plain list for a single language. Both writers start with a UTF-8 byte order mark, walk the
 * IDs in ascending order and end each row with CR LF. They share one lookup, which logs a missing
 * text and lets the row be written anyway. The table quotes its texts, while the list folds each
 * text onto one line.
 */
#include "LanguageFileWriter.h"

#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CommonHelpers.h"
#include "LanguageTableParser.h"
#include "Qo_File.h"
#include "TextIDManager.h"

#include <memory>

namespace qev
{

namespace
{
const char LANGUAGE_FILE_BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
const char* const LANGUAGE_FILE_LINE_END = "\r\n";
} // namespace

Qo_String LanguageFileWriter::ToSingleLine(const Qo_String& text)
{
    Qo_String line;
    const char16_t* pUnits = text.GetBuffer();
    const unsigned uiLength = text.GetLength();
    for (unsigned i = 0; i < uiLength; ++i)
    {
        const char16_t unit = pUnits[i];
        if (unit == u'\r' || unit == u'\n')
        {
            // Two characters are added, a backslash and an n, so "a", CR, LF, "b" becomes a\nb on
            // one line. LF followed by CR counts as two breaks.
            line += "\\n";
            // CR LF is one line break.
            if (unit == u'\r' && i + 1 < uiLength && pUnits[i + 1] == u'\n')
                ++i;
        }
        else
        {
            line += unit;
        }
    }
    return line;
}

namespace
{
// The text of the ID name in the set's records; none is logged and empty.
const Qo_String* FindLanguageFileText(const IDSetManager<TextResourceProperties>::PropertyMap_t& records,
                                      const Qo_String& name, const Qo_String& setName, const char* pOperation)
{
    const auto record = records.find(name);
    // The pointer refers to the text inside the record, so it is valid only while the set's
    // records stay unchanged.
    if (record != records.end())
        return &record->second.GetText();
    LogError(Qo_String(pOperation) + ": Text ID '" + name + "' has no text in the language '" + setName +
             "'; an empty text is written.\n");
    return nullptr;
}
} // namespace

void LanguageFileWriter::WriteTable(const Qo_String& path, TextIDManager& texts, const Qo_String& separator,
                                    const Qo_String& idColumnTitle, const char* pOperation)
{
    // Header and rows both walk this one list, which keeps each text under its own language's
    // title.
    const std::vector<Qo_String> setNames = texts.GetSetNames();
    std::unique_ptr<Qo_File> pFile = CommonHelpers::CreatePlatformFile(path, Qo_String());
    pFile->WriteString(LANGUAGE_FILE_BYTE_ORDER_MARK, false);
    Qo_String header = idColumnTitle;
    for (const Qo_String& setName : setNames)
        header += separator + setName;
    pFile->WriteString(header);
    pFile->WriteString(LANGUAGE_FILE_LINE_END, false);
    const int iHighest = texts.GetHighestID();
    for (int id = texts.GetFirstUserID(); id <= iHighest; ++id)
    {
        // IDs can have gaps; an unused one gets no row at all, unlike a used ID without a text.
        if (!texts.HasID(id))
            continue;
        const Qo_String name = texts.GetIDName(id);
        Qo_String row = name;
        for (const Qo_String& setName : setNames)
        {
            const Qo_String* pText = FindLanguageFileText(texts.GetPropertyMap(setName), name, setName, pOperation);
            // A missing text still adds its separator and a quoted empty field, otherwise the
            // later languages would shift one column to the left.
            row += separator + LanguageTableParser::Quote(pText != nullptr ? *pText : Qo_String());
        }
        pFile->WriteString(row);
        pFile->WriteString(LANGUAGE_FILE_LINE_END, false);
    }
}

void LanguageFileWriter::WriteLanguage(const Qo_String& path, TextIDManager& texts, const Qo_String& setName,
                                       const char* pOperation)
{
    // Looked up first: an unknown set leaves the file as it is.
    const IDSetManager<TextResourceProperties>::PropertyMap_t& records = texts.GetPropertyMap(setName);
    std::unique_ptr<Qo_File> pFile = CommonHelpers::CreatePlatformFile(path, Qo_String());
    pFile->WriteString(LANGUAGE_FILE_BYTE_ORDER_MARK, false);
    const int iHighest = texts.GetHighestID();
    for (int id = texts.GetFirstUserID(); id <= iHighest; ++id)
    {
        if (!texts.HasID(id))
            continue;
        const Qo_String name = texts.GetIDName(id);
        const Qo_String* pText = FindLanguageFileText(records, name, setName, pOperation);
        if (pText != nullptr)
            pFile->WriteString(ToSingleLine(*pText));
        // Written even without a text, because the list carries no ID names and a line's position
        // is all that ties it to its ID. With IDs 1, 2 and 4 in use, ID 4 is on the third line,
        // whether or not ID 2 has a text.
        pFile->WriteString(LANGUAGE_FILE_LINE_END, false);
    }
}

} // namespace qev
