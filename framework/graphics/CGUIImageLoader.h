#ifndef CGUIIMAGELOADER_H
#define CGUIIMAGELOADER_H

#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

#include <memory>

class CGUIImageData;
class CGUIImageDecoder;
class Qo_File;

// Decodes image files into image records in the colour format the caller
// asks for. The registered decoders try a file one after the other, each by
// its content, so the file name's suffix plays no part; the decoders that
// succeed most often are tried first. One loader exists, created on first
// use by the component registry.
class CGUIImageLoader
{
public:
    struct ImageDecoderEntry_t
    {
        CGUIImageDecoder* pDecoder;
        Qo_UInt32 uiUses;
    };

    static void CreateInstance();
    // Deletes the registered decoders.
    ~CGUIImageLoader();
    CGUIImageLoader(const CGUIImageLoader&) = delete;
    CGUIImageLoader& operator=(const CGUIImageLoader&) = delete;

    // Appends the decoder at the end of the trial order; the loader owns it
    // from now on.
    void AddDecoder(CGUIImageDecoder* pDecoder);
    // Opens the file through the resource file handler and lets the decoders
    // try it. The caller sets the record's colour format first (0: the
    // decoder chooses) and hands it over empty.
    bool LoadImg(CGUIImageData& image, const Qo_String& path);
    // From now on the loader keeps a copy of what it decodes, up to that many
    // bytes of files and pixels, and gives a later load of the same bytes in
    // the same format that copy instead of decoding again: a run without a
    // screen decodes each image to measure it as the project opens and again
    // to convert it for the export. 0 keeps nothing (the default).
    void KeepDecodedImages(Qo_UInt64 uiByteLimit);
    // Forgets what was kept (the files may change once their project is
    // closed); what is decoded later is kept again within the same limit.
    void DropDecodedImages();
    // Appends every decoder's file-name patterns.
    void GetSupportedExtensions(Qo_TListDoubleLinked<Qo_String>& patterns) const;
    const Qo_TListDoubleLinked<ImageDecoderEntry_t>& GetDecoders() const { return m_Decoders; }

    // Writes one pixel count times at destination + index in the destination
    // format and advances index by count x pixel size. The source comes in
    // one of three forms: 0x1000002 (one grey byte), 0x2000000 (the high and
    // then the low byte of an RGB565 value) or 0x4000000 (a 32-bit ARGB word
    // in memory); any other source reads as transparent black. A destination
    // it cannot write is logged and skipped.
    static void WriteConvertedColor(const Qo_UByte* pSource, const unsigned& uiSourceFormat,
                                    const unsigned& uiDestinationFormat, Qo_UByte* pDestination, unsigned& uiIndex,
                                    const Qo_UByte& ubPixelSize, const unsigned& uiCount);
    // Whether WriteConvertedColor writes the format.
    static bool CanWriteFormat(Qo_UInt32 uiFormat);
    // For a decoder before it decodes: false, with WriteConvertedColor's
    // line once, for a destination that it cannot write.
    static bool CheckWritableFormat(Qo_UInt32 uiFormat);

private:
    struct KeptImages;

    CGUIImageLoader();
    // Decodes as LoadImg does without keeping anything.
    bool Decode(CGUIImageData& image, Qo_File& file, CGUIImageDecoder** ppDecoder);
    void CountUse(ImageDecoderEntry_t& entry);

    Qo_TListDoubleLinked<ImageDecoderEntry_t> m_Decoders;
    std::unique_ptr<KeptImages> m_pKept;
};

#endif
