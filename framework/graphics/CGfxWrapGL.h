#ifndef CGFXWRAPGL_H
#define CGFXWRAPGL_H

#ifndef VELTRA_PLAYER_BUILD

#include "CFntWrapGLTarget.h"
#include "CGfxWrap.h"
#include "CGfxWrapGLProcs.h"
#include "CGUIImageData.h"

#include <memory>
#include <vector>

// The graphics back end on OpenGL 2.0: one GLSL 1.20 shader program, one
// vertex buffer for all vertex data, a power-of-two texture per image and per
// bitmap plane. The fixed-function matrices are emulated in two uniforms.
// The bindings, the attribute enables, the TextureActive uniform and the
// scissor box are cached so that unchanged state costs no OpenGL call. The
// context must be current on the GUI thread; presenting a frame and reading
// texture pixels belong to the window-system variant.
class CGfxWrapGL : public CGfxWrap, public CFntWrapGLTarget
{
public:
    // One image: the decoded record and the texture made from it.
    struct TextureRecord_t
    {
        CGUIImageData image;
        GLuint uiTexture = 0;
        Qo_UInt32 uiTextureWidth = 0;
        Qo_UInt32 uiTextureHeight = 0;
    };

    // The scissor box glScissor gets for a clip on a target of the height:
    // the pixels the clip touches, OpenGL's y upwards; all 0 for a clip that
    // is not valid.
    struct ScissorBox_t
    {
        int iX = 0;
        int iY = 0;
        int iWidth = 0;
        int iHeight = 0;
        bool operator==(const ScissorBox_t& other) const = default;
    };

    // Where a blit lands on the target and which texels it samples, placed
    // and sampled as the player's renderer does it, so that the canvas shows
    // an image as the target does: x1, y1, x2, y2 of the target pixels
    // covered and the texture coordinates (in texels) at those edges. Nearest
    // sampling picks the texel under each pixel's centre, else the texels
    // around it are filtered.
    struct BlitQuad_t
    {
        float afRect[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        float afTexels[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        bool bNearest = false;
    };
    // An unscaled blit (the destination's whole size equal to the source's)
    // lands on whole pixels and copies the texels; a scaled one covers the
    // rounded-up size from the whole position and samples the source as the
    // renderer's stretch set-up spreads its samples: filtered while image
    // filtering is on and the source is more than one texel wide and high.
    BlitQuad_t PlayerBlitQuad(Qo_UInt32 uiSrcX, Qo_UInt32 uiSrcY, Qo_UInt32 uiSrcWidth, Qo_UInt32 uiSrcHeight,
                              float fDstX, float fDstY, float fDstWidth, float fDstHeight) const;

    CGfxWrapGL();
    ~CGfxWrapGL() override;

    // Fetches the extension functions; throws CGUIException after a log line
    // when buffer objects or OpenGL 2.0 are missing, only logs when frame
    // buffers are (planes then copy from the back buffer).
    void InitGLProcs(CGfxWrapGLProcs::Resolver_t pResolver);

    // --- interface operations ---------------------------------------------
    Qo_UInt32 GetVirtualScreenWidth() override;
    Qo_UInt32 GetVirtualScreenHeight() override;
    void SetScreenSize(int iWidth, int iHeight) override;
    Qo_UInt32 GetPhysicalScreenWidth() override;
    Qo_UInt32 GetPhysicalScreenHeight() override;
    void SaveRenderState() override;
    void RestoreRenderState() override;
    float SetLineWidth(const float& fWidth) override;
    void LineImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) override;
    void RectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) override;
    void FilledRectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) override;
    void EllipseImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2,
                     const bool& bFilled) override;
    void ArcImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2, const float& fStartAngle,
                 const float& fEndAngle, const float& fRotation, const bool& bFilled) override;
    void RingImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2, const float& fRingWidth,
                  const float& fStartAngle, const float& fEndAngle, const float& fRotation,
                  const bool& bFilled) override;
    void PolygonImpl(const float* pfCoordinates, Qo_UInt32 uiCount, const bool& bFilled) override;
    void SetCliprect(const CGUIRect& clip) override;
    // The border-record form stays callable through this class.
    using CGfxWrap::BlitImgNinePatch;
    void BlitImgNinePatch(const ImageResource_t& id, const CGUIRect& destination, Qo_UInt32 uiTop,
                          Qo_UInt32 uiBottom, Qo_UInt32 uiLeft, Qo_UInt32 uiRight,
                          const Qo_UByte& ubAlpha) override;
    bool ActivateBitmapPlane(Qo_UInt32 uiPlaneID) override;
    bool DeactivateBitmapPlane() override;
    bool ImageExists(ImageResource_t id) override;
    bool SetImageCount(Qo_UInt32 uiCount) override;
    void LoadImgFromMemoryImpl(void* pPixels, const Qo_UInt32& uiWidth, const Qo_UInt32& uiHeight,
                               const Qo_UInt32& uiColorFormat, const ImageResource_t& id) override;
    bool LoadImgImpl(const Qo_String& path, const ImageResource_t& id) override;
    // Uploads the changed pixels of an image made from caller memory at
    // once, so that every way of drawing its texture shows them.
    void UpdateImageData(const ImageResource_t& id, CGUIImageData& image) override;
    void UnloadImg(const ImageResource_t& id) override;
    Qo_UInt32 GetImageSize(const ImageResource_t& id) override;
    Qo_UInt32 GetImgWidthImpl(const ImageResource_t& id) override;
    Qo_UInt32 GetImgHeightImpl(const ImageResource_t& id) override;
    // Fonts draw through their glyph atlas.
    void DrawGlyph(const CGUIImageData& glyph, const float& fX, const float& fY) override;
    void BlitImgExtImpl(const ImageResource_t& id, const Qo_UInt32& uiSrcX, const Qo_UInt32& uiSrcY,
                        const Qo_UInt32& uiSrcWidth, const Qo_UInt32& uiSrcHeight, const float& fDstX,
                        const float& fDstY, const float& fDstWidth, const float& fDstHeight,
                        const Qo_UByte& ubAlpha, const float& fAngle, const float& fCentreX,
                        const float& fCentreY) override;
    void SetForegroundColorImpl(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                                const Qo_UByte& ubAlpha) override;
    CGUIBitmapPlane* NewBitmapPlane(Qo_UInt32 uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                    const float& fHeight) override;

    // --- added operations -----------------------------------------------------

    // Builds the shader program and the vertex buffer; false (after the log
    // lines) when the program cannot be built.
    bool InitShaderProgram();
    // Copies a rectangle of the texture as RGBA bytes, bottom row first.
    virtual void ReadTexturePixels(GLuint uiTexture, int iX, int iY, int iWidth, int iHeight,
                                   Qo_UByte* pDestination) = 0;
    // Paints again the lower-left screen region that a plane without frame
    // buffer drew into.
    void RedrawScreenRegion(float fWidth, float fHeight);
    // The frame buffer that stands for the screen: 0, the window's own,
    // unless a variant draws into a frame buffer of its own.
    virtual GLuint GetScreenFramebuffer() const;

    // --- helpers of the images, primitives, planes and the glyph atlas ----------

    void UpdateViewport();
    // 0: projection, 1: model-view.
    void SetMatrixMode(Qo_UInt32 uiMode);
    void LoadIdentity();
    void LoadMatrix(const float* pfMatrix);
    void MultMatrix(const float* pfMatrix);
    void PushMatrix() override;
    void PopMatrix() override;
    void Translate(const float& fX, const float& fY, const float& fZ) override;
    void Rotate(float fDegrees, float fX, float fY, float fZ);
    void Scale(float fX, float fY, float fZ);
    void Perspective(float fFieldOfView, float fAspect, float fNear, float fFar);
    void SetAttributeArrays(const bool& bVertex, const bool& bUV) override;
    void SetTextureActive(const bool& bActive) override;
    void SetMixWithColor(const bool& bMix) override;
    void BindBuffer(GLuint uiBuffer);
    // The text of the glyph-atlas font back end goes through this buffer.
    void BindVertexBuffer() override { BindBuffer(m_uiVertexBuffer); }
    void BindTexture(GLuint uiTexture) override;
    void SetScissor(bool bEnabled, int iX, int iY, int iWidth, int iHeight);
    void EnableBlending();
    // Blending off for an opaque alpha, on otherwise.
    void BlendForAlpha(Qo_UByte ubAlpha);
    // Sets the shader's "Color".
    void SetShaderColor(float fRed, float fGreen, float fBlue, float fAlpha);
    GLuint GenTexture() override;
    void DeleteTexture(GLuint uiTexture) override;
    // Uploads the image of the ID into its texture.
    void GenerateTexture(const ImageResource_t& id);
    // The texture of the ID, uploaded first when needed; 0 when the ID has
    // no image.
    GLuint GetTextureID(const ImageResource_t& id);

    GLuint GetVertexBuffer() const { return m_uiVertexBuffer; }
    bool HasFramebuffers() const { return m_bFramebuffers; }
    float& DepthCounter() { return m_fDepthCounter; }
    Qo_UInt32 GetMatrixMode() const { return m_uiMatrixMode; }
    const float* GetProjectionMatrix() const { return m_afProjection; }
    const float* GetModelViewMatrix() const { return m_afModelView; }
    const TextureRecord_t* GetTextureRecord(const ImageResource_t& id) const;
    const ScissorBox_t& GetScissorBox() const { return m_ScissorBox; }
    bool IsScissorEnabled() const { return m_bScissorEnabled; }

    // --- the arithmetic of the drawing, shared with the tests -------------------

    // The smallest power of two >= the size (1 for 0).
    static Qo_UInt32 TextureSize(Qo_UInt32 uiSize);
    static ScissorBox_t ComputeScissorBox(const CGUIRect& clip, float fTargetHeight);
    // Segments of an ellipse: one per 2.5 pixels of its larger diameter, at
    // least 8.
    static Qo_UInt32 EllipseSegments(float fWidth, float fHeight);
    // The start and the sweep (radians) of an arc or ring; false when
    // nothing is to be drawn.
    static bool ArcAngles(float fStart, float fEnd, float fRotation, float& fStartRad, float& fSweep);
    // Ear clipping of a simple polygon whose points run clockwise on the
    // screen (y downwards); the triangles as point indices. False for a
    // self-intersecting or counter-clockwise polygon or fewer than 3 points.
    static bool Triangulate(const float* pfPoints, Qo_UInt32 uiPoints, std::vector<Qo_UInt32>& indices);

protected:
    // The width or height of the active plane, rounded up, else of the
    // screen.
    Qo_UInt32 TargetSize(bool bWidth);
    // The state every untextured primitive starts with.
    void PreparePrimitive();
    // Uploads the x, y pairs and draws them.
    void DrawVertices(GLenum eMode, const float* pfVertices, Qo_UInt32 uiVertices);
    // The state a blit of the image starts with: its pending pixels uploaded,
    // the vertex buffer and the texture bound, the texture mixed with white
    // at the alpha. Null, with nothing set, when the ID has no image or the
    // image no texture.
    const TextureRecord_t* PrepareTexturedDraw(const ImageResource_t& id, float fAlpha);
    // Uploads vertices of x, y, u and v and points the position and the
    // texture coordinate at them.
    void UploadTexturedVertices(const float* pfVertices, GLsizeiptr iBytes);
    // A line wider than a pixel along an axis, as the player's renderer bands
    // it: false, with nothing drawn, for any other line.
    bool DrawAxisBand(float fX1, float fY1, float fX2, float fY2);
    // Draws the triangles of the bound texture, with nearest sampling when
    // asked for.
    void DrawTexturedTriangles(GLenum eMode, GLsizei iVertices, bool bNearest);
    // The matrix the matrix mode selects and its stack.
    float* CurrentMatrix();
    void UploadMatrix();
    void DeleteProgram();
    bool CompileShader(GLuint uiShader, const char* pSource, const char* pWhich);

    float m_fRed;
    float m_fGreen;
    float m_fBlue;
    float m_fAlpha;
    std::vector<std::unique_ptr<TextureRecord_t>> m_Textures;
    float m_fDepthCounter;
    float m_afPerspective[16];
    float m_afPerspectiveParams[4];
    GLuint m_uiVertexBuffer;
    float m_afProjection[16];
    float m_afModelView[16];
    std::vector<std::vector<float>> m_ModelViewStack;
    std::vector<std::vector<float>> m_ProjectionStack;
    GLuint m_uiVertexShader;
    GLuint m_uiFragmentShader;
    GLuint m_uiProgram;
    Qo_UInt32 m_uiMatrixMode;
    GLint m_iTextureActiveLoc;
    GLint m_iTexSamplerLoc;
    GLint m_iModelViewLoc;
    GLint m_iProjectionLoc;
    GLint m_iMixWithColorLoc;
    bool m_bFramebuffers;
    bool m_bAttrib0;
    bool m_bAttrib1;
    GLuint m_uiBoundBuffer;
    GLuint m_uiBoundTexture;
    bool m_bTextureActive;
    bool m_bScissorEnabled;
    ScissorBox_t m_ScissorBox;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGFXWRAPGL_H
