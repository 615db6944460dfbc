/*
 * Keeps a bitmap plane's pixels in a Pexl texture and draws that texture to the current screen.
 * The constructor makes the texture and a four-point quad; changes of size or texture coordinates
 * go through UpdateMapping, which turns them into an origin and two axes. BeginRendering locks the
 * texture's level and makes it the drawing target, and Flush unlocks it. DoDraw copies the pixels
 * straight across when there is no rotation or scaling, and otherwise fills the quad in 3-D. A
 * plane whose texture could not be made holds and draws no pixels.
 */
#include "CGUIBitmapPlane_Pexl.h"

#include "CGUIObject.h"
#include "CGfxWrapPexl.h"

#include "Qo_Angles.h"
#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"
#include "core/Pexl_Trunc.h"
#include "paint/Pexl_Texture.h"
#include "primitives/Pexl_Primitive.h"
#include "primitives/Pexl_RotationMatrix.h"

#include <algorithm>
#include <cstring>

namespace
{
// The camera of a plane and of the screen while a plane is drawn in 3-D.
constexpr float PLANE_CAMERA_NEAR = 1.0f;
constexpr float PLANE_CAMERA_FAR = 32000.0f;

// A quad of four 3-D points.
constexpr Qo_UInt32 QUAD_FORMAT = Pexl_Primitive::FormatPositions | Pexl_Primitive::Format3D;
constexpr Qo_UInt32 QUAD_POINTS = 4;
// The rasteriser's mode for a textured 3-D fill.
constexpr Qo_UInt32 TEXTURED_FILL = 4;
// Attribute 9's value for a texture mapped through origin and axes.
constexpr Qo_UInt32 MAPPING_BY_AXES = 2;

// The side of a texture that holds a plane side: the smallest power of two
// not below it, 0 for nothing (and for sides no texture can have).
Qo_UInt32 TextureSide(float fSide)
{
    const Qo_Int32 iSide = Pexl_Trunc(fSide);
    if (iSide <= 0)
        return 0;
    // A side of 100 gives 128, 128 stays 128 and 129 gives 256. Doubling stops at 0x40000000, and
    // a side above that ends with 0.
    Qo_UInt32 uiSide = 1;
    while (uiSide < static_cast<Qo_UInt32>(iSide) && uiSide < 0x40000000u)
        uiSide <<= 1;
    return uiSide >= static_cast<Qo_UInt32>(iSide) ? uiSide : 0;
}

bool IsRunLengthOrAlphaType(Qo_UInt32 uiPixelType)
{
    return uiPixelType == Pexl_PixelType::RGB32RLE8 || uiPixelType == Pexl_PixelType::RGB32RLE16 ||
           uiPixelType == Pexl_PixelType::ARGB32;
}

// The row-by-row 3 x 3 matrix applied to the vector.
void Rotate(const float* pfMatrix, const float* pfVector, float* pfResult)
{
    // Each row is written before the next one reads the vector, so pfResult must not be the same
    // array as pfVector.
    for (int i = 0; i < 3; ++i)
        pfResult[i] = pfMatrix[3 * i] * pfVector[0] + pfMatrix[3 * i + 1] * pfVector[1] +
                      pfMatrix[3 * i + 2] * pfVector[2];
}
} // namespace

CGUIBitmapPlane_Pexl::CGUIBitmapPlane_Pexl(CGfxWrapPexl& gfxWrap, const Qo_UInt32& uiPlaneID, CGUIObject* pObject,
                                           const float& fWidth, const float& fHeight)
    : CGUIBitmapPlane(uiPlaneID, pObject, fWidth, fHeight), m_GfxWrap(gfxWrap),
      m_pMainScreen(gfxWrap.GetLayerEntryCount() != 0 ? gfxWrap.GetLayerEntry(0).pScreen : nullptr),
      m_pTexture(nullptr), m_pQuad(nullptr), m_afOffset{0.0f, 0.0f, 0.0f}, m_afAxisU{0.0f, 0.0f, 0.0f},
      m_afAxisV{0.0f, 0.0f, 0.0f}, m_ubAlpha(255)
{
    m_uiColorFormat = gfxWrap.GetImageColorFormat();
    const Qo_UInt32 uiPixelType = m_pMainScreen != nullptr ? m_pMainScreen->GetPixelType() : 0;
    m_ubBytesPerPixel = static_cast<Qo_UByte>(Pexl_PixelType::BytesPerPixel(uiPixelType));

    // A plane of 100 by 60 asks for a texture of 128 by 64, and its scale becomes 100 / 128 =
    // 0.78125 and 60 / 64 = 0.9375. A texture side of 0 keeps the scale it had, which avoids a
    // division by zero.
    const Qo_UInt32 uiTextureWidth = TextureSide(fWidth);
    const Qo_UInt32 uiTextureHeight = TextureSide(fHeight);
    if (m_pMainScreen != nullptr)
    {
        Pexl_Texture* pTexture = m_pMainScreen->CreateTexture(uiPixelType, uiTextureWidth, uiTextureHeight, 0);
        // The trial lock shows that the pixels can be reached. A texture that fails it is deleted
        // and m_pTexture stays null, on which Clear, ReadPixels and DoDraw return at once.
        if (pTexture != nullptr && pTexture->Lock(0, true) != nullptr)
        {
            pTexture->Unlock(0, 0, 0, 0);
            m_pTexture = pTexture;
            UpdateMapping();
            // Texture coordinates address the part of the texture the plane
            // uses.
            SetTexCoordScale(uiTextureWidth != 0 ? fWidth / static_cast<float>(uiTextureWidth) : m_fTexScaleU,
                             uiTextureHeight != 0 ? fHeight / static_cast<float>(uiTextureHeight) : m_fTexScaleV);
        }
        else
        {
            delete pTexture;
        }
    }
    SetDefaultTexCoords();
    if (m_pMainScreen != nullptr)
        m_pQuad = m_pMainScreen->CreatePrimitive(QUAD_FORMAT, QUAD_POINTS);
    if (m_pQuad != nullptr)
    {
        m_pQuad->SetVertexCount(QUAD_POINTS);
        SetVertices();
    }
    // Needed again here, because the mapping made above came before the scale and the default
    // corners were set.
    UpdateMapping();
}

CGUIBitmapPlane_Pexl::~CGUIBitmapPlane_Pexl()
{
    // The plane owns its texture and its quad, and either may be null. The main screen comes from
    // the wrapper's layer entry and is not deleted.
    delete m_pTexture;
    delete m_pQuad;
}

// --- geometry and mapping --------------------------------------------------------------------

void CGUIBitmapPlane_Pexl::SetVertices()
{
    if (m_pQuad == nullptr)
        return;
    // The quad is centred on 0, so a rotation turns the plane about its middle. At 100 by 60,
    // corner 0 is (-50, -30), corner 1 (-50, 30), corner 2 (50, 30) and corner 3 (50, -30);
    // UpdateMapping counts on this order.
    const float fHalfWidth = m_fWidth / 2.0f;
    const float fHalfHeight = m_fHeight / 2.0f;
    const float afPoints[QUAD_POINTS * 3] = {-fHalfWidth, -fHalfHeight, 0.0f, -fHalfWidth, fHalfHeight, 0.0f,
                                             fHalfWidth,  fHalfHeight,  0.0f, fHalfWidth,  -fHalfHeight, 0.0f};
    void* pPositions = m_pQuad->Lock(Pexl_Primitive::Positions, Pexl_Primitive::LockWrite);
    if (pPositions != nullptr)
        std::memcpy(pPositions, afPoints, sizeof(afPoints));
    m_pQuad->Unlock(Pexl_Primitive::UnlockPositions);
}

void CGUIBitmapPlane_Pexl::MarkQuadChanged()
{
    if (m_pQuad == nullptr)
        return;
    m_pQuad->Lock(Pexl_Primitive::Positions, Pexl_Primitive::LockWrite);
    m_pQuad->Unlock(Pexl_Primitive::UnlockPositions);
}

void CGUIBitmapPlane_Pexl::UpdateMapping()
{
    const float fRatioX = m_fTexScaleU;
    const float fRatioY = m_fTexScaleV;
    // Corners 0, 1 and 3 are enough for a rectangle: x runs from corner 0 to corner 3 and y from
    // corner 0 to corner 1. The remaining coordinates are not looked at.
    const float fLeft = GetTexCoordX0();
    const float fTop = GetTexCoordY0();
    const float fBottom = GetTexCoordY1();
    const float fRight = GetTexCoordX3();
    // The scales and spans are divisors below. When one is zero, the former origin and axes stay
    // in use.
    if (fRatioX == 0.0f || fRatioY == 0.0f || fRight - fLeft == 0.0f || fBottom - fTop == 0.0f)
        return;
    const float fWidth = m_fWidth;
    const float fHeight = m_fHeight;
    // The axis is as long as the whole texture measured in plane units: width 100, scale 0.78125
    // and x from 0 to 1 give 128, and x from 0 to 0.5 gives 256. Mirrored, from 1 to 0, it is -128
    // and points the other way.
    m_afAxisU[0] = fWidth / fRatioX / (fRight - fLeft);
    m_afAxisU[1] = 0.0f;
    m_afAxisV[0] = 0.0f;
    m_afAxisV[1] = fHeight / fRatioY / (fBottom - fTop);
    m_afAxisV[2] = 0.0f;
    // A step is the plane distance of one unit of texture coordinate, and the offset is the point
    // where the coordinate is 0. At width 100, x from 0.5 to 1 gives a step of 200 and an offset
    // of -50 - 100 = -150; x from 1 to 0 gives an offset of 50, the opposite edge.
    const float fStepX = fWidth / (fRight - fLeft);
    const float fStepY = fHeight / (fBottom - fTop);
    // A mirrored mapping starts at the other edge.
    m_afOffset[0] = fLeft <= fRight ? -fWidth / 2.0f - fStepX * fLeft : -fWidth / 2.0f + fWidth - fStepX * fRight;
    m_afOffset[1] = fTop <= fBottom ? -fHeight / 2.0f - fStepY * fTop : -fHeight / 2.0f + fHeight - fStepY * fBottom;
    m_afOffset[2] = 0.0f;
}

void CGUIBitmapPlane_Pexl::SetWidth(const float& fWidth, const bool& bKeepPosition)
{
    // The base goes first, since the two calls after it work from m_fWidth. The texture is not
    // made again.
    CGUIBitmapPlane::SetWidth(fWidth, bKeepPosition);
    SetVertices();
    UpdateMapping();
}

void CGUIBitmapPlane_Pexl::SetHeight(const float& fHeight, const bool& bKeepPosition)
{
    CGUIBitmapPlane::SetHeight(fHeight, bKeepPosition);
    SetVertices();
    UpdateMapping();
}

// Each corner setter stores the corner through the base and maps again.
void CGUIBitmapPlane_Pexl::SetTexCoordX0(const float& fValue)
{
    CGUIBitmapPlane::SetTexCoordX0(fValue);
    UpdateMapping();
}

void CGUIBitmapPlane_Pexl::SetTexCoordY0(const float& fValue)
{
    CGUIBitmapPlane::SetTexCoordY0(fValue);
    UpdateMapping();
}

void CGUIBitmapPlane_Pexl::SetTexCoordX1(const float& fValue)
{
    CGUIBitmapPlane::SetTexCoordX1(fValue);
    UpdateMapping();
}

void CGUIBitmapPlane_Pexl::SetTexCoordY1(const float& fValue)
{
    CGUIBitmapPlane::SetTexCoordY1(fValue);
    UpdateMapping();
}

void CGUIBitmapPlane_Pexl::SetTexCoordX2(const float& fValue)
{
    CGUIBitmapPlane::SetTexCoordX2(fValue);
    UpdateMapping();
}

void CGUIBitmapPlane_Pexl::SetTexCoordY2(const float& fValue)
{
    CGUIBitmapPlane::SetTexCoordY2(fValue);
    UpdateMapping();
}

void CGUIBitmapPlane_Pexl::SetTexCoordX3(const float& fValue)
{
    CGUIBitmapPlane::SetTexCoordX3(fValue);
    UpdateMapping();
}

void CGUIBitmapPlane_Pexl::SetTexCoordY3(const float& fValue)
{
    CGUIBitmapPlane::SetTexCoordY3(fValue);
    UpdateMapping();
}

// --- pixels ----------------------------------------------------------------------------------

void CGUIBitmapPlane_Pexl::Clear(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                                 const Qo_UByte& ubAlpha)
{
    if (m_pTexture == nullptr)
        return;
    // While the plane is rendered into, its level is locked already and is
    // the drawing target: it is filled as it is and stays locked.
    if (m_pTexture->IsLocked())
    {
        Pexl_Bitmap* pLevel = m_pTexture->GetLevel(0);
        pLevel->Clear(pLevel->ColorFromARGB(ubAlpha, ubRed, ubGreen, ubBlue));
        return;
    }
    if (Pexl_Bitmap* pLevel = m_pTexture->Lock(0, true))
    {
        pLevel->Clear(pLevel->ColorFromARGB(ubAlpha, ubRed, ubGreen, ubBlue));
        m_pTexture->Unlock(0, 0, 0, 0);
    }
}

void CGUIBitmapPlane_Pexl::ReadPixels(PixelBuffer_t& buffer)
{
    if (m_pTexture == nullptr)
        return;
    Pexl_Bitmap* pLevel = m_pTexture->GetLevel(0);
    const Qo_UInt32 uiBytesPerPixel = m_ubBytesPerPixel;
    const Qo_UInt32 uiPlaneWidth = static_cast<Qo_UInt32>(std::max(0, Pexl_Trunc(m_fWidth)));
    const Qo_UInt32 uiPlaneHeight = static_cast<Qo_UInt32>(std::max(0, Pexl_Trunc(m_fHeight)));
    // A plane grown after it was made keeps its texture: only what the
    // texture has is copied.
    const Qo_UInt32 uiColumns = std::min(uiPlaneWidth, pLevel->GetWidth());
    const Qo_UInt32 uiRows = std::min(uiPlaneHeight, pLevel->GetHeight());
    // Rows in the buffer follow each other without padding, whereas the texture's rows lie a
    // stride apart. A plane of 100 by 50 at 4 bytes a pixel needs 400 bytes a row and 20000 in
    // all; a smaller buffer is left untouched.
    const Qo_UInt64 packedRow = static_cast<Qo_UInt64>(uiPlaneWidth) * uiBytesPerPixel;
    if (packedRow * uiPlaneHeight > buffer.uiSize)
        return;
    // While the plane is rendered into, its level is locked already.
    const bool bWasLocked = pLevel->IsLocked();
    const Qo_UByte* pSource = bWasLocked ? pLevel->GetPixels() : pLevel->Lock();
    for (Qo_UInt32 i = 0; i < uiRows; ++i)
        std::memcpy(buffer.pData.get() + i * packedRow, pSource + static_cast<size_t>(i) * pLevel->GetStride(),
                    static_cast<size_t>(uiColumns) * uiBytesPerPixel);
    // A lock found on entry belongs to the rendering in progress, and releasing it here would end
    // that too early.
    if (!bWasLocked)
        pLevel->Unlock(0, 0, 0, 0);
}

void CGUIBitmapPlane_Pexl::SetCornerAlpha(const Qo_UByte& ubAlpha0, const Qo_UByte&, const Qo_UByte&, const Qo_UByte&)
{
    // One alpha serves the whole plane in both ways of drawing; the other three corners are
    // ignored.
    m_ubAlpha = ubAlpha0;
}

// --- rendering into the plane -----------------------------------------------------------------

bool CGUIBitmapPlane_Pexl::BeginRendering()
{
    if (m_pTexture == nullptr)
        return true;
    Pexl_Bitmap* pLevel = m_pTexture->Lock(0, true);
    if (pLevel == nullptr)
        return false;
    m_GfxWrap.SetCurrentScreen(pLevel);
    const float fObjectHeight = ObjectHeight();
    // The aspect divides by the height, so for an object of height 0 the level's camera is not
    // set.
    if (fObjectHeight != 0.0f)
        pLevel->SetCamera3D(ObjectWidth() / fObjectHeight, 1.0f, 1.0f, 0.0f, 0.0f, PLANE_CAMERA_NEAR, PLANE_CAMERA_FAR,
                            m_fFieldOfView);
    return true;
}

bool CGUIBitmapPlane_Pexl::Flush()
{
    if (m_pTexture == nullptr)
        return false;
    // The current screen set by BeginRendering is not put back here.
    m_pTexture->Unlock(0, 0, 0, 0);
    return true;
}

// --- drawing the plane -----------------------------------------------------------------------

void CGUIBitmapPlane_Pexl::DoDraw()
{
    Pexl_Bitmap* pScreen = m_GfxWrap.GetCurrentScreen();
    if (pScreen == nullptr || m_pTexture == nullptr || m_pQuad == nullptr)
        return;
    // An empty virtual screen would spoil the aspect in Draw3D, and the sizes at sizing are
    // divisors in the scales below.
    if (m_GfxWrap.GetVirtualScreenWidth() == 0 || m_GfxWrap.GetVirtualScreenHeight() == 0 ||
        m_fObjectWidthAtSizing == 0.0f || m_fObjectHeightAtSizing == 0.0f)
        return;
    // An object now 200 wide that was 100 when the plane was sized gives 2. The scales are
    // compared with exactly 1 below, so even a slight change of size takes the 3-D way.
    const float fScaleX = m_bFollowsObjectSize ? ObjectWidth() / m_fObjectWidthAtSizing : 1.0f;
    const float fScaleY = m_bFollowsObjectSize ? ObjectHeight() / m_fObjectHeightAtSizing : 1.0f;
    if (m_fRotationX == 0.0f && m_fRotationY == 0.0f && m_fRotationZ == 0.0f && fScaleX == 1.0f && fScaleY == 1.0f)
        DrawPlain(*pScreen);
    else
        Draw3D(*pScreen, fScaleX, fScaleY);
}

void CGUIBitmapPlane_Pexl::DrawPlain(Pexl_Bitmap& screen)
{
    float afFirstVertex[3] = {0.0f, 0.0f, 0.0f};
    std::memcpy(afFirstVertex, m_pQuad->GetArray(Pexl_Primitive::Positions), sizeof(afFirstVertex));
    Pexl_Bitmap* pLevel = m_pTexture->GetLevel(0);
    // With texture coordinates that start at 0, the origin lies on the quad's first corner, for
    // example -50 and -50, and the copy starts at source 0.
    const Qo_Int32 iSourceX = Pexl_Trunc(m_afOffset[0] - afFirstVertex[0]);
    const Qo_Int32 iSourceY = Pexl_Trunc(m_afOffset[1] - afFirstVertex[1]);
    const Qo_Int32 iDestX = Pexl_Trunc(m_pObject->GetCurrentAbsXPos());
    const Qo_Int32 iDestY = Pexl_Trunc(m_pObject->GetCurrentAbsYPos());
    const Qo_Int32 iWidth = static_cast<Qo_Int32>(pLevel->GetWidth());
    const Qo_Int32 iHeight = static_cast<Qo_Int32>(pLevel->GetHeight());
    // Run-length and alpha pixels onto a screen without their kind of
    // pixels: the texture gives its own alpha.
    if (IsRunLengthOrAlphaType(pLevel->GetPixelType()) && !IsRunLengthOrAlphaType(screen.GetPixelType()))
        screen.BlitMasked(pLevel, pLevel, iWidth, iHeight, iSourceX, iSourceY, iDestX, iDestY, 0, m_ubAlpha);
    else
        screen.Blit(pLevel, iWidth, iHeight, iSourceX, iSourceY, iDestX, iDestY, 0, m_ubAlpha, 0);
    MarkQuadChanged();
}

void CGUIBitmapPlane_Pexl::Draw3D(Pexl_Bitmap& screen, float fScaleX, float fScaleY)
{
    // Kept because the camera is changed below; the last call puts these values back for whatever
    // is drawn after the plane.
    const Pexl_Camera saved = screen.GetCamera();
    const float fVirtualWidth = static_cast<float>(m_GfxWrap.GetVirtualScreenWidth());
    const float fVirtualHeight = static_cast<float>(m_GfxWrap.GetVirtualScreenHeight());
    // The distance from the middle of the virtual screen to the middle of the object: an object
    // 200 wide at 100 on a screen 800 wide gives 100 - 400 + 100 = -200.
    const float fOffsetX = ObjectWidth() / 2.0f - fVirtualWidth / 2.0f + m_pObject->GetCurrentAbsXPos();
    const float fOffsetY = ObjectHeight() / 2.0f - fVirtualHeight / 2.0f + m_pObject->GetCurrentAbsYPos();

    // The attributes belong to the screen's owner and outlast this call, so TextureOn goes back to
    // 0 after the fill; otherwise later fills could take up this texture.
    Pexl_AttributeSet& attributes = screen.GetOwner()->GetAttributes();
    attributes.SetInt(Pexl_AttributeSet::TextureOn, 1);
    attributes.SetPointer(Pexl_AttributeSet::Texture, m_pTexture);
    attributes.SetInt(Pexl_AttributeSet::TextureMapping, MAPPING_BY_AXES);
    attributes.SetInt(Pexl_AttributeSet::AlphaEnabled, 1);
    attributes.SetInt(Pexl_AttributeSet::Alpha, m_ubAlpha);
    screen.SetCamera3D(fVirtualWidth / fVirtualHeight, fScaleX, fScaleY, fOffsetX, fOffsetY, PLANE_CAMERA_NEAR,
                       PLANE_CAMERA_FAR, m_fFieldOfView);

    float afRotation[9];
    Pexl_RotationMatrix(afRotation, m_fRotationX * QO_RADIANS_PER_DEGREE, m_fRotationY * QO_RADIANS_PER_DEGREE,
                        m_fRotationZ * QO_RADIANS_PER_DEGREE);
    const float afTranslation[3] = {m_fX, m_fY, m_fDistance};
    float afOrigin[3];
    // The origin is a point and is both rotated and moved, while the axes are directions and take
    // no translation. The fill below gets the same matrix and translation, so the texture turns
    // with the quad.
    Rotate(afRotation, m_afOffset, afOrigin);
    float afAxisU[3];
    Rotate(afRotation, m_afAxisU, afAxisU);
    float afAxisV[3];
    Rotate(afRotation, m_afAxisV, afAxisV);
    // The texture's origin and axes in the camera's space, in the attributes
    // from the origin's x on.
    const float afMapping[9] = {afOrigin[0] + afTranslation[0] - 1.0f,
                                afOrigin[1] + afTranslation[1] - 1.0f,
                                afOrigin[2] + afTranslation[2],
                                afAxisU[0] + 1.0f,
                                afAxisU[1],
                                afAxisU[2],
                                afAxisV[0],
                                afAxisV[1] + 1.0f,
                                afAxisV[2]};
    for (Qo_UInt32 i = 0; i < 9; ++i)
        attributes.SetFloat(Pexl_AttributeSet::TextureOriginX + i, afMapping[i]);

    screen.FillPrimitive3D(m_pQuad, afRotation, afTranslation, TEXTURED_FILL);
    attributes.SetInt(Pexl_AttributeSet::TextureOn, 0);
    screen.SetCamera3D(saved.aspect, saved.scaleX, saved.scaleY, saved.offsetX, saved.offsetY, saved.nearPlane,
                       saved.farPlane, saved.fieldOfView);
}
