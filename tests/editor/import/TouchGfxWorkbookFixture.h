/*
 * Builds the bytes of a small .xlsx workbook in memory, without touching the disk. The two sheet
 * helpers at the end put title and header rows before a test's entries; their rows go, paired with
 * sheet names, to Workbook, which turns each sheet into XML and hands the finished parts to ZipOf.
 * One list of strings is shared by the sheets of a workbook: cells store positions in it, so the
 * string table can only be written once the last sheet is done. Failures while the archive is
 * built are thrown as std::runtime_error.
 */
#ifndef TOUCHGFXWORKBOOKFIXTURE_H
#define TOUCHGFXWORKBOOKFIXTURE_H

// Text workbooks ("texts.xlsx") in the form the TouchGFX designer up to 4.17
// writes them, made here with libzip: the parts of a spreadsheet package
// with Windows line ends, strings in the shared-string table, numbers as
// numbers, a title row above each header.

#include <zip.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace touchgfx_workbook
{

// The bytes of a zip holding the parts, by their names.
inline std::string ZipOf(const std::map<std::string, std::string>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty, growable source in memory takes the place of a file; ZIP_TRUNCATE starts a new
    // archive in it rather than reading one.
    zip_source_t* pBuffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* pZip = pBuffer != nullptr ? zip_open_from_source(pBuffer, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (pZip == nullptr)
        throw std::runtime_error("no zip");
    // The buffer outlives the archive's closing, which writes into it.
    zip_source_keep(pBuffer);
    for (const auto& [name, content] : parts)
    {
        // The last argument 0 leaves the data with the caller and libzip makes no copy, so the
        // parts must stay unchanged until zip_close has read them.
        zip_source_t* pPart = zip_source_buffer(pZip, content.data(), content.size(), 0);
        if (pPart == nullptr || zip_file_add(pZip, name.c_str(), pPart, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("no part " + name);
    }
    // Only closing writes the archive into the buffer; before this there is nothing to read back.
    if (zip_close(pZip) != 0)
        throw std::runtime_error("zip not closed");
    std::string bytes;
    if (zip_source_open(pBuffer) == 0)
    {
        char chunk[4096];
        zip_int64_t read = 0;
        while ((read = zip_source_read(pBuffer, chunk, sizeof(chunk))) > 0)
            bytes.append(chunk, static_cast<size_t>(read));
        zip_source_close(pBuffer);
    }
    // Gives up the reference taken by zip_source_keep; the archive's own went with zip_close.
    zip_source_free(pBuffer);
    return bytes;
}

// Makes text fit for element content; quotes stay as they are, so the result does not suit
// attribute values. A carriage return becomes the spreadsheet escape, since an XML parser would
// turn a bare one into a line feed: "a\r\n<b" gives "a_x000D_", a line feed and "&lt;b".
inline std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (char c : text)
    {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '\r')
            escaped += "_x000D_";
        else
            escaped += c;
    }
    return escaped;
}

// One sheet's rows; a cell that holds a number is written as one.
using Rows = std::vector<std::vector<std::string>>;

// Letters of a column counted from 0. There is no zero digit, hence the n - 1 in both steps: 0
// gives "A", 25 "Z"; for 26, n is 27, which gives "A", then n is 1, which gives another "A", so
// "AA".
inline std::string ColumnName(size_t column)
{
    std::string name;
    for (size_t n = column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

// Accepts plain ASCII digits only: "16" is a number, while "-1", "1.5" and the empty string are
// not.
inline bool IsNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A sheet part whose strings join the shared-string table.
inline std::string SheetXml(const Rows& rows, std::vector<std::string>& strings)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                      "<dimension ref=\"A1\"/><sheetData>";
    for (size_t r = 0; r < rows.size(); ++r)
    {
        const std::string row = std::to_string(r + 1);
        xml += "<row r=\"" + row + "\">";
        for (size_t c = 0; c < rows[r].size(); ++c)
        {
            const std::string& value = rows[r][c];
            // The cells after a gap keep their own column through their reference: {"a", "", "b"}
            // in the first row gives A1 and C1.
            if (value.empty())
                continue; // the designer writes no empty cell
            const std::string reference = ColumnName(c) + row;
            if (IsNumber(value))
                xml += "<c r=\"" + reference + "\"><v>" + value + "</v></c>";
            else
            {
                // The size before the push is the index the string is about to get. Equal strings
                // are not merged; each cell has its own entry.
                xml += "<c r=\"" + reference + "\" t=\"s\"><v>" + std::to_string(strings.size()) + "</v></c>";
                strings.push_back(value);
            }
        }
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

// A workbook of the named sheets in their order; the sheets' parts are
// numbered in the reverse order, as only the relationships tell.
inline std::string Workbook(const std::vector<std::pair<std::string, Rows>>& sheets)
{
    std::map<std::string, std::string> parts;
    std::vector<std::string> strings;
    std::string workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                           "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                           "<sheets>";
    std::string relations = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    std::string types = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    for (size_t i = 0; i < sheets.size(); ++i)
    {
        const std::string id = "rId" + std::to_string(i + 1);
        // With two sheets, rId1 leads to sheet2.xml and rId2 to sheet1.xml, so a reader that goes
        // by file names takes the wrong sheet.
        const std::string part = "worksheets/sheet" + std::to_string(sheets.size() - i) + ".xml";
        // The sheet name goes into the attribute unescaped, so it must hold no quote, ampersand or
        // angle bracket.
        workbook += "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"" +
                    id + "\"/>";
        relations += "<Relationship Id=\"" + id +
                     "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                     "Target=\"" +
                     part + "\"/>";
        parts["xl/" + part] = SheetXml(sheets[i].second, strings);
    }
    relations += "<Relationship Id=\"rIdS\" "
                 "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
                 "Target=\"sharedStrings.xml\"/></Relationships>";
    // Must follow the loop above, which fills the strings. Both counts are equal because
    // duplicates are kept.
    std::string shared = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                         "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
                         std::to_string(strings.size()) + "\" uniqueCount=\"" + std::to_string(strings.size()) +
                         "\">";
    // Written in index order, as the cells refer to them; xml:space keeps leading and trailing
    // blanks.
    for (const std::string& text : strings)
        shared += "<si><t xml:space=\"preserve\">" + Escaped(text) + "</t></si>";
    parts["xl/workbook.xml"] = workbook + "</sheets></workbook>";
    parts["xl/_rels/workbook.xml.rels"] = relations;
    parts["xl/sharedStrings.xml"] = shared + "</sst>";
    parts["[Content_Types].xml"] = types + "</Types>";
    return ZipOf(parts);
}

// The designer's two sheets: a title row, the header, the entries.
inline Rows TypographySheet(const Rows& entries)
{
    Rows rows = {{"Typographies"}, {"Typography Name", "Font", "Size", "Bpp", "Fallback Character"}};
    rows.insert(rows.end(), entries.begin(), entries.end());
    return rows;
}
// The languages extend the header after its four fixed columns, so an entry's fifth cell, column
// E, is its text in the first language. Entries start in sheet row 3.
inline Rows TranslationSheet(const std::vector<std::string>& languages, const Rows& entries)
{
    Rows rows = {{"Translations"}, {"TEXT ID", "TYPOGRAPHY NAME", "ALIGNMENT", "DIRECTION"}};
    rows[1].insert(rows[1].end(), languages.begin(), languages.end());
    rows.insert(rows.end(), entries.begin(), entries.end());
    return rows;
}

} // namespace touchgfx_workbook

#endif
