/*
 * Turns the bytes of a translators' table into lists of languages, ID names and texts, and
 * converts single cells to and from their quoted form. Parse decodes the data into UTF-16 lines,
 * splits the first one into the header and scans the later ones with a small state machine for
 * quotes. A column map built from the header steers the cells to their languages. No state is kept
 * between calls.
 */
#include "LanguageTableParser.h"

#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CommonHelpers.h"

#include <string>

namespace qev
{

namespace
{
using LanguageTableUnits_t = std::u16string;

Qo_String LanguageTableText(const LanguageTableUnits_t& units)
{
    return units.empty() ? Qo_String() : Qo_String(units.data(), static_cast<unsigned>(units.size()));
}

LanguageTableUnits_t LanguageTableUnitsOf(const Qo_String& text)
{
    return LanguageTableUnits_t(text.GetBuffer(), text.GetLength());
}

// The lines of the data, decoded from UTF-8, without their line ends.
std::vector<LanguageTableUnits_t> LanguageTableLines(const char* pData, unsigned uiSize)
{
    // A line feed at the very end opens no further line: "a\n" gives one line, "a\n\nb" three, the
    // middle one empty. Of several CRs before the LF just the last is dropped.
    std::vector<LanguageTableUnits_t> lines;
    unsigned uiPos = 0;
    if (uiSize >= 3 && static_cast<unsigned char>(pData[0]) == 0xEF &&
        static_cast<unsigned char>(pData[1]) == 0xBB && static_cast<unsigned char>(pData[2]) == 0xBF)
        uiPos = 3;
    while (uiPos < uiSize)
    {
        unsigned uiEnd = uiPos;
        while (uiEnd < uiSize && pData[uiEnd] != '\n')
            ++uiEnd;
        unsigned uiTextEnd = uiEnd;
        if (uiTextEnd > uiPos && pData[uiTextEnd - 1] == '\r')
            --uiTextEnd;
        // The copy gives the decoder the terminating zero that a slice of the raw data lacks.
        const std::string bytes(pData + uiPos, uiTextEnd - uiPos);
        lines.push_back(LanguageTableUnitsOf(Qo_String(bytes.c_str(), 0, Qo_String::ENCODING_UTF8)));
        uiPos = uiEnd + 1;
    }
    return lines;
}

bool LanguageTableSeparatorAt(const LanguageTableUnits_t& line, std::size_t pos, const LanguageTableUnits_t& separator)
{
    // compare clips the range at the end of the line, so a separator cut off there is unequal. It
    // throws for a pos beyond the line; Parse keeps pos below line.size().
    return line.compare(pos, separator.size(), separator) == 0 && pos + separator.size() <= line.size();
}

// The header's cells: split at every separator.
std::vector<LanguageTableUnits_t> LanguageTableHeaderCells(const LanguageTableUnits_t& line,
                                                           const LanguageTableUnits_t& separator)
{
    // Quotes have no effect here. The separator must not be empty, because find would then match
    // at the same place for ever; Parse tests that first.
    std::vector<LanguageTableUnits_t> cells;
    std::size_t start = 0;
    for (std::size_t pos = line.find(separator); pos != LanguageTableUnits_t::npos;
         pos = line.find(separator, start))
    {
        cells.push_back(line.substr(start, pos - start));
        start = pos + separator.size();
    }
    cells.push_back(line.substr(start));
    return cells;
}
} // namespace

Qo_String LanguageTableParser::Unquote(const Qo_String& cell)
{
    LanguageTableUnits_t units = LanguageTableUnitsOf(cell);
    // A lone quote is no pair and stays. The cell "a""b" loses its outer quotes here and becomes
    // a"b in the loop below.
    if (units.size() >= 2 && units.front() == u'"' && units.back() == u'"')
        units = units.substr(1, units.size() - 2);
    LanguageTableUnits_t text;
    for (std::size_t i = 0; i < units.size(); ++i)
    {
        text += units[i];
        if (units[i] == u'"' && i + 1 < units.size() && units[i + 1] == u'"')
            ++i;
    }
    return LanguageTableText(text);
}

Qo_String LanguageTableParser::Quote(const Qo_String& text)
{
    // Unquote reverses this. An empty text becomes two quotes, which Parse counts as a cell.
    LanguageTableUnits_t quoted = u"\"";
    for (const char16_t unit : LanguageTableUnitsOf(text))
    {
        quoted += unit;
        if (unit == u'"')
            quoted += unit;
    }
    quoted += u'"';
    return LanguageTableText(quoted);
}

bool LanguageTableParser::Parse(const char* pData, unsigned uiSize, const Qo_String& separator, Table_t& table)
{
    // Cleared first, so a refused table leaves nothing of an earlier call behind.
    table = Table_t();
    const LanguageTableUnits_t sep = LanguageTableUnitsOf(separator);
    const std::vector<LanguageTableUnits_t> lines = LanguageTableLines(pData, uiSize);
    std::vector<LanguageTableUnits_t> header;
    if (!lines.empty() && !sep.empty())
        header = LanguageTableHeaderCells(lines.front(), sep);
    // A header whose one separator ends it names no language either.
    if (header.size() < 2 || (header.size() == 2 && header[1].empty()))
    {
        LogError(Qo_String("There are no languages.\n"));
        return false;
    }

    // Column j of a row goes to language columnLanguage[j], or nowhere.
    const std::size_t columns = header.size() - 1;
    // -1 marks a column whose language is refused: de, a bad name and en give 0, -1, 1.
    std::vector<int> columnLanguage(columns, -1);
    for (std::size_t j = 0; j < columns; ++j)
    {
        const Qo_String name = Unquote(LanguageTableText(header[j + 1]));
        if (!CommonHelpers::IsPathComponent(name))
        {
            LogError("LanguageTableParser::Parse: The language '" + name +
                                  "' is not a valid file name; its column is skipped.\n");
            continue;
        }
        columnLanguage[j] = static_cast<int>(table.languages.size());
        table.languages.push_back(name);
    }
    if (table.languages.empty())
    {
        LogError(Qo_String("There are no languages.\n"));
        return false;
    }
    // A kept row adds one text to each of these lists, which keeps them parallel to idNames.
    table.texts.resize(table.languages.size());

    for (std::size_t l = 1; l < lines.size(); ++l)
    {
        const LanguageTableUnits_t& line = lines[l];
        // The ID name ends at the first separator; quotes do not count in it.
        const std::size_t idEnd = line.find(sep);
        if (idEnd == LanguageTableUnits_t::npos)
            continue;
        const Qo_String idName = Unquote(LanguageTableText(line.substr(0, idEnd)));
        if (!CommonHelpers::IsValidCIdentifier(idName))
        {
            LogError("LanguageTableParser::Parse: '" + idName +
                                  "' is not a valid ID name; its row is skipped.\n");
            continue;
        }

        std::vector<Qo_String> cells(columns, Qo_String("???"));
        std::size_t k = 0;
        bool bTooMany = false;
        const auto takeCell = [&](std::size_t start, std::size_t end)
        {
            if (k < columns)
                cells[k] = Unquote(LanguageTableText(line.substr(start, end - start)));
            else
                bTooMany = true;
            ++k;
        };
        // 1 in a cell outside quotes, 3 inside quotes, 4 just after a quote
        // that may end them.
        int state = 1;
        std::size_t cellStart = idEnd + sep.size();
        std::size_t pos = cellStart;
        while (pos < line.size())
        {
            // A separator inside quotes is text. In "a"";b" the first three quotes lead to the
            // states 3, 4 and 3, so the semicolon stays in the cell; the last quote gives 4, and
            // the next separator ends the cell.
            if (state != 3 && LanguageTableSeparatorAt(line, pos, sep))
            {
                takeCell(cellStart, pos);
                pos += sep.size();
                // A run of separators counts as one, so an empty cell holds its column when
                // written as two quotes.
                while (pos < line.size() && LanguageTableSeparatorAt(line, pos, sep))
                    pos += sep.size();
                cellStart = pos;
                state = 1;
                continue;
            }
            if (line[pos] == u'"')
                state = state == 3 ? 4 : 3;
            ++pos;
        }
        // A separator at the end of the line adds no cell.
        if (cellStart < line.size())
            takeCell(cellStart, line.size());
        if (k < columns)
            LogError(Qo_String("There are less items read than languages exist.\n"));
        if (bTooMany)
            LogError(Qo_String("There are more items read than languages exist.\n"));

        table.idNames.push_back(idName);
        for (std::size_t j = 0; j < columns; ++j)
        {
            // A refused column has used up its cell in the scan, so later cells stay under their
            // own headings.
            if (columnLanguage[j] >= 0)
                table.texts[static_cast<std::size_t>(columnLanguage[j])].push_back(cells[j]);
        }
    }
    return true;
}

} // namespace qev
