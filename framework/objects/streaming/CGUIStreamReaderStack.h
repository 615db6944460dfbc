#pragma once

#include "CGUIPointerStack.h"

class CGUIStreamReader;

// The stack of live stream readers; its top is the current reader. The
// service registry holds the one instance for the rest of the process.
class CGUIStreamReaderStack : public CGUIPointerStack<CGUIStreamReader>
{
public:
    // The registry's stack, created empty and registered on first use.
    static CGUIStreamReaderStack* Get();
};
