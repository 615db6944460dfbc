/*
 * Replaces the drawing and image operations of CGfxWrap with ones that append text to the public
 * calls list and keep image sizes in a map. Drawing overrides go through Note, which formats their
 * numbers with Join; the image overrides share the images map, which ImageExists consults. Tests
 * steer it through public members: callbacks run during loads and presents, and switches change
 * how loads and the image table behave. The log is never emptied here, so a test clears calls
 * itself when it wants only later entries.
 */
#ifndef RECORDINGGFXWRAP_H
#define RECORDINGGFXWRAP_H

// A graphics back end for tests: it draws nothing and writes every low-level
// call into a log as one line of text ("FilledRect 1,2,3,4", "Present 0",
// ...), so a test sees which areas were painted and what reached the back
// end. Images are sizes only; AddImage makes one exist.

#include "CGfxWrap.h"
#include "CGUIRect.h"

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

class RecordingGfxWrap : public CGfxWrap
{
public:
    // Sets the size fields directly instead of calling SetScreenSize, so the log starts empty.
    RecordingGfxWrap(Qo_UInt32 uiWidth = 320, Qo_UInt32 uiHeight = 240)
    {
        m_uiPhysicalWidth = uiWidth;
        m_uiPhysicalHeight = uiHeight;
    }

    // A virtual size of 0 means "same as the physical one". Width and height are decided
    // separately, so a test can override just one of them.
    Qo_UInt32 GetVirtualScreenWidth() override { return virtualWidth != 0 ? virtualWidth : m_uiPhysicalWidth; }
    Qo_UInt32 GetVirtualScreenHeight() override
    {
        return virtualHeight != 0 ? virtualHeight : m_uiPhysicalHeight;
    }
    Qo_UInt32 GetPhysicalScreenWidth() override { return m_uiPhysicalWidth; }
    Qo_UInt32 GetPhysicalScreenHeight() override { return m_uiPhysicalHeight; }
    void SetScreenSize(int iWidth, int iHeight) override
    {
        // The base runs first, so the physical size ends up at the given values whatever the base
        // stores.
        CGfxWrap::SetScreenSize(iWidth, iHeight);
        m_uiPhysicalWidth = static_cast<Qo_UInt32>(iWidth);
        m_uiPhysicalHeight = static_cast<Qo_UInt32>(iHeight);
        Note("SetScreenSize", {float(iWidth), float(iHeight)});
    }

    void LineImpl(const float& x1, const float& y1, const float& x2, const float& y2) override
    {
        Note("Line", {x1, y1, x2, y2});
    }
    void RectImpl(const float& x1, const float& y1, const float& x2, const float& y2) override
    {
        Note("Rect", {x1, y1, x2, y2});
    }
    void FilledRectImpl(const float& x1, const float& y1, const float& x2, const float& y2) override
    {
        Note("FilledRect", {x1, y1, x2, y2});
    }
    void EllipseImpl(const float& x1, const float& y1, const float& x2, const float& y2, const bool& bFilled) override
    {
        Note("Ellipse", {x1, y1, x2, y2, float(bFilled)});
    }
    void ArcImpl(const float& x1, const float& y1, const float& x2, const float& y2, const float& fStart,
                 const float& fEnd, const float& fRotation, const bool& bFilled) override
    {
        Note("Arc", {x1, y1, x2, y2, fStart, fEnd, fRotation, float(bFilled)});
    }
    void RingImpl(const float& x1, const float& y1, const float& x2, const float& y2, const float& fRingWidth,
                  const float& fStart, const float& fEnd, const float& fRotation, const bool& bFilled) override
    {
        Note("Ring", {x1, y1, x2, y2, fRingWidth, fStart, fEnd, fRotation, float(bFilled)});
    }
    void PolygonImpl(const float* pfCoordinates, Qo_UInt32 uiCount, const bool& bFilled) override
    {
        // uiCount is the number of floats, not of points: a triangle comes with 6, and its line
        // holds seven numbers, the last being the filled flag.
        std::vector<float> values(pfCoordinates, pfCoordinates + uiCount);
        values.push_back(float(bFilled));
        Note("Polygon", values);
    }
    // Clip changes are stored but leave no line in the log.
    void SetCliprect(const CGUIRect& clip) override { StoreCliprect(clip); }
    // Both conditions must hold: an entry made by AddImage under an ID that the base does not
    // consider legal still counts as missing.
    bool ImageExists(ImageResource_t id) override { return IsLegalImageID(id) && images.count(id) != 0; }
    void PresentArea(int iPosition) override
    {
        // Logged before the callback runs, so onPresent already finds this line at the end of
        // calls.
        Note("Present", {float(iPosition)});
        if (onPresent)
            onPresent(iPosition);
    }
    void RedrawGUI(const CGUIRect& area) override
    {
        // Noted ahead of the base's work, so whatever the base draws for this area follows the
        // "Redraw" line.
        Note("Redraw", {area.x1, area.y1, area.x2, area.y2});
        CGfxWrap::RedrawGUI(area);
    }
    void ActivateLayer(Qo_UInt32 uiLayerID) override { Note("ActivateLayer", {float(uiLayerID)}); }
    void BeginRefresh() override { Note("BeginRefresh", {}); }
    void EndRefresh() override { Note("EndRefresh", {}); }
    void LoadImgFromMemoryImpl(void* pPixels, const Qo_UInt32& uiWidth, const Qo_UInt32& uiHeight,
                               const Qo_UInt32& uiColorFormat, const ImageResource_t& id) override
    {
        AddImage(id, uiWidth, uiHeight);
        // Only the pointer is kept, not a copy of the pixels, so a test may read through it only
        // while the caller's buffer lives.
        memoryImages[id] = {static_cast<const Qo_UByte*>(pPixels), uiColorFormat};
        Note("LoadFromMemory", {float(id)});
    }
    void UpdateImageData(const ImageResource_t& id, CGUIImageData&) override { Note("Update", {float(id)}); }
    // The image table grows only for the tests that switch it on, so that dynamic images get IDs of
    // their own there; elsewhere it keeps its size.
    bool SetImageCount(Qo_UInt32 uiCount) override
    {
        if (!growImageTable)
            return CGfxWrap::SetImageCount(uiCount);
        // Shrinking is refused and the count stays; an equal or larger count is taken. With a
        // count of 10, asking for 9 fails and 12 succeeds.
        if (uiCount < m_uiImageCount)
            return false;
        m_uiImageCount = uiCount;
        return true;
    }
    bool LoadImgImpl(const Qo_String& path, const ImageResource_t& id) override
    {
        // The line and the onLoad callback come before the decision, so a refused load is visible
        // in the log too. No file is opened: an accepted path simply becomes an 8 by 8 image.
        Note("Load", {float(id)});
        if (onLoad)
            onLoad(id);
        if (acceptLoad && !acceptLoad(path))
            return false;
        AddImage(id, 8, 8);
        return true;
    }
    void UnloadImg(const ImageResource_t& id) override
    {
        // Both maps are cleared together so that no pixel pointer outlives its image entry. An
        // unknown ID is ignored, and nothing is logged.
        images.erase(id);
        memoryImages.erase(id);
    }
    Qo_UInt32 GetImageSize(const ImageResource_t& id) override
    {
        // Counts 4 bytes per pixel whatever the colour format, so an 8 by 8 image gives 256. The
        // ImageExists test must come first, because indexing the map with an unknown ID would
        // insert it and make the image exist.
        return ImageExists(id) ? images[id].first * images[id].second * 4 : 0;
    }
    Qo_UInt32 GetImgWidthImpl(const ImageResource_t& id) override { return ImageExists(id) ? images[id].first : 0; }
    Qo_UInt32 GetImgHeightImpl(const ImageResource_t& id) override
    {
        return ImageExists(id) ? images[id].second : 0;
    }
    void DrawGlyph(const CGUIImageData&, const float& fX, const float& fY) override { Note("Glyph", {fX, fY}); }
    void BlitImgExtImpl(const ImageResource_t& id, const Qo_UInt32& sx, const Qo_UInt32& sy, const Qo_UInt32& sw,
                        const Qo_UInt32& sh, const float& dx, const float& dy, const float& dw, const float& dh,
                        const Qo_UByte& ubAlpha, const float& fAngle, const float& cx, const float& cy) override
    {
        // Order in the line: image ID, source x, y, width and height, the same four for the
        // target, then alpha, angle, cx and cy.
        Note("Blit", {float(id), float(sx), float(sy), float(sw), float(sh), dx, dy, dw, dh, float(ubAlpha), fAngle,
                      cx, cy});
    }
    void SetForegroundColorImpl(const Qo_UByte& r, const Qo_UByte& g, const Qo_UByte& b, const Qo_UByte& a) override
    {
        // Packs alpha into the top byte, then red, green and blue: r 0x11, g 0x22, b 0x33, a 0xFF
        // give 0xFF112233. Colour changes are not logged.
        m_uiForegroundColor = Qo_UInt32(a) << 24 | Qo_UInt32(r) << 16 | Qo_UInt32(g) << 8 | b;
    }

    // Adding an existing ID again replaces its size.
    void AddImage(ImageResource_t id, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight) { images[id] = {uiWidth, uiHeight}; }
    void SetDoubleBuffered(bool bOn) { m_bDoubleBuffered = bOn; }
    void ClearInvalidatedAreas() { m_InvalidatedAreas.RemoveAll(); }
    // The listed areas as "x1,y1,x2,y2" texts, in list order.
    std::vector<std::string> Areas() const
    {
        std::vector<std::string> result;
        for (auto* pNode = m_InvalidatedAreas.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            result.push_back(Join({pNode->m_Element.x1, pNode->m_Element.y1, pNode->m_Element.x2,
                                   pNode->m_Element.y2}));
        return result;
    }
    // The logged calls that start with the prefix.
    std::vector<std::string> CallsOf(const std::string& prefix) const
    {
        std::vector<std::string> result;
        // A plain prefix test: "Load" also finds the "LoadFromMemory" lines, while "Load " with
        // the blank does not. An empty prefix returns the whole log.
        for (const std::string& call : calls)
            if (call.compare(0, prefix.size(), prefix) == 0)
                result.push_back(call);
        return result;
    }

    // Uses the stream's default format of six significant digits: 2 prints as "2" and 2.5 as
    // "2.5", but 1234567 becomes "1.23457e+06", so large values lose digits in the log.
    static std::string Join(const std::vector<float>& values)
    {
        std::ostringstream text;
        for (size_t i = 0; i < values.size(); ++i)
            text << (i == 0 ? "" : ",") << values[i];
        return text.str();
    }

    std::vector<std::string> calls;
    std::map<ImageResource_t, std::pair<Qo_UInt32, Qo_UInt32>> images;
    // The caller's pixels and colour format of the images made from memory.
    struct MemoryImage_t
    {
        const Qo_UByte* pPixels = nullptr;
        Qo_UInt32 uiColorFormat = 0;
    };
    std::map<ImageResource_t, MemoryImage_t> memoryImages;
    Qo_UInt32 virtualWidth = 0;
    Qo_UInt32 virtualHeight = 0;
    // Both callbacks are optional; an empty one is skipped.
    std::function<void(int)> onPresent;
    std::function<void(ImageResource_t)> onLoad;
    // When set, a load of a path it refuses fails and makes no image.
    std::function<bool(const Qo_String&)> acceptLoad;
    bool growImageTable = false;

private:
    void Note(const char* name, const std::vector<float>& values)
    {
        // A call without values is logged as its bare name, with no trailing blank, as in
        // "BeginRefresh".
        calls.push_back(values.empty() ? std::string(name) : std::string(name) + " " + Join(values));
    }
};

#endif
