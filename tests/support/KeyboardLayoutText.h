#ifndef KEYBOARDLAYOUTTEXT_H
#define KEYBOARDLAYOUTTEXT_H

// Keyboard layouts for the tests of the keyboards: built in code, written as
// text of the older layout form, and dumped for comparison.

#include "CGUIOnscreenKeyboardLayout.h"
#include "LogCapture.h"
#include "Qo_String.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

inline CGUIOnscreenKeyboardLayout::Key_t* AddTestKey(CGUIOnscreenKeyboardLayout& layout,
                                                     CGUIOnscreenKeyboardLayout::Row_t* pRow, Qo_UInt32 type,
                                                     const char16_t* text, Qo_UInt32 code, Qo_UByte weight)
{
    CGUIOnscreenKeyboardLayout::Key_t* pKey = layout.AddKey(pRow);
    pKey->type = type;
    pKey->text = Qo_String(text);
    pKey->code = code;
    pKey->weight = weight;
    return pKey;
}

inline CGUIOnscreenKeyboardLayout::Key_t* AddTestSubKey(CGUIOnscreenKeyboardLayout& layout,
                                                        CGUIOnscreenKeyboardLayout::Key_t* pKey, Qo_UInt32 type,
                                                        const char16_t* text, Qo_UInt32 code)
{
    CGUIOnscreenKeyboardLayout::Key_t* pSubKey = layout.AddSubKey(pKey);
    pSubKey->type = type;
    pSubKey->text = Qo_String(text);
    pSubKey->code = code;
    return pSubKey;
}

// Every page, row, key and sub-key with type, text, code and weight.
inline std::string DumpLayout(const CGUIOnscreenKeyboardLayout& layout)
{
    std::string dump;
    char number[64];
    for (Qo_UInt32 p = 0; p < layout.GetPageCount(); ++p)
    {
        const CGUIOnscreenKeyboardLayout::Page_t& page = *layout.GetPage(p);
        dump += "page " + std::to_string(page.type) + "\n";
        for (const auto& pRow : page.rows)
        {
            dump += " row";
            for (const auto& pKey : pRow->keys)
            {
                std::snprintf(number, sizeof(number), " [%u %x %u ", static_cast<unsigned>(pKey->type),
                              static_cast<unsigned>(pKey->code), static_cast<unsigned>(pKey->weight));
                dump += number + ToUtf8(pKey->text);
                if (pKey->subKeys)
                {
                    for (const auto& pSubKey : pKey->subKeys->keys)
                    {
                        std::snprintf(number, sizeof(number), " {%u %x %u ", static_cast<unsigned>(pSubKey->type),
                                      static_cast<unsigned>(pSubKey->code), static_cast<unsigned>(pSubKey->weight));
                        dump += number + ToUtf8(pSubKey->text) + "}";
                    }
                }
                dump += "]";
            }
            dump += "\n";
        }
    }
    return dump;
}

// One row of the older form: its width as a fraction and its "Char" texts.
struct VersionOneRow
{
    float fWidth;
    std::vector<std::string> chars;
};

// A layout of the older form in XML: the rows given in the first group, the
// other three groups with the other rows (one row of "x" unless given).
inline std::string VersionOneLayoutText(const std::vector<VersionOneRow>& firstGroup, const char* version = "1",
                                        const std::vector<VersionOneRow>& other = {{1.0f, {"x"}}})
{
    const auto group = [](const std::vector<VersionOneRow>& rows) {
        std::string text = "<Group>\n<RowCount>" + std::to_string(rows.size()) + "</RowCount>\n";
        for (const VersionOneRow& row : rows)
        {
            char width[32];
            std::snprintf(width, sizeof(width), "%f", static_cast<double>(row.fWidth));
            text += "<Row>\n<RowWidth>" + std::string(width) + "</RowWidth>\n<CharCount>" +
                    std::to_string(row.chars.size()) + "</CharCount>\n";
            for (const std::string& character : row.chars)
                text += "<Char>" + character + "</Char>\n";
            text += "</Row>\n";
        }
        return text + "</Group>\n";
    };
    return std::string("<KeyboardLayout>\n<Version>") + version + "</Version>\n" + group(firstGroup) + group(other) +
           group(other) + group(other) + "</KeyboardLayout>\n";
}

#endif
