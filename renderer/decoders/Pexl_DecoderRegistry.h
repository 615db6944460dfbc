#pragma once

#include <cstdint>

class Pexl_File;
class Rdec_Decoder;

// The process-wide list of the image decoders, in the order files are offered to them: the seven of the
// renderer's own and published formats, and last the QUOR target's run-length files, which the export
// writes for that target and the player shows as well.
struct Pexl_DecoderRegistry {
    enum Entry : uint32_t { Jpeg = 0, Png = 1, Bmp = 2, Tga = 3, Rle = 4, Raw = 5, Zbm = 6, QuorRle = 7, Count = 8 };

    // The decoder of an entry; null before Pexl_CreateDecoders, after Pexl_DestroyDecoders or for an
    // entry beyond the list.
    static Rdec_Decoder* Get(uint32_t entry);
};

// Creates the decoders unless they exist.
void Pexl_CreateDecoders();
void Pexl_DestroyDecoders();
// Rewinds the file before each decoder's Open, in the registry's order; the first decoder that takes the
// file (left open on it), or null.
Rdec_Decoder* Pexl_FindDecoder(Pexl_File* file);
