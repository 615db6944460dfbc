#pragma once

#include "CGUIPointerStack.h"

class CGUIStreamWriter;

// The stack of live stream writers; its top is the current writer. The
// service registry holds the one instance for the rest of the process.
class CGUIStreamWriterStack : public CGUIPointerStack<CGUIStreamWriter>
{
public:
    // The registry's stack, created empty and registered on first use.
    static CGUIStreamWriterStack* Get();
};
