/*
 * Reads typographies and texts out of a zipped XML workbook. Read() opens the bytes as a zip, maps
 * sheet names to parts and loads the shared strings before the two sheets, since cells refer to
 * those strings by index. Each sheet is unpacked by ReadPart(), parsed by ParsePart(), turned into
 * sparse rows by ReadSheet() and interpreted by the headers that FindHeader() locates. Failures
 * travel up as return values with the reason in an error string, which must be empty on entry
 * because a missing part leaves it untouched.
 */
#include "TouchGfxTextWorkbook.h"

#include "Qo_HexDigit.h"

#include <tinyxml2.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace
{

// --- the zip ------------------------------------------------------------------

struct ZipClose
{
    // The archive is only read, so it is discarded rather than closed with zip_close(), which is
    // the call that writes changes back.
    void operator()(zip_t* pZip) const { zip_discard(pZip); }
};
struct ZipFileClose
{
    void operator()(zip_file_t* pFile) const { zip_fclose(pFile); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipClose>;
using ZipFilePtr = std::unique_ptr<zip_file_t, ZipFileClose>;

// MISSING is kept apart from FAILED because a workbook may lack some parts, such as the shared
// strings. ReadPart() sets no error text for MISSING, so the caller decides whether absence is a
// failure and words the message.
enum class PartResult_t
{
    READ,
    MISSING,
    FAILED
};

// The unpacked bytes of the part; a part larger than the cap, whatever its
// header says, is refused.
PartResult_t ReadPart(zip_t* pZip, const std::string& name, std::string& bytes, std::string& error)
{
    // Part names are matched without regard to case, so a differently cased entry in the zip is
    // still found.
    const zip_int64_t index = zip_name_locate(pZip, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0)
        return PartResult_t::MISSING;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(pZip, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
    {
        error = "the part '" + name + "' cannot be read";
        return PartResult_t::FAILED;
    }
    // The size in the zip's directory is checked first, where it is known, to refuse a large part
    // before anything is unpacked. It is only a claim, so the loop below counts the real bytes as
    // well.
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > TouchGfxTextWorkbook::MAX_PART_SIZE)
    {
        error = "the part '" + name + "' is larger than " + std::to_string(TouchGfxTextWorkbook::MAX_PART_SIZE) +
                " bytes";
        return PartResult_t::FAILED;
    }
    const ZipFilePtr pFile(zip_fopen_index(pZip, static_cast<zip_uint64_t>(index), 0));
    if (pFile == nullptr)
    {
        error = "the part '" + name + "' cannot be unpacked";
        return PartResult_t::FAILED;
    }
    bytes.clear();
    char buffer[65536];
    for (;;)
    {
        const zip_int64_t read = zip_fread(pFile.get(), buffer, sizeof(buffer));
        // A negative count is a read or decompression error, while 0 is the regular end of the
        // part. On an error the bytes gathered so far stay in the output, so callers must look at
        // the result first.
        if (read < 0)
        {
            error = "the part '" + name + "' cannot be unpacked";
            return PartResult_t::FAILED;
        }
        if (read == 0)
            return PartResult_t::READ;
        // Checked before appending, so the string never grows beyond the cap; a part of exactly
        // MAX_PART_SIZE bytes still passes.
        if (bytes.size() + static_cast<size_t>(read) > TouchGfxTextWorkbook::MAX_PART_SIZE)
        {
            error = "the part '" + name + "' is larger than " +
                    std::to_string(TouchGfxTextWorkbook::MAX_PART_SIZE) + " bytes";
            return PartResult_t::FAILED;
        }
        bytes.append(buffer, static_cast<size_t>(read));
    }
}

// --- XML helpers ----------------------------------------------------------------

// The element's name without its namespace prefix.
const char* LocalName(const tinyxml2::XMLElement* pElement)
{
    const char* pName = pElement->Name();
    // The text after the last colon counts: "x:row" gives "row", and a name without a colon is
    // returned whole. The pointer leads into the document's own storage and is valid only as long
    // as the document.
    const char* pColon = std::strrchr(pName, ':');
    return pColon != nullptr ? pColon + 1 : pName;
}

bool Is(const tinyxml2::XMLElement* pElement, const char* pLocalName)
{
    return std::strcmp(LocalName(pElement), pLocalName) == 0;
}

// Looks at direct children only and returns the first match in document order, or null.
const tinyxml2::XMLElement* FirstChild(const tinyxml2::XMLNode* pParent, const char* pLocalName)
{
    for (const tinyxml2::XMLElement* pChild = pParent->FirstChildElement(); pChild != nullptr;
         pChild = pChild->NextSiblingElement())
    {
        if (Is(pChild, pLocalName))
            return pChild;
    }
    return nullptr;
}

// The attribute of that local name, whatever its prefix; null for none.
const char* AttributeOf(const tinyxml2::XMLElement* pElement, const char* pLocalName)
{
    for (const tinyxml2::XMLAttribute* pAttribute = pElement->FirstAttribute(); pAttribute != nullptr;
         pAttribute = pAttribute->Next())
    {
        const char* pName = pAttribute->Name();
        const char* pColon = std::strrchr(pName, ':');
        if (std::strcmp(pColon != nullptr ? pColon + 1 : pName, pLocalName) == 0)
            return pAttribute->Value();
    }
    return nullptr;
}

// The document keeps its own copy of the text, so the caller may reuse the byte buffer for the
// next part. An empty part fails here too, as tinyxml2 reports an empty document as an error.
bool ParsePart(tinyxml2::XMLDocument& document, const std::string& bytes, const std::string& name,
               std::string& error)
{
    if (document.Parse(bytes.data(), bytes.size()) == tinyxml2::XML_SUCCESS)
        return true;
    error = "the part '" + name + "' is no readable XML";
    return false;
}

// Covers one to three bytes, which is enough for codes up to 0xFFFF, the largest that four hex
// digits can give. For example, 0xE4 becomes the bytes 0xC3 0xA4. Surrogates must be kept out by
// the caller.
void AppendUtf8(std::string& text, unsigned uiCode)
{
    if (uiCode < 0x80)
        text += static_cast<char>(uiCode);
    else if (uiCode < 0x800)
    {
        text += static_cast<char>(0xC0 | (uiCode >> 6));
        text += static_cast<char>(0x80 | (uiCode & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xE0 | (uiCode >> 12));
        text += static_cast<char>(0x80 | ((uiCode >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (uiCode & 0x3F));
    }
}

// Workbook strings write characters XML cannot hold (a carriage return, for
// one) as "_xHHHH_"; "_x005F_" escapes an underscore itself.
std::string DecodeEscapes(const char* pText)
{
    std::string decoded;
    const size_t length = std::strlen(pText);
    for (size_t i = 0; i < length; ++i)
    {
        // An escape is seven characters long, so its closing underscore sits at i + 6 and must lie
        // inside the text. In "_x000D_" that is index 6 of length 7, which just passes.
        if (pText[i] == '_' && i + 6 < length && pText[i + 1] == 'x' && pText[i + 6] == '_')
        {
            unsigned uiCode = 0;
            bool bHex = true;
            for (size_t k = i + 2; k < i + 6 && bHex; ++k)
            {
                const int iDigit = Qo_HexDigitValue(pText[k]);
                // A character that is no hex digit has a negative value; the flag ends the loop,
                // and the code computed from it is not used.
                bHex = iDigit >= 0;
                uiCode = uiCode * 16 + static_cast<unsigned>(iDigit);
            }
            // A 0 would end the text; a surrogate is no character of its own.
            if (bHex && uiCode != 0 && (uiCode < 0xD800 || uiCode > 0xDFFF))
            {
                AppendUtf8(decoded, uiCode);
                // Skips six characters, and the loop's own step skips the seventh. Going on behind
                // the escape means its result is not decoded again: "_x005F_x000D_" gives the
                // plain text "_x000D_".
                i += 6;
                continue;
            }
        }
        // Anything that is not a complete, usable escape is copied character by character, its
        // underscore included.
        decoded += pText[i];
    }
    return decoded;
}

// An element without text gives an empty string, as GetText() returns null for it.
std::string TextOf(const tinyxml2::XMLElement* pElement)
{
    const char* pText = pElement->GetText();
    return pText != nullptr ? DecodeEscapes(pText) : std::string();
}

// A string item: its text, or its runs' texts one after the other; the
// phonetic runs are no part of it.
std::string StringItem(const tinyxml2::XMLElement* pItem)
{
    std::string text;
    for (const tinyxml2::XMLElement* pChild = pItem->FirstChildElement(); pChild != nullptr;
         pChild = pChild->NextSiblingElement())
    {
        if (Is(pChild, "t"))
            text += TextOf(pChild);
        else if (Is(pChild, "r"))
        {
            // A run keeps its text in a child "t" beside its formatting; a run without one adds
            // nothing.
            if (const tinyxml2::XMLElement* pRunText = FirstChild(pChild, "t"))
                text += TextOf(pRunText);
        }
    }
    return text;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    // At least one character is not blank here, so the second search finds a position as well. For
    // "  ab " the first is 2 and the last 3, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Only the first text is trimmed, so the second must be given without surrounding blanks.
bool SameText(const std::string& a, const char* pB)
{
    return CTouchGfxImporter::LowerAscii(Trimmed(a)) == CTouchGfxImporter::LowerAscii(pB);
}

// --- sheets -----------------------------------------------------------------------

struct Row_t
{
    unsigned uiIndex = 0;
    // Sparse: only cells with a value are kept, by their column counted from 0. The map's order
    // lets the header be read from left to right.
    std::map<unsigned, std::string> cells;

    std::string Cell(int iColumn) const
    {
        // A column that the header lacks is passed as -1 and reads as empty, so callers need no
        // check of their own for optional columns.
        if (iColumn < 0)
            return std::string();
        const auto found = cells.find(static_cast<unsigned>(iColumn));
        return found == cells.end() ? std::string() : found->second;
    }
};

// The column (0 for "A") and row (1 for the first) of a reference such as
// "AB12"; false when it is none or beyond the sheet's limits.
bool ParseReference(const char* pReference, unsigned& uiColumn, unsigned& uiRow)
{
    unsigned uiLetters = 0;
    unsigned long long column = 0;
    const char* p = pReference;
    for (; (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z'); ++p)
    {
        // Letters are digits of base 26 that run from 1 to 26, with no zero. "AB" gives 1, then 1
        // * 26 + 2 = 28, which is column 27 when counted from 0. The bit 0x20 turns a capital into
        // its small letter.
        column = column * 26 + static_cast<unsigned>((*p | 0x20) - 'a' + 1);
        // Stopping inside the loop keeps the number small however long the reference is. The last
        // column allowed, "XFD", gives 24 * 676 + 6 * 26 + 4 = 16384, exactly the limit.
        if (++uiLetters > 3 || column > TouchGfxTextWorkbook::MAX_COLUMNS)
            return false;
    }
    if (uiLetters == 0)
        return false;
    unsigned long long row = 0;
    unsigned uiDigits = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
    {
        row = row * 10 + static_cast<unsigned>(*p - '0');
        if (++uiDigits > 7 || row > TouchGfxTextWorkbook::MAX_ROWS)
            return false;
    }
    // The reference must end after its digits, so "A1:B2" is refused. A row of 0 covers both "A0"
    // and a reference without digits, such as "A".
    if (*p != '\0' || row == 0)
        return false;
    // The outputs are written only on success; ReadSheet() relies on its column staying unchanged
    // otherwise.
    uiColumn = static_cast<unsigned>(column - 1);
    uiRow = static_cast<unsigned>(row);
    return true;
}

// A decimal number of at most seven digits, without sign or blanks.
bool ParseDecimal(const char* pText, unsigned& uiValue)
{
    unsigned long long value = 0;
    unsigned uiDigits = 0;
    for (const char* p = pText; *p != '\0'; ++p)
    {
        // Seven digits give at most 9999999, so the value fits an unsigned without an overflow
        // check. Leading zeros count as digits.
        if (*p < '0' || *p > '9' || ++uiDigits > 7)
            return false;
        value = value * 10 + static_cast<unsigned>(*p - '0');
    }
    if (uiDigits == 0)
        return false;
    uiValue = static_cast<unsigned>(value);
    return true;
}

bool ParseRowNumber(const char* pText, unsigned& uiRow)
{
    // The order matters: the range is tested only once ParseDecimal() has set the number. On a
    // number out of range the output is already changed, so the caller has to replace it.
    return ParseDecimal(pText, uiRow) && uiRow != 0 && uiRow <= TouchGfxTextWorkbook::MAX_ROWS;
}

// The type attribute decides where the value is: "inlineStr" holds a string item in the cell
// itself, "s" an index into the shared strings, and everything else its value as text. A cell
// without a value gives an empty string, which ReadSheet() does not store.
std::string CellValue(const tinyxml2::XMLElement* pCell, const std::vector<std::string>& strings)
{
    const char* pType = pCell->Attribute("t");
    const std::string type = pType != nullptr ? pType : "";
    if (type == "inlineStr")
    {
        const tinyxml2::XMLElement* pInline = FirstChild(pCell, "is");
        return pInline != nullptr ? StringItem(pInline) : std::string();
    }
    const tinyxml2::XMLElement* pValue = FirstChild(pCell, "v");
    if (pValue == nullptr)
        return std::string();
    if (type == "s")
    {
        unsigned uiIndex = 0;
        const char* pText = pValue->GetText();
        // An index that is unreadable or beyond the shared strings leaves the cell empty instead
        // of failing the whole sheet.
        if (pText == nullptr || !ParseDecimal(Trimmed(pText).c_str(), uiIndex) || uiIndex >= strings.size())
            return std::string();
        return strings[uiIndex];
    }
    // Numbers, booleans, formula results and errors as written.
    return TextOf(pValue);
}

bool ReadSheet(const tinyxml2::XMLDocument& document, const std::vector<std::string>& strings,
               std::vector<Row_t>& rows, const std::string& name, std::string& error)
{
    const tinyxml2::XMLElement* pWorksheet = document.RootElement();
    const tinyxml2::XMLElement* pData =
        pWorksheet != nullptr && Is(pWorksheet, "worksheet") ? FirstChild(pWorksheet, "sheetData") : nullptr;
    if (pData == nullptr)
    {
        error = "the sheet '" + name + "' holds no cells";
        return false;
    }
    unsigned uiLastRow = 0;
    for (const tinyxml2::XMLElement* pRow = pData->FirstChildElement(); pRow != nullptr;
         pRow = pRow->NextSiblingElement())
    {
        if (!Is(pRow, "row"))
            continue;
        Row_t row;
        const char* pNumber = pRow->Attribute("r");
        // A row without a usable number follows the one before it: after row 7 it becomes row 8.
        // This also overwrites a number out of range that the parser may have left.
        if (pNumber == nullptr || !ParseRowNumber(pNumber, row.uiIndex))
            row.uiIndex = uiLastRow + 1;
        if (row.uiIndex > TouchGfxTextWorkbook::MAX_ROWS)
            break;
        uiLastRow = row.uiIndex;
        // Cells may leave out their reference; such a cell takes the column after the last one
        // placed in this row, starting with 0.
        unsigned uiNextColumn = 0;
        for (const tinyxml2::XMLElement* pCell = pRow->FirstChildElement(); pCell != nullptr;
             pCell = pCell->NextSiblingElement())
        {
            if (!Is(pCell, "c"))
                continue;
            unsigned uiColumn = uiNextColumn;
            unsigned uiCellRow = 0;
            const char* pReference = pCell->Attribute("r");
            // A cell whose reference cannot be read is skipped and does not move the next free
            // column. The row within the reference is not compared with the row element, which
            // alone decides.
            if (pReference != nullptr && !ParseReference(pReference, uiColumn, uiCellRow))
                continue;
            // References are limited by their parser, so this stops cells that are counted on
            // without a reference past the last column.
            if (uiColumn >= TouchGfxTextWorkbook::MAX_COLUMNS)
                break;
            uiNextColumn = uiColumn + 1;
            std::string value = CellValue(pCell, strings);
            if (!value.empty())
                row.cells[uiColumn] = std::move(value);
        }
        // Rows are kept even without cells and in document order; later steps go by this order and
        // not by the row numbers.
        rows.push_back(std::move(row));
    }
    return true;
}

// The row that holds the header text, and the column of each header text;
// rows.size() when none does.
size_t FindHeader(const std::vector<Row_t>& rows, const char* pKey, std::map<std::string, int>& columns)
{
    for (size_t i = 0; i < rows.size(); ++i)
    {
        bool bFound = false;
        // The whole cell must equal the key, apart from case and surrounding blanks, so a title
        // that merely contains the words is not taken for the header.
        for (const auto& [uiColumn, text] : rows[i].cells)
            bFound = bFound || SameText(text, pKey);
        if (!bFound)
            continue;
        for (const auto& [uiColumn, text] : rows[i].cells)
        {
            const std::string key = CTouchGfxImporter::LowerAscii(Trimmed(text));
            // Cells come in column order, so of two equal headers the leftmost one wins.
            if (columns.count(key) == 0)
                columns[key] = static_cast<int>(uiColumn);
        }
        return i;
    }
    return rows.size();
}

// Gives -1 for a header that is not there, which Row_t::Cell() turns into an empty text.
int ColumnOf(const std::map<std::string, int>& columns, const char* pHeader)
{
    const auto found = columns.find(CTouchGfxImporter::LowerAscii(pHeader));
    return found == columns.end() ? -1 : found->second;
}

bool ReadTypographies(const std::vector<Row_t>& rows, std::vector<CTouchGfxImporter::Typography_t>& typographies,
                      std::string& error)
{
    std::map<std::string, int> columns;
    const size_t header = FindHeader(rows, "Typography Name", columns);
    if (header == rows.size())
    {
        error = "the sheet 'Typography' has no header row with \"Typography Name\"";
        return false;
    }
    const int iName = ColumnOf(columns, "Typography Name");
    const int iFont = ColumnOf(columns, "Font");
    const int iSize = ColumnOf(columns, "Size");
    // Data starts right below the header; rows above it are passed over.
    for (size_t i = header + 1; i < rows.size(); ++i)
    {
        CTouchGfxImporter::Typography_t typography;
        typography.id = Trimmed(rows[i].Cell(iName));
        // A row without a name is skipped, which lets blank rows stand between entries without
        // ending the list.
        if (typography.id.empty())
            continue;
        typography.fontFileName = Trimmed(rows[i].Cell(iFont));
        int iValue = 0;
        // "%d", as the text database's sizes read: "20" and "20.0" alike.
        if (std::sscanf(rows[i].Cell(iSize).c_str(), "%d", &iValue) == 1)
            typography.size = iValue;
        typographies.push_back(std::move(typography));
    }
    return true;
}

// The columns of the sheet "Translation", by their headers in any order:
// the fixed ones ("TEXT ID", "TYPOGRAPHY NAME", "ALIGNMENT", "DIRECTION",
// "COMMENT"), a language's own typography ("<language>-TYPOGRAPHY") or its
// own other fixed column ("<language>-ALIGNMENT", "<language>-DIRECTION"),
// and every other header a language.
struct TextColumns_t
{
    int iId = -1;
    int iTypography = -1;
    int iAlignment = -1;
    // Language, its column and the column of its own typography (-1 for
    // none), in column order.
    struct Language_t
    {
        std::string name;
        int iColumn;
        int iTypography;
    };
    std::vector<Language_t> languages;
};

bool EndsWithNoCase(const std::string& text, const char* pSuffix)
{
    const std::string lower = CTouchGfxImporter::LowerAscii(text);
    const std::string suffix = CTouchGfxImporter::LowerAscii(pSuffix);
    // The text must be longer than the suffix, so that a language name remains in front of it.
    // "GB-Typography" matches "-TYPOGRAPHY", while "-TYPOGRAPHY" alone does not.
    return lower.size() > suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TextColumns_t TextColumnsOf(const Row_t& header)
{
    TextColumns_t columns;
    // Collected first and assigned after the loop, because a language's typography column may
    // stand to the left of the language itself.
    std::map<std::string, int> ownTypographies;
    for (const auto& [uiColumn, cell] : header.cells)
    {
        const std::string text = Trimmed(cell);
        const int iColumn = static_cast<int>(uiColumn);
        if (text.empty())
            continue;
        if (SameText(text, "TEXT ID"))
            columns.iId = columns.iId < 0 ? iColumn : columns.iId;
        else if (SameText(text, "TYPOGRAPHY NAME"))
            columns.iTypography = columns.iTypography < 0 ? iColumn : columns.iTypography;
        else if (SameText(text, "ALIGNMENT"))
            columns.iAlignment = columns.iAlignment < 0 ? iColumn : columns.iAlignment;
        else if (SameText(text, "DIRECTION") || SameText(text, "COMMENT"))
            continue;
        else if (EndsWithNoCase(text, "-TYPOGRAPHY"))
            ownTypographies.emplace(Trimmed(text.substr(0, text.size() - std::strlen("-TYPOGRAPHY"))), iColumn);
        else if (EndsWithNoCase(text, "-ALIGNMENT") || EndsWithNoCase(text, "-DIRECTION"))
            continue;
        else
            columns.languages.push_back({text, iColumn, -1});
    }
    // A language without a typography column of its own keeps -1, which later reads as an empty
    // typography ID.
    for (TextColumns_t::Language_t& language : columns.languages)
    {
        const auto own = ownTypographies.find(language.name);
        if (own != ownTypographies.end())
            language.iTypography = own->second;
    }
    return columns;
}

bool ReadTexts(const std::vector<Row_t>& rows, std::vector<CTouchGfxImporter::Text_t>& texts, std::string& error)
{
    // Only the row's position is needed here: TextColumnsOf() reads the header again, as it must
    // tell languages from fixed columns.
    std::map<std::string, int> unused;
    const size_t header = FindHeader(rows, "TEXT ID", unused);
    if (header == rows.size())
    {
        error = "the sheet 'Translation' has no header row with \"TEXT ID\"";
        return false;
    }
    const TextColumns_t columns = TextColumnsOf(rows[header]);
    for (size_t i = header + 1; i < rows.size(); ++i)
    {
        CTouchGfxImporter::Text_t text;
        text.id = Trimmed(rows[i].Cell(columns.iId));
        if (text.id.empty())
            continue;
        text.typographyId = Trimmed(rows[i].Cell(columns.iTypography));
        text.alignment = Trimmed(rows[i].Cell(columns.iAlignment));
        // Each text gets one entry per language column, even for an empty cell, so the
        // translations of all texts line up by index. The translation itself is passed on
        // untrimmed, unlike the IDs, since its blanks belong to the text.
        for (const TextColumns_t::Language_t& language : columns.languages)
            text.translations.push_back({language.name, CTouchGfxImporter::ToText(rows[i].Cell(language.iColumn)),
                                         Trimmed(rows[i].Cell(language.iTypography))});
        texts.push_back(std::move(text));
    }
    return true;
}

// The part of each sheet by its name, compared without regard to case: by
// the workbook's relationships, or "xl/worksheets/sheet<n>.xml" for the n-th
// sheet where they name none.
bool FindSheets(zip_t* pZip, std::map<std::string, std::string>& parts, std::string& error)
{
    std::string bytes;
    // This part is required. ReadPart() explains a failure itself but not an absence, hence the
    // message for an empty error.
    if (ReadPart(pZip, "xl/workbook.xml", bytes, error) != PartResult_t::READ)
    {
        if (error.empty())
            error = "it holds no part 'xl/workbook.xml'";
        return false;
    }
    tinyxml2::XMLDocument workbook;
    if (!ParsePart(workbook, bytes, "xl/workbook.xml", error))
        return false;
    std::map<std::string, std::string> targets;
    const PartResult_t rels = ReadPart(pZip, "xl/_rels/workbook.xml.rels", bytes, error);
    // The relationships may be missing, as sheets then fall back to their numbered names; a part
    // that is there but cannot be read is an error.
    if (rels == PartResult_t::FAILED)
        return false;
    tinyxml2::XMLDocument relationships;
    if (rels == PartResult_t::READ && ParsePart(relationships, bytes, "xl/_rels/workbook.xml.rels", error))
    {
        if (const tinyxml2::XMLElement* pRoot = relationships.RootElement())
        {
            for (const tinyxml2::XMLElement* pRelation = pRoot->FirstChildElement(); pRelation != nullptr;
                 pRelation = pRelation->NextSiblingElement())
            {
                const char* pId = pRelation->Attribute("Id");
                const char* pTarget = pRelation->Attribute("Target");
                if (!Is(pRelation, "Relationship") || pId == nullptr || pTarget == nullptr)
                    continue;
                std::string target = pTarget;
                // A target with a leading slash counts from the zip's root, any other from "xl/".
                // Both "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" thus become
                // "xl/worksheets/sheet1.xml", as entries in the zip have no leading slash.
                target = target.rfind('/', 0) == 0 ? target.substr(1) : "xl/" + target;
                targets[pId] = target;
            }
        }
    }
    else if (rels == PartResult_t::READ)
        return false;

    const tinyxml2::XMLElement* pRoot = workbook.RootElement();
    const tinyxml2::XMLElement* pSheets = pRoot != nullptr ? FirstChild(pRoot, "sheets") : nullptr;
    if (pSheets == nullptr)
    {
        error = "the part 'xl/workbook.xml' names no sheets";
        return false;
    }
    unsigned uiPosition = 0;
    for (const tinyxml2::XMLElement* pSheet = pSheets->FirstChildElement(); pSheet != nullptr;
         pSheet = pSheet->NextSiblingElement())
    {
        if (!Is(pSheet, "sheet"))
            continue;
        // Counted before the name is checked, so that a sheet without a name still takes its
        // number and those after it keep theirs.
        ++uiPosition;
        const char* pName = pSheet->Attribute("name");
        if (pName == nullptr)
            continue;
        // The relationship ID normally carries a namespace prefix, as in "r:id", so it is looked
        // up by its local name. The attribute "sheetId" is a different name and does not match.
        const char* pRelation = AttributeOf(pSheet, "id");
        const auto target = pRelation != nullptr ? targets.find(pRelation) : targets.end();
        const std::string key = CTouchGfxImporter::LowerAscii(pName);
        // Of two sheets whose names differ only in case, the first is kept.
        if (parts.count(key) == 0)
            parts[key] = target != targets.end() ? target->second
                                                 : "xl/worksheets/sheet" + std::to_string(uiPosition) + ".xml";
    }
    return true;
}

bool ReadSheetRows(zip_t* pZip, const std::map<std::string, std::string>& parts, const char* pName,
                   const std::vector<std::string>& strings, std::vector<Row_t>& rows, std::string& error)
{
    const auto part = parts.find(CTouchGfxImporter::LowerAscii(pName));
    std::string bytes;
    // The error must come in empty: a sheet that is not listed and one whose part is absent both
    // leave it so, and both get the message below.
    if (part == parts.end() || ReadPart(pZip, part->second, bytes, error) != PartResult_t::READ)
    {
        if (error.empty())
            error = std::string("it has no sheet '") + pName + "'";
        return false;
    }
    // Blanks within and around a text are kept as written, since they can be part of a
    // translation.
    tinyxml2::XMLDocument sheet(true, tinyxml2::PRESERVE_WHITESPACE);
    return ParsePart(sheet, bytes, part->second, error) && ReadSheet(sheet, strings, rows, pName, error);
}

} // namespace

bool TouchGfxTextWorkbook::Read(const std::string& bytes, std::vector<CTouchGfxImporter::Typography_t>& typographies,
                                std::vector<CTouchGfxImporter::Text_t>& texts, std::string& error)
{
    // The helpers take an empty error as a sign that no reason was given yet, so a text left by
    // the caller has to go first.
    error.clear();
    zip_error_t zipError;
    zip_error_init(&zipError);
    // An empty buffer would open as a zip without entries.
    zip_source_t* pSource =
        bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    ZipPtr pZip;
    if (pSource != nullptr)
    {
        // The archive takes over the source only when opening succeeds; otherwise it must be freed
        // here. The source does not copy the bytes (the 0 above means it will not free them
        // either), so they have to outlive the archive.
        pZip.reset(zip_open_from_source(pSource, ZIP_RDONLY, &zipError));
        if (pZip == nullptr)
            zip_source_free(pSource);
    }
    zip_error_fini(&zipError);
    if (pZip == nullptr)
    {
        error = "it is no zip file";
        return false;
    }

    std::map<std::string, std::string> parts;
    if (!FindSheets(pZip.get(), parts, error))
        return false;

    std::vector<std::string> strings;
    std::string part;
    // Not every workbook has shared strings. Without them the list stays empty, and cells of type
    // "s" read as empty.
    const PartResult_t stringsPart = ReadPart(pZip.get(), "xl/sharedStrings.xml", part, error);
    if (stringsPart == PartResult_t::FAILED)
        return false;
    if (stringsPart == PartResult_t::READ)
    {
        tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
        if (!ParsePart(document, part, "xl/sharedStrings.xml", error))
            return false;
        if (const tinyxml2::XMLElement* pRoot = document.RootElement())
        {
            for (const tinyxml2::XMLElement* pItem = pRoot->FirstChildElement(); pItem != nullptr;
                 pItem = pItem->NextSiblingElement())
            {
                if (Is(pItem, "si"))
                    strings.push_back(StringItem(pItem));
            }
        }
    }
    part.clear();

    // Each sheet on its own: one that cannot be read leaves the other's.
    bool bRead = true;
    std::vector<Row_t> rows;
    std::string sheetError;
    if (!ReadSheetRows(pZip.get(), parts, "Typography", strings, rows, sheetError) ||
        !ReadTypographies(rows, typographies, sheetError))
    {
        error = sheetError;
        bRead = false;
    }
    // The rows are appended to, so those of the first sheet must go before the second is read. The
    // error is emptied for the same reason as at the start.
    rows.clear();
    sheetError.clear();
    if (!ReadSheetRows(pZip.get(), parts, "Translation", strings, rows, sheetError) ||
        !ReadTexts(rows, texts, sheetError))
    {
        // Joins both reasons when both sheets fail, in the order the sheets were read.
        error = error.empty() ? sheetError : error + "; " + sheetError;
        bRead = false;
    }
    return bRead;
}
