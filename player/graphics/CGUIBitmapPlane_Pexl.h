#ifndef CGUIBITMAPPLANE_PEXL_H
#define CGUIBITMAPPLANE_PEXL_H

#include "CGUIBitmapPlane.h"
#include "Qo_Types.h"

class CGfxWrapPexl;
class Pexl_Bitmap;
class Pexl_Primitive;
class Pexl_Screen;
class Pexl_Texture;

// The player's off-screen bitmap plane: its pixels are level 0 of a renderer
// texture of power-of-two sides, made on the main layer's screen in that
// screen's pixel type, of which the plane uses the top-left part. While the
// plane is being rendered into, that level is the software back end's
// drawing target. The plane is drawn onto the current screen as a plain copy
// when it is neither rotated nor scaled, else as a textured quad placed and
// turned in 3-D.
//
// Without a texture (a plane of side 0, or when the renderer could not make
// one) nothing is drawn into the plane, Clear and ReadPixels do nothing and
// the plane draws as whatever its texture would show: nothing.
class CGUIBitmapPlane_Pexl : public CGUIBitmapPlane
{
public:
    CGUIBitmapPlane_Pexl(CGfxWrapPexl& gfxWrap, const Qo_UInt32& uiPlaneID, CGUIObject* pObject, const float& fWidth,
                         const float& fHeight);
    ~CGUIBitmapPlane_Pexl() override;

    // The quad and the texture mapping follow the new size; the texture
    // keeps its size.
    void SetWidth(const float& fWidth, const bool& bKeepPosition) override;
    void SetHeight(const float& fHeight, const bool& bKeepPosition) override;
    void DoDraw() override;
    // Rows packed at the plane's width; at most the texture's rows and
    // columns are copied, the rest of the record stays as it is.
    void ReadPixels(PixelBuffer_t& buffer) override;
    void Clear(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
               const Qo_UByte& ubAlpha) override;
    // The plane's alpha is the first value.
    void SetCornerAlpha(const Qo_UByte& ubAlpha0, const Qo_UByte& ubAlpha1, const Qo_UByte& ubAlpha2,
                        const Qo_UByte& ubAlpha3) override;
    void SetTexCoordX0(const float& fValue) override;
    void SetTexCoordY0(const float& fValue) override;
    void SetTexCoordX1(const float& fValue) override;
    void SetTexCoordY1(const float& fValue) override;
    void SetTexCoordX2(const float& fValue) override;
    void SetTexCoordY2(const float& fValue) override;
    void SetTexCoordX3(const float& fValue) override;
    void SetTexCoordY3(const float& fValue) override;
    // Unlocks the texture; false without one.
    bool Flush() override;
    // Locks the texture and makes its level the back end's drawing target,
    // with a camera of the object's aspect; false when it cannot be locked.
    bool BeginRendering() override;

    Pexl_Texture* GetTexture() const { return m_pTexture; }
    Qo_UByte GetAlpha() const { return m_ubAlpha; }

private:
    // The quad's corners around its centre, for the plane's size.
    void SetVertices();
    // The texture origin and axes for the corners and the size.
    void UpdateMapping();
    // The quad's points were written or drawn: its other copies are stale.
    void MarkQuadChanged();
    void DrawPlain(Pexl_Bitmap& screen);
    void Draw3D(Pexl_Bitmap& screen, float fScaleX, float fScaleY);

    CGfxWrapPexl& m_GfxWrap;
    Pexl_Screen* m_pMainScreen;
    Pexl_Texture* m_pTexture;
    Pexl_Primitive* m_pQuad;
    float m_afOffset[3];
    float m_afAxisU[3];
    float m_afAxisV[3];
    Qo_UByte m_ubAlpha;
};

#endif
