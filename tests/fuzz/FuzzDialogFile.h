#pragma once

// What the two dialog targets share: a dialog file read as the programs read one, by name through the
// factory manager with the standard factory and the current stream reader.

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIObject.h"
#include "CGUIStandardFactory.h"
#include "FuzzResourceInput.h"
#include "Qo_String.h"

#include <cstddef>
#include <cstdint>
#include <memory>

template <class TReader>
void FuzzDialogFile(const uint8_t* data, size_t size, const char* fileName)
{
    static const bool s_bFactoryAdded = [] {
        CGUIComponentRegistry::GetInstance()->GetFactoryManager()->AddFactory(new CGUIStandardFactory(), true);
        return true;
    }();
    (void)s_bFactoryAdded;
    const FuzzResourceInput input(data, size, fileName);
    // The current stream reader while it lives.
    TReader reader;
    try
    {
        std::unique_ptr<CGUIObject> pDialog(
            CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromFile(Qo_String("input")));
    }
    catch (CGUIException&)
    {
        // The refusal the factory manager gives, after its log line. Any other exception is a finding.
    }
}
