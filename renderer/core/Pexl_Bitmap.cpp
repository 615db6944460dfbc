/*
 * Gives drawing surfaces their shared behaviour: clipping, text layout, the camera, the life of
 * the pixel block, and drawing operations that do nothing until a family overrides them. Compound
 * operations are built on the virtual ones: glyph runs end in BlitColored and text in DrawGlyph,
 * so a family gains them by overriding the simple calls. Setup has two stages: the constructor
 * sets size, clip and camera, and AttachPixels then adds the owner and the pixels. A camera change
 * recomputes the projection from m_camera and publishes it to the owning screen's attribute set.
 */
#include "core/Pexl_Bitmap.h"

#include "core/Pexl.h"
#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_CoverageView.h"
#include "core/Pexl_Memory.h"
#include "core/Pexl_Screen.h"
#include "geometry/Pexl_Point.h"
#include "primitives/Pexl_Primitive.h"
#include "primitives/Pexl_PrimitiveRasteriser.h"
#include "tables/Pexl_BuiltinFont.h"

#include <algorithm>
#include <cmath>

namespace {

// SetProjection divides by the near plane, so both camera setters raise it to at least this value
// first.
constexpr float kMinimumNear = 2.0f;
constexpr int32_t kTabWidth = 64;
constexpr int32_t kSpaceAdvance = 4;

// tan of half the field of view, the angle in degrees.
float HalfAngleTan(float fieldOfView)
{
    const float radians = (fieldOfView / 2.0f) * Pexl_DegreesToRadians;
    return static_cast<float>(std::tan(static_cast<double>(radians)));
}

// Limits value to 0..size - 1, in 64 bits because size may exceed the int32_t range. A size of 0
// would give -1, so SetClipRect handles empty bitmaps before it calls this.
int32_t ClampToAxis(int32_t value, uint32_t size)
{
    const int64_t last = static_cast<int64_t>(size) - 1;
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(value, 0), last));
}

// The pen's next position after a tab: the next multiple of 64 strictly to its right.
int32_t NextTabStop(int32_t pen)
{
    // Clearing the low six bits rounds down to a multiple of 64, which works because the tab width
    // is a power of two: 70 becomes 64 and then 128, and 64 itself also moves on to 128. The
    // unsigned arithmetic rounds negative pens down as well, so -10 becomes -64 and then 0.
    return static_cast<int32_t>((static_cast<uint32_t>(pen) & ~static_cast<uint32_t>(kTabWidth - 1)) +
        static_cast<uint32_t>(kTabWidth));
}

// Moves a pen over 8-bit text by the built-in font's rules: a tab to the next multiple of 64 strictly to
// the right, a line feed back to x and one line down, a carriage return nowhere, a space by 4 and any other
// byte by what glyph(code, penX, penY) returns. lineFeed(penX) hears of each line end before the pen
// returns. Gives the pen's last x.
template <class TGlyph, class TLineFeed>
int32_t WalkText(const char* text, int32_t x, int32_t y, TGlyph glyph, TLineFeed lineFeed)
{
    int32_t penX = x;
    int32_t penY = y;
    // Null text is walked like an empty string. The last line has no line feed of its own, so its
    // end reaches the caller only through the return value.
    for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
        // char may be signed; the cast keeps codes from 128 up positive for the glyph lookup.
        const uint8_t code = static_cast<uint8_t>(*c);
        switch (code) {
        case '\t':
            penX = NextTabStop(penX);
            break;
        case '\n':
            // Must come before the reset, while penX still holds the end of the line.
            lineFeed(penX);
            penX = x;
            penY += static_cast<int32_t>(Pexl_GetBuiltinFontHeight()) + 2;
            break;
        case '\r':
            break;
        case ' ':
            penX += kSpaceAdvance;
            break;
        default:
            penX += glyph(code, penX, penY);
            break;
        }
    }
    return penX;
}

} // namespace

// The clip's sides are inclusive, so a zero width or height gives a last column or row of -1, an
// empty clip. An empty bitmap keeps an all-zero camera and projection. The owner is still null
// here, so the default camera is not published to any attribute set.
Pexl_Bitmap::Pexl_Bitmap(uint32_t width, uint32_t height, uint8_t externalMemory)
    : m_width(width)
    , m_height(height)
    , m_externalMemory(externalMemory)
    , m_clip{0, 0, static_cast<int32_t>(width) - 1, static_cast<int32_t>(height) - 1}
{
    if (width == 0 || height == 0) {
        return;
    }
    // The default camera looks with a 90 degree field of view from a near plane at 2, so the focal
    // factor 1 / (tan(45) * 2) is exactly one half.
    constexpr float focal = 0.5f;
    m_camera.aspect = 1.0f;
    m_camera.scaleX = 1.0f;
    m_camera.scaleY = 1.0f;
    m_camera.nearPlane = kMinimumNear;
    m_camera.farPlane = 5000.0f;
    m_camera.fieldOfView = 90.0f;
    m_camera.centreX = static_cast<float>(width) / 2.0f;
    m_camera.centreY = static_cast<float>(height) / 2.0f;
    // A width of 640 gives 320 * 0.5 = 160, the same result SetProjection has for 90 degrees, a
    // near plane of 2 and a scale of 1.
    m_projection[0] = (static_cast<float>(width) / 2.0f) * focal;
    m_projection[4] = (static_cast<float>(height) / 2.0f) * focal;
    m_projection[8] = 0.5f;
}

// Does not free the pixels; a family's destructor has to call ReleasePixels itself.
Pexl_Bitmap::~Pexl_Bitmap() = default;

// The bitmap must have been made with new, and no pointer to it may be used after the call.
void Pexl_Bitmap::Release()
{
    delete this;
}

void Pexl_Bitmap::Blit(Pexl_Bitmap*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, uint8_t,
    uint32_t)
{
}

void Pexl_Bitmap::BlitMasked(Pexl_Bitmap*, Pexl_Bitmap*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
    uint32_t, uint8_t)
{
}

void Pexl_Bitmap::BlitColored(Pexl_Bitmap*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t,
    uint32_t, uint8_t)
{
}

void Pexl_Bitmap::BlitKeptGlyphs(
    const Pexl_CoverageGlyph* glyphs, uint32_t count, uint64_t, uint32_t color, uint32_t flags, uint8_t alpha)
{
    // The key is dropped, since nothing is kept here. The call is virtual, so a family that
    // overrides only BlitGlyphs serves kept runs too.
    BlitGlyphs(glyphs, count, color, flags, alpha);
}

void Pexl_Bitmap::BlitGlyphs(
    const Pexl_CoverageGlyph* glyphs, uint32_t count, uint32_t color, uint32_t flags, uint8_t alpha)
{
    // One view serves the whole run and is pointed at each glyph in turn, so a BlitColored
    // override must not hold on to its source after it returns.
    Pexl_CoverageView view;
    for (uint32_t i = 0; i < count; ++i) {
        const Pexl_CoverageGlyph& glyph = glyphs[i];
        // A glyph the view does not accept is skipped, and the rest of the run is still drawn.
        if (!view.Show(glyph)) {
            continue;
        }
        BlitColored(&view, glyph.width, glyph.height, 0, 0, glyph.x, glyph.y, color, flags, alpha);
    }
}

void Pexl_Bitmap::BlitTwoColor(Pexl_Bitmap*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t,
    uint32_t, uint32_t, uint8_t)
{
}

void Pexl_Bitmap::StretchBlit(Pexl_Bitmap*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
    int32_t, uint32_t, uint8_t, uint32_t)
{
}

void Pexl_Bitmap::StretchBlitMasked(Pexl_Bitmap*, Pexl_Bitmap*, int32_t, int32_t, int32_t, int32_t, int32_t,
    int32_t, int32_t, int32_t, uint32_t, uint8_t)
{
}

void Pexl_Bitmap::StretchBlitColored(Pexl_Bitmap*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
    int32_t, int32_t, uint32_t, uint32_t, uint8_t)
{
}

void Pexl_Bitmap::StretchBlitTwoColor(Pexl_Bitmap*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
    int32_t, int32_t, uint32_t, uint32_t, uint32_t, uint8_t)
{
}

void Pexl_Bitmap::TransformedBlit(Pexl_Bitmap*, int32_t, int32_t, int32_t, int32_t, float, float, float,
    uint32_t, float, float, float, float, uint8_t, uint32_t)
{
}

void Pexl_Bitmap::TransformedBlitMasked(Pexl_Bitmap*, Pexl_Bitmap*, int32_t, int32_t, int32_t, int32_t, float,
    float, float, uint32_t, float, float, float, float, uint8_t)
{
}

void Pexl_Bitmap::TransformedBlitColored(Pexl_Bitmap*, int32_t, int32_t, int32_t, int32_t, float, float,
    uint32_t, float, uint32_t, float, float, float, float, uint8_t)
{
}

void Pexl_Bitmap::TransformedBlitTwoColor(Pexl_Bitmap*, int32_t, int32_t, int32_t, int32_t, float, float,
    uint32_t, uint32_t, float, uint32_t, float, float, float, float, uint8_t)
{
}

void Pexl_Bitmap::Line(const float*, const float*, uint32_t, uint32_t, float, float)
{
}

void Pexl_Bitmap::Polygon(const float*, uint32_t, uint32_t, uint32_t)
{
}

void Pexl_Bitmap::FillPrimitive3D(Pexl_Primitive* primitive, const float* rotation, const float* translation,
    uint32_t flags)
{
    if (primitive != nullptr) {
        Pexl_PrimitiveRasteriser::Draw(*this, *primitive, rotation, translation, flags,
            Pexl_PrimitiveRasteriser::FillMode(*primitive));
    }
}

void Pexl_Bitmap::OutlinePrimitive2D(Pexl_Primitive* primitive, const float* matrix, const float* translation,
    uint32_t flags)
{
    // The matrix and translation are two-dimensional here, so 3-D primitives are turned away
    // before the rasteriser reads them.
    if (primitive != nullptr && !primitive->Is3D()) {
        Pexl_PrimitiveRasteriser::Draw(*this, *primitive, matrix, translation, flags,
            Pexl_PrimitiveRasteriser::kOutlineMode);
    }
}

void Pexl_Bitmap::DrawPrimitive(Pexl_Primitive* primitive, uint32_t flags)
{
    if (primitive != nullptr) {
        Pexl_PrimitiveRasteriser::Draw(*this, *primitive, nullptr, nullptr, flags,
            Pexl_PrimitiveRasteriser::DrawMode(*primitive));
    }
}

void Pexl_Bitmap::FillCircle(float, float, float, uint32_t, uint32_t)
{
}

void Pexl_Bitmap::Clear(uint32_t)
{
}

void Pexl_Bitmap::FillRect(int32_t, int32_t, int32_t, int32_t, uint32_t, uint32_t)
{
}

void Pexl_Bitmap::SetClipRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (m_width == 0 || m_height == 0) {
        // Nothing of an empty bitmap can be inside a clip rectangle.
        m_clip = {0, 0, -1, -1};
        return;
    }
    // Negative bounds are taken to the first row or column rather than wrapping to the last.
    x1 = ClampToAxis(x1, m_width);
    x2 = ClampToAxis(x2, m_width);
    y1 = ClampToAxis(y1, m_height);
    y2 = ClampToAxis(y2, m_height);
    // Taking the smaller bound as the start keeps the rectangle from being inverted: x1 = 10 with
    // x2 = 4 collapses to the single column 4.
    m_clip = {std::min(x1, x2), std::min(y1, y2), x2, y2};
}

void Pexl_Bitmap::SetHint(uint32_t, uint32_t)
{
}

uint32_t Pexl_Bitmap::Query(uint32_t, uint32_t, uint32_t)
{
    return 0;
}

uint32_t Pexl_Bitmap::ColorFromRGB(uint8_t, uint8_t, uint8_t) const
{
    return 0;
}

// Drops the alpha, which suits formats that store none; a family with an alpha channel must
// override this.
uint32_t Pexl_Bitmap::ColorFromARGB(uint8_t, uint8_t red, uint8_t green, uint8_t blue) const
{
    return ColorFromRGB(red, green, blue);
}

uint32_t Pexl_Bitmap::ColorFromARGBPremultiplied(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const
{
    const auto scale = [alpha](uint8_t channel) {
        const uint32_t product = static_cast<uint32_t>(channel) * alpha;
        // Divides by 255 without a division, rounding down: 255 * 255 = 65025 gives (65025 + 254 +
        // 1) >> 8 = 255, so full alpha leaves a channel unchanged, and 200 * 128 = 25600 gives
        // 100.
        return static_cast<uint8_t>((product + (product >> 8) + 1) >> 8);
    };
    return ColorFromARGB(alpha, scale(red), scale(green), scale(blue));
}

// False means that no conversion took place; the three outputs are left as they were.
bool Pexl_Bitmap::ColorToRGB(uint32_t, uint8_t&, uint8_t&, uint8_t&) const
{
    return false;
}

bool Pexl_Bitmap::HasAlpha() const
{
    return false;
}

void Pexl_Bitmap::SetCamera3D(float aspect, float scaleX, float scaleY, float offsetX, float offsetY,
    float nearPlane, float farPlane, float fieldOfView)
{
    m_camera.aspect = aspect;
    m_camera.scaleX = scaleX;
    m_camera.scaleY = scaleY;
    m_camera.offsetX = offsetX;
    m_camera.offsetY = offsetY;
    m_camera.farPlane = farPlane;
    m_camera.fieldOfView = fieldOfView;
    // The camera fields have to be stored before SetProjection runs, because it reads the near
    // plane, scales, offsets and aspect from m_camera.
    m_camera.nearPlane = std::max(kMinimumNear, nearPlane);
    SetProjection(fieldOfView, fieldOfView, true);
    CameraChanged();
}

void Pexl_Bitmap::DrawText(const char* text, int32_t x, int32_t y, uint32_t rgb)
{
    // The text colour arrives as 0x00RRGGBB and is packed once for this bitmap's format, so
    // DrawGlyph receives a ready pixel value.
    const uint32_t color = ColorFromRGB(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
        static_cast<uint8_t>(rgb));
    WalkText(
        text, x, y, [this, color](uint8_t code, int32_t penX, int32_t penY) {
            // The extra 1 is the gap between glyphs; MeasureText adds the same gap.
            return DrawGlyph(code, penX, penY, color) + 1;
        },
        [](int32_t) {});
}

// Walks the text by the same pen rules as DrawText but draws nothing. The width is that of the
// widest line, including the gap after its last glyph. x matters because tab stops lie at fixed
// positions: a lone tab measures 64 from x = 0 but 54 from x = 10.
void Pexl_Bitmap::MeasureText(const char* text, int32_t x, int32_t, int32_t& width, int32_t& height) const
{
    width = 0;
    // The first line counts font height + 1 and each line feed adds font height + 2, so with a
    // font height of 8 two lines give 9 + 10 = 19. A trailing line feed counts as another line.
    height = static_cast<int32_t>(Pexl_GetBuiltinFontHeight()) + 1;
    const auto lineEnd = [x, &width](int32_t penX) { width = std::max(width, penX - x); };
    const int32_t penX = WalkText(
        text, x, 0, [](uint8_t code, int32_t, int32_t) {
            const uint8_t* glyph = nullptr;
            uint32_t glyphWidth = 0;
            uint32_t glyphHeight = 0;
            return Pexl_GetBuiltinGlyph(code, &glyph, &glyphWidth, &glyphHeight) ? static_cast<int32_t>(glyphWidth) + 1
                                                                                : 0;
        },
        [&lineEnd, &height](int32_t penX) {
            lineEnd(penX);
            height += static_cast<int32_t>(Pexl_GetBuiltinFontHeight()) + 2;
        });
    // Accounts for the last line, which no line feed ended.
    lineEnd(penX);
}

Pexl_Bitmap* Pexl_Bitmap::GetDrawTarget()
{
    return m_owner;
}

// Sets a new size and recomputes the camera from it. The clip goes back to the whole bitmap, so an
// earlier SetClipRect is lost, while the camera's aspect, scales and offsets stay as they were.
// Unlike SetCamera3D, it takes a separate field of view for each axis.
void Pexl_Bitmap::Reinit(uint32_t width, uint32_t height, float nearPlane, float farPlane, float fieldOfViewX,
    float fieldOfViewY)
{
    m_width = width;
    m_height = height;
    m_clip = {0, 0, static_cast<int32_t>(width) - 1, static_cast<int32_t>(height) - 1};
    m_camera.fieldOfView = fieldOfViewX;
    m_camera.nearPlane = std::max(kMinimumNear, nearPlane);
    m_camera.farPlane = farPlane;
    SetProjection(fieldOfViewX, fieldOfViewY, false);
    CameraChanged();
}

int32_t Pexl_Bitmap::DrawGlyph(uint8_t, int32_t, int32_t, uint32_t)
{
    return 0;
}

void Pexl_Bitmap::PolygonStrided(const float*, uint32_t, uint32_t, uint32_t, uint32_t)
{
}

// Cuts first to the source and then to the clip, moving the source and destination starts together
// so that each remaining pixel still lands where it would have. With a source 100 wide, a clip of
// 0..49, width 30, sourceX -5 and destX 30, the source cut gives width 25, sourceX 0 and destX 35,
// and the clip then cuts the width to 15. On failure the four coordinates keep their input values.
bool Pexl_Bitmap::ClipBlit(const Pexl_Bitmap* source, int32_t& width, int32_t& height, int32_t& sourceX,
    int32_t& sourceY, int32_t& destX, int32_t& destY) const
{
    const auto fail = [&width, &height]() {
        width = 0;
        height = 0;
        return false;
    };
    if (source == nullptr) {
        return fail();
    }
    // Wide arithmetic: no sum of two coordinates can overflow.
    const int64_t sourceWidth = source->m_width;
    const int64_t sourceHeight = source->m_height;
    int64_t w = width;
    int64_t h = height;
    int64_t sx = sourceX;
    int64_t sy = sourceY;
    int64_t dx = destX;
    int64_t dy = destY;
    if (sx >= sourceWidth || sy >= sourceHeight) {
        return fail();
    }
    // A part left of or above the source is cut like a part outside the destination, so no blit reads
    // outside its source.
    if (sx < 0) {
        // sx is negative, so adding it shrinks the width and subtracting it moves the destination
        // right.
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    if (sx + w > sourceWidth) {
        w = sourceWidth - sx;
    }
    if (sy + h > sourceHeight) {
        h = sourceHeight - sy;
    }
    // Negative means the rectangle lay wholly before the source's start. Zero passes on, so
    // callers must accept a true result with nothing to draw.
    if (w < 0 || h < 0) {
        return fail();
    }
    // One past the inclusive clip edge, so that widths come out as plain differences.
    const int64_t right = static_cast<int64_t>(m_clip.x2) + 1;
    const int64_t bottom = static_cast<int64_t>(m_clip.y2) + 1;
    // The comparisons are strict, so a rectangle that merely touches a clip edge is not refused;
    // the cuts below bring its width or height to 0.
    if (dx > right || dy > bottom || dx + w < m_clip.x1 || dy + h < m_clip.y1) {
        return fail();
    }
    if (dx < m_clip.x1) {
        w -= m_clip.x1 - dx;
        sx += m_clip.x1 - dx;
        dx = m_clip.x1;
    }
    if (dy < m_clip.y1) {
        h -= m_clip.y1 - dy;
        sy += m_clip.y1 - dy;
        dy = m_clip.y1;
    }
    if (dx + w > right) {
        w = right - dx;
    }
    if (dy + h > bottom) {
        h = bottom - dy;
    }
    // The results are written back only once every test has passed.
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    sourceX = static_cast<int32_t>(sx);
    sourceY = static_cast<int32_t>(sy);
    destX = static_cast<int32_t>(dx);
    destY = static_cast<int32_t>(dy);
    return true;
}

// Unlike ClipBlit, a rectangle that only touches the clip from outside is refused, and a refusal
// leaves all four values unchanged, width and height included.
bool Pexl_Bitmap::ClipRect(int32_t& width, int32_t& height, int32_t& x, int32_t& y) const
{
    int64_t w = width;
    int64_t h = height;
    int64_t left = x;
    int64_t top = y;
    if (left > m_clip.x2 || top > m_clip.y2 || left + w <= m_clip.x1 || top + h <= m_clip.y1) {
        return false;
    }
    // The far edge is cut before the near one, both relative to the current left: x = -5 and width
    // 100 in a clip of 0..49 give width 55, then 50 at x = 0.
    if (left + w > static_cast<int64_t>(m_clip.x2) + 1) {
        w = static_cast<int64_t>(m_clip.x2) + 1 - left;
    }
    if (top + h > static_cast<int64_t>(m_clip.y2) + 1) {
        h = static_cast<int64_t>(m_clip.y2) + 1 - top;
    }
    if (left < m_clip.x1) {
        w -= m_clip.x1 - left;
        left = m_clip.x1;
    }
    if (top < m_clip.y1) {
        h -= m_clip.y1 - top;
        top = m_clip.y1;
    }
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    x = static_cast<int32_t>(left);
    y = static_cast<int32_t>(top);
    return true;
}

// Null also for a number the set does not have. Writing through the cell runs no change callback.
Pexl_AttributeCell* Pexl_Bitmap::GetAttribute(uint32_t number) const
{
    return m_owner != nullptr ? m_owner->GetAttributes().Cell(number) : nullptr;
}

// Pixels passed in are adopted as they are; only a null pointer leads to an allocation. The
// constructor must have set the size and the external-memory flag, since both go into the request.
void Pexl_Bitmap::AttachPixels(Pexl_Screen* owner, uint32_t pixelType, void* pixels, uint32_t allocationWidth,
    uint32_t stride)
{
    m_pixelType = pixelType;
    m_owner = owner;
    m_library = owner != nullptr ? owner->GetLibrary() : nullptr;
    // An allocation width below the width wrapped in the family's 32-bit rounding: such a block could
    // not hold the rows, so the bitmap gets none.
    if (pixels == nullptr && m_library != nullptr && allocationWidth >= m_width) {
        pixels = m_library->AllocPixelBuffer(pixelType, m_externalMemory, allocationWidth, m_height);
    }
    m_pixels = static_cast<uint8_t*>(pixels);
    m_stride = stride;
}

void Pexl_Bitmap::ReleasePixels()
{
    if (m_library != nullptr) {
        m_library->FreePixelBuffer(m_pixels, m_externalMemory);
    } else if (m_externalMemory == 0) {
        // A bitmap made without a screen still owns the block it adopted.
        Pexl_Memory::Free(m_pixels);
    }
    // Clearing the pointer keeps a second call from handing back the same block.
    m_pixels = nullptr;
}

// Fills the diagonal from m_camera and the current size, so both must be up to date, with the near
// plane already raised to its minimum. The entries are half the size over tan(half angle) * near
// plane, then scaled: a height of 480 at 90 degrees with a near plane of 2 gives 240 / 2 = 120
// before scale and aspect.
void Pexl_Bitmap::SetProjection(float fieldOfViewX, float fieldOfViewY, bool aspectFirst)
{
    const float nearPlane = m_camera.nearPlane;
    const float halfWidth = static_cast<float>(m_width) / 2.0f;
    const float halfHeight = static_cast<float>(m_height) / 2.0f;
    m_camera.centreX = halfWidth + m_camera.offsetX;
    m_camera.centreY = halfHeight + m_camera.offsetY;
    for (float& value : m_projection) {
        value = 0.0f;
    }
    m_projection[0] = (halfWidth / (HalfAngleTan(fieldOfViewX) * nearPlane)) * m_camera.scaleX;
    const float focalY = halfHeight / (HalfAngleTan(fieldOfViewY) * nearPlane);
    // Both branches multiply the same three factors, but float multiplication is not associative,
    // so the grouping can change the last bit of the result. Each caller keeps its own order.
    m_projection[4] = aspectFirst ? (focalY * m_camera.aspect) * m_camera.scaleY
                                  : (focalY * m_camera.scaleY) * m_camera.aspect;
    m_projection[8] = 1.0f / nearPlane;
}

// The attribute set belongs to the screen, so it holds the focal value of whichever of its bitmaps
// changed its camera last. Without an owner there is nowhere to publish.
void Pexl_Bitmap::CameraChanged()
{
    if (m_owner == nullptr) {
        return;
    }
    Pexl_AttributeSet& attributes = m_owner->GetAttributes();
    attributes.SetFloat(Pexl_AttributeSet::CameraFocalX, m_projection[0]);
    // Cleared explicitly because the set installs no callback on CameraFocalX, and because the
    // near plane or the vertical focal value may change while the horizontal one stays equal and
    // SetFloat does nothing.
    attributes.SetByte(Pexl_AttributeSet::TextureStateValid, 0);
}
