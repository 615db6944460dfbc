/*
 * Puts up to eight equally sized buffers behind one drawing surface and forwards drawing calls to
 * whichever is active. Create checks the request, constructs the screen and lets MakeBuffers fill
 * the buffer array; a failure there deletes the half-made screen, whose destructor releases the
 * buffers made so far. Clip rectangle, camera and size changes go to the screen and to each
 * buffer, so a later switch of the active buffer needs no replay of them. The screen's own pixel
 * pointer, stride and locked mark are copies that AdoptBuffer refreshes. Glyph runs pass through a
 * memo first, and ARGB32 screens carry a table for undoing premultiplication.
 */
#include "core/Pexl_Screen.h"

#include "core/Pexl_PixelType.h"
#include "families/a1/Pexl_BitmapA1.h"
#include "families/a5_2/Pexl_BitmapA5_2.h"
#include "families/a8/Pexl_BitmapA8.h"
#include "families/argb32/Pexl_BitmapARGB32.h"
#include "families/argb4444/Pexl_BitmapARGB4444.h"
#include "families/rle/Pexl_BitmapRGB32RLE16.h"
#include "families/rle/Pexl_BitmapRGB32RLE8.h"
#include "families/rgb32/Pexl_BitmapRGB32.h"
#include "families/rgb555/Pexl_BitmapRGB555.h"
#include "families/rgb565/Pexl_BitmapRGB565.h"
#include "paint/Pexl_Pattern.h"
#include "paint/Pexl_Texture.h"
#include "primitives/Pexl_Primitive.h"

#include <algorithm>
#include <cstdio>

namespace {

// Sizes the array that MakeBuffers allocates and publishes by raw pointer in the attribute set,
// which carries no length along with it.
constexpr uint32_t kTextureStepCount = 9;

} // namespace

Pexl_Screen* Pexl_Screen::Create(Pexl* library, uint32_t pixelType, uint32_t width, uint32_t height,
    uint32_t count, void* const* blocks, uint8_t externalMemory)
{
    // The screen holds at most eight buffers, and one without any would have nothing to draw into; nor
    // would one of run-length buffers, which are only ever blit sources.
    if (count == 0 || count > kMaxBuffers || pixelType == Pexl_PixelType::RGB32RLE8 ||
        pixelType == Pexl_PixelType::RGB32RLE16) {
        return nullptr;
    }
    auto* screen = new Pexl_Screen(library, pixelType, width, height, externalMemory);
    // Making a buffer can fail with a return value, which a constructor could not report, so it is
    // a separate step. Deleting the screen on failure is enough, since the destructor walks only
    // the m_count buffers that exist.
    if (!screen->MakeBuffers(count, blocks)) {
        delete screen;
        return nullptr;
    }
    return screen;
}

// The glyph memo's budget is the byte size of one buffer: 800 by 600 in ARGB32 gives 1,920,000.
// The width is widened to size_t before the multiplications, so that with a 64-bit size_t a large
// screen does not wrap at 32 bits. For A1 BytesPerPixel is 0, and so is the budget.
Pexl_Screen::Pexl_Screen(Pexl* library, uint32_t pixelType, uint32_t width, uint32_t height,
    uint8_t externalMemory)
    : Pexl_Bitmap(width, height, externalMemory)
    , m_attributes(this)
    , m_glyphRuns(static_cast<size_t>(width) * height * Pexl_PixelType::BytesPerPixel(pixelType))
    , m_library(library)
{
    // MakeBuffers later reads this field to choose the class of each buffer, so it must be set
    // before that runs.
    m_pixelType = pixelType;
    m_owner = this;
    if (pixelType == Pexl_PixelType::ARGB32) {
        BuildDivisionTable();
    }
}

bool Pexl_Screen::MakeBuffers(uint32_t count, void* const* blocks)
{
    for (uint32_t i = 0; i < count; ++i) {
        void* block = blocks != nullptr ? blocks[i] : nullptr;
        // Without blocks the external flag is forced to 0 whatever the caller passed, because the
        // pixels then come from the library and not from the host.
        const uint8_t external = blocks != nullptr ? m_externalMemory : 0;
        Pexl_Bitmap* buffer = CreateBitmap(m_pixelType, m_width, m_height, external, block);
        if (buffer == nullptr) {
            return false;
        }
        // The count grows only after a buffer exists, so at any early return the first m_count
        // entries are valid and the rest are still null.
        m_buffers[m_count++] = buffer;
    }
    m_stride = m_buffers[0]->GetStride();
    m_active = 0;
    // Drawing starts at the first buffer while the last one is shown: with three buffers active is
    // 0 and displayed is 2. With a single buffer both are 0, so drawing lands directly in the
    // shown buffer.
    m_displayed = count - 1;
    AdoptBuffer(m_buffers[0]);
    // The array starts zeroed, and the state is marked as not valid before the pointer to it is
    // published. The screen keeps ownership; the attribute set receives the bare pointer.
    m_textureSteps = std::make_unique<int32_t[]>(kTextureStepCount);
    m_attributes.SetByte(Pexl_AttributeSet::TextureStateValid, 0);
    m_attributes.SetPointer(Pexl_AttributeSet::TextureSteps, m_textureSteps.get());
    return true;
}

// Fills entry alpha * 256 + channel with channel * 255 / alpha, cut to a whole number and capped
// at 255. For alpha 128 and channel 64 that is 127.5, stored as 127; for alpha 64 and channel 100
// it is 398.4, stored as 255.
void Pexl_Screen::BuildDivisionTable()
{
    // make_unique zeroes the table, and the loops below start at 1. So the row for alpha 0, which
    // would divide by zero, and the column for channel 0 stay 0.
    m_divisionTable = std::make_unique<uint8_t[]>(256 * 256);
    for (uint32_t alpha = 1; alpha < 256; ++alpha) {
        const float factor = 255.0f / static_cast<float>(alpha);
        for (uint32_t channel = 1; channel < 256; ++channel) {
            const float quotient = factor * static_cast<float>(channel);
            // The quotient is positive and below 65536, so the conversion truncates safely.
            const uint32_t value = std::min<uint32_t>(255, static_cast<uint32_t>(quotient));
            m_divisionTable[alpha * 256 + channel] = static_cast<uint8_t>(value);
        }
    }
}

// Buffers are given back through Release, not delete. The body runs before any member is
// destroyed, so the attribute set, the glyph memo and the division table still exist while the
// buffers go.
Pexl_Screen::~Pexl_Screen()
{
    for (uint32_t i = 0; i < m_count; ++i) {
        m_buffers[i]->Release();
        m_buffers[i] = nullptr;
    }
}

uint8_t* Pexl_Screen::Lock()
{
    Pexl_Bitmap* active = GetActiveBuffer();
    // The buffer must be locked before it is adopted, because AdoptBuffer copies the pixel pointer
    // and locked mark as they are at that moment.
    active->Lock();
    AdoptBuffer(active);
    return active->GetPixels();
}

void Pexl_Screen::Unlock(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    GetActiveBuffer()->Unlock(a, b, c, d);
}

// As in the other forwarding calls below, the arguments go on unchanged and the active buffer is
// looked up anew each time, so a swap between two calls sends the second one to another buffer.
// Flags, alpha and key are all integers: exchanging them here would still compile.
void Pexl_Screen::Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
    int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key)
{
    GetActiveBuffer()->Blit(source, width, height, sourceX, sourceY, destX, destY, flags, alpha, key);
}

void Pexl_Screen::BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha)
{
    GetActiveBuffer()->BlitMasked(source, mask, width, height, sourceX, sourceY, destX, destY, flags, alpha);
}

void Pexl_Screen::BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha)
{
    GetActiveBuffer()->BlitColored(source, width, height, sourceX, sourceY, destX, destY, color, flags, alpha);
}

void Pexl_Screen::BlitGlyphs(
    const Pexl_CoverageGlyph* glyphs, uint32_t count, uint32_t color, uint32_t flags, uint8_t alpha)
{
    // Key 0 stands where BlitKeptGlyphs passes its caller's key; otherwise the two calls hand the
    // memo the same arguments.
    m_glyphRuns.Blit(*GetActiveBuffer(), glyphs, count, 0, color, flags, alpha);
}

void Pexl_Screen::BlitKeptGlyphs(const Pexl_CoverageGlyph* glyphs, uint32_t count, uint64_t coverageKey,
    uint32_t color, uint32_t flags, uint8_t alpha)
{
    m_glyphRuns.Blit(*GetActiveBuffer(), glyphs, count, coverageKey, color, flags, alpha);
}

void Pexl_Screen::BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags,
    uint8_t alpha)
{
    GetActiveBuffer()->BlitTwoColor(source, width, height, sourceX, sourceY, destX, destY, color1, color2,
        flags, alpha);
}

void Pexl_Screen::StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
    int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags,
    uint8_t alpha, uint32_t key)
{
    GetActiveBuffer()->StretchBlit(source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight,
        destX, destY, flags, alpha, key);
}

void Pexl_Screen::StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX,
    int32_t destY, uint32_t flags, uint8_t alpha)
{
    GetActiveBuffer()->StretchBlitMasked(source, mask, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
        destHeight, destX, destY, flags, alpha);
}

void Pexl_Screen::StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color, uint32_t flags, uint8_t alpha)
{
    GetActiveBuffer()->StretchBlitColored(source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
        destHeight, destX, destY, color, flags, alpha);
}

void Pexl_Screen::StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    GetActiveBuffer()->StretchBlitTwoColor(source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
        destHeight, destX, destY, color1, color2, flags, alpha);
}

void Pexl_Screen::TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX,
    float scaleY, float pivotX, float pivotY, uint8_t alpha, uint32_t key)
{
    GetActiveBuffer()->TransformedBlit(source, sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle,
        flags, scaleX, scaleY, pivotX, pivotY, alpha, key);
}

void Pexl_Screen::TransformedBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, float destX, float destY, float angle,
    uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    GetActiveBuffer()->TransformedBlitMasked(source, mask, sourceWidth, sourceHeight, sourceX, sourceY, destX,
        destY, angle, flags, scaleX, scaleY, pivotX, pivotY, alpha);
}

void Pexl_Screen::TransformedBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    // The colour comes before the angle here, while TransformedBlit has the angle directly after
    // the position. Integers and floats convert into each other silently, so a wrong order would
    // compile and draw nonsense.
    GetActiveBuffer()->TransformedBlitColored(source, sourceWidth, sourceHeight, sourceX, sourceY, destX, destY,
        color, angle, flags, scaleX, scaleY, pivotX, pivotY, alpha);
}

void Pexl_Screen::TransformedBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color1, uint32_t color2, float angle,
    uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    GetActiveBuffer()->TransformedBlitTwoColor(source, sourceWidth, sourceHeight, sourceX, sourceY, destX,
        destY, color1, color2, angle, flags, scaleX, scaleY, pivotX, pivotY, alpha);
}

void Pexl_Screen::Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
    float endWidth)
{
    GetActiveBuffer()->Line(start, end, color, flags, width, endWidth);
}

void Pexl_Screen::Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags)
{
    GetActiveBuffer()->Polygon(points, count, color, flags);
}

void Pexl_Screen::FillPrimitive3D(Pexl_Primitive* primitive, const float* rotation, const float* translation,
    uint32_t flags)
{
    GetActiveBuffer()->FillPrimitive3D(primitive, rotation, translation, flags);
}

void Pexl_Screen::OutlinePrimitive2D(Pexl_Primitive* primitive, const float* matrix, const float* translation,
    uint32_t flags)
{
    GetActiveBuffer()->OutlinePrimitive2D(primitive, matrix, translation, flags);
}

void Pexl_Screen::DrawPrimitive(Pexl_Primitive* primitive, uint32_t flags)
{
    GetActiveBuffer()->DrawPrimitive(primitive, flags);
}

void Pexl_Screen::FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags)
{
    GetActiveBuffer()->FillCircle(centreX, centreY, radius, color, flags);
}

void Pexl_Screen::Clear(uint32_t color)
{
    GetActiveBuffer()->Clear(color);
}

// Size comes before position, as in the blits, whereas PostDivideARGB32 and CopyDisplayedToActive
// take the position first. All four are int32_t, so the compiler will not notice a mix-up.
void Pexl_Screen::FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color, uint32_t flags)
{
    GetActiveBuffer()->FillRect(width, height, x, y, color, flags);
}

uint32_t Pexl_Screen::Query(uint32_t what, uint32_t first, uint32_t second)
{
    return GetActiveBuffer()->Query(what, first, second);
}

// The buffers are all created with the screen's pixel type, so the conversion comes from the same
// bitmap class whichever buffer is active.
uint32_t Pexl_Screen::ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const
{
    return GetActiveBuffer()->ColorFromRGB(red, green, blue);
}

uint32_t Pexl_Screen::ColorFromARGB(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const
{
    return GetActiveBuffer()->ColorFromARGB(alpha, red, green, blue);
}

bool Pexl_Screen::ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const
{
    return GetActiveBuffer()->ColorToRGB(color, red, green, blue);
}

void Pexl_Screen::DrawText(const char* text, int32_t x, int32_t y, uint32_t rgb)
{
    GetActiveBuffer()->DrawText(text, x, y, rgb);
}

// Runs the operation on the buffers in index order, active or not. The template is defined only in
// this source file, ahead of its uses, so code elsewhere cannot instantiate it.
template <class TOperation>
void Pexl_Screen::ForEachBuffer(TOperation operation)
{
    for (uint32_t i = 0; i < m_count; ++i) {
        operation(m_buffers[i]);
    }
}

void Pexl_Screen::SetClipRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The qualified call runs the base version on the screen's own state; an unqualified one would
    // call this override again without end.
    Pexl_Bitmap::SetClipRect(x1, y1, x2, y2);
    ForEachBuffer([=](Pexl_Bitmap* buffer) { buffer->SetClipRect(x1, y1, x2, y2); });
}

void Pexl_Screen::SetCamera3D(float aspect, float scaleX, float scaleY, float offsetX, float offsetY,
    float nearPlane, float farPlane, float fieldOfView)
{
    Pexl_Bitmap::SetCamera3D(aspect, scaleX, scaleY, offsetX, offsetY, nearPlane, farPlane, fieldOfView);
    ForEachBuffer([=](Pexl_Bitmap* buffer) {
        buffer->SetCamera3D(aspect, scaleX, scaleY, offsetX, offsetY, nearPlane, farPlane, fieldOfView);
    });
}

void Pexl_Screen::Reinit(uint32_t width, uint32_t height, float nearPlane, float farPlane, float fieldOfViewX,
    float fieldOfViewY)
{
    Pexl_Bitmap::Reinit(width, height, nearPlane, farPlane, fieldOfViewX, fieldOfViewY);
    ForEachBuffer([=](Pexl_Bitmap* buffer) {
        buffer->Reinit(width, height, nearPlane, farPlane, fieldOfViewX, fieldOfViewY);
    });
    // Runs kept from before the change are dropped, then the budget is worked out as in the
    // constructor. It reads m_width and m_height, not the parameters, so it belongs after the base
    // class call above.
    m_glyphRuns.Clear();
    m_glyphRuns.SetBudget(static_cast<size_t>(m_width) * m_height * Pexl_PixelType::BytesPerPixel(m_pixelType));
}

void Pexl_Screen::SetHint(uint32_t hint, uint32_t value)
{
    // Unlike the setters above, this leaves the screen's own base state untouched, so a hint has
    // to be looked for on the buffers.
    ForEachBuffer([=](Pexl_Bitmap* buffer) { buffer->SetHint(hint, value); });
}

Pexl_Bitmap* Pexl_Screen::GetDrawTarget()
{
    return this;
}

// Every bitmap gets this screen as its first argument. The run-length types can be made here
// although Create refuses them as screen buffers. An unknown type yields null, which makes
// MakeBuffers, and through it Create, fail; a new pixel type therefore needs a case here.
Pexl_Bitmap* Pexl_Screen::CreateBitmap(uint32_t pixelType, uint32_t width, uint32_t height,
    uint8_t externalMemory, void* pixels)
{
    switch (pixelType) {
    case Pexl_PixelType::RGB32:
        return new Pexl_BitmapRGB32(this, width, height, externalMemory, pixels);
    case Pexl_PixelType::ARGB32:
        return new Pexl_BitmapARGB32(this, width, height, externalMemory, pixels);
    case Pexl_PixelType::A8:
        return new Pexl_BitmapA8(this, width, height, externalMemory, pixels);
    case Pexl_PixelType::RGB565:
        return new Pexl_BitmapRGB565(this, width, height, externalMemory, pixels);
    case Pexl_PixelType::RGB555:
        return new Pexl_BitmapRGB555(this, width, height, externalMemory, pixels);
    case Pexl_PixelType::A5_2:
        return new Pexl_BitmapA5_2(this, width, height, externalMemory, pixels);
    case Pexl_PixelType::A1:
        return new Pexl_BitmapA1(this, width, height, externalMemory, pixels);
    case Pexl_PixelType::ARGB4444:
        return new Pexl_BitmapARGB4444(this, width, height, externalMemory, pixels);
    case Pexl_PixelType::RGB32RLE8:
        return new Pexl_BitmapRGB32RLE8(this, width, height, externalMemory, pixels);
    case Pexl_PixelType::RGB32RLE16:
        return new Pexl_BitmapRGB32RLE16(this, width, height, externalMemory, pixels);
    default:
        return nullptr;
    }
}

Pexl_Texture* Pexl_Screen::CreateTexture(uint32_t pixelType, uint32_t width, uint32_t height, uint32_t extraLevels)
{
    auto* texture = new Pexl_Texture(this, pixelType, width, height, extraLevels);
    // The constructor cannot return a failure, so validity is asked afterwards and an unusable
    // texture never reaches the caller.
    if (!texture->IsValid()) {
        delete texture;
        return nullptr;
    }
    return texture;
}

Pexl_Pattern* Pexl_Screen::CreatePattern(const uint32_t* colors, uint32_t count, Pexl_Screen* packingScreen)
{
    // A ramp needs at least one colour to run through.
    if (colors == nullptr || count == 0) {
        return nullptr;
    }
    // The packing screen decides how the colours are packed, so pass one when the pattern is meant
    // for a screen of another pixel type.
    return new Pexl_Pattern(colors, count, packingScreen != nullptr ? *packingScreen : *this);
}

Pexl_Primitive* Pexl_Screen::CreatePrimitive(uint32_t format, uint32_t capacity)
{
    // Vertex counts are 16-bit.
    if (capacity > Pexl_Primitive::kMaxCapacity) {
        return nullptr;
    }
    // The check above keeps this narrowing lossless; without it a capacity of 65536 would turn
    // into 0.
    return new Pexl_Primitive(this, format, static_cast<uint16_t>(capacity));
}

// Needs no range check: MakeBuffers starts the index at 0, and SetActiveBuffer and SwapBuffers
// keep it below m_count.
Pexl_Bitmap* Pexl_Screen::GetActiveBuffer() const
{
    return m_buffers[m_active];
}

Pexl_Bitmap* Pexl_Screen::GetDisplayedBuffer() const
{
    return m_buffers[m_displayed];
}

Pexl_Bitmap* Pexl_Screen::GetBuffer(uint32_t index) const
{
    return index < m_count ? m_buffers[index] : nullptr;
}

// Looks up each colour channel in the row of the table that belongs to the pixel's alpha, which
// spares a division per channel. Null, unlocked or wrongly typed bitmaps make it return without
// drawing; only the unlocked cases print a message.
void Pexl_Screen::PostDivideARGB32(Pexl_Bitmap* source, int32_t sourceX, int32_t sourceY, int32_t destX,
    int32_t destY, int32_t width, int32_t height)
{
    if (source == nullptr) {
        return;
    }
    if (!source->IsLocked()) {
        std::fputs("[---] Pexl_Screen::PostDivideARGB32: pkBitmapPremul is not locked !\n", stdout);
        return;
    }
    if (source->GetPixelType() != Pexl_PixelType::ARGB32) {
        return;
    }
    Pexl_Bitmap* active = GetActiveBuffer();
    if (active == nullptr) {
        return;
    }
    if (!active->IsLocked()) {
        std::fputs("[---] Pexl_Screen::PostDivideARGB32: active screen buffer is not locked !\n", stdout);
        return;
    }
    // The table is built only for ARGB32 screens, so both conditions guard the lookups below.
    if (active->GetPixelType() != Pexl_PixelType::ARGB32 || m_divisionTable == nullptr) {
        return;
    }
    // The loops use the rectangle as it stands after this call and do no bounds checks of their
    // own, so they must not run when it returns false. Note that the size comes first here but
    // last in this method's own parameters.
    if (!active->ClipBlit(source, width, height, sourceX, sourceY, destX, destY)) {
        return;
    }
    const uint8_t* table = m_divisionTable.get();
    for (int32_t row = 0; row < height; ++row) {
        // The stride counts bytes and is applied to the byte pointer; the column is added after
        // the cast and counts whole pixels. With a stride of 400, row 2 and column 3 lie at byte
        // 800 + 12 = 812.
        const auto* from = reinterpret_cast<const uint32_t*>(source->GetPixels() +
            static_cast<size_t>(sourceY + row) * source->GetStride()) + sourceX;
        auto* to = reinterpret_cast<uint32_t*>(active->GetPixels() +
            static_cast<size_t>(destY + row) * active->GetStride()) + destX;
        for (int32_t column = 0; column < width; ++column) {
            const uint32_t pixel = from[column];
            const uint32_t alpha = pixel >> 24;
            const uint8_t* quotients = table + alpha * 256;
            // Alpha is kept and the three colours are replaced: 0x80402010 becomes 0x807F3F1F. At
            // alpha 255 a pixel stays as it is, and at alpha 0 it becomes 0 whatever its colours
            // were.
            to[column] = (alpha << 24) | (static_cast<uint32_t>(quotients[(pixel >> 16) & 0xFF]) << 16) |
                (static_cast<uint32_t>(quotients[(pixel >> 8) & 0xFF]) << 8) | quotients[pixel & 0xFF];
        }
    }
}

void Pexl_Screen::SetDisplayedBuffer(uint32_t index)
{
    if (index < m_count) {
        // Nothing is adopted here, since the screen's pixel pointer and stride follow the active
        // buffer, not the displayed one.
        m_displayed = index;
    }
}

void Pexl_Screen::SetActiveBuffer(uint32_t index)
{
    if (index < m_count) {
        m_active = index;
        AdoptBuffer(m_buffers[index]);
    }
}

// Each index moves on by one and wraps at m_count, which keeps the distance between them. With
// three buffers, active 0 and displayed 2 become 1 and 0; with one buffer both stay 0.
void Pexl_Screen::SwapBuffers(uint32_t)
{
    const uint32_t active = m_active + 1 < m_count ? m_active + 1 : 0;
    const uint32_t displayed = m_displayed + 1 < m_count ? m_displayed + 1 : 0;
    m_active = active;
    SetDisplayedBuffer(displayed);
    // Without this the screen's own pixel pointer would still lead into the buffer that was active
    // before the swap.
    AdoptBuffer(m_buffers[m_active]);
}

// Copies the rectangle to the same position, opaque and without a colour key, so that drawing can
// continue on top of what is shown. It locks the buffer itself rather than the screen, so the
// fields the screen adopted earlier are not refreshed.
void Pexl_Screen::CopyDisplayedToActive(int32_t x, int32_t y, int32_t width, int32_t height)
{
    Pexl_Bitmap* active = GetActiveBuffer();
    active->Lock();
    active->Blit(GetDisplayedBuffer(), width, height, x, y, x, y, 0, 255, 0);
    active->Unlock(0, 0, 0, 0);
}

// Takes a snapshot and no ownership: a later change of the buffer's pointer or lock state shows up
// in the screen only at the next adoption. Null leaves the previous values in place.
void Pexl_Screen::AdoptBuffer(const Pexl_Bitmap* bitmap)
{
    if (bitmap == nullptr) {
        return;
    }
    m_pixels = bitmap->GetPixels();
    m_stride = bitmap->GetStride();
    m_locked = bitmap->IsLocked() ? 1 : 0;
}
