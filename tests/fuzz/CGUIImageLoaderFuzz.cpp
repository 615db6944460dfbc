// The framework's image loader as the editor drives it: the registered decoders (ZBM, BMP, RAW, RLE,
// JPG, PNG, SVG, WEBP) try the file one after the other. The input is decoded into the OpenGL back
// end's format and into the format the decoder chooses. A fresh loader for every input keeps the trial
// order, which follows how often each decoder succeeded, the same for every run.

#include "FuzzTarget.h"

#include "CGUIComponentRegistry.h"
#include "CGUIImageData.h"
#include "CGUIImageLoader.h"
#include "FuzzResourceInput.h"
#include "Qo_String.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->DeleteImageLoader();
    FuzzResourceInput::StartConsoleMode();
    const FuzzResourceInput input(data, size, "input");
    const Qo_UInt32 formats[] = {COLOR_FORMAT_RGBA32, COLOR_FORMAT_NONE};
    for (Qo_UInt32 uiFormat : formats)
    {
        CGUIImageData image;
        image.SetFormat(uiFormat);
        pRegistry->GetImageLoader()->LoadImg(image, Qo_String("input"));
    }
    return 0;
}
