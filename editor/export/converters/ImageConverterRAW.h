#ifndef IMAGECONVERTERRAW_H
#define IMAGECONVERTERRAW_H

#include "ImageDitherer.h"
#include "ResourceConverter.h"

#include <vector>

namespace qev
{

// The RAW file family: "RAW ", width and height, then what WriteData writes
// (the colour and alpha format codes and the pixels). This class writes the
// 32-bit form ("raw"): each pixel's ARGB word as decoded. Parameter 4 sets
// the refine flag, which the subclasses read.
class ImageConverterRAW : public ResourceConverter
{
public:
    static const unsigned HEADER_SIZE = 20;

    // The extension of the files, without its ".".
    explicit ImageConverterRAW(const Qo_String& extension);
    ~ImageConverterRAW() override;

    Qo_String Convert(Qo_String& result, const Qo_String& inputPath) override;
    void SetParameter(Qo_UInt32 uiCode, const CGUIValue& value) override;
    // Everything after width and height: the two format codes, the pixels
    // and any alpha plane, from an image decoded as blue, green, red and
    // alpha bytes. False when the file is in an error state afterwards.
    virtual bool WriteData(Qo_File& file, const CGUIImageData& image);

    bool IsRefined() const { return m_bRefine; }

protected:
    // The two format codes of the header.
    static void WriteFormats(Qo_File& file, Qo_UInt32 uiColorFormat, Qo_UInt32 uiAlphaFormat);
    static bool IsWritten(const Qo_File& file);
    // The format codes, then one 16-bit value per pixel of the channels:
    // dithered when refined, else each channel's high bits.
    bool WritePacked(Qo_File& file, const CGUIImageData& image, Qo_UInt32 uiColorFormat,
                     const std::vector<ImageDitherer::Channel_t>& channels) const;

private:
    bool m_bRefine = false;
    Qo_String m_Extension;
};

} // namespace qev

#endif
