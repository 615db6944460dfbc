#ifndef TOUCHGFXTEXTWORKBOOK_H
#define TOUCHGFXTEXTWORKBOOK_H

#include "CTouchGfxImporter.h"

#include <string>
#include <vector>

// The text database as the TouchGFX designer kept it up to version 4.17: the
// workbook "texts.xlsx" (a zip of XML parts). "xl/workbook.xml" names the
// sheets, "xl/_rels/workbook.xml.rels" gives their parts, and
// "xl/sharedStrings.xml" holds the strings that cells of type "s" index.
// The sheet "Typography" lists the typographies below its header row
// ("Typography Name", "Font", "Size", ...), the sheet "Translation" the texts
// below its header ("TEXT ID", "TYPOGRAPHY NAME", "ALIGNMENT", "DIRECTION",
// "COMMENT", one column per language, and "<language>-TYPOGRAPHY" for a
// language that shows a text in a typography of its own), the columns in any
// order; columns are found by their header text, a title row above a header
// is passed over. Part names and headers compare without regard to case,
// element names without their namespace prefix.
class TouchGfxTextWorkbook
{
public:
    // A part larger than this, unpacked, is refused.
    static constexpr unsigned long long MAX_PART_SIZE = 32ull * 1024 * 1024;
    // Excel's own limits of a sheet.
    static constexpr unsigned MAX_COLUMNS = 16384;
    static constexpr unsigned MAX_ROWS = 1048576;

    // Appends the workbook's typographies and texts (with one translation
    // per language column, in column order, each with its language's own
    // typography) in the order of their rows.
    // False, with the reason in error, when the workbook or one of its two
    // sheets cannot be read; what was read before stays appended.
    static bool Read(const std::string& bytes, std::vector<CTouchGfxImporter::Typography_t>& typographies,
                     std::vector<CTouchGfxImporter::Text_t>& texts, std::string& error);
};

#endif
