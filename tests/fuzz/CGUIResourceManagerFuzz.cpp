// The resource-list readers: the input read as the image, font, sound and general-resource list, one
// after the other as the player reads them, with the XML and then with the binary stream reader. Every
// input starts from fresh managers and back ends, so that no input's tables carry over to the next.

#include "FuzzTarget.h"

#include "CFntWrapNull.h"
#include "CGUIComponentRegistry.h"
#include "CGUIGeneralResourceManager.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"
#include "CGfxWrapNull.h"
#include "CSndWrapNull.h"
#include "FuzzResourceInput.h"
#include "Qo_String.h"

namespace
{

// The console mode's back ends and managers, new.
void RenewResourceServices()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUIResourceManager::DeleteInstance();
    CGUIGeneralResourceManager::DeleteInstance();
    pRegistry->DeleteGfxWrap();
    pRegistry->DeleteFntWrap();
    pRegistry->DeleteSndWrap();
    new CGfxWrapNull(); // registers itself
    pRegistry->SetFntWrap(new CFntWrapNull());
    pRegistry->SetSndWrap(new CSndWrapNull());
}

template <class TReader>
void ReadLists()
{
    // The current stream reader while it lives.
    TReader reader;
    CGUIResourceManager* pManager = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    const Qo_String name("input");
    pManager->RegisterImageResourcesFromFile(name);
    pManager->RegisterFontResourcesFromFile(name);
    pManager->RegisterSoundResourcesFromFile(name);
    pManager->RegisterGeneralResourcesFromFile(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzResourceInput input(data, size, "input");
    RenewResourceServices();
    ReadLists<CGUIStreamReaderXML>();
    ReadLists<CGUIStreamReaderBinary>();
    return 0;
}
