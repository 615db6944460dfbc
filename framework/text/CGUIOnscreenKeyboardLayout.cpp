/*
 * Keeps a software keyboard as a tree of pages, rows, keys and sub-keys, fills it from a stream,
 * writes it back and works out where the keys lie. ReadFromStream empties the tree and picks a
 * reader by version; both readers build it with the same Add methods that editing uses. Reading
 * and adding set no rectangles, so CalculateGeometry has to follow, while the Remove methods
 * recalculate by themselves at the stored size. Callers get plain pointers into the tree, which
 * end with Clear, a new read or a removal of the record or its owner.
 */
#include "CGUIOnscreenKeyboardLayout.h"

#include "CGUIKeyboardLayoutLoader.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

#include <algorithm>

namespace
{
// WriteToStream stores this number. ReadFromStream treats only 0 and 1 specially, so a raised
// number would still lead to ReadVersion2, which would have to learn about the new fields itself.
constexpr Qo_UInt32 KEYBOARD_LAYOUT_VERSION = 2;
// A sub-key popup gets a second row from this many sub-keys on.
constexpr Qo_UInt32 TWO_ROW_SUBKEYS = 6;
// Version 1 has exactly these groups, in this order of page types.
constexpr Qo_UInt32 VERSION1_PAGE_TYPES[] = {
    CGUIOnscreenKeyboardLayout::PAGE_UPPER_CASE, CGUIOnscreenKeyboardLayout::PAGE_LOWER_CASE,
    CGUIOnscreenKeyboardLayout::PAGE_NUMBERS, CGUIOnscreenKeyboardLayout::PAGE_SYMBOLS};

// The names by which version 1 marks its special keys, compared exactly.
struct Version1Name_t
{
    const char* pName;
    Qo_UInt32 type;
    // Zero for the four page switches; the character code for space, enter and backspace.
    Qo_UInt32 code;
    // The label as UTF-16, one unit or a short ASCII text.
    const char16_t* pLabel;
};
// The first two names differ only in case, so a comparison that ignored case would turn an "ABC"
// key into the switch to lower case, the entry met first.
constexpr Version1Name_t VERSION1_NAMES[] = {
    {"abc", CGUIOnscreenKeyboardLayout::KEY_TO_LOWER_CASE, 0, u"abc"},
    {"ABC", CGUIOnscreenKeyboardLayout::KEY_TO_UPPER_CASE, 0, u"ABC"},
    {"123", CGUIOnscreenKeyboardLayout::KEY_TO_NUMBERS, 0, u"123"},
    {"SYM", CGUIOnscreenKeyboardLayout::KEY_TO_SYMBOLS, 0, u"SYM"},
    {"SPACE", CGUIOnscreenKeyboardLayout::KEY_SPECIAL, 32, u"Space"},
    {"ENTER", CGUIOnscreenKeyboardLayout::KEY_SPECIAL, 13, u"\u23CE"},
    {"BACK", CGUIOnscreenKeyboardLayout::KEY_SPECIAL, 8, u"\u232B"},
};

// A key of version 1 from its "Char" text.
void FillVersion1Key(CGUIOnscreenKeyboardLayout::Key_t& key, const Qo_String& text)
{
    // A name in the table wins over the plain reading: a key with the text 123 becomes the switch
    // to the numbers page, not a normal key with the code of the digit 1.
    for (const Version1Name_t& name : VERSION1_NAMES)
    {
        if (text == Qo_String(name.pName))
        {
            key.type = name.type;
            key.code = name.code;
            key.text = Qo_String(name.pLabel);
            return;
        }
    }
    // Other texts make a normal key coded by its first UTF-16 unit: "A" gives code 65, while "ab"
    // keeps both letters as its label but gets the code of a, 97. An empty text has no first unit
    // to read and gives code 0.
    key.type = CGUIOnscreenKeyboardLayout::KEY_NORMAL;
    key.code = text.IsEmpty() ? 0 : text.GetBuffer()[0];
    key.text = text;
}

// "Type", "String" and "Code" of a key or sub-key of version 2; an empty
// label stands for the character of the code. A code without a character
// (low 16 bits 0) keeps the label empty: the writer stores an empty label
// as it is, and a NUL character would come back as a label of its own.
void ReadLayoutKeyFields(CGUIStreamReader* pReader, CGUIOnscreenKeyboardLayout::Key_t& key)
{
    key.type = pReader->ReadUInt("Type");
    key.text = pReader->ReadString("String");
    key.code = pReader->ReadHex("Code");
    // Code 0x20AC with an empty label gets the euro sign as its label. Bits above the low 16 stay
    // in the code and do not reach the label.
    if (key.text.IsEmpty() && (key.code & 0xFFFFu) != 0)
    {
        key.text = Qo_String();
        key.text += static_cast<char16_t>(key.code & 0xFFFFu);
    }
}

// Keeps the names and the order that ReadLayoutKeyFields expects, so the two have to change
// together.
void WriteLayoutKeyFields(CGUIStreamWriter* pWriter, const CGUIOnscreenKeyboardLayout::Key_t& key)
{
    pWriter->WriteUInt(key.type, "Type");
    pWriter->WriteString(key.text, "String");
    pWriter->WriteHex(key.code, "Code");
}

// Looks for the record by its address and erases the owning pointer, which deletes the record with
// what it owns. After a true result the caller's pointer is dangling.
template <typename T>
bool EraseLayoutRecord(std::vector<std::unique_ptr<T>>& records, const T* pRecord)
{
    const auto found = std::find_if(records.begin(), records.end(),
                                    [pRecord](const std::unique_ptr<T>& p) { return p.get() == pRecord; });
    if (found == records.end())
        return false;
    records.erase(found);
    return true;
}
} // namespace

CGUIOnscreenKeyboardLayout::CGUIOnscreenKeyboardLayout() : m_fWidth(0.0f), m_fHeight(0.0f) {}

CGUIOnscreenKeyboardLayout::~CGUIOnscreenKeyboardLayout() = default;

void CGUIOnscreenKeyboardLayout::Clear()
{
    // The stored width and height stay, so a layout filled again can be fitted with zero
    // arguments.
    m_Pages.clear();
}

// --- reading and writing -----------------------------------------------------------------

void CGUIOnscreenKeyboardLayout::ReadFromStream()
{
    // The old tree goes before the version is known, so invalid contents do not leave the former
    // layout in place.
    Clear();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("KeyboardLayout");
    // The number is read signed and then cast, so a negative version becomes a large one and is
    // read by ReadVersion2.
    const Qo_UInt32 uiVersion = static_cast<Qo_UInt32>(pReader->ReadInt("Version"));
    if (uiVersion == 0)
    {
        CGUIKeyboardLayoutLoader::LogError(Qo_String("CGUIOnscreenKeyboard::LoadLayout: Invalid file contents. "
                                                     "Please select valid keyboard-layout.\n"));
        return;
    }
    if (uiVersion == 1)
        ReadVersion1();
    else
        ReadVersion2();
    pReader->DeleteCommentTag("/KeyboardLayout");
}

// The stream holds neither page count nor page types here: the type follows from the group's place
// in VERSION1_PAGE_TYPES, so upper case becomes page 0 and lower case page 1. A key is a single
// text, from which FillVersion1Key derives type, code and label.
void CGUIOnscreenKeyboardLayout::ReadVersion1()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    for (Qo_UInt32 pageType : VERSION1_PAGE_TYPES)
    {
        // Each record joins the layout as soon as it exists, so that a
        // streaming error keeps what was read before it.
        Page_t* pPage = AddPage();
        pPage->type = pageType;
        pReader->DeleteCommentTag("Group");
        const Qo_UInt32 uiRows = pReader->ReadUInt("RowCount");
        for (Qo_UInt32 r = 0; r < uiRows; ++r)
        {
            pReader->DeleteCommentTag("Row");
            Row_t* pRow = AddRow(pPage);
            // The width of a row follows from its keys in this model.
            pReader->ReadFloat("RowWidth");
            const Qo_UInt32 uiKeys = pReader->ReadUInt("CharCount");
            // New keys weigh 1 each, so the key count is the sum of the weights. The cast keeps
            // the low 8 bits: 10 keys give 10, 260 would give 4.
            pRow->totalWeight = static_cast<Qo_UByte>(uiKeys);
            for (Qo_UInt32 k = 0; k < uiKeys; ++k)
            {
                const Qo_String text = pReader->ReadString("Char");
                FillVersion1Key(*AddKey(pRow), text);
            }
            pReader->DeleteCommentTag("/Row");
        }
        pReader->DeleteCommentTag("/Group");
    }
}

// Each level stores the number of its children ahead of them, and the loops run by these counts.
// The tags have to be taken in the order in which WriteToStream puts them.
void CGUIOnscreenKeyboardLayout::ReadVersion2()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const Qo_UInt32 uiPages = pReader->ReadUInt("Pages");
    for (Qo_UInt32 p = 0; p < uiPages; ++p)
    {
        pReader->DeleteCommentTag("Page");
        Page_t* pPage = AddPage();
        pPage->type = pReader->ReadUInt("Type");
        const Qo_UInt32 uiRows = pReader->ReadUInt("Rows");
        for (Qo_UInt32 r = 0; r < uiRows; ++r)
        {
            pReader->DeleteCommentTag("Row");
            Row_t* pRow = AddRow(pPage);
            Qo_UByte ubSum = 0;
            const Qo_UInt32 uiKeys = pReader->ReadUInt("NumKeys");
            for (Qo_UInt32 k = 0; k < uiKeys; ++k)
            {
                pReader->DeleteCommentTag("Key");
                Key_t* pKey = AddKey(pRow);
                ReadLayoutKeyFields(pReader, *pKey);
                pKey->weight = pReader->ReadUByte("Weight");
                // Wraps like the byte it is kept in: weights adding up to 300 leave 44.
                // CalculateGeometry does not rely on this total and sums the weights again.
                ubSum = static_cast<Qo_UByte>(ubSum + pKey->weight);
                const Qo_UInt32 uiSubKeys = pReader->ReadUInt("NumSubKeys");
                for (Qo_UInt32 s = 0; s < uiSubKeys; ++s)
                {
                    pReader->DeleteCommentTag("SubKey");
                    ReadLayoutKeyFields(pReader, *AddSubKey(pKey));
                    // The row count of the popup is not in the stream. It is worked out after each
                    // sub-key, so the fifth leaves it at 1 and the sixth raises it to 2.
                    pKey->subKeys->popupRows = pKey->subKeys->keys.size() >= TWO_ROW_SUBKEYS ? 2 : 1;
                    pReader->DeleteCommentTag("/SubKey");
                }
                pReader->DeleteCommentTag("/Key");
            }
            pRow->totalWeight = ubSum;
            pReader->DeleteCommentTag("/Row");
        }
        pReader->DeleteCommentTag("/Page");
    }
}

// Row totals and popup rows are not written, because ReadVersion2 derives them from the keys; page
// indexes and key rectangles come from CalculateGeometry. A layout read as version 1 is written as
// version 2, with its named keys already turned into types and codes.
void CGUIOnscreenKeyboardLayout::WriteToStream()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("KeyboardLayout");
    pWriter->WriteUInt(KEYBOARD_LAYOUT_VERSION, "Version");
    pWriter->WriteUInt(GetPageCount(), "Pages");
    for (const auto& pPage : m_Pages)
    {
        pWriter->WriteCommentTag("Page");
        pWriter->WriteUInt(pPage->type, "Type");
        pWriter->WriteUInt(static_cast<Qo_UInt32>(pPage->rows.size()), "Rows");
        for (const auto& pRow : pPage->rows)
        {
            pWriter->WriteCommentTag("Row");
            pWriter->WriteUInt(static_cast<Qo_UInt32>(pRow->keys.size()), "NumKeys");
            for (const auto& pKey : pRow->keys)
            {
                pWriter->WriteCommentTag("Key");
                WriteLayoutKeyFields(pWriter, *pKey);
                pWriter->WriteUByte(pKey->weight, "Weight");
                // A key without a list writes 0, and ReadVersion2 then makes no list for it.
                const Qo_UInt32 uiSubKeys =
                    pKey->subKeys ? static_cast<Qo_UInt32>(pKey->subKeys->keys.size()) : 0;
                pWriter->WriteUInt(uiSubKeys, "NumSubKeys");
                if (pKey->subKeys)
                {
                    for (const auto& pSubKey : pKey->subKeys->keys)
                    {
                        pWriter->WriteCommentTag("SubKey");
                        // No weight follows for a sub-key and ReadVersion2 expects none, so
                        // writing one here would shift the fields behind it.
                        WriteLayoutKeyFields(pWriter, *pSubKey);
                        pWriter->WriteCommentTag("/SubKey");
                    }
                }
                pWriter->WriteCommentTag("/Key");
            }
            pWriter->WriteCommentTag("/Row");
        }
        pWriter->WriteCommentTag("/Page");
    }
    pWriter->WriteCommentTag("/KeyboardLayout");
}

// --- geometry ----------------------------------------------------------------------------

void CGUIOnscreenKeyboardLayout::CalculateGeometry(float& fWidth, float& fHeight)
{
    // Zero keeps the stored size, which is how Recalculate repeats the last fit.
    if (fWidth != 0.0f)
        m_fWidth = fWidth;
    if (fHeight != 0.0f)
        m_fHeight = fHeight;
    for (size_t i = 0; i < m_Pages.size(); ++i)
    {
        Page_t& page = *m_Pages[i];
        // The index is a single byte, so it equals the position for the first 256 pages.
        page.index = static_cast<Qo_UByte>(i);
        if (page.rows.empty())
            continue;
        // Rows share the height evenly, whatever they hold: a height of 200 with four rows gives
        // 50 each. Pages without rows were skipped above, so the divisor is not 0.
        const float fRowHeight = m_fHeight / static_cast<float>(page.rows.size());
        for (size_t k = 0; k < page.rows.size(); ++k)
        {
            Row_t& row = *page.rows[k];
            const float fTop = static_cast<float>(k) * fRowHeight;
            // Summed wide: an 8-bit sum wraps above 255 and would make the
            // keys wider than the row. A row without weight has keys without
            // width.
            Qo_UInt32 uiSum = 0;
            for (const auto& pKey : row.keys)
                uiSum += pKey->weight;
            float fX = 0.0f;
            for (const auto& pKey : row.keys)
            {
                // A width of 320 with the weights 1, 2 and 1 makes 80 per unit, so the keys run
                // from 0 to 80, 80 to 240 and 240 to 320.
                const float fKeyWidth =
                    uiSum == 0 ? 0.0f : m_fWidth / static_cast<float>(uiSum) * static_cast<float>(pKey->weight);
                pKey->rect = CGUIRect(fX, fTop, fX + fKeyWidth, fTop + fRowHeight);
                fX += fKeyWidth;
            }
            row.rect = CGUIRect(0.0f, fTop, m_fWidth, fTop + fRowHeight);
        }
    }
}

void CGUIOnscreenKeyboardLayout::Recalculate()
{
    // CalculateGeometry takes its sizes by non-const reference, so the zeros need variables of
    // their own.
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    CalculateGeometry(fWidth, fHeight);
}

// --- queries -----------------------------------------------------------------------------

CGUIOnscreenKeyboardLayout::Page_t* CGUIOnscreenKeyboardLayout::GetPage(Qo_UInt32 uiIndex) const
{
    return uiIndex < m_Pages.size() ? m_Pages[uiIndex].get() : nullptr;
}

bool CGUIOnscreenKeyboardLayout::GetPageIndexByType(Qo_UInt32 uiType, Qo_UByte& ubIndex) const
{
    // Of several pages with the same type the one with the lowest index is found. ubIndex is left
    // untouched when none matches, so the result has to be checked before it is used.
    for (size_t i = 0; i < m_Pages.size(); ++i)
    {
        if (m_Pages[i]->type == uiType)
        {
            ubIndex = static_cast<Qo_UByte>(i);
            return true;
        }
    }
    return false;
}

CGUIOnscreenKeyboardLayout::Page_t* CGUIOnscreenKeyboardLayout::GetPageOfRow(const Row_t* pRow) const
{
    for (const auto& pPage : m_Pages)
        for (const auto& pCandidate : pPage->rows)
            if (pCandidate.get() == pRow)
                return pPage.get();
    return nullptr;
}

CGUIOnscreenKeyboardLayout::Page_t* CGUIOnscreenKeyboardLayout::GetPageOfKey(const Key_t* pKey) const
{
    // Compares addresses, each key before its sub-keys; a null pointer matches no record and gives
    // null.
    for (const auto& pPage : m_Pages)
        for (const auto& pRow : pPage->rows)
            for (const auto& pCandidate : pRow->keys)
            {
                if (pCandidate.get() == pKey)
                    return pPage.get();
                if (!pCandidate->subKeys)
                    continue;
                for (const auto& pSubKey : pCandidate->subKeys->keys)
                    if (pSubKey.get() == pKey)
                        return pPage.get();
            }
    return nullptr;
}

// --- editing -----------------------------------------------------------------------------

CGUIOnscreenKeyboardLayout::Page_t* CGUIOnscreenKeyboardLayout::AddPage()
{
    // The vector holds owning pointers, so when it grows the pages stay where they are and
    // pointers returned earlier remain good. The same holds for rows, keys and sub-keys.
    m_Pages.push_back(std::make_unique<Page_t>());
    return m_Pages.back().get();
}

CGUIOnscreenKeyboardLayout::Row_t* CGUIOnscreenKeyboardLayout::AddRow(Page_t* pPage)
{
    if (pPage == nullptr)
        return nullptr;
    pPage->rows.push_back(std::make_unique<Row_t>());
    return pPage->rows.back().get();
}

CGUIOnscreenKeyboardLayout::Key_t* CGUIOnscreenKeyboardLayout::AddKey(Row_t* pRow)
{
    if (pRow == nullptr)
        return nullptr;
    pRow->keys.push_back(std::make_unique<Key_t>());
    return pRow->keys.back().get();
}

CGUIOnscreenKeyboardLayout::Key_t* CGUIOnscreenKeyboardLayout::AddSubKey(Key_t* pKey)
{
    if (pKey == nullptr)
        return nullptr;
    // The list is made with the first sub-key, so a key without sub-keys has a null list;
    // RemoveSubKey restores that state when the last one goes.
    if (!pKey->subKeys)
        pKey->subKeys = std::make_unique<SubKeyList_t>();
    pKey->subKeys->keys.push_back(std::make_unique<Key_t>());
    return pKey->subKeys->keys.back().get();
}

bool CGUIOnscreenKeyboardLayout::RemovePage(const Page_t* pPage)
{
    if (pPage == nullptr || !EraseLayoutRecord(m_Pages, pPage))
        return false;
    // The pages behind the removed one move up, so their indexes have to be written again.
    Recalculate();
    return true;
}

bool CGUIOnscreenKeyboardLayout::RemoveRow(const Row_t* pRow)
{
    if (pRow == nullptr)
        return false;
    for (const auto& pPage : m_Pages)
    {
        if (EraseLayoutRecord(pPage->rows, pRow))
        {
            // The rows left share the height anew: with a height of 240, going from four rows to
            // three makes each grow from 60 to 80.
            Recalculate();
            return true;
        }
    }
    return false;
}

bool CGUIOnscreenKeyboardLayout::RemoveKey(const Key_t* pKey)
{
    if (pKey == nullptr)
        return false;
    for (const auto& pPage : m_Pages)
        for (const auto& pRow : pPage->rows)
            if (EraseLayoutRecord(pRow->keys, pKey))
            {
                // The keys left in the row take over the freed width in proportion to their
                // weights.
                Recalculate();
                return true;
            }
    return false;
}

bool CGUIOnscreenKeyboardLayout::RemoveSubKey(const Key_t* pSubKey)
{
    if (pSubKey == nullptr)
        return false;
    for (const auto& pPage : m_Pages)
        for (const auto& pRow : pPage->rows)
            for (const auto& pKey : pRow->keys)
            {
                if (!pKey->subKeys || !EraseLayoutRecord(pKey->subKeys->keys, pSubKey))
                    continue;
                // Keeps the rule that an existing list holds at least one sub-key.
                if (pKey->subKeys->keys.empty())
                    pKey->subKeys.reset();
                Recalculate();
                return true;
            }
    return false;
}
