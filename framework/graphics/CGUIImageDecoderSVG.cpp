/*
 * Draws an SVG document into the pixels of an image record and attaches its shapes. The file is
 * read as one text, which the geometry reader and librsvg each parse: the first gives size, origin
 * and shapes, the second does the drawing. Size, shapes and format are checked before cairo makes
 * a surface. The drawing is then turned from premultiplied to straight alpha and written pixel by
 * pixel in the record's format. Smart pointers release the library objects on each way out.
 */
#include "CGUIImageDecoderSVG.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIComponentRegistry.h"
#include "CGUIImageLoader.h"
#include "CGUIServices.h"
#include "CGUISvgGeometryReader.h"
#include "CGUITrace.h"
#include "Qo_File.h"
#include "Qo_Memory.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace
{
const char SVG_CLASS_NAME[] = "CGUIImageDecoderSVG";
const char NOT_INTERPRETED[] = "Could not interpret svg.\n";
const char RASTERIZER_ERROR[] = "CGUIImageDecoderSVG::LoadImg NanoSVG Rasterizer error\n";

// The whole file with a 0 byte after it.
class FileText
{
public:
    // Copying is ruled out because the destructor frees the block, and two owners would free it
    // twice.
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;
    explicit FileText(Qo_File& file)
    {
        file.Rewind();
        const unsigned uiSize = file.GetFileSize();
        // The size is widened before 1 is added, so the sum does not wrap at the largest unsigned
        // value where size_t is wider.
        m_pText = static_cast<char*>(Qo_Malloc(static_cast<size_t>(uiSize) + 1));
        // The text stays null with length 0, which LoadImg tests for.
        if (m_pText == nullptr)
        {
            return;
        }
        // The 0 byte goes after the bytes really read, so a short read leaves no uninitialised
        // text before it. An empty file becomes an empty string.
        const unsigned uiRead = uiSize > 0 ? file.Read(m_pText, uiSize) : 0;
        m_pText[uiRead] = 0;
        // The text ends at its first 0 byte, as a C string does.
        m_Length = std::strlen(m_pText);
    }
    ~FileText() { Qo_Free(m_pText); }

    const char* Text() const { return m_pText; }
    size_t Length() const { return m_Length; }

private:
    char* m_pText = nullptr;
    size_t m_Length = 0;
};

struct RsvgHandleDeleter
{
    // A handle is a GObject and is released by dropping its reference. unique_ptr does not call
    // the deleter for null.
    void operator()(RsvgHandle* pHandle) const { g_object_unref(pHandle); }
};

struct SurfaceDeleter
{
    void operator()(cairo_surface_t* pSurface) const { cairo_surface_destroy(pSurface); }
};

struct CairoDeleter
{
    void operator()(cairo_t* pCairo) const { cairo_destroy(pCairo); }
};

// A loaded document, or null.
std::unique_ptr<RsvgHandle, RsvgHandleDeleter> LoadDocument(const FileText& text)
{
    // The caller owns a GError that librsvg sets, so it is freed here. Failure itself is told by
    // the null handle.
    GError* pError = nullptr;
    RsvgHandle* pHandle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.Text()), text.Length(), &pError);
    if (pError != nullptr)
    {
        g_error_free(pError);
    }
    if (pHandle != nullptr)
    {
        // Fixes how physical lengths become pixels, so it has to be set before drawing: at 96 dots
        // per inch, 1in is 96 pixels.
        rsvg_handle_set_dpi(pHandle, 96.0);
    }
    return std::unique_ptr<RsvgHandle, RsvgHandleDeleter>(pHandle);
}

// The document drawn at scale 1 into a premultiplied ARGB surface of the
// image's size; null when no surface can be made or drawing fails.
std::unique_ptr<cairo_surface_t, SurfaceDeleter> Rasterise(RsvgHandle* pHandle, const CGUISvgGeometryReader& reader,
                                                          Qo_UInt32 uiWidth, Qo_UInt32 uiHeight)
{
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(uiWidth), static_cast<int>(uiHeight)));
    // cairo returns an object in an error state rather than null, so the status is what has to be
    // tested, here and for the context below.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    {
        return nullptr;
    }
    std::unique_ptr<cairo_t, CairoDeleter> cairo(cairo_create(surface.get()));
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS)
    {
        return nullptr;
    }
    // The document's own size, untruncated, keeps the scale at 1; a
    // document placed by its shapes alone is shifted to their corner.
    const RsvgRectangle viewport = {-reader.GetOriginX(), -reader.GetOriginY(), reader.GetWidth(),
                                    reader.GetHeight()};
    GError* pError = nullptr;
    // With an origin of (10, 20) the viewport starts at (-10, -20), so what lies at (10, 20) in
    // the document lands on pixel (0, 0).
    const bool bDrawn = rsvg_handle_render_document(pHandle, cairo.get(), &viewport, &pError) != FALSE;
    if (pError != nullptr)
    {
        g_error_free(pError);
    }
    if (!bDrawn)
    {
        return nullptr;
    }
    // cairo requires a flush before the pixel memory is read directly, as LoadImg does.
    cairo_surface_flush(surface.get());
    return surface;
}

// The surface's premultiplied colour back to straight alpha, as an ARGB word.
Qo_UInt32 Unpremultiplied(Qo_UInt32 uiPixel)
{
    // A fully transparent pixel has no colour to recover, and the division below needs a nonzero
    // alpha.
    const Qo_UInt32 a = uiPixel >> 24;
    if (a == 0)
    {
        return 0;
    }
    // Adding half of the alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128
    // = 128. The cap holds a channel larger than its alpha at 255.
    auto channel = [a](Qo_UInt32 c) { return std::min<Qo_UInt32>(255, (c * 255 + a / 2) / a); };
    return a << 24 | channel((uiPixel >> 16) & 0xFF) << 16 | channel((uiPixel >> 8) & 0xFF) << 8 |
           channel(uiPixel & 0xFF);
}

// Width and height truncated to whole pixels; false for a size no image has.
bool SvgWholePixels(double value, Qo_UInt64& pixels)
{
    // Keeps the conversion to an integer defined by refusing NaN, infinity, negative and huge
    // values. The exact limit is left to IsAcceptedSize. A width of 24.9 becomes 24.
    if (!std::isfinite(value) || value < 0.0 || value > static_cast<double>(CGUIImageDecoder::MAX_DIMENSION) + 1.0)
    {
        return false;
    }
    pixels = static_cast<Qo_UInt64>(value);
    return true;
}
} // namespace

CGUIImageDecoderSVG::CGUIImageDecoderSVG()
{
    SetAllFormatsSupported();
    AddExtension("*.svg");
}

CGUIImageDecoderSVG::~CGUIImageDecoderSVG() = default;

bool CGUIImageDecoderSVG::LoadImg(CGUIImageData& image, Qo_File& file)
{
    if (!BeginLoad(image, file))
    {
        return false;
    }
    // Set whether or not the load succeeds.
    image.SetVectorSource(1);
    const FileText text(file);
    if (text.Text() == nullptr || text.Length() == 0)
    {
        LogError(NOT_INTERPRETED);
        return false;
    }
    CGUISvgGeometryReader reader;
    // Runs before librsvg, so that files of other types are passed over without a message.
    if (reader.Read(text.Text(), text.Length()) == CGUISvgGeometryReader::RESULT_NOT_SVG)
    {
        return false;
    }
    const std::unique_ptr<RsvgHandle, RsvgHandleDeleter> document = LoadDocument(text);
    if (document == nullptr)
    {
        LogError(NOT_INTERPRETED);
        return false;
    }
    Qo_UInt64 width = 0;
    Qo_UInt64 height = 0;
    const bool bSize = SvgWholePixels(reader.GetWidth(), width) && SvgWholePixels(reader.GetHeight(), height);
    std::vector<CGUIImageShape_t>& shapes = reader.GetShapes();
    // Comes before the size check, so a document without shapes gives no size message either.
    if (shapes.empty())
    {
        return false;
    }
    if (!bSize || !IsAcceptedSize(width, height))
    {
        LogLoadError(SVG_CLASS_NAME, "Unsupported image size.\n");
        return false;
    }
    const Qo_UInt32 uiWidth = static_cast<Qo_UInt32>(width);
    const Qo_UInt32 uiHeight = static_cast<Qo_UInt32>(height);
    // A format of no bytes (0 among them) gives the OpenGL back end's.
    if ((image.GetFormat() >> 24) == 0)
    {
        image.SetFormat(COLOR_FORMAT_RGBA32);
    }
    if (!CGUIImageLoader::CheckWritableFormat(image.GetFormat()))
    {
        return false;
    }
    // Drawn before the record gets its size and shapes, so a failed drawing leaves those unset.
    const std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface =
        Rasterise(document.get(), reader, uiWidth, uiHeight);
    if (surface == nullptr)
    {
        // Without pixels there is no image to hand over.
        LogError(RASTERIZER_ERROR);
        return false;
    }
    image.SetHeight(uiHeight);
    image.SetWidth(uiWidth);
    image.SetHasAlpha(true);
    // The records are moved out of the reader, whose vector must not be used for shapes
    // afterwards. The record gets a bare array, so the count set below has to match it.
    CGUIImageShape_t* pShapes = new CGUIImageShape_t[shapes.size()];
    std::move(shapes.begin(), shapes.end(), pShapes);
    image.SetShapes(pShapes);
    image.SetShapeCount(static_cast<Qo_UInt32>(shapes.size()));
    if (AllocatePixels(image, 0) == nullptr)
    {
        return Refuse(image, SVG_CLASS_NAME, "Out of memory.\n");
    }
    const unsigned char* pRaster = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    unsigned uiIndex = 0;
    for (Qo_UInt32 y = 0; y < uiHeight; ++y)
    {
        // Rows are stepped by cairo's stride, which may be larger than four bytes times the width.
        const unsigned char* pRow = pRaster + static_cast<size_t>(stride) * y;
        for (Qo_UInt32 x = 0; x < uiWidth; ++x)
        {
            Qo_UInt32 uiPixel = 0;
            // cairo keeps each pixel as a 32-bit word in the machine's byte order. Copying it as a
            // word gives alpha in the top byte, as Unpremultiplied expects.
            std::memcpy(&uiPixel, pRow + static_cast<size_t>(x) * 4, 4);
            WriteArgb(image, Unpremultiplied(uiPixel), uiIndex, 1);
        }
    }
    return true;
}

#endif // VELTRA_PLAYER_BUILD
