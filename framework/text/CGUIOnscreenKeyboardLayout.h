#ifndef CGUIONSCREENKEYBOARDLAYOUT_H
#define CGUIONSCREENKEYBOARDLAYOUT_H

#include "CGUIRect.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

// The keys of a software keyboard: pages (lower case, upper case, numbers,
// symbols), each of rows, each of keys, a key optionally with the sub-keys
// that a long press offers. It reads itself from and writes itself to the
// current stream reader or writer in the keyboard-layout file form, which
// has no file header and no class ID. The layout owns its pages, a page its
// rows, a row its keys, a key its sub-key list and the list its sub-keys.
class CGUIOnscreenKeyboardLayout
{
public:
    enum PageType_t
    {
        PAGE_LOWER_CASE = 1,
        PAGE_UPPER_CASE = 2,
        PAGE_NUMBERS = 3,
        PAGE_SYMBOLS = 4
    };
    enum KeyType_t
    {
        KEY_NORMAL = 1,
        KEY_SPECIAL = 2,
        KEY_SEPARATOR = 3,
        KEY_TO_UPPER_CASE = 4,
        KEY_TO_LOWER_CASE = 5,
        KEY_TO_NUMBERS = 6,
        KEY_TO_SYMBOLS = 7
    };

    struct SubKeyList_t;

    // Also a sub-key. A key's rectangle is in layout coordinates; a
    // sub-key's in screen coordinates as the keyboard last drew it.
    struct Key_t
    {
        Qo_UInt32 type = KEY_NORMAL;
        Qo_String text;
        Qo_UInt32 code = 0;
        Qo_UByte weight = 1;
        CGUIRect rect;
        std::unique_ptr<SubKeyList_t> subKeys;
    };

    struct SubKeyList_t
    {
        // 1 for up to five sub-keys read, else 2; 1 for a list made by
        // AddSubKey.
        Qo_UInt32 popupRows = 1;
        std::vector<std::unique_ptr<Key_t>> keys;
    };

    struct Row_t
    {
        // The weights of the keys summed in 8 bits, as the file form keeps
        // them; 1 for a new empty row.
        Qo_UInt32 totalWeight = 1;
        CGUIRect rect;
        std::vector<std::unique_ptr<Key_t>> keys;
    };

    struct Page_t
    {
        Qo_UInt32 type = 0;
        // The page's position, written by CalculateGeometry.
        Qo_UByte index = 0;
        std::vector<std::unique_ptr<Row_t>> rows;
    };

    CGUIOnscreenKeyboardLayout();
    virtual ~CGUIOnscreenKeyboardLayout();
    CGUIOnscreenKeyboardLayout(const CGUIOnscreenKeyboardLayout&) = delete;
    CGUIOnscreenKeyboardLayout& operator=(const CGUIOnscreenKeyboardLayout&) = delete;

    // Replaces the layout by the one on the current reader: versions 1 and
    // 2 (and any other but 0, read as 2). Version 0 logs and leaves the
    // layout empty. A streaming error passes on as the reader's exception;
    // what was read up to it stays.
    virtual void ReadFromStream();
    // Always version 2.
    virtual void WriteToStream();

    // A size that is not exactly 0 replaces the stored one; then every row
    // and key gets its rectangle for the stored size. Sub-keys keep theirs.
    void CalculateGeometry(float& fWidth, float& fHeight);
    void Clear();

    Qo_UInt32 GetPageCount() const { return static_cast<Qo_UInt32>(m_Pages.size()); }
    // Null when the index is not below the page count.
    Page_t* GetPage(Qo_UInt32 uiIndex) const;
    // The first page of the type; false when there is none.
    bool GetPageIndexByType(Qo_UInt32 uiType, Qo_UByte& ubIndex) const;
    // The page holding the row, or the key directly or as a sub-key; null
    // when none does.
    Page_t* GetPageOfRow(const Row_t* pRow) const;
    Page_t* GetPageOfKey(const Key_t* pKey) const;
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }

    // Editing: each appends a record with the creation values and returns
    // it; null for a null argument.
    Page_t* AddPage();
    Row_t* AddRow(Page_t* pPage);
    Key_t* AddKey(Row_t* pRow);
    Key_t* AddSubKey(Key_t* pKey);
    // Each takes the record out of the whole layout, deletes it with what it
    // owns and recalculates the geometry at the stored size; false when the
    // record is null or not in the layout. The last sub-key of a key takes
    // the key's sub-key list with it.
    bool RemovePage(const Page_t* pPage);
    bool RemoveRow(const Row_t* pRow);
    bool RemoveKey(const Key_t* pKey);
    bool RemoveSubKey(const Key_t* pSubKey);

private:
    void ReadVersion1();
    void ReadVersion2();
    // The stored size again, after a removal.
    void Recalculate();

    std::vector<std::unique_ptr<Page_t>> m_Pages;
    float m_fWidth;
    float m_fHeight;
};

#endif // CGUIONSCREENKEYBOARDLAYOUT_H
