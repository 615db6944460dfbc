#pragma once

#include "CGUIPointerStack.h"

class CGUIStreamReader;

// The stack of live stream readers; its top is the current reader. The
// service registry holds the one instance for the rest of the process.
//
// Every streamed value asks for the current reader, so the registry's stack
// tells the readers its top whenever it changes (CGUIStreamReader::
// GetInstance then costs one load).
class CGUIStreamReaderStack : public CGUIPointerStack<CGUIStreamReader>
{
public:
    // The registry's stack, created empty and registered on first use.
    static CGUIStreamReaderStack* Get();

protected:
    // Passes the top (null when empty) to the readers, for the registry's
    // stack only.
    void TopChanged() override;
};
