#ifndef IMAGERUNLIST_H
#define IMAGERUNLIST_H

#include "CGUIImageData.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <cstddef>
#include <vector>

namespace qev
{

// An image as runs of equal colours and the palette of its colours, for the
// run-length converters. The pixels are read row by row from the top-left
// one, and runs go on across row ends. Two colours are equal when all four
// bytes are.
class ImageRunList
{
public:
    // The most colours a palette holds.
    static const Qo_UInt32 MAX_COLORS = 65535;

    // A run's colour is the palette's entry at its index.
    struct Run_t
    {
        Qo_UInt32 uiIndex;
        Qo_UInt32 uiLength;
    };

    // Decodes the input as alpha, red, green and blue bytes and scans it. A
    // file the loader cannot read fails under the converter's log name; an
    // image without pixels and a 65536th colour fail (logged and thrown, the
    // input's path in the message).
    ImageRunList(const char* pLogName, const Qo_String& inputPath);

    Qo_UInt32 GetWidth() const { return m_Image.GetWidth(); }
    Qo_UInt32 GetHeight() const { return m_Image.GetHeight(); }

    // The colours in order of first appearance; a colour's index is its
    // position.
    const std::vector<Qo_UInt32>& GetPalette() const { return m_Palette; }
    const std::vector<Run_t>& GetRuns() const { return m_Runs; }
    // The pixels that the runs cover together.
    Qo_UInt64 GetRunPixels() const { return m_uiRunPixels; }
    // Whether any pixel's alpha is not 255.
    bool HasAlpha() const { return m_bHasAlpha; }

private:
    // The ARGB word of a pixel; a read outside the image's data fails.
    static Qo_UInt32 GetPixel(const CGUIImageData& image, Qo_UInt32 x, Qo_UInt32 y);
    // The palette index of a pixel's colour, given as its four bytes read
    // as one word; a new colour is appended.
    Qo_UInt32 FindOrAdd(Qo_UInt32 uiWord, const Qo_UByte* pPixel, const Qo_String& inputPath);
    // The word's slot in the table, or the empty one where it goes.
    size_t SlotOf(Qo_UInt32 uiWord) const;
    // Finds the runs of the pixels that lie inside the data.
    void Scan(Qo_UInt64 uiInside, const Qo_String& inputPath);

    CGUIImageData m_Image;
    std::vector<Qo_UInt32> m_Palette;
    // Colour to palette index: the index that a search from the palette's
    // start finds, without searching. Open addressing over at least twice
    // the colours so far, each slot the pixel's four bytes as a word and the
    // index + 1 (0: empty): a node per colour cost a large project's export
    // more than decoding its images. Keyed by the bytes as they lie, a
    // colour's ARGB word is made only when it is new.
    std::vector<Qo_UInt64> m_Indices;
    unsigned m_uiIndexBits = 0;
    std::vector<Run_t> m_Runs;
    Qo_UInt64 m_uiRunPixels = 0;
    bool m_bHasAlpha = false;
};

} // namespace qev

#endif
