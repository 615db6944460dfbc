/*
 * Keeps one shared instance of each image decoder in an array indexed by the registry's entries.
 * The array owns the decoders, so a pointer handed out by Get or Pexl_FindDecoder must not be
 * deleted and is dead after Pexl_DestroyDecoders. A search offers the file to the instances in
 * array order and stops at the first that opens it.
 */
#include "decoders/Pexl_DecoderRegistry.h"

#include "decoders/Pexl_File.h"
#include "decoders/Rdec_Bmp.h"
#include "decoders/Rdec_Jpeg.h"
#include "decoders/Rdec_Png.h"
#include "decoders/Rdec_QuorRLE.h"
#include "decoders/Rdec_RAW.h"
#include "decoders/Rdec_RLE.h"
#include "decoders/Rdec_Tga.h"
#include "decoders/Rdec_ZBM.h"

#include <array>
#include <memory>

namespace {

std::array<std::unique_ptr<Rdec_Decoder>, Pexl_DecoderRegistry::Count> g_decoders;

} // namespace

Rdec_Decoder* Pexl_DecoderRegistry::Get(uint32_t entry)
{
    return entry < g_decoders.size() ? g_decoders[entry].get() : nullptr;
}

void Pexl_CreateDecoders()
{
    // The Jpeg slot stands for the whole list: it is filled first, so once it is set a repeated
    // call keeps the decoders and the pointers already handed out.
    if (g_decoders[Pexl_DecoderRegistry::Jpeg] != nullptr) {
        return;
    }
    for (auto& decoder : g_decoders) {
        decoder.reset();
    }
    g_decoders[Pexl_DecoderRegistry::Jpeg] = std::make_unique<Rdec_Jpeg>();
    g_decoders[Pexl_DecoderRegistry::Png] = std::make_unique<Rdec_Png>();
    g_decoders[Pexl_DecoderRegistry::Bmp] = std::make_unique<Rdec_Bmp>();
    g_decoders[Pexl_DecoderRegistry::Tga] = std::make_unique<Rdec_Tga>();
    g_decoders[Pexl_DecoderRegistry::Rle] = std::make_unique<Rdec_RLE>();
    g_decoders[Pexl_DecoderRegistry::Raw] = std::make_unique<Rdec_RAW>();
    g_decoders[Pexl_DecoderRegistry::Zbm] = std::make_unique<Rdec_ZBM>();
    g_decoders[Pexl_DecoderRegistry::QuorRle] = std::make_unique<Rdec_QuorRLE>();
}

void Pexl_DestroyDecoders()
{
    for (auto& decoder : g_decoders) {
        decoder.reset();
    }
}

Rdec_Decoder* Pexl_FindDecoder(Pexl_File* file)
{
    if (file == nullptr) {
        return nullptr;
    }
    for (auto& decoder : g_decoders) {
        // Empty slots are passed over, so a search before creation ends in null instead of a
        // crash.
        if (decoder != nullptr && file->Rewind() && decoder->Open(file)) {
            return decoder.get();
        }
    }
    return nullptr;
}
