/*
 * Implements the back-end-independent half of drawing. Public drawing calls add the current
 * origin, check image IDs and scale alpha, then hand over to Impl methods; text goes to the font
 * wrapper from the component registry. InvalidateRect collects damaged areas in a list whose
 * entries never overlap, and Refresh paints that list once per cycle, area by area, between
 * BeginRefresh and EndRefresh, ignoring invalidations made while it paints. Bitmap planes are
 * off-screen targets owned here and addressed by slot number plus one, so 0 stands for the screen;
 * activating one swaps the refresh area and clip that the drawing code shares.
 */
#include "CGfxWrap.h"

#include "CGUI.h"
#include "CGUIAreaIndex.h"
#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUIImageData.h"
#include "CGUINinePatch.h"
#include "CGUIObject.h"
#include "CGUIProfiler.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"
#include "Qo_Memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace
{
// Looked up in the registry on each call rather than kept, so a font wrapper that is exchanged
// there takes effect at once.
CFntWrap* FntWrap()
{
    return CGUIComponentRegistry::GetInstance()->GetFntWrap();
}

// The product is cut off, not rounded: alpha 255 with factor 0.5 gives 127.5 and so 127. The
// factor has to lie between 0 and 1 for the result to fit the byte.
Qo_UByte ScaleAlpha(Qo_UByte ubAlpha, float fFactor)
{
    return static_cast<Qo_UByte>(static_cast<int>(ubAlpha * fFactor));
}
}

// --- the image-table lock ------------------------------------------------------------

CGfxWrap::ImageTableLock::ImageTableLock(CGfxWrap& gfxWrap)
    : m_Lock(gfxWrap.m_Lock), m_bHeld(gfxWrap.m_Lock.Enter(Qo_Semaphore::TIMEOUT_INFINITE))
{
}

CGfxWrap::ImageTableLock::~ImageTableLock()
{
    // Leaves only a semaphore that Enter really obtained; leaving one that was not entered would
    // upset its count for other users.
    if (m_bHeld)
        m_Lock.Leave();
}

// --- life cycle -----------------------------------------------------------------------

CGfxWrap::CGfxWrap()
    : m_ubCurrentAlpha(255), m_fCurrentAlphaFactor(1.0f), m_uiPhysicalWidth(0), m_uiPhysicalHeight(0),
      m_bDoubleBuffered(false), m_fLineWidth(1.0f), m_pEnv(nullptr), m_uiImageCount(INITIAL_IMAGE_COUNT),
      m_uiForegroundColor(0), m_bPaintedLastCycle(true), m_fOriginX(0.0f), m_fOriginY(0.0f), m_Name("UNDEF"),
      m_bRenderOption(true), m_bImageFiltering(true), m_pScratch(new ScratchArena()), m_uiImageColorFormat(0),
      m_bInvalidationLocked(false), m_uiPlaneCount(0), m_ppPlanes(nullptr), m_uiActivePlane(0)
{
    // Created here because ImageTableLock enters this semaphore; the image loading methods depend
    // on it.
    m_Lock.Create("GfxWrapSemaphore");
    CGUIComponentRegistry::GetInstance()->SetGfxWrap(this);
}

CGfxWrap::~CGfxWrap()
{
    // A registry entry must never outlive the wrapper it names; cleared
    // first, so that the objects deleted below do not call back into a
    // wrapper that is going away.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // The entry is cleared only while it still names this object, so a wrapper that was registered
    // later keeps its place.
    if (pRegistry->HasGfxWrap() && pRegistry->GetGfxWrap() == this)
        pRegistry->SetGfxWrap(nullptr);
    // The environment holds a pointer back to its wrapper. It is reset under the same condition,
    // so an environment already handed to another wrapper is left alone.
    if (m_pEnv != nullptr && m_pEnv->GetGfxWrap() == this)
        m_pEnv->SetGfxWrap(nullptr);
    // The planes are normally gone already (the application object deletes
    // them); whatever is left is still owned here.
    DeleteAllBitmapPlanes();
    // DeleteAllBitmapPlanes deletes the planes but keeps the slot array, which is released here.
    delete[] m_ppPlanes;
}

void CGfxWrap::DeleteInstance()
{
    CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
}

// --- virtual operations with a base behaviour ----------------------------------------

void CGfxWrap::SetScreenSize(int iWidth, int iHeight)
{
    if (m_pEnv != nullptr)
        m_pEnv->SetScreenSize(iWidth, iHeight);
}

Qo_UInt32 CGfxWrap::GetResolutionX() { return 72; }
Qo_UInt32 CGfxWrap::GetResolutionY() { return 72; }
void CGfxWrap::SaveRenderState() {}
void CGfxWrap::RestoreRenderState() {}

float CGfxWrap::SetLineWidth(const float& fWidth)
{
    // The former width is returned so that a caller can put it back after its own drawing.
    const float fOld = m_fLineWidth;
    m_fLineWidth = fWidth;
    return fOld;
}

void CGfxWrap::ResetCliprect()
{
    m_Cliprect.valid = false;
}

void CGfxWrap::GetCliprect(CGUIRect& clip)
{
    clip = m_Cliprect;
}

void CGfxWrap::PrepareAreaRedraw() {}
void CGfxWrap::ActivateLayer(Qo_UInt32) {}

// Gives the record its own copy of uiA times uiB bytes from pSource. The caller keeps pSource, and
// the record frees the copy later because it is marked as owned.
void CGfxWrap::CopyImageData(CGUIImageData& image, Qo_UInt32 uiA, Qo_UInt32 uiB, const void* pSource)
{
    // Widened before multiplying, so that where size_t has 64 bits the product of two 32-bit
    // values cannot overflow.
    const size_t uiBytes = static_cast<size_t>(uiA) * uiB;
    // Qo_Malloc, since the record frees its pixels with Qo_Free.
    Qo_UByte* pCopy = static_cast<Qo_UByte*>(Qo_Malloc(uiBytes));
    if (pCopy == nullptr)
        throw std::bad_alloc();
    // The copy is finished before the old block is freed below, so pSource may even point into the
    // pixels the record holds now.
    if (uiBytes != 0)
        std::memcpy(pCopy, pSource, uiBytes);
    // A block the record owned would be lost when replaced; the copy is the
    // record's own in any case.
    if (image.GetDataNotOwned() == CGUIImageData::DATA_OWNED)
        Qo_Free(image.GetData());
    image.SetData(pCopy);
    image.SetDataNotOwned(CGUIImageData::DATA_OWNED);
}

void CGfxWrap::SetOrigin(const float& fX, const float& fY)
{
    m_fOriginX = fX;
    m_fOriginY = fY;
}

bool CGfxWrap::ReservedQuery() { return false; }
void CGfxWrap::ReservedHook() {}
Qo_UInt32 CGfxWrap::GetImageCount() { return m_uiImageCount; }
void CGfxWrap::SetRenderOption(const bool& bOn) { m_bRenderOption = bOn; }
void CGfxWrap::SetImageFiltering(const bool& bOn) { m_bImageFiltering = bOn; }

void CGfxWrap::SetWindowTitle(const Qo_String& title)
{
    if (m_pEnv != nullptr)
        m_pEnv->SetWindowTitle(title);
}

void CGfxWrap::RedrawGUI(const CGUIRect& area)
{
    CGUI* pRoot = CGUI::GetInstance();
    // Painting starts at the root object, which gets just the one area; PaintInvalidatedAreas
    // calls this once per listed area.
    if (pRoot != nullptr)
        pRoot->Paint(area);
}

void CGfxWrap::BeginRefresh() {}
void CGfxWrap::EndRefresh() {}
void CGfxWrap::ReleaseScreens() {}
bool CGfxWrap::SetImageCount(Qo_UInt32) { return false; }
void CGfxWrap::UpdateImageData(const ImageResource_t&, CGUIImageData&) {}
void CGfxWrap::UnloadImg(const ImageResource_t&) {}

CGUIBitmapPlane* CGfxWrap::NewBitmapPlane(Qo_UInt32 uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                          const float& fHeight)
{
    return new CGUIBitmapPlane(uiPlaneID, pObject, fWidth, fHeight);
}

bool CGfxWrap::FlushBitmapPlane()
{
    // With no plane active there is nothing to flush. The test also keeps ID 0 from reaching
    // GetBitmapPlane, which would answer with the fallback plane.
    if (m_uiActivePlane == 0)
        return false;
    return GetBitmapPlane(m_uiActivePlane)->Flush();
}

// The base keeps no glyphs between calls: it ignores the last argument and draws them afresh
// through DrawGlyphs.
void CGfxWrap::DrawKeptGlyphs(const GlyphPlacement_t* pGlyphs, Qo_UInt32 uiCount, Qo_UInt64)
{
    DrawGlyphs(pGlyphs, uiCount);
}

// Draws glyph by glyph through one reused image record in the 8-bit alpha format. The coverage
// bytes stay the caller's: the record is marked as not owning them and is merely pointed at each
// glyph in turn.
void CGfxWrap::DrawGlyphs(const GlyphPlacement_t* pGlyphs, Qo_UInt32 uiCount)
{
    CGUIImageData glyphImage;
    glyphImage.SetFormat(COLOR_FORMAT_A8);
    glyphImage.SetDataNotOwned(CGUIImageData::DATA_NOT_OWNED);
    for (Qo_UInt32 i = 0; i < uiCount; ++i)
    {
        const GlyphPlacement_t& glyph = pGlyphs[i];
        glyphImage.SetData(const_cast<Qo_UByte*>(glyph.pCoverage));
        glyphImage.SetWidth(glyph.uiWidth);
        glyphImage.SetHeight(glyph.uiHeight);
        DrawGlyph(glyphImage, glyph.fX, glyph.fY);
    }
    // Detaches the last glyph's bytes, so the record holds no pointer to the caller's memory when
    // it is destroyed.
    glyphImage.SetData(nullptr);
}

// --- clip and refresh area ------------------------------------------------------------

void CGfxWrap::StoreCliprect(const CGUIRect& clip)
{
    // The clip is cut to the refresh area, so drawing for one damaged area does not spill into its
    // surroundings. A clip from x 0 to 50 with a refresh area from 30 to 100 becomes 30 to 50. It
    // is not moved by the origin, so the caller passes it in the same coordinates as the refresh
    // area.
    CGUIRect cut(clip);
    if (!m_RefreshArea.valid || !cut.Overlaps(m_RefreshArea))
        cut.valid = false;
    else
        cut.Intersect(m_RefreshArea);
    m_Cliprect = cut;
}

void CGfxWrap::SetRefreshArea(const float& fX1, const float& fY1, const float& fX2, const float& fY2)
{
    m_RefreshArea = CGUIRect(fX1, fY1, fX2, fY2);
}

void CGfxWrap::GetOrigin(float& fX, float& fY) const
{
    fX = m_fOriginX;
    fY = m_fOriginY;
}

// --- primitives -----------------------------------------------------------------------

void CGfxWrap::Line(const CGUIRect& points)
{
    // The origin is added here and in the methods below, so the Impl methods get target
    // coordinates and must not add it again.
    LineImpl(points.x1 + m_fOriginX, points.y1 + m_fOriginY, points.x2 + m_fOriginX, points.y2 + m_fOriginY);
}

void CGfxWrap::Rect(const CGUIRect& box)
{
    RectImpl(box.x1 + m_fOriginX, box.y1 + m_fOriginY, box.x2 + m_fOriginX, box.y2 + m_fOriginY);
}

void CGfxWrap::FilledRect(const CGUIRect& box)
{
    FilledRectImpl(box.x1 + m_fOriginX, box.y1 + m_fOriginY, box.x2 + m_fOriginX, box.y2 + m_fOriginY);
}

void CGfxWrap::Ellipse(const CGUIRect& box, const bool& bFilled)
{
    EllipseImpl(box.x1 + m_fOriginX, box.y1 + m_fOriginY, box.x2 + m_fOriginX, box.y2 + m_fOriginY, bFilled);
}

void CGfxWrap::Arc(const CGUIRect& box, const float& fStartAngle, const float& fEndAngle, const float& fRotation,
                   const bool& bFilled)
{
    ArcImpl(box.x1 + m_fOriginX, box.y1 + m_fOriginY, box.x2 + m_fOriginX, box.y2 + m_fOriginY, fStartAngle,
            fEndAngle, fRotation, bFilled);
}

void CGfxWrap::Ring(const CGUIRect& box, const float& fRingWidth, const float& fStartAngle, const float& fEndAngle,
                    const float& fRotation, const bool& bFilled)
{
    RingImpl(box.x1 + m_fOriginX, box.y1 + m_fOriginY, box.x2 + m_fOriginX, box.y2 + m_fOriginY, fRingWidth,
             fStartAngle, fEndAngle, fRotation, bFilled);
}

void CGfxWrap::Polygon(const float* pfPoints, const Qo_UInt32& uiPointCount, const bool& bFilled)
{
    // The caller's points are read-only, so the shifted ones go into a copy. They are stored as x,
    // y pairs.
    std::vector<float> moved(2 * static_cast<size_t>(uiPointCount));
    for (Qo_UInt32 i = 0; i < uiPointCount; ++i)
    {
        moved[2 * i] = pfPoints[2 * i] + m_fOriginX;
        moved[2 * i + 1] = pfPoints[2 * i + 1] + m_fOriginY;
    }
    // The Impl method takes the number of floats, not of points: a triangle passes 6.
    PolygonImpl(moved.data(), 2 * uiPointCount, bFilled);
}

// --- images ---------------------------------------------------------------------------

bool CGfxWrap::IsLegalImageID(const ImageResource_t& id)
{
    // One comparison covers both ends: a sum below zero turns into a very large unsigned value and
    // fails the test just as a sum at or above the image count does.
    return static_cast<Qo_UInt32>(id + IMAGE_ID_OFFSET) < m_uiImageCount;
}

// The gate in front of the blits. ID 0 counts as "no image" and is refused silently, an ID out of
// range is logged, and a legal ID without a loaded image is refused without a log line.
bool CGfxWrap::CheckBlitImage(const ImageResource_t& id)
{
    if (id == 0)
        return false;
    if (!IsLegalImageID(id))
    {
        LogError(Qo_String("CGfxWrap::BlitImgExt: Illegal image ID (") + Qo_String(static_cast<int>(id)) +
                 ") supplied.\n");
        return false;
    }
    return ImageExists(id);
}

// The common end of the blits, where origin and current alpha factor are applied exactly once.
// Callers pass unshifted coordinates and unscaled alpha, and must have passed CheckBlitImage
// first, since the ID is not tested again here.
void CGfxWrap::BlitChecked(const ImageResource_t& id, Qo_UInt32 uiSrcX, Qo_UInt32 uiSrcY, Qo_UInt32 uiSrcWidth,
                           Qo_UInt32 uiSrcHeight, float fDstX, float fDstY, float fDstWidth, float fDstHeight,
                           Qo_UByte ubAlpha, float fAngle, float fCentreX, float fCentreY)
{
    BlitImgExtImpl(id, uiSrcX, uiSrcY, uiSrcWidth, uiSrcHeight, fDstX + m_fOriginX, fDstY + m_fOriginY, fDstWidth,
                   fDstHeight, ScaleAlpha(ubAlpha, m_fCurrentAlphaFactor), fAngle, fCentreX, fCentreY);
}

void CGfxWrap::BlitImgExt(const ImageResource_t& id, const float& fX, const float& fY)
{
    if (!CheckBlitImage(id))
        return;
    const Qo_UInt32 uiWidth = GetImgWidthImpl(id);
    const Qo_UInt32 uiHeight = GetImgHeightImpl(id);
    BlitChecked(id, 0, 0, uiWidth, uiHeight, fX, fY, static_cast<float>(uiWidth), static_cast<float>(uiHeight),
                255, 0.0f, 0.5f, 0.5f);
}

void CGfxWrap::BlitImgExt(const ImageResource_t& id, const float& fX, const float& fY, const float& fWidth,
                          const float& fHeight, const bool& bStretch, const Qo_UByte& ubAlpha)
{
    if (!CheckBlitImage(id))
        return;
    const Qo_UInt32 uiWidth = GetImgWidthImpl(id);
    const Qo_UInt32 uiHeight = GetImgHeightImpl(id);
    if (bStretch)
    {
        BlitChecked(id, 0, 0, uiWidth, uiHeight, fX, fY, fWidth, fHeight, ubAlpha, 0.0f, 0.5f, 0.5f);
        return;
    }
    // Without stretching the image keeps its scale and is cropped at its right and bottom edge. A
    // 64 pixel wide image in a box of 40 shows its left 40 pixels; in a box of 100 it shows all 64
    // and leaves the rest of the box alone. A negative box size gives 0.
    const float fCropWidth = std::max(0.0f, std::min(static_cast<float>(uiWidth), fWidth));
    const float fCropHeight = std::max(0.0f, std::min(static_cast<float>(uiHeight), fHeight));
    BlitChecked(id, 0, 0, static_cast<Qo_UInt32>(fCropWidth), static_cast<Qo_UInt32>(fCropHeight), fX, fY,
                fCropWidth, fCropHeight, ubAlpha, 0.0f, 0.5f, 0.5f);
}

void CGfxWrap::BlitImgExt(const ImageResource_t& id, const CGUIRect& rect, const bool& bStretch,
                          const Qo_UByte& ubAlpha)
{
    BlitImgExt(id, rect.x1, rect.y1, rect.x2 - rect.x1, rect.y2 - rect.y1, bStretch, ubAlpha);
}

void CGfxWrap::BlitImgExt(const ImageResource_t& id, const Qo_UInt32& uiSrcX, const Qo_UInt32& uiSrcY,
                          const Qo_UInt32& uiSrcWidth, const Qo_UInt32& uiSrcHeight, const float& fDstX,
                          const float& fDstY, const float& fDstWidth, const float& fDstHeight,
                          const Qo_UByte& ubAlpha, const float& fAngle, const float& fCentreX,
                          const float& fCentreY)
{
    if (!CheckBlitImage(id))
        return;
    BlitChecked(id, uiSrcX, uiSrcY, uiSrcWidth, uiSrcHeight, fDstX, fDstY, fDstWidth, fDstHeight, ubAlpha, fAngle,
                fCentreX, fCentreY);
}

// Works out how wide the unstretched borders may be. An axis on which the target is not larger
// than the image gets no borders, so the image is scaled as a whole along it. Borders are whole
// pixels, so they convert to source coordinates without loss.
CGfxWrap::NinePatchBorders_t CGfxWrap::NinePatchBorders(float fImgW, float fImgH, float fDstW, float fDstH,
                                                         Qo_UInt32 uiTop, Qo_UInt32 uiBottom, Qo_UInt32 uiLeft,
                                                         Qo_UInt32 uiRight)
{
    NinePatchBorders_t borders;
    if (fDstW > fImgW)
    {
        borders.fLeft = std::floor(std::min({static_cast<float>(uiLeft), fImgW, fDstW}));
        // The right border gets at most what the left one leaves over, so the two never exceed the
        // image. For an image 12 wide with borders of 8 and 8, left stays 8 and right becomes 4.
        // This keeps the unsigned subtractions in BlitImgNinePatch from wrapping.
        borders.fRight = std::floor(std::min(static_cast<float>(uiRight), fImgW - borders.fLeft));
    }
    if (fDstH > fImgH)
    {
        borders.fTop = std::floor(std::min({static_cast<float>(uiTop), fImgH, fDstH}));
        borders.fBottom = std::floor(std::min(static_cast<float>(uiBottom), fImgH - borders.fTop));
    }
    return borders;
}

// Draws the image in up to nine cells: corners keep their size, edges stretch along one axis and
// the centre along both. An image 30 by 30 with borders of 10, drawn into 100 by 30, grows in
// width alone: the single row left has two end pieces of 10 and a middle whose 10 source pixels
// cover 80.
void CGfxWrap::BlitImgNinePatch(const ImageResource_t& id, const CGUIRect& destination, Qo_UInt32 uiTop,
                                Qo_UInt32 uiBottom, Qo_UInt32 uiLeft, Qo_UInt32 uiRight, const Qo_UByte& ubAlpha)
{
    if (!CheckBlitImage(id))
        return;
    const float fImgW = static_cast<float>(GetImgWidthImpl(id));
    const float fImgH = static_cast<float>(GetImgHeightImpl(id));
    const float fDstW = destination.x2 - destination.x1;
    const float fDstH = destination.y2 - destination.y1;
    // When the target exceeds the image on neither axis there is nothing to gain from borders, so
    // the whole image is scaled in one blit. It checks the ID again, which does no harm.
    if (fImgW >= fDstW && fImgH >= fDstH)
    {
        BlitImgExt(id, destination.x1, destination.y1, fDstW, fDstH, true, ubAlpha);
        return;
    }
    const NinePatchBorders_t borders = NinePatchBorders(fImgW, fImgH, fDstW, fDstH, uiTop, uiBottom, uiLeft, uiRight);
    const Qo_UInt32 uiL = static_cast<Qo_UInt32>(borders.fLeft), uiR = static_cast<Qo_UInt32>(borders.fRight);
    const Qo_UInt32 uiT = static_cast<Qo_UInt32>(borders.fTop), uiB = static_cast<Qo_UInt32>(borders.fBottom);
    const Qo_UInt32 uiImgW = static_cast<Qo_UInt32>(fImgW), uiImgH = static_cast<Qo_UInt32>(fImgH);

    struct Span_t
    {
        Qo_UInt32 uiSrcStart;
        Qo_UInt32 uiSrcSize;
        float fDstStart;
        float fDstSize;
    };
    // Left, right, middle: the order in which each row is drawn.
    const Span_t columns[3] = {
        {0, uiL, destination.x1, static_cast<float>(uiL)},
        {uiImgW - uiR, uiR, destination.x2 - uiR, static_cast<float>(uiR)},
        {uiL, uiImgW - uiL - uiR, destination.x1 + uiL, fDstW - uiL - uiR},
    };
    // Right and bottom cells are placed from the far edge of the target, so they end exactly on it
    // even when its size is fractional; the middle cell takes up the difference.
    const Span_t rows[3] = {
        {0, uiT, destination.y1, static_cast<float>(uiT)},
        {uiT, uiImgH - uiT - uiB, destination.y1 + uiT, fDstH - uiT - uiB},
        {uiImgH - uiB, uiB, destination.y2 - uiB, static_cast<float>(uiB)},
    };
    for (const Span_t& row : rows)
    {
        // Empty rows and columns arise regularly, for instance whenever a border is 0, and are
        // skipped so that no blit with an empty source or target is issued.
        if (row.uiSrcSize == 0 || row.fDstSize <= 0.0f)
            continue;
        for (const Span_t& column : columns)
        {
            if (column.uiSrcSize == 0 || column.fDstSize <= 0.0f)
                continue;
            BlitChecked(id, column.uiSrcStart, row.uiSrcStart, column.uiSrcSize, row.uiSrcSize, column.fDstStart,
                        row.fDstStart, column.fDstSize, row.fDstSize, ubAlpha, 0.0f, 0.5f, 0.5f);
        }
    }
}

// Shared by the width and height queries. It answers 0 for ID 0, for an illegal ID and for an
// image that is not loaded; the illegal ID alone is logged, under the accessor's name.
Qo_UInt32 CGfxWrap::CheckedImageSize(const ImageResource_t& id, const char* pAccessor, bool bWidth)
{
    if (id == 0)
        return 0;
    if (!IsLegalImageID(id))
    {
        LogError(Qo_String("CGfxWrap::") + pAccessor + ": Illegal image ID (" + Qo_String(static_cast<int>(id)) +
                 ") supplied.\n");
        return 0;
    }
    if (!ImageExists(id))
        return 0;
    return bWidth ? GetImgWidthImpl(id) : GetImgHeightImpl(id);
}

Qo_UInt32 CGfxWrap::GetImgWidth(const ImageResource_t& id)
{
    return CheckedImageSize(id, "GetImgWidth", true);
}

Qo_UInt32 CGfxWrap::GetImgHeight(const ImageResource_t& id)
{
    return CheckedImageSize(id, "GetImgHeight", false);
}

bool CGfxWrap::LoadImgLocked(const Qo_String& path, const ImageResource_t& id)
{
    // The existence test and the load happen under one lock, so two threads asking for the same ID
    // cannot both load it. An image already there counts as success, and the path is then not
    // looked at.
    ImageTableLock lock(*this);
    if (ImageExists(id))
        return true;
    return LoadImgImpl(path, id);
}

void CGfxWrap::LoadImgFromMemoryLocked(void* pPixels, const Qo_UInt32& uiWidth, const Qo_UInt32& uiHeight,
                                       const Qo_UInt32& uiColorFormat, const ImageResource_t& id)
{
    ImageTableLock lock(*this);
    // An ID already in use keeps its image and the new pixels are ignored. The caller is not told,
    // as there is no return value.
    if (!ImageExists(id))
        LoadImgFromMemoryImpl(pPixels, uiWidth, uiHeight, uiColorFormat, id);
}

// --- text -----------------------------------------------------------------------------

void CGfxWrap::BlitImgNinePatch(const ImageResource_t& id, const CGUIRect& destination,
                                const CGUINinePatch& borders, const Qo_UByte& ubAlpha)
{
    BlitImgNinePatch(id, destination, borders.top, borders.bottom, borders.left, borders.right, ubAlpha);
}

void CGfxWrap::SetForegroundColor(Qo_UInt32 uiColor)
{
    // The colour is packed as alpha, red, green, blue from the top byte down. With a factor of
    // 0.5, 0x80FF0000 becomes red 255 and alpha 64. The factor is applied at the time of the call,
    // so a later change of it does not alter a colour already set.
    SetForegroundColorImpl(static_cast<Qo_UByte>(uiColor >> 16), static_cast<Qo_UByte>(uiColor >> 8),
                           static_cast<Qo_UByte>(uiColor),
                           ScaleAlpha(static_cast<Qo_UByte>(uiColor >> 24), m_fCurrentAlphaFactor));
}

void CGfxWrap::SetForegroundColorARGB(Qo_UInt32 uiColor)
{
    SetForegroundColor(uiColor);
}

void CGfxWrap::Text(const float& fX, const float& fY, const Qo_String& text)
{
    // The origin is added here because the font wrapper is handed the final position.
    FntWrap()->Text(fX + m_fOriginX, fY + m_fOriginY, text);
}

void CGfxWrap::SetFont(const FontResource_t& id) { FntWrap()->SetFont(id); }
void CGfxWrap::SetFontSpacing(const float& fSpacing) { FntWrap()->SetFontSpacing(fSpacing); }

void CGfxWrap::GetTextSize(const Qo_String& text, float& fWidth, float& fHeight)
{
    FntWrap()->GetTextSize(text, fWidth, fHeight);
}

void CGfxWrap::GetCharIndexAtX(const Qo_String& text, float fX, unsigned& uiIndex, const bool& bFromRight)
{
    FntWrap()->GetCharIndexAtX(text, fX, uiIndex, bFromRight);
}

void CGfxWrap::GetCharMetrics(char character, float afSize[2]) { FntWrap()->GetCharMetrics(character, afSize); }
void CGfxWrap::GetCharSize(char character, float afSize[2]) { FntWrap()->GetCharMetrics(character, afSize); }
int CGfxWrap::GetFontAscent() { return FntWrap()->GetFontAscent(); }
int CGfxWrap::GetFontDescent() { return FntWrap()->GetFontDescent(); }
int CGfxWrap::GetFontLineGap() { return FntWrap()->GetFontLineGap(); }
unsigned CGfxWrap::GetFontCount() { return FntWrap()->GetFontCount(); }
bool CGfxWrap::SetFontCount(unsigned uiCount) { return FntWrap()->SetFontCount(uiCount); }
void CGfxWrap::LoadFont(const FontResource_t& id) { FntWrap()->LoadFont(id); }
void CGfxWrap::UnloadFont(const FontResource_t& id) { FntWrap()->UnloadFont(id); }
float CGfxWrap::GetAlignmentOffsetX(unsigned uiAlignment) { return FntWrap()->GetAlignmentOffsetX(uiAlignment); }
float CGfxWrap::GetAlignmentOffsetY(unsigned uiAlignment) { return FntWrap()->GetAlignmentOffsetY(uiAlignment); }

// --- invalidation and the redraw cycle -------------------------------------------------

namespace
{
// Below this many listed areas the plain walk is cheaper than the index.
constexpr unsigned INDEXED_AREA_COUNT = 16;

// Whether the listed area holds the whole area.
bool Holds(const CGUIRect& listed, const CGUIRect& area)
{
    return listed.x1 <= area.x1 && listed.y1 <= area.y1 && area.x2 <= listed.x2 && area.y2 <= listed.y2;
}
} // namespace

// Merges the area into the list with the help of the spatial index. True means the list is already
// up to date; false means it was not changed and InvalidateRect must do the plain walk. On
// success, list and index hold the same areas again.
bool CGfxWrap::InvalidateIndexed(const CGUIRect& area)
{
    if (m_InvalidatedAreas.GetCount() < INDEXED_AREA_COUNT || !CGUIAreaIndex::CanHold(area))
    {
        // The plain walk that follows changes the list behind the index, so stale entries pointing
        // at removed nodes must not stay in it.
        if (m_pAreaIndex != nullptr)
            m_pAreaIndex->Clear();
        return false;
    }
    if (m_pAreaIndex == nullptr)
        m_pAreaIndex = std::make_unique<CGUIAreaIndex>();
    // Equal counts are taken as proof that the index matches the list. This holds only because
    // code that changes the list without the index clears the index as well; a new place that
    // edits the list has to do the same.
    if (m_pAreaIndex->GetCount() != m_InvalidatedAreas.GetCount())
    {
        m_pAreaIndex->Clear();
        for (auto* pNode = m_InvalidatedAreas.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            // One listed area the index cannot hold rules it out altogether, since a search would
            // miss that area and an overlap would stay in the list.
            if (!CGUIAreaIndex::CanHold(pNode->m_Element))
            {
                m_pAreaIndex->Clear();
                return false;
            }
            m_pAreaIndex->Add(pNode);
        }
    }
    // The areas that overlap the growing area are taken in until none is
    // left: which of them comes first does not change what is taken, since
    // an area that overlaps a smaller union overlaps every larger one.
    CGUIRect grown(area);
    bool bFirstSearch = true;
    bool bSearch = true;
    while (bSearch)
    {
        // Taking an entry out leaves the candidates of this search as they are.
        const std::vector<CGUIAreaIndex::Entry_t*>& candidates = m_pAreaIndex->FindCandidates(grown);
        unsigned uiTaken = 0;
        CGUIRect lastTaken;
        // Merges one entry and removes it from both structures. The area is copied first, as the
        // node is gone after RemoveNode, and the index entry goes before the node it points to.
        auto take = [&](CGUIAreaIndex::Entry_t* pEntry) {
            CGUIAreaIndex::Node* pNode = pEntry->pNode;
            lastTaken = pNode->m_Element;
            grown.Union(lastTaken);
            m_pAreaIndex->Remove(pEntry);
            m_InvalidatedAreas.RemoveNode(pNode);
            ++uiTaken;
        };
        // A listed area that holds the new one is kept back: when it is the
        // only one that overlaps (listed areas never overlap one another, so
        // it is), the merge would take it out and put the same area back at
        // the end. Its node moves there instead, and its entry stays filed.
        CGUIAreaIndex::Entry_t* pHolding = nullptr;
        for (CGUIAreaIndex::Entry_t* pEntry : candidates)
        {
            // Candidates may lie merely near the area, so each is tested. The test uses the area
            // as grown so far; a candidate passed over earlier that the union reaches later is
            // found by the next search.
            if (!pEntry->pNode->m_Element.Overlaps(grown))
                continue;
            // While nothing has been taken in the first search, the grown area still equals the
            // new one, so an entry holding the new area also holds the whole union.
            if (bFirstSearch && pHolding == nullptr && uiTaken == 0 && Holds(pEntry->pNode->m_Element, area))
                pHolding = pEntry;
            else
                take(pEntry);
        }
        if (pHolding != nullptr)
        {
            if (uiTaken == 0)
            {
                // The copy is appended before the old node is removed, because the area is read
                // from that node. The count ends up unchanged, so the index still matches the
                // list.
                CGUIAreaIndex::Node* pMoved = m_InvalidatedAreas.AddAtEnd(pHolding->pNode->m_Element);
                m_InvalidatedAreas.RemoveNode(pHolding->pNode);
                CGUIAreaIndex::Relink(pHolding, pMoved);
                return true;
            }
            // Other areas were taken as well, so the union may have outgrown the holding area; it
            // is merged like the rest.
            take(pHolding);
        }
        bFirstSearch = false;
        // Listed areas never overlap one another: when the union is the one
        // area taken (the new area lay inside it), no other can overlap it.
        // Otherwise the larger union is searched again.
        const bool bUnionIsTaken = uiTaken == 1 && grown.x1 == lastTaken.x1 && grown.y1 == lastTaken.y1 &&
                                   grown.x2 == lastTaken.x2 && grown.y2 == lastTaken.y2;
        bSearch = uiTaken > 0 && !bUnionIsTaken;
    }
    // Added to list and index together, which keeps their counts equal for the next call.
    m_pAreaIndex->Add(m_InvalidatedAreas.AddAtEnd(grown));
    return true;
}

void CGfxWrap::InvalidateRect(const CGUIRect& area)
{
    if (!area.valid || m_bInvalidationLocked)
        return;
    // An area inside the last listed one changes nothing: that one alone
    // overlaps it, since listed areas never overlap one another, and the
    // merge would put the same area back at the end, where it is. An object
    // that invalidates itself again before anything else does ends here.
    if (m_InvalidatedAreas.GetCount() > 0)
    {
        const CGUIRect& last = m_InvalidatedAreas.GetLast();
        // Being held is not enough: the merge goes by Overlaps, so an area that fails it is left
        // to the normal path and gets its own entry.
        if (Holds(last, area) && area.Overlaps(last))
            return;
    }
    if (InvalidateIndexed(area))
        return;
    // The list changes here without the index, which is built anew from the
    // list when it is next needed.
    if (m_pAreaIndex != nullptr)
        m_pAreaIndex->Clear();
    // Plain merge for short lists. With (0,0,10,10) and (5,20,30,30) listed, a new (20,5,25,25)
    // overlaps just the second and grows to (5,5,30,30); that now overlaps the first, giving
    // (0,0,30,30) as the single entry.
    CGUIRect grown(area);
    bool bMerged = true;
    while (bMerged)
    {
        bMerged = false;
        for (auto* pNode = m_InvalidatedAreas.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            if (pNode->m_Element.Overlaps(grown))
            {
                grown.Union(pNode->m_Element);
                m_InvalidatedAreas.RemoveNode(pNode);
                bMerged = true;
                // The walk starts over because the node is gone and because the larger area may
                // now overlap nodes already passed. Each round removes one node, so the loop ends.
                break;
            }
        }
    }
    m_InvalidatedAreas.AddAtEnd(grown);
}

// Runs one redraw cycle: bring geometry up to date, add the areas the other buffer still lacks,
// paint, and clean up. With nothing invalid it ends early, except in the cycle after one that
// painted, which still goes through the timing and clean-up once.
void CGfxWrap::Refresh()
{
    // Each cycle starts fully opaque, whatever alpha the previous one ended with, for instance
    // after a failed draw.
    m_ubCurrentAlpha = 255;
    m_fCurrentAlphaFactor = 1.0f;
    // Objects whose geometry changed invalidate their areas here, so those
    // areas are painted in this same cycle.
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot != nullptr && CGUIObject::HasGeometryChange())
    {
        pRoot->UpdateGeometryRecursive();
        CGUIObject::ClearGeometryChange();
    }

    if (m_bDoubleBuffered)
    {
        // The buffer drawn next also needs what went into the other buffer
        // in the previous cycle.
        Qo_TListDoubleLinked<CGUIRect> current;
        // This cycle's own areas are saved before the previous ones are mixed in; otherwise an
        // area would be handed on from cycle to cycle for ever. If A is invalidated in cycle 1 and
        // B in cycle 2, cycle 2 paints A and B but remembers just B, and cycle 3 paints B once
        // more.
        for (auto* pNode = m_InvalidatedAreas.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            current.AddAtEnd(pNode->m_Element);
        for (auto* pNode = m_PreviousAreas.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            InvalidateRect(pNode->m_Element);
        m_PreviousAreas.RemoveAll();
        for (auto* pNode = current.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            m_PreviousAreas.AddAtEnd(pNode->m_Element);
    }

    // Paired with EndRefresh on the idle path, in FinishRefresh and in RecoverFromFailedDraw. A
    // new way out of this method needs that call too.
    BeginRefresh();
    if (m_InvalidatedAreas.GetCount() == 0 && !m_bPaintedLastCycle)
    {
        EndRefresh();
        return;
    }
    CGUIProfiler* pProfiler = CGUIComponentRegistry::GetInstance()->GetProfiler();
    pProfiler->StartRedrawTiming();
    m_bPaintedLastCycle = false;
    if (m_InvalidatedAreas.GetCount() != 0)
    {
        try
        {
            PaintInvalidatedAreas();
        }
        catch (...)
        {
            // The failed cycle is cleaned up before the exception travels on; otherwise
            // invalidation would stay locked and later InvalidateRect calls would have no effect.
            RecoverFromFailedDraw();
            throw;
        }
    }
    FinishRefresh();
}

void CGfxWrap::PaintInvalidatedAreas()
{
    m_bPaintedLastCycle = true;
    // Invalidations made while painting are ignored: an object that
    // invalidates itself while it is painted is not painted again.
    m_bInvalidationLocked = true;
    CGUIProfiler* pProfiler = CGUIComponentRegistry::GetInstance()->GetProfiler();
    pProfiler->StartDrawing();
    if (m_pEnv != nullptr)
        m_pEnv->UpdateLayerPositions();
    const Qo_UInt32 uiCount = m_InvalidatedAreas.GetCount();
    Qo_UInt32 uiIndex = 0;
    for (auto* pNode = m_InvalidatedAreas.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++uiIndex)
    {
        // A copy, because m_RefreshArea is changed during the loop and the original area is needed
        // again after the overlay.
        const CGUIRect area = pNode->m_Element;
        if (!area.valid)
            continue;
        m_RefreshArea = area;
        PrepareAreaRedraw();
        RedrawGUI(m_RefreshArea);
        pProfiler->MarkArea(area);
        if (uiIndex + 1 == uiCount)
        {
            // The profiler's box goes over the whole screen, after the last
            // area.
            m_RefreshArea = CGUIRect(0.0f, 0.0f, static_cast<float>(GetPhysicalScreenWidth()),
                                     static_cast<float>(GetPhysicalScreenHeight()));
            pProfiler->DrawOverlay();
            m_RefreshArea = area;
            pProfiler->EndOverlay();
        }
        // Tells PresentArea where this area stands in the frame: 0 is the sole one, 1 the first, 2
        // one in between, 3 the last. Three areas give 1, 2, 3. The frame time is recorded after 0
        // or 3, when the frame is complete.
        int iPosition = 2;
        if (uiCount == 1)
            iPosition = 0;
        else if (uiIndex == 0)
            iPosition = 1;
        else if (uiIndex + 1 == uiCount)
            iPosition = 3;
        pProfiler->BeforePresent();
        PresentArea(iPosition);
        if (iPosition == 0 || iPosition == 3)
            pProfiler->RecordFrameTime();
    }
}

// Regular end of a cycle. List and index are emptied together, and the lock is lifted last, so
// whatever is invalidated from here on belongs to the next cycle.
void CGfxWrap::FinishRefresh()
{
    EndRefresh();
    m_InvalidatedAreas.RemoveAll();
    if (m_pAreaIndex != nullptr)
        m_pAreaIndex->Clear();
    m_RefreshArea = CGUIRect();
    m_bInvalidationLocked = false;
}

// Brings the wrapper back to its state between cycles after painting threw: screen as target, text
// unrotated, refresh ended, list empty, invalidation unlocked. The areas of the failed cycle are
// dropped from the list.
void CGfxWrap::RecoverFromFailedDraw()
{
    // The first failure is the one the main loop's guard reports; whatever
    // the clean-up itself throws must not replace it.
    try
    {
        // Drawing may have stopped inside a plane; without this, later painting would go on into
        // the plane instead of the screen.
        if (m_uiActivePlane != 0)
            DeactivateBitmapPlane();
    }
    catch (...)
    {
    }
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Text drawing that was cut short may have left a rotation set, which would tilt the texts of
    // the next cycle.
    if (pRegistry->HasFntWrap())
        pRegistry->GetFntWrap()->m_iTextRotation = 0;
    try
    {
        EndRefresh();
    }
    catch (...)
    {
    }
    m_InvalidatedAreas.RemoveAll();
    if (m_pAreaIndex != nullptr)
        m_pAreaIndex->Clear();
    m_RefreshArea = CGUIRect();
    m_bInvalidationLocked = false;
}

// --- bitmap planes ----------------------------------------------------------------------

Qo_UInt32 CGfxWrap::CreateBitmapPlane(CGUIObject* pObject, const float& fWidth, const float& fHeight)
{
    Qo_UInt32 uiIndex = 0;
    while (uiIndex < m_uiPlaneCount && m_ppPlanes[uiIndex] != nullptr)
        ++uiIndex;
    if (uiIndex == m_uiPlaneCount)
    {
        CGUIBitmapPlane** ppGrown = new CGUIBitmapPlane*[m_uiPlaneCount + 1];
        for (Qo_UInt32 i = 0; i < m_uiPlaneCount; ++i)
            ppGrown[i] = m_ppPlanes[i];
        // The new slot is empty until the plane exists, so if NewBitmapPlane throws, the array
        // stays consistent and the slot is free for the next call.
        ppGrown[m_uiPlaneCount] = nullptr;
        delete[] m_ppPlanes;
        m_ppPlanes = ppGrown;
        ++m_uiPlaneCount;
    }
    CGUIBitmapPlane* pPlane = NewBitmapPlane(uiIndex + 1, pObject, fWidth, fHeight);
    m_ppPlanes[uiIndex] = pPlane;
    pPlane->SetPosition(0.0f, 0.0f);
    return uiIndex + 1;
}

// Never returns null: an unknown ID is logged and answered, like ID 0, with a fallback plane of
// size 1 by 1. Its own ID is 0, by which a caller can tell it from a real plane.
CGUIBitmapPlane* CGfxWrap::GetBitmapPlane(Qo_UInt32 uiPlaneID)
{
    if (uiPlaneID >= 1 && uiPlaneID <= m_uiPlaneCount && m_ppPlanes[uiPlaneID - 1] != nullptr)
        return m_ppPlanes[uiPlaneID - 1];
    if (uiPlaneID != 0)
        LogError("CGfxWrap::GetBitmapPlane: You tried to access a bitmap-plane that does not exist\n");
    if (m_pFallbackPlane == nullptr)
    {
        // Made on first need, the object before the plane, since the plane is given a pointer to
        // it.
        m_pFallbackObject.reset(new CGUIObject());
        m_pFallbackPlane.reset(new CGUIBitmapPlane(0, m_pFallbackObject.get(), 1.0f, 1.0f));
    }
    return m_pFallbackPlane.get();
}

void CGfxWrap::DeleteBitmapPlane(Qo_UInt32 uiPlaneID)
{
    // An ID out of range is ignored without a log line, and deleting an empty slot has no effect,
    // so a repeated call does no harm.
    if (uiPlaneID < 1 || uiPlaneID > m_uiPlaneCount)
        return;
    delete m_ppPlanes[uiPlaneID - 1];
    m_ppPlanes[uiPlaneID - 1] = nullptr;
}

void CGfxWrap::DeleteBitmapPlanesOfObject(const CGUIObject* pObject)
{
    // The search goes through all slots, as one object may have several planes.
    for (Qo_UInt32 i = 0; i < m_uiPlaneCount; ++i)
    {
        if (m_ppPlanes[i] != nullptr && m_ppPlanes[i]->GetObject() == pObject)
        {
            delete m_ppPlanes[i];
            m_ppPlanes[i] = nullptr;
        }
    }
}

void CGfxWrap::DeleteAllBitmapPlanes()
{
    // The slots themselves stay, so the next plane created gets ID 1 again.
    for (Qo_UInt32 i = 0; i < m_uiPlaneCount; ++i)
    {
        delete m_ppPlanes[i];
        m_ppPlanes[i] = nullptr;
    }
    // The plane before its object: the object's destructor asks for planes
    // of its own.
    m_pFallbackPlane.reset();
    m_pFallbackObject.reset();
}

bool CGfxWrap::ActivateBitmapPlane(Qo_UInt32 uiPlaneID)
{
    if (uiPlaneID == m_uiActivePlane)
        return true;
    // Activating ID 0 means going back to the screen. If the screen is already the target, the
    // test above has answered true.
    if (uiPlaneID == 0)
        return DeactivateBitmapPlane();
    if (m_uiActivePlane != 0)
        FlushBitmapPlane();
    CGUIBitmapPlane* pPlane = GetBitmapPlane(uiPlaneID);
    // The fallback plane came back, so the ID is unknown: false is returned and the active target
    // stays as it was.
    if (pPlane->GetPlaneID() == 0)
        return false;
    m_uiActivePlane = uiPlaneID;
    m_SavedRefreshArea = m_RefreshArea;
    m_SavedCliprect = m_Cliprect;
    const bool bResult = pPlane->BeginRendering();
    // In a plane, coordinates start at its own corner, so its whole surface becomes the refresh
    // area. That is set before the clip, because StoreCliprect cuts a clip to the refresh area of
    // the moment.
    m_RefreshArea = CGUIRect(0.0f, 0.0f, pPlane->GetWidth(), pPlane->GetHeight());
    SetCliprect(m_RefreshArea);
    return bResult;
}

bool CGfxWrap::DeactivateBitmapPlane()
{
    if (m_uiActivePlane == 0)
        return false;
    // Flushed while the plane is still the active one, since FlushBitmapPlane goes by
    // m_uiActivePlane and would do nothing once that is 0.
    FlushBitmapPlane();
    CGUIBitmapPlane* pPlane = GetBitmapPlane(m_uiActivePlane);
    // Restored before the clip is set below; cut against the plane's area, the screen's clip could
    // be lost.
    m_RefreshArea = m_SavedRefreshArea;
    // The clip is set for the screen again, not for the plane: back ends
    // that compute it from the active target's size see the screen here.
    m_uiActivePlane = 0;
    SetCliprect(m_SavedCliprect);
    return pPlane->EndRendering();
}

std::unique_ptr<PixelBuffer_t> CGfxWrap::ReadBitmapPlanePixels(Qo_UInt32 uiPlaneID)
{
    CGUIBitmapPlane* pPlane = GetBitmapPlane(uiPlaneID);
    // Fractions are cut off and negative sizes count as 0, so a plane 10.7 wide is read as 10
    // pixels per line. An unknown ID gives the pixels of the 1 by 1 fallback plane, so the buffer
    // has one pixel.
    const int iWidth = std::max(0, static_cast<int>(pPlane->GetWidth()));
    const int iHeight = std::max(0, static_cast<int>(pPlane->GetHeight()));
    std::unique_ptr<PixelBuffer_t> pBuffer(new PixelBuffer_t(static_cast<Qo_UInt32>(iWidth) *
                                                             static_cast<Qo_UInt32>(iHeight) *
                                                             pPlane->GetBytesPerPixel()));
    const Qo_UInt32 uiPrevious = m_uiActivePlane;
    ActivateBitmapPlane(uiPlaneID);
    pPlane->ReadPixels(*pBuffer);
    ActivateBitmapPlane(uiPrevious);
    return pBuffer;
}
