#ifndef CGUIBITMAPPLANE_GL_H
#define CGUIBITMAPPLANE_GL_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIBitmapPlane.h"

#include <GL/gl.h>

class CGfxWrapGL;

// A bitmap plane of the OpenGL back end: a power-of-two texture drawn as a
// quad in a perspective projection, so that planes can turn in three
// dimensions. Without frame buffers this plane renders into the lower-left
// corner of the back buffer and copies that region into its texture, so its
// pixels are opaque and the screen region is painted again afterwards. The
// texture's rows start at the bottom, so every v is stored as 1 - v.
class CGUIBitmapPlane_GL : public CGUIBitmapPlane
{
public:
    CGUIBitmapPlane_GL(const Qo_UInt32& uiPlaneID, CGUIObject* pObject, const float& fWidth, const float& fHeight);
    ~CGUIBitmapPlane_GL() override;

    void SetWidth(const float& fWidth, const bool& bKeepPosition) override;
    void SetHeight(const float& fHeight, const bool& bKeepPosition) override;
    void DoDraw() override;
    // RGBA bytes, bottom row first.
    void ReadPixels(PixelBuffer_t& buffer) override;
    void Clear(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
               const Qo_UByte& ubAlpha) override;
    // The plane is drawn with the first alpha.
    void SetCornerAlpha(const Qo_UByte& ubAlpha0, const Qo_UByte& ubAlpha1, const Qo_UByte& ubAlpha2,
                        const Qo_UByte& ubAlpha3) override;
    void SetTexCoordY0(const float& fValue) override;
    float GetTexCoordY0() override;
    void SetTexCoordY1(const float& fValue) override;
    float GetTexCoordY1() override;
    void SetTexCoordY2(const float& fValue) override;
    float GetTexCoordY2() override;
    void SetTexCoordY3(const float& fValue) override;
    float GetTexCoordY3() override;
    // The distance at which the target's height fills the vertical field of
    // view.
    float GetFocalLength() override;
    bool BeginRendering() override;
    bool EndRendering() override;
    // Allocates the texture at its power-of-two size without pixels.
    virtual void CreateRenderSurface();

    GLuint GetTexture() const { return m_uiTexture; }
    Qo_UInt32 GetTextureWidth() const { return m_uiTextureWidth; }
    Qo_UInt32 GetTextureHeight() const { return m_uiTextureHeight; }
    bool IsRenderSurfaceComplete() const { return m_bRenderSurfaceComplete; }
    Qo_UByte GetPlaneAlpha() const { return m_ubPlaneAlpha; }
    const float* GetCornerPositions() const { return m_afCorners; }
    float& DepthCounter() { return m_fDepthCounter; }

protected:
    // The back end that made the plane; it owns the plane and outlives it.
    CGfxWrapGL* GfxWrap() const { return m_pGfx; }
    void AllocateTexture();
    void UpdateCorners();
    // Draws the texture unchanged over the plane's region of the current
    // target, so that rendering without a frame buffer goes on from the
    // plane's previous pixels.
    void DrawTextureIntoTarget();

    CGfxWrapGL* m_pGfx;
    bool m_bRenderSurfaceComplete;
    GLuint m_uiTexture;
    Qo_UInt32 m_uiTextureWidth;
    Qo_UInt32 m_uiTextureHeight;
    Qo_UInt32 m_uiCornerCount;
    float m_afCorners[8];
    Qo_UInt32 m_uiCornerColorCount;
    std::unique_ptr<Qo_UByte[]> m_pCornerColors;
    float m_fDepthCounter;
    Qo_UByte m_ubPlaneAlpha;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIBITMAPPLANE_GL_H
