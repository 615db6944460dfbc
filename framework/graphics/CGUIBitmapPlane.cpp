/*
 * Keeps a plane's size, offset, rotation and texture corners, and supplies fallbacks for the
 * drawing operations. SetPosition turns a position into an offset between the centres of plane and
 * object, and GetDrawX and GetDrawY turn it back, so both directions depend on the current sizes.
 * Texture coordinates pass through one store and one read helper that apply the texture scale, and
 * SetTexCoordScale converts the stored values when that scale changes. The eye distance is taken
 * from GetFocalLength during SetPosition, so the size is set first and the position after it.
 */
#include "CGUIBitmapPlane.h"

#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "Qo_String.h"

#include <cmath>
#include <cstring>

PixelBuffer_t::PixelBuffer_t(Qo_UInt32 uiBytes) : uiSize(uiBytes), pData(new Qo_UByte[uiBytes])
{
    // new[] leaves the bytes uninitialised; zeroing them means that a ReadPixels which returns
    // without writing leaves zeros rather than random memory.
    std::memset(pData.get(), 0, uiBytes);
}

CGUIBitmapPlane::CGUIBitmapPlane(const Qo_UInt32& uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                 const float& fHeight)
    : m_fObjectWidthAtSizing(0.0f), m_fObjectHeightAtSizing(0.0f), m_bFollowsObjectSize(true),
      m_uiTexCoordCount(TEX_COORD_COUNT), m_pTexCoords(new float[TEX_COORD_COUNT]()), m_fTexScaleU(1.0f),
      m_fTexScaleV(1.0f), m_iCachedTargetWidth(0), m_iCachedTargetHeight(0), m_fCachedFocalLength(0.0f),
      m_uiPlaneID(uiPlaneID), m_pObject(pObject), m_fX(0.0f), m_fY(0.0f), m_fDistance(0.0f), m_fRotationX(0.0f),
      m_fRotationY(0.0f), m_fRotationZ(0.0f), m_fWidth(fWidth), m_fHeight(fHeight), m_ubBytesPerPixel(0),
      m_uiColorFormat(0), m_bDepthSorted(false), m_fFieldOfView(50.0f)
{
    // Read in the body, not in the initialiser list: these two members are declared before
    // m_pObject, so ObjectWidth() would use the pointer before it is set.
    m_fObjectWidthAtSizing = ObjectWidth();
    m_fObjectHeightAtSizing = ObjectHeight();
    // Within this constructor these are the base setters; a back-end plane
    // with its own convention (the OpenGL planes store v as 1 - v) sets the
    // corners again in its own constructor.
    SetDefaultTexCoords();
}

CGUIBitmapPlane::~CGUIBitmapPlane() = default;

void CGUIBitmapPlane::SetDefaultTexCoords()
{
    SetTexCoordX0(0.0f);
    SetTexCoordY0(0.0f);
    SetTexCoordX1(0.0f);
    SetTexCoordY1(1.0f);
    SetTexCoordX2(1.0f);
    SetTexCoordY2(1.0f);
    SetTexCoordX3(1.0f);
    SetTexCoordY3(0.0f);
}

float CGUIBitmapPlane::ObjectWidth() const
{
    return m_pObject != nullptr ? m_pObject->GetWidth() : 0.0f;
}

float CGUIBitmapPlane::ObjectHeight() const
{
    return m_pObject != nullptr ? m_pObject->GetHeight() : 0.0f;
}

void CGUIBitmapPlane::SetWidth(const float& fWidth, const bool& bKeepPosition)
{
    if (!bKeepPosition)
        m_fX -= (fWidth - m_fWidth) / 2.0f;
    m_fWidth = fWidth;
    // DoDraw of the OpenGL plane scales by the object's current width over this value. Recording
    // it at each resize starts that ratio at 1 again.
    m_fObjectWidthAtSizing = ObjectWidth();
}

void CGUIBitmapPlane::SetHeight(const float& fHeight, const bool& bKeepPosition)
{
    if (!bKeepPosition)
        m_fY -= (fHeight - m_fHeight) / 2.0f;
    m_fHeight = fHeight;
    m_fObjectHeightAtSizing = ObjectHeight();
}

void CGUIBitmapPlane::DoDraw()
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
        "ERROR: ",
        "DoDraw of an CGUIBaseBitmap has been called! This may happen, if the used GfxWrapper does not support "
        "render2Bitmap\n",
        "", "");
}

void CGUIBitmapPlane::ReadPixels(PixelBuffer_t&)
{
}

void CGUIBitmapPlane::Clear(const Qo_UByte&, const Qo_UByte&, const Qo_UByte&, const Qo_UByte&)
{
}

void CGUIBitmapPlane::SetCornerAlpha(const Qo_UByte&, const Qo_UByte&, const Qo_UByte&, const Qo_UByte&)
{
}

// The index is not checked and must stay below TEX_COORD_COUNT. With a scale of 0.75 a value of 1
// is stored as 0.75, and ReadTexCoord returns 1 again.
void CGUIBitmapPlane::StoreTexCoord(Qo_UInt32 uiIndex, float fValue, float fScale)
{
    m_pTexCoords[uiIndex] = fValue * fScale;
}

float CGUIBitmapPlane::ReadTexCoord(Qo_UInt32 uiIndex, float fScale) const
{
    // A scale of 0 holds no coordinate; dividing by it would give infinity.
    return fScale != 0.0f ? m_pTexCoords[uiIndex] / fScale : 0.0f;
}

// Even indices hold u and odd ones v, and each getter must use the index and scale of its setter.
// The OpenGL plane hands this array to the vertex pointer as it is, so the corner order must match
// its corner positions.
void CGUIBitmapPlane::SetTexCoordX0(const float& fValue) { StoreTexCoord(0, fValue, m_fTexScaleU); }
float CGUIBitmapPlane::GetTexCoordX0() { return ReadTexCoord(0, m_fTexScaleU); }
void CGUIBitmapPlane::SetTexCoordY0(const float& fValue) { StoreTexCoord(1, fValue, m_fTexScaleV); }
float CGUIBitmapPlane::GetTexCoordY0() { return ReadTexCoord(1, m_fTexScaleV); }
void CGUIBitmapPlane::SetTexCoordX1(const float& fValue) { StoreTexCoord(2, fValue, m_fTexScaleU); }
float CGUIBitmapPlane::GetTexCoordX1() { return ReadTexCoord(2, m_fTexScaleU); }
void CGUIBitmapPlane::SetTexCoordY1(const float& fValue) { StoreTexCoord(3, fValue, m_fTexScaleV); }
float CGUIBitmapPlane::GetTexCoordY1() { return ReadTexCoord(3, m_fTexScaleV); }
void CGUIBitmapPlane::SetTexCoordX2(const float& fValue) { StoreTexCoord(4, fValue, m_fTexScaleU); }
float CGUIBitmapPlane::GetTexCoordX2() { return ReadTexCoord(4, m_fTexScaleU); }
void CGUIBitmapPlane::SetTexCoordY2(const float& fValue) { StoreTexCoord(5, fValue, m_fTexScaleV); }
float CGUIBitmapPlane::GetTexCoordY2() { return ReadTexCoord(5, m_fTexScaleV); }
void CGUIBitmapPlane::SetTexCoordX3(const float& fValue) { StoreTexCoord(6, fValue, m_fTexScaleU); }
float CGUIBitmapPlane::GetTexCoordX3() { return ReadTexCoord(6, m_fTexScaleU); }
void CGUIBitmapPlane::SetTexCoordY3(const float& fValue) { StoreTexCoord(7, fValue, m_fTexScaleV); }
float CGUIBitmapPlane::GetTexCoordY3() { return ReadTexCoord(7, m_fTexScaleV); }

// Half the target's width divided by the tangent of half the field of view. A target 1000 wide and
// 50 degrees give 500 / tan(25°), about 1072.
float CGUIBitmapPlane::GetFocalLength()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const int iWidth = static_cast<int>(pGfx->GetVirtualScreenWidth());
    const int iHeight = static_cast<int>(pGfx->GetVirtualScreenHeight());
    if (iWidth == m_iCachedTargetWidth && iHeight == m_iCachedTargetHeight)
        return m_fCachedFocalLength;
    m_iCachedTargetWidth = iWidth;
    m_iCachedTargetHeight = iHeight;
    float fHalfAngle = m_fFieldOfView / 2.0f;
    // A field of view of 0 would put the eye infinitely far away.
    if (fHalfAngle == 0.0f)
        fHalfAngle = 1.0f;
    const double kDegreesToRadians = 3.14159265358979323846 / 180.0;
    m_fCachedFocalLength =
        static_cast<float>((static_cast<double>(iWidth) / 2.0) / std::tan(fHalfAngle * kDegreesToRadians));
    return m_fCachedFocalLength;
}

bool CGUIBitmapPlane::Flush()
{
    return true;
}

bool CGUIBitmapPlane::BeginRendering()
{
    return true;
}

bool CGUIBitmapPlane::EndRendering()
{
    return true;
}

// m_fX becomes the distance between the two centres. For an object 100 wide and a plane 140 wide,
// fX = -20 gives -20 - (100 - 140) / 2 = 0, which is centred. Without an object its size counts as
// 0.
void CGUIBitmapPlane::SetPosition(const float& fX, const float& fY)
{
    m_fX = fX - (ObjectWidth() - m_fWidth) / 2.0f;
    m_fY = fY - (ObjectHeight() - m_fHeight) / 2.0f;
    // A virtual call, so a derived plane supplies its own distance. The value is only sampled
    // here; after the target changes size the plane needs SetPosition again.
    m_fDistance = GetFocalLength();
}

// Uses the sizes of this moment, so the value given to SetPosition is sure to come back only while
// neither width has changed.
float CGUIBitmapPlane::GetDrawX() const
{
    return (ObjectWidth() - m_fWidth) / 2.0f + m_fX;
}

float CGUIBitmapPlane::GetDrawY() const
{
    return (ObjectHeight() - m_fHeight) / 2.0f + m_fY;
}

void CGUIBitmapPlane::ResetRotation()
{
    m_fRotationX = m_fRotationY = m_fRotationZ = 0.0f;
}

void CGUIBitmapPlane::SetRotation(const float& fX, const float& fY, const float& fZ)
{
    m_fRotationX = fX;
    m_fRotationY = fY;
    m_fRotationZ = fZ;
}

void CGUIBitmapPlane::SetTexCoordScale(const float& fScaleU, const float& fScaleV)
{
    // An old scale of 0 cannot be divided out. The stored values then stay as they are, and the
    // corners have to be set again.
    if (m_fTexScaleU != 0.0f && m_fTexScaleV != 0.0f && (fScaleU != m_fTexScaleU || fScaleV != m_fTexScaleV))
    {
        for (Qo_UInt32 i = 0; i < m_uiTexCoordCount; i += 2)
        {
            // Takes the old scale out and puts the new one in: 0.75 stored at scale 0.75 becomes
            // 0.5 at scale 0.5, and both read back as 1.
            m_pTexCoords[i] = m_pTexCoords[i] / m_fTexScaleU * fScaleU;
            m_pTexCoords[i + 1] = m_pTexCoords[i + 1] / m_fTexScaleV * fScaleV;
        }
    }
    // Replaced only after the loop, which still divides by the old scales.
    m_fTexScaleU = fScaleU;
    m_fTexScaleV = fScaleV;
}
