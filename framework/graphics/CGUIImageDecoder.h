#ifndef CGUIIMAGEDECODER_H
#define CGUIIMAGEDECODER_H

#include "CGUIImageData.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

class Qo_File;

// The base of the image loader's decoders. Each decoder checks the file's
// content itself: a file whose signature it does not know is refused without
// a message, so that the loader can try the next one. Once the signature has
// matched, a bad or truncated file is refused with one log line.
class CGUIImageDecoder
{
public:
    // The largest width and height, and the most pixels, that a decoder
    // allocates for, whatever a file's header says.
    static const Qo_UInt32 MAX_DIMENSION = 16384;
    static const Qo_UInt64 MAX_PIXELS = 0x4000000;

    struct FormatEntry_t
    {
        Qo_UInt32 uiFormat;
        bool bSupported;
    };

    CGUIImageDecoder(const CGUIImageDecoder&) = delete;
    CGUIImageDecoder& operator=(const CGUIImageDecoder&) = delete;
    virtual ~CGUIImageDecoder();
    // Decodes the file into the record in the record's colour format (0: the
    // decoder's choice, stored in the record). The record comes empty.
    virtual bool LoadImg(CGUIImageData& image, Qo_File& file) = 0;

    // File-name patterns such as "*.bmp", for file dialogs.
    const Qo_TListDoubleLinked<Qo_String>& GetExtensions() const { return m_Extensions; }
    bool IsFormatSupported(Qo_UInt32 uiFormat) const;

protected:
    // Reads little-endian header fields one after the other (through the
    // file's 16- and 32-bit reads) and remembers whether one came short.
    class FieldReader
    {
    public:
        explicit FieldReader(Qo_File& file) : m_File(file) {}
        Qo_UByte U8();
        Qo_UInt16 U16();
        Qo_UInt32 U32();
        // count values into the array; false when fewer were there.
        bool U16s(Qo_UInt16* pValues, unsigned count);
        bool U32s(Qo_UInt32* pValues, unsigned count);
        bool Bytes(void* pBuffer, unsigned count);
        bool IsComplete() const { return m_bComplete; }
        // Bytes between the position and the end of the file.
        Qo_UInt64 BytesLeft() const;

    private:
        Qo_File& m_File;
        bool m_bComplete = true;
    };

    // Every destination format unsupported, no patterns.
    CGUIImageDecoder();

    void SetAllFormatsSupported();
    void AddExtension(const char* pPattern);

    // The common start of LoadImg: false when the requested format is a
    // known one that this decoder does not support; otherwise the file is
    // rewound for the signature check.
    bool BeginLoad(const CGUIImageData& image, Qo_File& file) const;

    // One "ERROR: " line "<class>::LoadImg: <text>".
    static void LogLoadError(const char* pClassName, const char* pText);
    // Width and height of a header: false when either is 0 or beyond the caps.
    static bool IsAcceptedSize(Qo_UInt64 width, Qo_UInt64 height);
    // The pixel block of the record's size and format, filled with the byte
    // and set as the record's data; null when memory runs out.
    static Qo_UByte* AllocatePixels(CGUIImageData& image, int fill);
    // A refused file keeps no pixels in the record.
    static bool Refuse(CGUIImageData& image, const char* pClassName, const char* pText);
    // Writes the ARGB colour count times at the index in the record's format.
    static void WriteArgb(CGUIImageData& image, Qo_UInt32 uiArgb, unsigned& uiIndex, unsigned uiCount);

private:
    FormatEntry_t m_aFormats[COLOR_FORMAT_COUNT];
    Qo_TListDoubleLinked<Qo_String> m_Extensions;
};

#endif
