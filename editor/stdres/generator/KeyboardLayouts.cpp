/*
 * Turns keyboards described as strings into binary layout files, one file for each keyboard.
 * Keyboards builds the table, Fill cuts its rows at spaces, and AddKey reads a token either as an
 * entry of SPECIAL_KEYS or as a character with optional long-press characters. WriteLayout then
 * serialises the filled layout into memory and copies the used bytes to disk. Each keyboard gets a
 * new layout object, so nothing carries over from one file to the next.
 */
#include "KeyboardLayouts.h"

#include "CGUIOnscreenKeyboardLayout.h"
#include "CGUIStreamWriterBinary.h"
#include "Qo_File.h"
#include "Qo_MemoryFile.h"
#include "Qo_String.h"

#include <fstream>
#include <string>
#include <vector>

namespace stdres
{
namespace
{
using Layout_t = CGUIOnscreenKeyboardLayout;

// A page's rows, keys separated by spaces. A key is its character, or its
// character, "|" and the characters its long press offers; the keys in
// braces switch pages or edit.
struct Page_t
{
    // One of the PAGE_ values of Layout_t; Fill copies it unchanged.
    Qo_UInt32 type;
    std::vector<std::u16string> rows;
};

struct Keyboard_t
{
    // The file name alone; WriteKeyboardLayouts puts the folder and a slash in front.
    const char* pFile;
    std::vector<Page_t> pages;
};

// A character key's weight; the others are wider.
constexpr Qo_UByte LETTER = 2;

struct SpecialKey_t
{
    // Compared with the whole token, braces included, so a special key cannot carry a long-press
    // list.
    const char16_t* pToken;
    Qo_UInt32 type;
    const char16_t* pText;
    // Zero for the keys that switch pages; the others hold a character or control code, such as 8
    // for {back} and 13 for {enter}.
    Qo_UInt32 code;
    Qo_UByte weight;
};

// AddKey takes the first matching entry, so a token may appear once. {unshift} and {abc} lead to
// the same page type and differ in caption and weight.
const SpecialKey_t SPECIAL_KEYS[] = {
    {u"{shift}", Layout_t::KEY_TO_UPPER_CASE, u"\u21E7", 0, 3},
    {u"{unshift}", Layout_t::KEY_TO_LOWER_CASE, u"\u21E7", 0, 3},
    {u"{abc}", Layout_t::KEY_TO_LOWER_CASE, u"abc", 0, 4},
    {u"{123}", Layout_t::KEY_TO_NUMBERS, u"123", 0, 4},
    {u"{sym}", Layout_t::KEY_TO_SYMBOLS, u"#+=", 0, 3},
    {u"{back}", Layout_t::KEY_SPECIAL, u"\u232B", 8, 3},
    {u"{enter}", Layout_t::KEY_SPECIAL, u"\u21B5", 13, 4},
    {u"{space}", Layout_t::KEY_NORMAL, u" ", 32, 10},
    {u"{left}", Layout_t::KEY_SPECIAL, u"\u2190", 0x2190, 2},
    {u"{right}", Layout_t::KEY_SPECIAL, u"\u2192", 0x2192, 2},
};

// Drops empty pieces, so doubled, leading or trailing separators make no keys: "a  b" gives "a"
// and "b", and an empty text gives an empty list.
std::vector<std::u16string> Split(const std::u16string& text, char16_t separator)
{
    std::vector<std::u16string> parts;
    size_t at = 0;
    // After the last piece at becomes size() + 1, which ends the loop. With a trailing separator
    // there is one more pass at size(), where end equals at and nothing is added.
    while (at <= text.size())
    {
        const size_t next = text.find(separator, at);
        const size_t end = next == std::u16string::npos ? text.size() : next;
        if (end > at)
            parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

// Expects a token that is not empty, which Split guarantees; an empty one would become a key
// without text and with code 0.
void AddKey(Layout_t& layout, Layout_t::Row_t* pRow, const std::u16string& token)
{
    Layout_t::Key_t* pKey = layout.AddKey(pRow);
    // The special tokens must be tried first, or {123} would become a character key with the code
    // of its opening brace. A lone brace matches no entry and stays a character.
    for (const SpecialKey_t& special : SPECIAL_KEYS)
    {
        if (token == special.pToken)
        {
            pKey->type = special.type;
            pKey->text = Qo_String(special.pText);
            pKey->code = special.code;
            pKey->weight = special.weight;
            return;
        }
    }
    // The search starts at the second character, so the token "|" is the bar key itself. For "n|ñ"
    // the bar is at 1, the main text is "n" and one sub-key follows.
    const size_t bar = token.size() > 1 ? token.find(u'|', 1) : std::u16string::npos;
    const std::u16string main = token.substr(0, bar);
    pKey->type = Layout_t::KEY_NORMAL;
    pKey->text = Qo_String(main.c_str());
    // The code is a single UTF-16 unit, so a key's character, like each long-press character
    // below, must lie in the Basic Multilingual Plane.
    pKey->code = main[0];
    pKey->weight = LETTER;
    if (bar == std::u16string::npos)
        return;
    for (size_t i = bar + 1; i < token.size(); ++i)
    {
        Layout_t::Key_t* pSubKey = layout.AddSubKey(pKey);
        pSubKey->type = Layout_t::KEY_NORMAL;
        pSubKey->text = Qo_String(std::u16string(1, token[i]).c_str());
        pSubKey->code = token[i];
    }
}

// Adds pages, rows and keys in table order and removes nothing first, so it expects a layout that
// is still empty.
void Fill(Layout_t& layout, const Keyboard_t& keyboard)
{
    for (const Page_t& page : keyboard.pages)
    {
        Layout_t::Page_t* pPage = layout.AddPage();
        pPage->type = page.type;
        for (const std::u16string& row : page.rows)
        {
            Layout_t::Row_t* pRow = layout.AddRow(pPage);
            for (const std::u16string& token : Split(row, u' '))
                AddKey(layout, pRow, token);
        }
    }
}

// The digits and signs pages that the Latin and Cyrillic keyboards share.
const std::u16string NUMBERS_ROW_1 = u"1 2 3 4 5 6 7 8 9 0";
const std::u16string NUMBERS_ROW_2 = u"- / : ; ( ) \u20AC & @ \"";
// {sym} here and {123} in the symbols page's third row lead from one page to the other; {abc} in
// LAST_ROW leads back to the letters from both.
const std::u16string NUMBERS_ROW_3 = u"{sym} . , ? ! ' {back}";
const std::u16string SYMBOLS_ROW_1 = u"[ ] { } # % ^ * + =";
const std::u16string SYMBOLS_ROW_2 = u"_ \\ | ~ < > $ \u00A3 \u00A5 \u2022";
const std::u16string SYMBOLS_ROW_3 = u"{123} . , ? ! ' {back}";
const std::u16string LAST_ROW = u"{abc} {left} {space} {right} {enter}";

// Copies strings that are constructed during static initialisation, so it must not be called
// before main starts.
Page_t Numbers()
{
    return {Layout_t::PAGE_NUMBERS, {NUMBERS_ROW_1, NUMBERS_ROW_2, NUMBERS_ROW_3, LAST_ROW}};
}

Page_t Symbols()
{
    return {Layout_t::PAGE_SYMBOLS, {SYMBOLS_ROW_1, SYMBOLS_ROW_2, SYMBOLS_ROW_3, LAST_ROW}};
}

// A key that switches pages should name a page type its own keyboard lists: Arabic has no
// upper-case page and therefore no {shift}. Where a row runs over two source lines, the space
// before the closing quote keeps the neighbouring keys apart.
std::vector<Keyboard_t> Keyboards()
{
    return {
        {"keyboard_layout_german.bin",
         {{Layout_t::PAGE_LOWER_CASE,
           {u"q w e|\u00E9\u00E8\u00EA\u00EB r t z u|\u00FA\u00F9\u00FB i o|\u00F3\u00F2\u00F4 p \u00FC",
            u"a|\u00E1\u00E0\u00E2 s|\u00DF d f g h j k l \u00F6 \u00E4", u"{shift} y x c v b n m {back}",
            u"{123} , {space} . {enter}"}},
          {Layout_t::PAGE_UPPER_CASE,
           {u"Q W E|\u00C9\u00C8\u00CA\u00CB R T Z U|\u00DA\u00D9\u00DB I O|\u00D3\u00D2\u00D4 P \u00DC",
            u"A|\u00C1\u00C0\u00C2 S D F G H J K L \u00D6 \u00C4", u"{unshift} Y X C V B N M {back}",
            u"{123} , {space} . {enter}"}},
          Numbers(),
          Symbols()}},
        {"keyboard_layout_english.bin",
         {{Layout_t::PAGE_LOWER_CASE,
           {u"q w e|\u00E9\u00E8\u00EA\u00EB r t y u|\u00FA\u00F9\u00FB\u00FC i|\u00ED\u00EC\u00EE\u00EF "
            u"o|\u00F3\u00F2\u00F4\u00F6 p",
            u"a|\u00E1\u00E0\u00E2\u00E4 s d f g h j k l", u"{shift} z x c v b n|\u00F1 m {back}",
            u"{123} , {space} . {enter}"}},
          {Layout_t::PAGE_UPPER_CASE,
           {u"Q W E|\u00C9\u00C8\u00CA\u00CB R T Y U|\u00DA\u00D9\u00DB\u00DC I|\u00CD\u00CC\u00CE\u00CF "
            u"O|\u00D3\u00D2\u00D4\u00D6 P",
            u"A|\u00C1\u00C0\u00C2\u00C4 S D F G H J K L", u"{unshift} Z X C V B N|\u00D1 M {back}",
            u"{123} , {space} . {enter}"}},
          Numbers(),
          Symbols()}},
        {"keyboard_layout_russian.bin",
         {{Layout_t::PAGE_LOWER_CASE,
           {u"\u0439 \u0446 \u0443 \u043A \u0435|\u0451 \u043D \u0433 \u0448 \u0449 \u0437 \u0445",
            u"\u0444 \u044B \u0432 \u0430 \u043F \u0440 \u043E \u043B \u0434 \u0436 \u044D",
            u"{shift} \u044F \u0447 \u0441 \u043C \u0438 \u0442 \u044C|\u044A \u0431 \u044E {back}",
            u"{123} , {space} . {enter}"}},
          {Layout_t::PAGE_UPPER_CASE,
           {u"\u0419 \u0426 \u0423 \u041A \u0415|\u0401 \u041D \u0413 \u0428 \u0429 \u0417 \u0425",
            u"\u0424 \u042B \u0412 \u0410 \u041F \u0420 \u041E \u041B \u0414 \u0416 \u042D",
            u"{unshift} \u042F \u0427 \u0421 \u041C \u0418 \u0422 \u042C|\u042A \u0411 \u042E {back}",
            u"{123} , {space} . {enter}"}},
          Numbers(),
          Symbols()}},
        // Arabic has no letter case: the numbers page takes the Arabic-Indic
        // digits, and the symbols page the Western ones.
        {"keyboard_layout_arabic.bin",
         {{Layout_t::PAGE_LOWER_CASE,
           {u"\u0636 \u0635 \u062B \u0642 \u0641 \u063A \u0639 \u0647 \u062E \u062D \u062C",
            u"\u0634 \u0633 \u064A \u0628 \u0644 \u0627|\u0622\u0623\u0625 \u062A \u0646 \u0645 \u0643 \u0637",
            u"\u0626 \u0621 \u0624 \u0631 \u0630 \u0649 \u0629 \u0648 \u0632 \u0638 \u062F {back}",
            u"{123} \u060C {space} . {enter}"}},
          {Layout_t::PAGE_NUMBERS,
           {u"\u0661 \u0662 \u0663 \u0664 \u0665 \u0666 \u0667 \u0668 \u0669 \u0660",
            u"- / : \u061B ( ) \u20AC & @ \"", u"{sym} . \u060C \u061F ! ' {back}", LAST_ROW}},
          {Layout_t::PAGE_SYMBOLS, {NUMBERS_ROW_1, SYMBOLS_ROW_1, u"{123} _ \\ | ~ < > $ {back}", LAST_ROW}}}},
    };
}

bool WriteLayout(Layout_t& layout, const std::string& path)
{
    // The serialised layout has to fit into these 65536 bytes.
    std::vector<char> bytes(1 << 16);
    Qo_MemoryFile file(bytes.data(), static_cast<unsigned>(bytes.size()), Qo_File::MODE_WRITE);
    {
        // WriteToStream is given no target, so the writer must exist and be attached to the file
        // during that call. It is detached before it goes out of scope.
        CGUIStreamWriterBinary writer;
        writer.SetStreamingFile(&file);
        layout.WriteToStream();
        writer.SetStreamingFile(nullptr);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // GetCurrentPos is the number of bytes serialised, so the unused rest of the buffer stays out
    // of the file.
    out.write(bytes.data(), static_cast<std::streamsize>(file.GetCurrentPos()));
    return static_cast<bool>(out);
}
} // namespace

bool WriteKeyboardLayouts(const std::string& folder)
{
    bool bWritten = true;
    for (const Keyboard_t& keyboard : Keyboards())
    {
        Layout_t layout;
        Fill(layout, keyboard);
        // The call stands left of &&, so one failed file does not keep the later ones from being
        // written.
        bWritten = WriteLayout(layout, folder + "/" + keyboard.pFile) && bWritten;
    }
    return bWritten;
}

} // namespace stdres
