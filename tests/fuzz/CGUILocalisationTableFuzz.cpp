// The language-file reader: a language file loaded through the localisation handler, then every text
// it gave looked up.

#include "FuzzTarget.h"

#include "CGUIComponentRegistry.h"
#include "CGUILocalisationHandler.h"
#include "FuzzResourceInput.h"
#include "Qo_String.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzResourceInput input(data, size, "input.lng");
    // A fresh handler for every input: a longer file before must not leave its texts behind.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->DeleteLocalisationHandler();
    CGUILocalisationHandler* pHandler = pRegistry->GetLocalisationHandler();
    pHandler->LoadLanguageFile(Qo_String("input.lng"));
    volatile unsigned length = 0;
    for (int id = 0; pHandler->IsValidTextID(id); ++id)
        length = length + pHandler->GetText(id).GetLength();
    return 0;
}
