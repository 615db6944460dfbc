#ifndef CGUIWAVLOADER_H
#define CGUIWAVLOADER_H

#include "Qo_String.h"
#include "Qo_Types.h"
#include "Qo_WaveOut.h"

// The samples of a RIFF/WAVE file with their format.
struct WavSound_t
{
    Qo_WaveFormat_t format;
    const Qo_UByte* pData = nullptr;
    unsigned length = 0;
    // True when the samples were copied into a buffer of their own, which
    // Free releases; false when they lie in place in built-in data.
    bool bOwnsData = false;
};

// Reads RIFF/WAVE files through the resource-file handler: the "fmt " and
// "data" chunks are taken (the last of each wins), every other chunk is
// skipped, and a chunk of odd size is followed by its pad byte.
class CGUIWavLoader
{
public:
    // True when the file has the RIFF/WAVE header, a "fmt " and a "data"
    // chunk; the format tag is not checked here. A chunk that claims more
    // bytes than the file has left refuses the file with a log line.
    static bool Load(const Qo_String& fileName, WavSound_t& sound);
    // Releases owned samples and empties the record.
    static void Free(WavSound_t& sound);
};

#endif
