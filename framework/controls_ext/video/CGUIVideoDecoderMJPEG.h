#ifndef CGUIVIDEODECODERMJPEG_H
#define CGUIVIDEODECODERMJPEG_H

#include "CGUIVideoDecoder.h"

#include <vector>

class CGUIJpegDecompressor;

// Motion-JPEG video in an AVI file. SetData checks the header list (main
// header, first stream "vids" with handler "MJPG" or "mjpg") and walks the
// "movi" list once for the stream-0 video chunks ("00dc"), chunk by chunk
// with the pad byte after odd sizes and into lists of any depth; DecodeFrame decodes one
// frame with libjpeg, one scan line at a time, into the output format.
// Every offset and size read from the file is checked against the file's
// length before it is used.
class CGUIVideoDecoderMJPEG : public CGUIVideoDecoder
{
public:
    // The largest width and height a header may give.
    static const Qo_UInt32 MAX_DIMENSION = 16384;

    CGUIVideoDecoderMJPEG();
    ~CGUIVideoDecoderMJPEG() override;

    // A file that is not a motion-JPEG AVI gives false; a wrong RIFF size and
    // a header beyond the limits are logged. A chunk that runs past the end
    // of the file, or fewer frames than the header declares, is logged and
    // the frames found before it are kept. The record keeps (and owns) the
    // copied bytes either way.
    bool SetData(VideoData_t& data, Qo_File& file) override;
    // Does nothing for size 0, a null output or before a SetData succeeded.
    // A frame of another size than the header's, or one that cannot be given
    // as RGB, is not decoded; a damaged or cut frame keeps the lines decoded
    // before the damage.
    void DecodeFrame(const Qo_UByte* pFrame, Qo_UInt32 size, Qo_UByte* pOutput) override;
    // 2 switches to 16-bit output words.
    void SetBytesPerPixel(Qo_UByte bytes) override;
    void SetColorFormat(Qo_UInt32 format) override;

private:
    // The part of the decoding that libjpeg may jump out of.
    void Decompress(CGUIJpegDecompressor& decompressor, const Qo_UByte* pFrame, Qo_UInt32 size, Qo_UByte* pOutput);
    // Converts one line of R, G, B samples and returns where the next line goes.
    Qo_UByte* ConvertLine(const Qo_UByte* pSamples, Qo_UByte* pOutput) const;

    std::vector<Qo_UByte> m_LineBuffer;
    // Offsets are 64-bit so that no chunk size can wrap a walk back.
    Qo_UInt64 m_uiParsePosition;
    Qo_UInt64 m_uiFrameDataStart;
    bool m_b16BitOutput;
    Qo_UInt32 m_uiOutputColorFormat;
    // Read before every frame, so that frames without their own Huffman or
    // quantisation tables decode with the standard ones.
    std::vector<Qo_UByte> m_TablesImage;
    // The header's picture size, which every decoded frame must have.
    Qo_UInt32 m_uiWidth;
    Qo_UInt32 m_uiHeight;
};

#endif
