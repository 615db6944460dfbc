// The binary dialog reader: a dialog file of the binary streaming mode.

#include "FuzzTarget.h"

#include "CGUIStreamReaderBinary.h"
#include "FuzzDialogFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzDialogFile<CGUIStreamReaderBinary>(data, size, "input.bin");
    return 0;
}
