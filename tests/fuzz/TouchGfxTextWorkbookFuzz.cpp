// The TouchGFX text workbook (texts.xlsx): the input read as the zip of a workbook, its sheets and
// shared strings parsed, its typographies and texts looked at. Seeds: workbooks in the designer's
// form (title rows, headers in the orders the designers write them, a comment and a language's own
// typography among them, shared strings, numbers, line breaks written as "_x000D_"), forms of
// other writers (inline strings, rich-text runs, prefixed names, sheets found by position), and
// damaged ones (truncated, parts that are no XML, a missing sheet, cells beyond a sheet's limits).

#include "FuzzTarget.h"

#include "TouchGfxTextWorkbook.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<CTouchGfxImporter::Typography_t> typographies;
    std::vector<CTouchGfxImporter::Text_t> texts;
    std::string error;
    TouchGfxTextWorkbook::Read(std::string(reinterpret_cast<const char*>(data), size), typographies, texts, error);
    volatile size_t length = error.size();
    for (const auto& text : texts)
        for (const auto& translation : text.translations)
            length = length + translation.text.GetLength() + translation.language.size();
    for (const auto& typography : typographies)
        length = length + typography.id.size() + typography.fontFileName.size();
    return 0;
}
