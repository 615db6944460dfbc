// The WAV loader: a sound file read through the resource-file handler.

#include "FuzzTarget.h"

#include "CGUIWavLoader.h"
#include "FuzzResourceInput.h"
#include "Qo_String.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzResourceInput input(data, size, "input.wav");
    WavSound_t sound;
    if (CGUIWavLoader::Load(Qo_String("input.wav"), sound))
    {
        // The samples the loader hands out must lie inside what it read.
        volatile Qo_UByte sum = 0;
        for (unsigned i = 0; i < sound.length; ++i)
            sum = static_cast<Qo_UByte>(sum + sound.pData[i]);
    }
    CGUIWavLoader::Free(sound);
    return 0;
}
