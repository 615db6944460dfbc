#ifndef CGUIBITMAPPLANE_H
#define CGUIBITMAPPLANE_H

#include "Qo_Types.h"

#include <memory>

class CGUIObject;

// The pixels of a plane as ReadBitmapPlanePixels hands them out: a byte
// count and that many bytes, owned by the record.
struct PixelBuffer_t
{
    explicit PixelBuffer_t(Qo_UInt32 uiBytes);
    PixelBuffer_t(const PixelBuffer_t&) = delete;
    PixelBuffer_t& operator=(const PixelBuffer_t&) = delete;

    Qo_UInt32 uiSize;
    std::unique_ptr<Qo_UByte[]> pData;
};

// An off-screen drawing surface that belongs to one GUI object: the object
// (or a whole composite) is painted into it once, and the plane is then drawn
// as a textured quad that can be moved, resized, rotated and faded without
// painting the object again. The graphics back end creates and owns the
// planes; this base holds the geometry and the texture coordinates. Drawing,
// clearing, reading pixels and rendering into the plane belong to the back
// ends' plane classes; a back end without plane support keeps this base,
// whose DoDraw only logs.
class CGUIBitmapPlane
{
public:
    // The number of stored texture coordinates: u and v of four corners.
    static constexpr Qo_UInt32 TEX_COORD_COUNT = 8;

    CGUIBitmapPlane(const Qo_UInt32& uiPlaneID, CGUIObject* pObject, const float& fWidth, const float& fHeight);
    CGUIBitmapPlane(const CGUIBitmapPlane&) = delete;
    CGUIBitmapPlane& operator=(const CGUIBitmapPlane&) = delete;

    // --- virtual operations, in their fixed order ---------------------------

    // Unless bKeepPosition, moves the plane by half the size change so that
    // it stays centred where it was.
    virtual void SetWidth(const float& fWidth, const bool& bKeepPosition);
    virtual void SetHeight(const float& fHeight, const bool& bKeepPosition);
    // Draws the plane; the base has no pixels and only logs.
    virtual void DoDraw();
    // Copies the plane's pixels into the record; nothing in the base.
    virtual void ReadPixels(PixelBuffer_t& buffer);
    // Fills the plane with the colour; nothing in the base.
    virtual void Clear(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                       const Qo_UByte& ubAlpha);
    virtual void SetCornerAlpha(const Qo_UByte& ubAlpha0, const Qo_UByte& ubAlpha1, const Qo_UByte& ubAlpha2,
                                const Qo_UByte& ubAlpha3);
    // Texture coordinates of the corners top left (0), bottom left (1),
    // bottom right (2) and top right (3). They are stored multiplied by the
    // texture scale and read back unscaled.
    virtual void SetTexCoordX0(const float& fValue);
    virtual float GetTexCoordX0();
    virtual void SetTexCoordY0(const float& fValue);
    virtual float GetTexCoordY0();
    virtual void SetTexCoordX1(const float& fValue);
    virtual float GetTexCoordX1();
    virtual void SetTexCoordY1(const float& fValue);
    virtual float GetTexCoordY1();
    virtual void SetTexCoordX2(const float& fValue);
    virtual float GetTexCoordX2();
    virtual void SetTexCoordY2(const float& fValue);
    virtual float GetTexCoordY2();
    virtual void SetTexCoordX3(const float& fValue);
    virtual float GetTexCoordX3();
    virtual void SetTexCoordY3(const float& fValue);
    virtual float GetTexCoordY3();
    // The distance of the eye that shows the drawing target's width under
    // the field of view; recomputed only when the target's size changed.
    virtual float GetFocalLength();
    virtual ~CGUIBitmapPlane();
    // Called before another drawing target is chosen.
    virtual bool Flush();
    // Drawing goes into the plane from here on (activation by the back end).
    virtual bool BeginRendering();
    // Drawing goes back to the screen.
    virtual bool EndRendering();

    // --- non-virtual operations ---------------------------------------------

    // Takes the object's position: the plane is centred on its object when
    // x and y are the object's position. The distance becomes the focal
    // length.
    void SetPosition(const float& fX, const float& fY);
    // The inverse of SetPosition.
    float GetDrawX() const;
    float GetDrawY() const;
    void ResetRotation();
    // Changes the fraction of the texture that holds the plane's pixels;
    // the stored coordinates follow, so the getters still read the same.
    void SetTexCoordScale(const float& fScaleU, const float& fScaleV);

    Qo_UInt32 GetPlaneID() const { return m_uiPlaneID; }
    CGUIObject* GetObject() const { return m_pObject; }
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }
    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }
    float GetDistance() const { return m_fDistance; }
    float GetRotationX() const { return m_fRotationX; }
    float GetRotationY() const { return m_fRotationY; }
    float GetRotationZ() const { return m_fRotationZ; }
    void SetRotation(const float& fX, const float& fY, const float& fZ);
    float GetFieldOfView() const { return m_fFieldOfView; }
    void SetFieldOfView(const float& fDegrees) { m_fFieldOfView = fDegrees; }
    bool GetFollowsObjectSize() const { return m_bFollowsObjectSize; }
    void SetFollowsObjectSize(bool bFollows) { m_bFollowsObjectSize = bFollows; }
    bool IsDepthSorted() const { return m_bDepthSorted; }
    void SetDepthSorted(bool bSorted) { m_bDepthSorted = bSorted; }
    float GetObjectWidthAtSizing() const { return m_fObjectWidthAtSizing; }
    float GetObjectHeightAtSizing() const { return m_fObjectHeightAtSizing; }
    float GetTexCoordScaleU() const { return m_fTexScaleU; }
    float GetTexCoordScaleV() const { return m_fTexScaleV; }
    Qo_UByte GetBytesPerPixel() const { return m_ubBytesPerPixel; }
    Qo_UInt32 GetColorFormat() const { return m_uiColorFormat; }

protected:
    // The whole texture on the corners (u, v): top left (0, 0), bottom
    // left (0, 1), bottom right (1, 1), top right (1, 0), through the
    // setters of the class whose constructor is running.
    void SetDefaultTexCoords();
    // Corner index 0 to 3: u at 2 x corner, v after it.
    void StoreTexCoord(Qo_UInt32 uiIndex, float fValue, float fScale);
    float ReadTexCoord(Qo_UInt32 uiIndex, float fScale) const;
    float ObjectWidth() const;
    float ObjectHeight() const;

    float m_fObjectWidthAtSizing;
    float m_fObjectHeightAtSizing;
    bool m_bFollowsObjectSize;
    Qo_UInt32 m_uiTexCoordCount;
    std::unique_ptr<float[]> m_pTexCoords;
    float m_fTexScaleU;
    float m_fTexScaleV;
    int m_iCachedTargetWidth;
    int m_iCachedTargetHeight;
    float m_fCachedFocalLength;
    Qo_UInt32 m_uiPlaneID;
    CGUIObject* m_pObject;
    float m_fX;
    float m_fY;
    float m_fDistance;
    float m_fRotationX;
    float m_fRotationY;
    float m_fRotationZ;
    float m_fWidth;
    float m_fHeight;
    Qo_UByte m_ubBytesPerPixel;
    Qo_UInt32 m_uiColorFormat;
    bool m_bDepthSorted;
    float m_fFieldOfView;
};

#endif // CGUIBITMAPPLANE_H
