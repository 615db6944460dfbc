/*
 * Decodes PNG data through libpng into four-byte pixels. Open checks the signature, creates the
 * read records and sets the transformations; Decode reads all the rows in one call, straight into
 * the bitmap or through a temporary copy, and then destroys the records, so a further Decode needs
 * a new Open. Library errors jump to the recovery point of the helper that is running, and the
 * State keeps the two record pointers between the steps.
 */
#include "decoders/Rdec_Png.h"

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_Memory.h"
#include "decoders/Pexl_File.h"
#include "decoders/Rdec_Limits.h"
#include "decoders/Rdec_PixelWriter.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

struct Rdec_Png::State {
    png_structp png = nullptr;
    png_infop info = nullptr;
};

namespace {

constexpr size_t kSignatureBytes = 8;
constexpr double kScreenGamma = 2.2;
constexpr uint32_t kBytesPerPixel = 4;

// The library's memory comes from the renderer's allocator, so the host's accounting sees it.
png_voidp Allocate(png_structp, png_alloc_size_t size)
{
    // A C++ exception must not travel through the C library's frames.
    try {
        return Pexl_Memory::Allocate(size);
    } catch (const std::bad_alloc&) {
        // libpng reports a null block as its own error.
        return nullptr;
    }
}

void Free(png_structp, png_voidp block)
{
    Pexl_Memory::Free(block);
}

// Errors end the operation at the recovery point; neither errors nor warnings are printed.
void Fail(png_structp png, png_const_charp)
{
    // libpng requires that its error handler does not return.
    png_longjmp(png, 1);
}

void Warn(png_structp, png_const_charp)
{
}

void ReadFromFile(png_structp png, png_bytep buffer, png_size_t count)
{
    auto* file = static_cast<Pexl_File*>(png_get_io_ptr(png));
    if (file->Read(buffer, count) != count) {
        // libpng has no short-read result: the callback must fill the whole buffer or raise an
        // error.
        png_error(png, "the file ends early");
    }
}

void DestroyPng(Rdec_Png::State& state)
{
    if (state.png != nullptr) {
        png_destroy_read_struct(&state.png, state.info != nullptr ? &state.info : nullptr, nullptr);
    }
    state.png = nullptr;
    state.info = nullptr;
}

// Every pixel becomes blue, green, red, alpha (0xFF where the image has none).
void SetTransformations(png_structp png, png_infop info)
{
    const png_byte type = png_get_color_type(png, info);
    const png_byte depth = png_get_bit_depth(png, info);
    if (depth == 16) {
        png_set_strip_16(png);
    }
    if (type == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(png);
    }
    // Samples packed below 8 bits are widened, so a 1-bit grey value of 1 becomes 255.
    if (depth < 8) {
        png_set_expand(png);
    }
    // A tRNS chunk becomes a real alpha channel, and the filler then applies only to images still
    // without one.
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) {
        png_set_tRNS_to_alpha(png);
    }
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(png);
    }
    if (type == PNG_COLOR_TYPE_RGB_ALPHA) {
        png_set_bgr(png);
    }
    if (type == PNG_COLOR_TYPE_RGB) {
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(png);
    }
    double fileGamma = 0.0;
    if (png_get_gAMA(png, info, &fileGamma) != 0) {
        // A file gamma of 0.45455 times 2.2 is about 1, so such an image stays practically
        // unchanged.
        png_set_gamma(png, kScreenGamma, fileGamma);
    }
    // The pass count it returns is not needed, since png_read_image runs all the passes itself.
    png_set_interlace_handling(png);
}

// libpng leaves through longjmp: the functions that set the recovery point hold nothing that needs a
// destructor.
bool ReadInfo(Rdec_Png::State& state, Pexl_File* file)
{
    state.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, Fail, Warn, nullptr, Allocate, Free);
    if (state.png == nullptr) {
        return false;
    }
    state.info = png_create_info_struct(state.png);
    if (state.info == nullptr) {
        DestroyPng(state);
        return false;
    }
    // The calls below report failure by jumping here, so the records are released in one place.
    if (setjmp(png_jmpbuf(state.png)) != 0) {
        DestroyPng(state);
        return false;
    }
    png_set_read_fn(state.png, file, ReadFromFile);
    // Open has already consumed the signature, so libpng must not look for it again.
    png_set_sig_bytes(state.png, kSignatureBytes);
    // Refuses an oversized side while the header is read. The pixel total is checked further down,
    // where 32768 by 32768 would still fail.
    png_set_user_limits(state.png, Rdec_Limits::kMaxSide, Rdec_Limits::kMaxSide);
    png_read_info(state.png, state.info);
    SetTransformations(state.png, state.info);
    // Makes the getters describe the transformed image, which the row length check and Open rely
    // on.
    png_read_update_info(state.png, state.info);
    const png_uint_32 width = png_get_image_width(state.png, state.info);
    const png_uint_32 height = png_get_image_height(state.png, state.info);
    // The transformations promise four bytes a pixel; a row of any other length would not fit.
    if (!Rdec_Limits::Accepts(width, height) ||
        png_get_rowbytes(state.png, state.info) != static_cast<size_t>(width) * kBytesPerPixel) {
        DestroyPng(state);
        return false;
    }
    return true;
}

bool ReadImage(Rdec_Png::State& state, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(state.png)) != 0) {
        // The records are left for Decode to destroy, which closes after success and failure
        // alike. The row vectors live there too, so the jump does not bypass their destructors.
        return false;
    }
    png_read_image(state.png, rows);
    png_read_end(state.png, nullptr);
    return true;
}

} // namespace

Rdec_Png::Rdec_Png()
    : m_state(std::make_unique<State>())
{
}

Rdec_Png::~Rdec_Png()
{
    DestroyPng(*m_state);
}

bool Rdec_Png::Open(Pexl_File* file)
{
    m_alpha = true;
    DestroyPng(*m_state);
    png_byte signature[kSignatureBytes] = {};
    if (file == nullptr || !file->ReadExactly(signature, kSignatureBytes) ||
        png_sig_cmp(signature, 0, kSignatureBytes) != 0 || !ReadInfo(*m_state, file)) {
        return false;
    }
    m_width = png_get_image_width(m_state->png, m_state->info);
    m_height = png_get_image_height(m_state->png, m_state->info);
    // Read after the transformations, so 16-bit and packed samples both report 8.
    m_bitDepth = png_get_bit_depth(m_state->png, m_state->info);
    if (png_get_color_type(m_state->png, m_state->info) == PNG_COLOR_TYPE_RGB_ALPHA) {
        m_alpha = true;
    }
    return true;
}

void Rdec_Png::Close()
{
    DestroyPng(*m_state);
}

uint32_t Rdec_Png::GetWidth() const
{
    return m_width;
}

uint32_t Rdec_Png::GetHeight() const
{
    return m_height;
}

uint32_t Rdec_Png::GetBitsPerPixel() const
{
    return m_bitDepth;
}

bool Rdec_Png::HasAlpha() const
{
    return m_alpha;
}

bool Rdec_Png::Decode(Pexl_Bitmap* bitmap)
{
    Rdec_PixelWriter writer(bitmap);
    if (!writer.IsValid() || m_state->png == nullptr) {
        Close();
        return false;
    }
    // Rows go straight into the bitmap when it holds the whole image; otherwise through a copy of the
    // image, of which the part that fits is kept.
    const bool fits = writer.GetWidth() >= m_width && writer.GetHeight() >= m_height;
    const size_t rowBytes = static_cast<size_t>(m_width) * kBytesPerPixel;
    // With at most 2^24 pixels of four bytes, the copy stays within 64 MiB.
    std::vector<uint8_t> copy(fits ? 0 : rowBytes * m_height);
    std::vector<png_bytep> rows(m_height);
    for (uint32_t y = 0; y < m_height; ++y) {
        rows[y] = fits ? reinterpret_cast<png_bytep>(writer.Row(y)) : copy.data() + y * rowBytes;
    }
    const bool read = ReadImage(*m_state, rows.data());
    Close();
    if (read && !fits) {
        // A 100 by 50 image in a 64 by 64 bitmap keeps 64 pixels of each of its 50 rows.
        const uint32_t keptWidth = std::min(m_width, writer.GetWidth());
        for (uint32_t y = 0; y < std::min(m_height, writer.GetHeight()); ++y) {
            std::memcpy(writer.Row(y), copy.data() + y * rowBytes, static_cast<size_t>(keptWidth) * kBytesPerPixel);
        }
    }
    // The bitmap learns whether its pixels use alpha when it is unlocked, so this must precede
    // HasAlpha.
    writer.Finish();
    if (read) {
        m_alpha = bitmap->HasAlpha();
    }
    return read;
}

uint32_t Rdec_Png::GetFormat() const
{
    return 1;
}
