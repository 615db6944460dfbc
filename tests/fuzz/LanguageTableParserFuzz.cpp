// The language-table import: the input read as a table for translators with a one-character and
// with a two-character separator, then every text it gave looked at.

#include "FuzzTarget.h"

#include "LanguageTableParser.h"
#include "Qo_String.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const unsigned uiSize = size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<unsigned>(size);
    for (const char* pSeparator : {";", "||"})
    {
        qev::LanguageTableParser::Table_t table;
        qev::LanguageTableParser::Parse(reinterpret_cast<const char*>(data), uiSize, Qo_String(pSeparator), table);
        volatile unsigned length = 0;
        for (const auto& texts : table.texts)
            for (const Qo_String& text : texts)
                length = length + text.GetLength();
    }
    return 0;
}
