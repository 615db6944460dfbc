/*
 * Decodes JPEG data through libjpeg, which pulls the file in through the source callbacks below.
 * Opening builds the decompression object and reads the header; decoding then moves one scanline
 * at a time into the bitmap's rows, so a successful Open must come first. Both steps share the
 * State, whose parts point at each other and so must stay at one address. A library error jumps
 * back into the step that is running, which destroys the object and reports false.
 */
#include "decoders/Rdec_Jpeg.h"

#include "decoders/Pexl_File.h"
#include "decoders/Rdec_Limits.h"
#include "decoders/Rdec_PixelWriter.h"

#include <csetjmp>
#include <cstdio>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

constexpr size_t kRdecJpegInputBytes = 4096;

// The library's errors end the operation at the recovery point; its messages are formatted and kept,
// never printed: the renderer reports no errors of its own.
struct Rdec_JpegErrorManager {
    // Must stay the first member: ExitToRecovery casts the library's jpeg_error_mgr pointer back
    // to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf recovery;
    char message[JMSG_LENGTH_MAX];
};

struct Rdec_JpegSourceManager {
    // First for the same reason: SourceOf casts info->src back.
    jpeg_source_mgr base;
    Pexl_File* file;
    bool startOfFile;
    JOCTET buffer[kRdecJpegInputBytes];
};

struct Rdec_Jpeg::State {
    jpeg_decompress_struct info = {};
    Rdec_JpegErrorManager error = {};
    Rdec_JpegSourceManager source = {};
    // True while info holds something to destroy; the size queries answer 0 without it.
    bool created = false;
};

namespace {

void ExitToRecovery(j_common_ptr info)
{
    auto* error = reinterpret_cast<Rdec_JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->recovery, 1);
}

void KeepQuiet(j_common_ptr)
{
}

Rdec_JpegSourceManager& SourceOf(j_decompress_ptr info)
{
    return *reinterpret_cast<Rdec_JpegSourceManager*>(info->src);
}

void StartSource(j_decompress_ptr info)
{
    SourceOf(info).startOfFile = true;
}

boolean FillInput(j_decompress_ptr info)
{
    Rdec_JpegSourceManager& source = SourceOf(info);
    size_t count = source.file->Read(source.buffer, kRdecJpegInputBytes);
    if (count == 0) {
        // Only a file without a single byte is an error; the flag is cleared after the first fill.
        if (source.startOfFile) {
            ERREXIT(info, JERR_INPUT_EMPTY);
        }
        // A file that ends early is closed with an end-of-image marker, so what it has still decodes.
        WARNMS(info, JWRN_JPEG_EOF);
        source.buffer[0] = 0xFF;
        source.buffer[1] = JPEG_EOI;
        count = 2;
    }
    source.base.next_input_byte = source.buffer;
    source.base.bytes_in_buffer = count;
    source.startOfFile = false;
    return TRUE;
}

void SkipInput(j_decompress_ptr info, long count)
{
    if (count <= 0) {
        return;
    }
    jpeg_source_mgr& source = *info->src;
    // A skip may span several fills: 10000 bytes with 4096 buffered leave 5904, then 1808, which
    // the next full buffer covers. Past the end of the file a fill supplies the two marker bytes,
    // so the loop still ends.
    while (count > static_cast<long>(source.bytes_in_buffer)) {
        count -= static_cast<long>(source.bytes_in_buffer);
        FillInput(info);
    }
    source.next_input_byte += count;
    source.bytes_in_buffer -= static_cast<size_t>(count);
}

void EndSource(j_decompress_ptr)
{
}

void DestroyJpeg(Rdec_Jpeg::State& state)
{
    if (state.created) {
        jpeg_destroy_decompress(&state.info);
        state.created = false;
    }
}

// The library leaves through longjmp: the two functions that set the recovery point hold nothing that
// needs a destructor.
bool ReadHeader(Rdec_Jpeg::State& state, Pexl_File* file)
{
    // The error handlers go in before the object is created, because creation itself can fail
    // through them.
    state.info.err = jpeg_std_error(&state.error.base);
    state.error.base.error_exit = ExitToRecovery;
    state.error.base.output_message = KeepQuiet;
    if (setjmp(state.error.recovery) != 0) {
        DestroyJpeg(state);
        return false;
    }
    // Set before the call, so an error during creation is cleaned up by DestroyJpeg too.
    state.created = true;
    jpeg_create_decompress(&state.info);
    state.source.file = file;
    state.source.base.init_source = StartSource;
    state.source.base.fill_input_buffer = FillInput;
    state.source.base.skip_input_data = SkipInput;
    state.source.base.resync_to_restart = jpeg_resync_to_restart;
    state.source.base.term_source = EndSource;
    // An empty buffer makes the library call FillInput for its first byte.
    state.source.base.bytes_in_buffer = 0;
    state.source.base.next_input_byte = nullptr;
    // Assigned after creation, which clears the structure.
    state.info.src = &state.source.base;
    jpeg_read_header(&state.info, TRUE);
    if (!Rdec_Limits::Accepts(state.info.image_width, state.info.image_height)) {
        DestroyJpeg(state);
        return false;
    }
    return true;
}

bool ReadLines(Rdec_Jpeg::State& state, const Rdec_PixelWriter& writer)
{
    // The recovery point set while opening belongs to a function that has returned, so this one
    // needs its own. The writer lives in Decode, whose frame the jump does not skip, so the bitmap
    // is still unlocked.
    if (setjmp(state.error.recovery) != 0) {
        DestroyJpeg(state);
        return false;
    }
    jpeg_decompress_struct& info = state.info;
    jpeg_start_decompress(&info);
    const JDIMENSION width = info.output_width;
    const int components = info.output_components;
    // Taken from the image pool, so the library frees the line itself, also after an error.
    JSAMPARRAY line = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
        width * static_cast<JDIMENSION>(components), 1);
    for (JDIMENSION y = 0; info.output_scanline < info.output_height && y < info.image_height; ++y) {
        jpeg_read_scanlines(&info, line, 1);
        uint32_t* row = writer.Row(y);
        const JSAMPLE* in = line[0];
        // Lines below the bitmap are still read but not stored, and columns beyond its width are
        // dropped.
        const uint32_t count = row != nullptr ? (width < writer.GetWidth() ? width : writer.GetWidth()) : 0;
        for (uint32_t x = 0; x < count; ++x) {
            if (components == 1) {
                // Grey 0x80 becomes 0x808080.
                row[x] = in[x] * 0x010101u;
            } else if (components == 3) {
                const JSAMPLE* p = in + x * 3;
                row[x] = (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
            } else {
                row[x] = 0;
            }
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

Rdec_Jpeg::Rdec_Jpeg()
    : m_state(std::make_unique<State>())
{
}

Rdec_Jpeg::~Rdec_Jpeg()
{
    DestroyJpeg(*m_state);
}

bool Rdec_Jpeg::Open(Pexl_File* file)
{
    DestroyJpeg(*m_state);
    return file != nullptr && ReadHeader(*m_state, file);
}

void Rdec_Jpeg::Close()
{
    DestroyJpeg(*m_state);
}

uint32_t Rdec_Jpeg::GetWidth() const
{
    return m_state->created ? m_state->info.image_width : 0;
}

uint32_t Rdec_Jpeg::GetHeight() const
{
    return m_state->created ? m_state->info.image_height : 0;
}

uint32_t Rdec_Jpeg::GetBitsPerPixel() const
{
    return m_state->created ? static_cast<uint32_t>(m_state->info.num_components) : 0;
}

bool Rdec_Jpeg::Decode(Pexl_Bitmap* bitmap)
{
    Rdec_PixelWriter writer(bitmap);
    return writer.IsValid() && m_state->created && ReadLines(*m_state, writer);
}

uint32_t Rdec_Jpeg::GetFormat() const
{
    return 0;
}
