#ifndef CGUIVIDEODECODER_H
#define CGUIVIDEODECODER_H

#include "Qo_Types.h"

class Qo_File;
struct VideoData_t;

// What the video control asks of a video format: index a file once, then
// decode one frame at a time into a pixel buffer of the screen's format.
class CGUIVideoDecoder
{
public:
    CGUIVideoDecoder(const CGUIVideoDecoder&) = delete;
    CGUIVideoDecoder& operator=(const CGUIVideoDecoder&) = delete;
    virtual ~CGUIVideoDecoder();

    // Takes the file's bytes into the record and fills in its size, timing
    // and frame table; false for a file the decoder does not understand.
    virtual bool SetData(VideoData_t& data, Qo_File& file) = 0;
    // Decodes one frame's bytes into the output, which holds the video's
    // width x height pixels of the output format.
    virtual void DecodeFrame(const Qo_UByte* pFrame, Qo_UInt32 size, Qo_UByte* pOutput) = 0;
    virtual void SetBytesPerPixel(Qo_UByte bytes) = 0;
    virtual void SetColorFormat(Qo_UInt32 format) = 0;

protected:
    CGUIVideoDecoder() = default;
};

#endif
