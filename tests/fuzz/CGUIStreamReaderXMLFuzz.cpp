// The XML dialog reader: a dialog file of the XML streaming mode.

#include "FuzzTarget.h"

#include "CGUIStreamReaderXML.h"
#include "FuzzDialogFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzDialogFile<CGUIStreamReaderXML>(data, size, "input.xml");
    return 0;
}
