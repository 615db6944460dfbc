#ifndef IMAGECONVERTERRLEQUOR_H
#define IMAGECONVERTERRLEQUOR_H

#include "ResourceConverter.h"

#include <vector>

namespace qev
{

class ImageRunList;

// QUOR RLE files (".rle") for the QUOR graphics target: a 24-byte header, the
// palette in palette mode (at most 255 colours and more than one pixel) and
// packets of up to 128 pixels, each one repeated value or a row of single
// values. A value is a palette index byte in palette mode, else an ARGB word.
// Takes no parameters.
class ImageConverterRLEQUOR : public ResourceConverter
{
public:
    static const unsigned HEADER_SIZE = 24;
    // The most pixels one packet describes.
    static const unsigned MAX_PACKET = 128;

    ImageConverterRLEQUOR() = default;
    ~ImageConverterRLEQUOR() override;

    Qo_String Convert(Qo_String& result, const Qo_String& inputPath) override;

private:
    // One pixel's value in the file's form.
    struct Value_t
    {
        Qo_UInt32 uiColor;
        Qo_UInt32 uiIndex;
    };

    static void WritePackets(Qo_File& file, const ImageRunList& runs, bool bPaletted);
    static void WriteValue(Qo_File& file, const Value_t& value, bool bPaletted);
    // The pending values as one packet of single values; the list is emptied.
    static void WriteLiteral(Qo_File& file, std::vector<Value_t>& pending, bool bPaletted);
};

} // namespace qev

#endif
