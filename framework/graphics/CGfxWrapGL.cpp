/*
 * Draws a GUI through OpenGL with one shader program and one streaming vertex buffer: images as
 * textured quads, lines and shapes as plain coloured vertices. Callers give coordinates with y
 * growing downwards, and the draws flip them against the height of the current target, a bitmap
 * plane or the screen. InitGLProcs has to load the entry points before InitShaderProgram uses
 * them, and UpdateViewport then supplies the matrices. Pixels loaded from a file wait in a texture
 * record until a draw or a texture query uploads them. Bindings, scissor and attribute switches
 * are cached, so GL calls that bypass the setters make the caches stale.
 */
#include "CGfxWrapGL.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIBitmapPlane_FBO.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIImageLoader.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"
#include "Qo_Angles.h"
#include "Qo_Truncate.h"


#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace
{
// Moves vertices off the pixel edges onto the points that the rasteriser
// fills the same way on every driver.
const float PIXEL_OFFSET = 0.375f;
// Arcs and rings use this many segments whatever their size, so their vertex counts are fixed:
// ARC_STEPS + 2 = 92 for an arc and 2 * (ARC_STEPS + 1) = 182 for a ring.
const Qo_UInt32 ARC_STEPS = 90;
// A texel's centre lies half a texel past its edge, so adding this turns a sample position of 0,
// exactly on the first texel, into GL's coordinate 0.5.
const float HALF_TEXEL = 0.5f;
// 16.16 fixed point of the renderer's sample positions.
const float FIXED_ONE = 65536.0f;
// Keeps a nearest sample that lies on a texel's edge in that texel.
const float NEAREST_NUDGE = 1.0f / 4096.0f;

// One axis of the renderer's stretch set-up: the 16.16 offset of the first
// sample from the source's start and the step from one target pixel's sample
// to the next. Filtered, the samples are spread so that each one's
// neighbours lie inside the source; nearest, they advance by the source's
// share of a target pixel.
struct GLAxisSampling_t
{
    // Both values are 16.16: 32768 is half a texel, 131072 is two. The whole part has 15 bits
    // beside the sign, which keeps usable source sizes below 32768.
    Qo_Int32 iOffset;
    Qo_Int32 iStep;
};

// The target must be at least one pixel, because the nearest branch divides by it. PlayerBlitQuad
// returns before this call for empty targets and sources.
GLAxisSampling_t GLPlayerAxisSampling(Qo_UInt32 uiSource, Qo_UInt32 uiTarget, bool bFiltered)
{
    const float fSource = static_cast<float>(uiSource);
    const float fTarget = static_cast<float>(uiTarget);
    if (!bFiltered)
    {
        // The step is truncated and the offset takes up the remainder: 10 texels on 3 pixels give
        // a step of 218453 and an offset of 655360 - 655359 = 1.
        const Qo_Int32 iStep = Qo_TruncateToInt(fSource * FIXED_ONE / fTarget);
        return {static_cast<Qo_Int32>(uiSource) * 65536 - iStep * static_cast<Qo_Int32>(uiTarget), iStep};
    }
    // A single sample has no distance to a next one, and both formulas below divide by uiTarget -
    // 1.
    if (uiTarget <= 1)
        return {0, 0};
    // Enlarging puts the first sample on texel 0 and the last just short of the last texel, which
    // the extra - 1 ensures. 4 texels on 8 pixels step by 28085, so the eighth sample lies at
    // 196595, below 3 * 65536 = 196608, and its right neighbour is still texel 3.
    if (uiTarget >= uiSource)
        return {0, Qo_TruncateToInt((fSource - 1.0f) * FIXED_ONE / (fTarget - 1.0f)) - 1};
    // Shrinking insets the samples by the same offset at both ends. 8 texels on 4 pixels give an
    // offset of 32768 and a step of (524288 - 65536 - 65536) / 3 = 131072, so the samples fall at
    // 0.5, 2.5, 4.5 and 6.5.
    const Qo_Int32 iOffset = 65536 - Qo_TruncateToInt(fTarget * FIXED_ONE / fSource);
    const Qo_Int32 iNumerator = static_cast<Qo_Int32>(uiSource) * 65536 - 2 * iOffset - 65536;
    return {iOffset, Qo_TruncateToInt(static_cast<float>(iNumerator) / (fTarget - 1.0f))};
}

// The texel coordinates at the two edges of the target pixels that sample
// from the source start on: each pixel's centre lands on its sample, which
// filtering reads between the texel it lies in and the next one.
void GLPlayerAxisTexels(Qo_UInt32 uiSourceStart, const GLAxisSampling_t& sampling, Qo_UInt32 uiTarget,
                        bool bNearest, float& rfFirst, float& rfLast)
{
    const float fFirstSample = static_cast<float>(uiSourceStart) + static_cast<float>(sampling.iOffset) / FIXED_ONE;
    const float fStep = static_cast<float>(sampling.iStep) / FIXED_ONE;
    // 2 texels on 4 pixels sample nearest at 0, 0.5, 1 and 1.5; the nudge makes the third read
    // texel 1 even if interpolation lands slightly low.
    const float fShift = bNearest ? NEAREST_NUDGE : HALF_TEXEL;
    // GL evaluates at pixel centres, so the edges lie half a step outside the first and last
    // samples. With an offset of 0.5, a step of 2 and 4 filtered pixels they are 0.5 - 1 + 0.5 = 0
    // and 0.5 + 3.5 * 2 + 0.5 = 8; the first pixel then reads at 1, midway between the centres of
    // texels 0 and 1.
    rfFirst = fFirstSample - 0.5f * fStep + fShift;
    rfLast = fFirstSample + (static_cast<float>(uiTarget) - 0.5f) * fStep + fShift;
}

// Where red, green, blue and alpha of a texel come from in a pixel of a
// 4-byte layout: the textures are R, G, B, A bytes, while images made from
// caller memory (video frames) come in the screen's layout.
struct GLTexelOrder_t
{
    Qo_UInt32 uiFormat;
    // Entry i names the source byte that goes to texture byte i: {3, 2, 1, 0} turns the bytes A,
    // B, G, R into R, G, B, A.
    unsigned aSource[4];
};

const GLTexelOrder_t GL_TEXEL_ORDERS[] = {
    {COLOR_FORMAT_ARGB32, {1, 2, 3, 0}},
    {COLOR_FORMAT_RGBA32_2, {1, 2, 3, 0}},
    {COLOR_FORMAT_ABGR32, {3, 2, 1, 0}},
    {COLOR_FORMAT_BGRA32, {2, 1, 0, 3}},
};

// Null for R, G, B, A itself and for every layout that is not 4 bytes.
const GLTexelOrder_t* FindGLTexelOrder(Qo_UInt32 uiFormat)
{
    for (const GLTexelOrder_t& order : GL_TEXEL_ORDERS)
    {
        if (order.uiFormat == uiFormat)
            return &order;
    }
    return nullptr;
}

// Copies one row of pixels into texture bytes in R, G, B, A order.
void CopyGLTextureRow(Qo_UByte* pDestination, const Qo_UByte* pSource, Qo_UInt32 uiWidth, size_t uiRowBytes,
                      const GLTexelOrder_t* pOrder)
{
    // uiRowBytes counts only here and uiWidth only in the loop below. The loop moves 4 bytes per
    // pixel, so an order may be passed for 4-byte images only, as GenerateTexture does.
    if (pOrder == nullptr)
    {
        std::memcpy(pDestination, pSource, uiRowBytes);
        return;
    }
    for (Qo_UInt32 x = 0; x < uiWidth; ++x, pDestination += 4, pSource += 4)
    {
        for (unsigned i = 0; i < 4; ++i)
            pDestination[i] = pSource[pOrder->aSource[i]];
    }
}

// The draws supply two floats per attribute. GL fills in z = 0 and w = 1, and that w lets the
// translation columns of the matrices take effect.
const char* const VERTEX_SHADER = "#version 120\n"
                                  "attribute vec4 Vertex;\n"
                                  "attribute vec4 UV;\n"
                                  "varying vec4 TexCoords;\n"
                                  "uniform mat4 ProjectionMatrix;\n"
                                  "uniform mat4 ModelviewMatrix;\n"
                                  "void main()\n"
                                  "{\n"
                                  "    gl_Position = ProjectionMatrix * ModelviewMatrix * Vertex;\n"
                                  "    TexCoords = UV;\n"
                                  "}\n";

// An untextured draw outputs Color, a textured one the texel, multiplied by Color when
// MixWithColor is 1. LUM8Active then greys whatever came out and keeps its alpha; the three
// weights add up to 1, so white stays white.
const char* const FRAGMENT_SHADER = "#version 120\n"
                                    "uniform sampler2D TexSampler;\n"
                                    "uniform vec4 Color;\n"
                                    "uniform int MixWithColor;\n"
                                    "uniform int TextureActive;\n"
                                    "uniform int LUM8Active;\n"
                                    "varying vec4 TexCoords;\n"
                                    "varying vec4 FragmentShaderColor;\n"
                                    "void main()\n"
                                    "{\n"
                                    "    vec4 result = Color;\n"
                                    "    if (TextureActive == 1)\n"
                                    "    {\n"
                                    "        vec4 texel = texture2D(TexSampler, TexCoords.st);\n"
                                    "        if (MixWithColor == 1)\n"
                                    "            result = Color * texel;\n"
                                    "        else\n"
                                    "            result = texel;\n"
                                    "    }\n"
                                    "    if (LUM8Active == 1)\n"
                                    "    {\n"
                                    "        float grey = 0.3 * result.r + 0.59 * result.g + 0.11 * result.b;\n"
                                    "        result = vec4(grey, grey, grey, result.a);\n"
                                    "    }\n"
                                    "    gl_FragColor = result;\n"
                                    "}\n";

const CGfxWrapGLProcs& GL()
{
    return CGfxWrapGLProcs::Get();
}

void SetIdentity(float* pfMatrix)
{
    for (int i = 0; i < 16; ++i)
        pfMatrix[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

// result = a x b, column-major.
void Multiply(const float* pfA, const float* pfB, float* pfResult)
{
    // The product is built aside because MultMatrix passes the current matrix as both pfA and
    // pfResult; writing in place would overwrite factors still to be read.
    float afOut[16];
    for (int iCol = 0; iCol < 4; ++iCol)
    {
        for (int iRow = 0; iRow < 4; ++iRow)
        {
            float fSum = 0.0f;
            for (int k = 0; k < 4; ++k)
                fSum += pfA[k * 4 + iRow] * pfB[iCol * 4 + k];
            afOut[iCol * 4 + iRow] = fSum;
        }
    }
    std::memcpy(pfResult, afOut, sizeof(afOut));
}

// The sign tells which way b turns from a: positive from the x axis towards the y axis, zero when
// the two are parallel.
float Cross(float fAx, float fAy, float fBx, float fBy)
{
    return fAx * fBy - fAy * fBx;
}

// Whether the edges (a, b) and (c, d) cross within both bounding boxes.
bool EdgesIntersect(const float* pfA, const float* pfB, const float* pfC, const float* pfD)
{
    const float fDx1 = pfB[0] - pfA[0], fDy1 = pfB[1] - pfA[1];
    const float fDx2 = pfD[0] - pfC[0], fDy2 = pfD[1] - pfC[1];
    const float fDenominator = Cross(fDx1, fDy1, fDx2, fDy2);
    // Parallel edges count as not crossing, even when they overlap on one line. The test also
    // keeps zero out of the division below.
    if (fDenominator == 0.0f)
        return false;
    // fT is the share of edge (a, b) at which the two lines meet. For (0, 0)-(2, 2) and (0, 2)-(2,
    // 0) the denominator is -8 and the numerator -4, so fT is 0.5 and the point (1, 1).
    const float fT = Cross(pfC[0] - pfA[0], pfC[1] - pfA[1], fDx2, fDy2) / fDenominator;
    const float fX = pfA[0] + fT * fDx1;
    const float fY = pfA[1] + fT * fDy1;
    auto within = [](float fValue, float fEnd1, float fEnd2) {
        // The ends are inclusive, so edges that only touch count as crossing.
        return fValue >= std::min(fEnd1, fEnd2) && fValue <= std::max(fEnd1, fEnd2);
    };
    return within(fX, pfA[0], pfB[0]) && within(fY, pfA[1], pfB[1]) && within(fX, pfC[0], pfD[0]) &&
           within(fY, pfC[1], pfD[1]);
}
}

// --- life cycle -------------------------------------------------------------------------

CGfxWrapGL::CGfxWrapGL()
    : m_fRed(0.0f), m_fGreen(0.0f), m_fBlue(0.0f), m_fAlpha(0.0f), m_fDepthCounter(0.0f), m_afPerspective{},
      m_afPerspectiveParams{}, m_uiVertexBuffer(0), m_afProjection{}, m_afModelView{}, m_uiVertexShader(0),
      m_uiFragmentShader(0), m_uiProgram(0), m_uiMatrixMode(0), m_iTextureActiveLoc(-1), m_iTexSamplerLoc(-1),
      m_iModelViewLoc(-1), m_iProjectionLoc(-1), m_iMixWithColorLoc(-1), m_bFramebuffers(false), m_bAttrib0(false),
      m_bAttrib1(false), m_uiBoundBuffer(0), m_uiBoundTexture(0), m_bTextureActive(false), m_bScissorEnabled(false)
{
    // The cached bindings set to 0 above match a new GL context, where no buffer or texture is
    // bound. A wrong start value would make the setters skip calls that are needed.
    m_bDoubleBuffered = true;
    m_uiImageColorFormat = 0x4000002;
    // One empty slot per image; throughout, the slot index is the image ID plus IMAGE_ID_OFFSET.
    m_Textures.resize(m_uiImageCount);
}

CGfxWrapGL::~CGfxWrapGL()
{
    // The planes hold textures of this back end: they go while it can
    // still delete them.
    DeleteAllBitmapPlanes();
    for (Qo_UInt32 i = 0; i < m_Textures.size(); ++i)
    {
        if (m_Textures[i] != nullptr)
            UnloadImg(static_cast<ImageResource_t>(static_cast<Qo_Int32>(i) - IMAGE_ID_OFFSET));
    }
    // The check on the entry point covers an object that is destroyed without the GL functions
    // having been loaded.
    if (m_uiVertexBuffer != 0 && GL().DeleteBuffers != nullptr)
        GL().DeleteBuffers(1, &m_uiVertexBuffer);
    DeleteProgram();
}

// The names are cleared after deletion, so a second call does nothing and the setters that test
// m_uiProgram stop calling GL. InitShaderProgram relies on this both before it builds and after a
// failed build, when only some of the names are set.
void CGfxWrapGL::DeleteProgram()
{
    if (GL().DeleteProgram == nullptr)
        return;
    if (m_uiProgram != 0)
        GL().DeleteProgram(m_uiProgram);
    if (m_uiVertexShader != 0)
        GL().DeleteShader(m_uiVertexShader);
    if (m_uiFragmentShader != 0)
        GL().DeleteShader(m_uiFragmentShader);
    m_uiProgram = m_uiVertexShader = m_uiFragmentShader = 0;
}

// Has to run before anything that goes through GL(). Vertex buffers and the OpenGL 2.0 functions
// are required and throw when absent; framebuffers are optional and only decide which plane class
// NewBitmapPlane creates.
void CGfxWrapGL::InitGLProcs(CGfxWrapGLProcs::Resolver_t pResolver)
{
    switch (CGfxWrapGLProcs::Load(pResolver))
    {
    case CGfxWrapGLProcs::LOAD_NO_BUFFERS:
        LogError("CGfxWrapOGLwin::InitGLProcs: Could not initialize VBO extensions.\n");
        throw CGUIException();
    case CGfxWrapGLProcs::LOAD_NO_GL20:
        LogError("CGfxWrapGL::InitGLProcs: Could not initialize OpenGL 2.0 extensions.\n");
        throw CGUIException();
    case CGfxWrapGLProcs::LOAD_OK:
        break;
    }
    m_bFramebuffers = GL().HasFramebuffers();
    if (!m_bFramebuffers)
        LogError("CGfxWrapGL::InitGLProcs: Could not initialize FBO extensions. Using fallback solution which does "
                 "not support Alpha for BitmapPlanes.\n");
}

// --- shader program -----------------------------------------------------------------------

bool CGfxWrapGL::CompileShader(GLuint uiShader, const char* pSource, const char* pWhich)
{
    GL().ShaderSource(uiShader, 1, &pSource, nullptr);
    GL().CompileShader(uiShader);
    GLint iStatus = GL_FALSE;
    GL().GetShaderiv(uiShader, GL_COMPILE_STATUS, &iStatus);
    if (iStatus == GL_TRUE)
        return true;
    GLint iLength = 0;
    GL().GetShaderiv(uiShader, GL_INFO_LOG_LENGTH, &iLength);
    std::string log;
    if (iLength > 0)
    {
        // GL's length includes the terminating zero, so the log is cut back to its text after
        // reading.
        log.resize(static_cast<size_t>(iLength));
        GL().GetShaderInfoLog(uiShader, iLength, nullptr, log.data());
        log.resize(std::strlen(log.c_str()));
    }
    LogError(Qo_String("CGfxWrapGL::InitShaders(): glCompileShader(") + pWhich + "): " + log.c_str() + "\n");
    return false;
}

// The order matters: compile both shaders, link once to find errors, bind the attribute locations,
// link again, and only then ask for uniform locations. A failed compile or first link deletes
// everything again, and m_uiProgram is left at 0.
bool CGfxWrapGL::InitShaderProgram()
{
    DeleteProgram();
    m_uiVertexShader = GL().CreateShader(GL_VERTEX_SHADER);
    m_uiFragmentShader = GL().CreateShader(GL_FRAGMENT_SHADER);
    bool bOk = m_uiVertexShader != 0 && m_uiFragmentShader != 0 &&
               CompileShader(m_uiVertexShader, VERTEX_SHADER, "VertexShader") &&
               CompileShader(m_uiFragmentShader, FRAGMENT_SHADER, "FragmentShader");
    if (bOk)
    {
        m_uiProgram = GL().CreateProgram();
        GL().AttachShader(m_uiProgram, m_uiFragmentShader);
        GL().AttachShader(m_uiProgram, m_uiVertexShader);
        GL().LinkProgram(m_uiProgram);
        GLint iStatus = GL_FALSE;
        GL().GetProgramiv(m_uiProgram, GL_LINK_STATUS, &iStatus);
        if (iStatus != GL_TRUE)
        {
            GLint iLength = 0;
            GL().GetProgramiv(m_uiProgram, GL_INFO_LOG_LENGTH, &iLength);
            std::string log;
            if (iLength > 0)
            {
                log.resize(static_cast<size_t>(iLength));
                GL().GetProgramInfoLog(m_uiProgram, iLength, nullptr, log.data());
                log.resize(std::strlen(log.c_str()));
            }
            LogError(Qo_String("CGfxWrapGL::InitShaders(): glLinkProgram(): ") + log.c_str() + "\n");
            bOk = false;
        }
    }
    if (!bOk)
    {
        LogError("CGfxWrapGL::InitShaders(): Could not load shaders.\n");
        DeleteProgram();
        return false;
    }
    // Uniform calls write to the program in use, so it becomes current before the uploads below.
    GL().UseProgram(m_uiProgram);
    // Attribute bindings take effect only at the next link, hence the second LinkProgram.
    // Locations 0 and 1 are the numbers that SetAttributeArrays and the VertexAttribPointer calls
    // use.
    GL().BindAttribLocation(m_uiProgram, 0, "Vertex");
    GL().BindAttribLocation(m_uiProgram, 1, "UV");
    GL().LinkProgram(m_uiProgram);
    // Locations are looked up after the relink, since linking may assign them anew.
    m_iTextureActiveLoc = GL().GetUniformLocation(m_uiProgram, "TextureActive");
    m_iTexSamplerLoc = GL().GetUniformLocation(m_uiProgram, "TexSampler");
    m_iModelViewLoc = GL().GetUniformLocation(m_uiProgram, "ModelviewMatrix");
    m_iProjectionLoc = GL().GetUniformLocation(m_uiProgram, "ProjectionMatrix");
    m_iMixWithColorLoc = GL().GetUniformLocation(m_uiProgram, "MixWithColor");
    GL().Uniform1i(m_iTexSamplerLoc, 0);
    // Grey output is settled here for the life of the program: a later change of the environment's
    // colour format shows only after another call of this method. Without an environment the
    // output stays coloured.
    const bool bGrey = m_pEnv != nullptr && m_pEnv->GetColorFormat() == 0x1000002;
    GL().Uniform1i(GL().GetUniformLocation(m_uiProgram, "LUM8Active"), bGrey ? 1 : 0);
    // The uniforms start from the cached values, which a relink reset.
    GL().Uniform1i(m_iTextureActiveLoc, m_bTextureActive ? 1 : 0);
    m_uiVertexBuffer = 0;
    GL().GenBuffers(1, &m_uiVertexBuffer);
    if (m_uiVertexBuffer == 0)
    {
        LogError("CGfxWrapGL::InitShaders(): Could not load shaders.\n");
        return false;
    }
    return true;
}

// --- sizes and viewport ----------------------------------------------------------------------

Qo_UInt32 CGfxWrapGL::TargetSize(bool bWidth)
{
    // A plane object whose own ID is 0 counts as no plane, and the screen's size applies.
    // Fractional plane sizes round up, so 100.5 gives 101 pixels.
    if (GetActiveBitmapPlane() != 0)
    {
        CGUIBitmapPlane* pPlane = GetBitmapPlane(GetActiveBitmapPlane());
        if (pPlane->GetPlaneID() != 0)
            return static_cast<Qo_UInt32>(std::ceil(bWidth ? pPlane->GetWidth() : pPlane->GetHeight()));
    }
    return bWidth ? m_uiPhysicalWidth : m_uiPhysicalHeight;
}

Qo_UInt32 CGfxWrapGL::GetVirtualScreenWidth() { return TargetSize(true); }
Qo_UInt32 CGfxWrapGL::GetVirtualScreenHeight() { return TargetSize(false); }

void CGfxWrapGL::SetScreenSize(int iWidth, int iHeight)
{
    CGfxWrap::SetScreenSize(iWidth, iHeight);
    // Negative sizes become 0 before the conversion, which would turn -1 into a huge unsigned
    // size.
    m_uiPhysicalWidth = static_cast<Qo_UInt32>(std::max(0, iWidth));
    m_uiPhysicalHeight = static_cast<Qo_UInt32>(std::max(0, iHeight));
    UpdateViewport();
}

Qo_UInt32 CGfxWrapGL::GetPhysicalScreenWidth() { return m_uiPhysicalWidth; }
Qo_UInt32 CGfxWrapGL::GetPhysicalScreenHeight() { return m_uiPhysicalHeight; }

// Fits the projection to the current target and resets the modelview matrix. It leaves mode 1
// selected, whichever mode was set before, and has to follow a change of target because the draws
// flip y with the target's height.
void CGfxWrapGL::UpdateViewport()
{
    const float fWidth = static_cast<float>(GetVirtualScreenWidth());
    const float fHeight = static_cast<float>(GetVirtualScreenHeight());
    SetMatrixMode(0);
    float afOrtho[16];
    SetIdentity(afOrtho);
    // An empty target keeps a finite matrix.
    afOrtho[0] = fWidth > 0.0f ? 2.0f / fWidth : 1.0f;
    afOrtho[5] = fHeight > 0.0f ? 2.0f / fHeight : 1.0f;
    // Together with the scale this maps 0..width to -1..1: at a width of 800, x = 400 gives 400 *
    // 0.0025 - 1 = 0. The y axis points up, which is why the draws subtract their y from the
    // target height.
    afOrtho[12] = -1.0f;
    afOrtho[13] = -1.0f;
    LoadIdentity();
    MultMatrix(afOrtho);
    glViewport(0, 0, static_cast<GLsizei>(fWidth), static_cast<GLsizei>(fHeight));
    SetMatrixMode(1);
    LoadIdentity();
}

GLuint CGfxWrapGL::GetScreenFramebuffer() const
{
    return 0;
}

// --- matrices ------------------------------------------------------------------------------------

void CGfxWrapGL::SetMatrixMode(Qo_UInt32 uiMode)
{
    // 0 selects the projection matrix, any other value the modelview matrix. The choice holds for
    // all the matrix methods until the next call.
    m_uiMatrixMode = uiMode;
}

float* CGfxWrapGL::CurrentMatrix()
{
    return m_uiMatrixMode == 0 ? m_afProjection : m_afModelView;
}

void CGfxWrapGL::UploadMatrix()
{
    // Without a program only the copy in memory changes; it reaches the shader with the next
    // matrix call in that mode once a program exists.
    if (m_uiProgram == 0)
        return;
    if (m_uiMatrixMode == 0)
        GL().UniformMatrix4fv(m_iProjectionLoc, 1, GL_FALSE, m_afProjection);
    else
        GL().UniformMatrix4fv(m_iModelViewLoc, 1, GL_FALSE, m_afModelView);
}

void CGfxWrapGL::LoadIdentity()
{
    SetIdentity(CurrentMatrix());
    UploadMatrix();
}

void CGfxWrapGL::LoadMatrix(const float* pfMatrix)
{
    std::memcpy(CurrentMatrix(), pfMatrix, 16 * sizeof(float));
    UploadMatrix();
}

void CGfxWrapGL::MultMatrix(const float* pfMatrix)
{
    // The new matrix goes on the right, so of several calls in a row the last one acts on the
    // vertices first.
    Multiply(CurrentMatrix(), pfMatrix, CurrentMatrix());
    UploadMatrix();
}

void CGfxWrapGL::PushMatrix()
{
    // Each mode has its own stack, so a push and its pop have to happen under the same mode.
    const float* pfCurrent = CurrentMatrix();
    (m_uiMatrixMode == 0 ? m_ProjectionStack : m_ModelViewStack).emplace_back(pfCurrent, pfCurrent + 16);
}

void CGfxWrapGL::PopMatrix()
{
    std::vector<std::vector<float>>& stack = m_uiMatrixMode == 0 ? m_ProjectionStack : m_ModelViewStack;
    // A pop without a matching push leaves the current matrix as it is.
    if (stack.empty())
        return;
    std::vector<float> last = std::move(stack.back());
    stack.pop_back();
    LoadMatrix(last.data());
}

void CGfxWrapGL::Translate(const float& fX, const float& fY, const float& fZ)
{
    float afMatrix[16];
    SetIdentity(afMatrix);
    afMatrix[12] = fX;
    afMatrix[13] = fY;
    afMatrix[14] = fZ;
    MultMatrix(afMatrix);
}

void CGfxWrapGL::Rotate(float fDegrees, float fX, float fY, float fZ)
{
    const float fLength = std::sqrt(fX * fX + fY * fY + fZ * fZ);
    // An axis of no length cannot be normalised, so the x axis takes its place.
    if (fLength == 0.0f)
    {
        fX = 1.0f;
        fY = fZ = 0.0f;
    }
    else
    {
        fX /= fLength;
        fY /= fLength;
        fZ /= fLength;
    }
    const float fRadians = fDegrees * QO_PI / 180.0f;
    // This is the usual axis-angle matrix, stored by columns. For 90 degrees around z, element 1
    // becomes 1 and element 4 becomes -1, which takes (1, 0) to (0, 1): counter-clockwise with y
    // up.
    const float c = std::cos(fRadians), s = std::sin(fRadians), t = 1.0f - c;
    float afMatrix[16];
    SetIdentity(afMatrix);
    afMatrix[0] = fX * fX * t + c;
    afMatrix[1] = fY * fX * t + fZ * s;
    afMatrix[2] = fX * fZ * t - fY * s;
    afMatrix[4] = fX * fY * t - fZ * s;
    afMatrix[5] = fY * fY * t + c;
    afMatrix[6] = fY * fZ * t + fX * s;
    afMatrix[8] = fX * fZ * t + fY * s;
    afMatrix[9] = fY * fZ * t - fX * s;
    afMatrix[10] = fZ * fZ * t + c;
    MultMatrix(afMatrix);
}

void CGfxWrapGL::Scale(float fX, float fY, float fZ)
{
    float afMatrix[16];
    SetIdentity(afMatrix);
    afMatrix[0] = fX;
    afMatrix[5] = fY;
    afMatrix[10] = fZ;
    MultMatrix(afMatrix);
}

void CGfxWrapGL::Perspective(float fFieldOfView, float fAspect, float fNear, float fFar)
{
    const float afParams[4] = {fFieldOfView, fAspect, fNear, fFar};
    // The matrix is worked out again only when a parameter differs from the previous call's;
    // otherwise the stored one is loaded.
    if (std::memcmp(afParams, m_afPerspectiveParams, sizeof(afParams)) != 0)
    {
        std::memcpy(m_afPerspectiveParams, afParams, sizeof(afParams));
        // Dividing by 360 instead of 180 gives half the field of view in radians: 90 degrees give
        // tan(45 degrees) = 1, so fF is 1.
        const float fF = 1.0f / std::tan(fFieldOfView * QO_PI / 360.0f);
        std::memset(m_afPerspective, 0, sizeof(m_afPerspective));
        m_afPerspective[0] = fF / fAspect;
        m_afPerspective[5] = fF;
        m_afPerspective[10] = -(fFar + fNear) / (fFar - fNear);
        m_afPerspective[11] = -1.0f;
        m_afPerspective[14] = -2.0f * fFar * fNear / (fFar - fNear);
    }
    // The projection is replaced, not multiplied, and the caller gets its own matrix mode back.
    const Qo_UInt32 uiMode = m_uiMatrixMode;
    SetMatrixMode(0);
    LoadMatrix(m_afPerspective);
    SetMatrixMode(uiMode);
}

void CGfxWrapGL::SaveRenderState()
{
    // Only the two matrices are saved. Each call needs one RestoreRenderState, or later pops
    // return the wrong matrices.
    const Qo_UInt32 uiMode = m_uiMatrixMode;
    SetMatrixMode(1);
    PushMatrix();
    SetMatrixMode(0);
    PushMatrix();
    SetMatrixMode(uiMode);
}

void CGfxWrapGL::RestoreRenderState()
{
    // Code that ran since the save may have selected another program. This one has to be current
    // before the pops, because they upload matrices to whichever program is in use.
    if (m_uiProgram != 0)
    {
        GL().UseProgram(m_uiProgram);
        GL().Uniform1i(m_iTexSamplerLoc, 0);
    }
    const Qo_UInt32 uiMode = m_uiMatrixMode;
    SetMatrixMode(0);
    PopMatrix();
    SetMatrixMode(1);
    PopMatrix();
    SetMatrixMode(uiMode);
    glDisable(GL_DEPTH_TEST);
}

// --- cached state -----------------------------------------------------------------------------------

void CGfxWrapGL::SetAttributeArrays(const bool& bVertex, const bool& bUV)
{
    // GL is called only when the wanted state differs from the cached one, so both arrays must be
    // switched through this method alone.
    if (bVertex != m_bAttrib0)
    {
        if (bVertex)
            GL().EnableVertexAttribArray(0);
        else
            GL().DisableVertexAttribArray(0);
        m_bAttrib0 = bVertex;
    }
    if (bUV != m_bAttrib1)
    {
        if (bUV)
            GL().EnableVertexAttribArray(1);
        else
            GL().DisableVertexAttribArray(1);
        m_bAttrib1 = bUV;
    }
}

void CGfxWrapGL::SetTextureActive(const bool& bActive)
{
    if (bActive == m_bTextureActive)
        return;
    // The value is kept even without a program, because InitShaderProgram uploads it to the
    // program it builds.
    m_bTextureActive = bActive;
    if (m_uiProgram != 0)
        GL().Uniform1i(m_iTextureActiveLoc, bActive ? 1 : 0);
}

void CGfxWrapGL::SetMixWithColor(const bool& bMix)
{
    if (m_uiProgram != 0)
        GL().Uniform1i(m_iMixWithColorLoc, bMix ? 1 : 0);
}

void CGfxWrapGL::BindBuffer(GLuint uiBuffer)
{
    if (uiBuffer == m_uiBoundBuffer)
        return;
    GL().BindBuffer(GL_ARRAY_BUFFER, uiBuffer);
    m_uiBoundBuffer = uiBuffer;
}

void CGfxWrapGL::BindTexture(GLuint uiTexture)
{
    if (uiTexture == m_uiBoundTexture)
        return;
    glBindTexture(GL_TEXTURE_2D, uiTexture);
    m_uiBoundTexture = uiTexture;
}

void CGfxWrapGL::SetScissor(bool bEnabled, int iX, int iY, int iWidth, int iHeight)
{
    if (!bEnabled)
    {
        if (m_bScissorEnabled)
            glDisable(GL_SCISSOR_TEST);
        m_bScissorEnabled = false;
        return;
    }
    const ScissorBox_t box{iX, iY, iWidth, iHeight};
    // The stored box counts only while the test is on: after a disable, the next enable sends
    // glScissor again even for the same box.
    if (m_bScissorEnabled && box == m_ScissorBox)
        return;
    if (!m_bScissorEnabled)
        glEnable(GL_SCISSOR_TEST);
    m_bScissorEnabled = true;
    m_ScissorBox = box;
    glScissor(iX, iY, iWidth, iHeight);
}

void CGfxWrapGL::EnableBlending()
{
    glEnable(GL_BLEND);
}

void CGfxWrapGL::BlendForAlpha(Qo_UByte ubAlpha)
{
    if (ubAlpha == 255)
        glDisable(GL_BLEND);
    else
        glEnable(GL_BLEND);
}

void CGfxWrapGL::SetShaderColor(float fRed, float fGreen, float fBlue, float fAlpha)
{
    // Only the shader's colour changes, not m_fRed to m_fAlpha, so a draw that needs its own
    // colour can restore the foreground colour from those members afterwards.
    if (m_uiProgram != 0)
        GL().Uniform4f(GL().GetUniformLocation(m_uiProgram, "Color"), fRed, fGreen, fBlue, fAlpha);
}

// --- clip, colour, line width -----------------------------------------------------------------------

CGfxWrapGL::ScissorBox_t CGfxWrapGL::ComputeScissorBox(const CGUIRect& clip, float fTargetHeight)
{
    ScissorBox_t box;
    if (!clip.valid)
        return box;
    // Coordinates left of or above the target are pulled to 0, so the box never starts at a
    // negative x.
    const float fX1 = std::max(0.0f, clip.x1), fY1 = std::max(0.0f, clip.y1);
    const float fX2 = std::max(0.0f, clip.x2), fY2 = std::max(0.0f, clip.y2);
    // Edges round outwards so that partly covered pixels stay visible, and y is flipped because GL
    // measures the box from the bottom. On a target 480 high, a clip from (10.5, 20.25) to (30.2,
    // 40.75) gives x = 10, y = floor(439.25) = 439, width 31 - 10 = 21 and height 41 - 20 = 21.
    box.iX = static_cast<int>(std::floor(fX1));
    box.iY = static_cast<int>(std::floor(fTargetHeight - fY2));
    box.iWidth = static_cast<int>(std::ceil(fX2)) - static_cast<int>(std::floor(fX1));
    box.iHeight = static_cast<int>(std::ceil(fY2)) - static_cast<int>(std::floor(fY1));
    return box;
}

void CGfxWrapGL::SetCliprect(const CGUIRect& clip)
{
    StoreCliprect(clip);
    // The box is computed from the stored clip, not from the argument, and depends on the target's
    // height. A change of target therefore needs this call again even when the clip stays the
    // same.
    const ScissorBox_t box = ComputeScissorBox(m_Cliprect, static_cast<float>(GetVirtualScreenHeight()));
    SetScissor(true, box.iX, box.iY, box.iWidth, box.iHeight);
}

void CGfxWrapGL::SetForegroundColorImpl(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                                        const Qo_UByte& ubAlpha)
{
    BlendForAlpha(ubAlpha);
    m_fRed = ubRed / 255.0f;
    m_fGreen = ubGreen / 255.0f;
    m_fBlue = ubBlue / 255.0f;
    m_fAlpha = ubAlpha / 255.0f;
    SetShaderColor(m_fRed, m_fGreen, m_fBlue, m_fAlpha);
    // Packed from the top byte down as alpha, red, green, blue: alpha 255, red 16, green 32 and
    // blue 48 make 0xFF102030. PreparePrimitive takes the alpha back out of the top byte.
    m_uiForegroundColor = static_cast<Qo_UInt32>(ubAlpha) << 24 | static_cast<Qo_UInt32>(ubRed) << 16 |
                          static_cast<Qo_UInt32>(ubGreen) << 8 | ubBlue;
}

float CGfxWrapGL::SetLineWidth(const float& fWidth)
{
    const float fOld = CGfxWrap::SetLineWidth(fWidth);
    // GL rejects widths of zero or less, so only positive changes reach it. Lines along an axis do
    // not use this GL state; DrawAxisBand reads m_fLineWidth instead.
    if (fWidth != fOld && fWidth > 0.0f)
        glLineWidth(fWidth);
    return fOld;
}

// --- planes ------------------------------------------------------------------------------------------

bool CGfxWrapGL::ActivateBitmapPlane(Qo_UInt32 uiPlaneID)
{
    // Read before the base call, which can leave uiPlaneID as the active plane even when it
    // reports failure.
    const Qo_UInt32 uiPrevious = GetActiveBitmapPlane();
    const bool bResult = CGfxWrap::ActivateBitmapPlane(uiPlaneID);
    if (bResult && uiPlaneID != 0)
    {
        UpdateViewport();
    }
    else if (!bResult && uiPlaneID != 0 && GetActiveBitmapPlane() == uiPlaneID)
    {
        // A plane that refused to render must not stay the target: drawing
        // stays where it was.
        CGfxWrap::DeactivateBitmapPlane();
        if (uiPrevious != 0)
            CGfxWrap::ActivateBitmapPlane(uiPrevious);
        UpdateViewport();
        SetCliprect(m_Cliprect);
    }
    return bResult;
}

bool CGfxWrapGL::DeactivateBitmapPlane()
{
    const bool bResult = CGfxWrap::DeactivateBitmapPlane();
    if (bResult)
    {
        UpdateViewport();
        // The base restored the clip before the plane's rendering ended;
        // the viewport follows the screen only from here, so the box is set
        // again.
        SetCliprect(m_Cliprect);
    }
    return bResult;
}

CGUIBitmapPlane* CGfxWrapGL::NewBitmapPlane(Qo_UInt32 uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                            const float& fHeight)
{
    // The framebuffer plane is returned as constructed, while the fallback plane gets its render
    // surface here before anyone sees it.
    if (m_bFramebuffers)
        return new CGUIBitmapPlane_FBO(uiPlaneID, pObject, fWidth, fHeight);
    CGUIBitmapPlane_GL* pPlane = new CGUIBitmapPlane_GL(uiPlaneID, pObject, fWidth, fHeight);
    pPlane->CreateRenderSurface();
    return pPlane;
}

void CGfxWrapGL::RedrawScreenRegion(float fWidth, float fHeight)
{
    // The region is the bottom-left part of the screen: at a height of 480, an fHeight of 100
    // covers y = 380 to 480. Clip and refresh area are saved first because the redraw runs under
    // the region's own, and both are put back at the end.
    UpdateViewport();
    const CGUIRect savedRefresh = m_RefreshArea;
    const CGUIRect savedClip = m_Cliprect;
    const float fScreenHeight = static_cast<float>(m_uiPhysicalHeight);
    const CGUIRect region(0.0f, fScreenHeight - fHeight, fWidth, fScreenHeight);
    m_RefreshArea = region;
    SetCliprect(region);
    RedrawGUI(region);
    m_RefreshArea = savedRefresh;
    SetCliprect(savedClip);
}

void CGfxWrapGL::DrawGlyph(const CGUIImageData&, const float&, const float&)
{
}

// --- images --------------------------------------------------------------------------------------------

const CGfxWrapGL::TextureRecord_t* CGfxWrapGL::GetTextureRecord(const ImageResource_t& id) const
{
    // An ID below -IMAGE_ID_OFFSET wraps to a huge unsigned index, so the one comparison rejects
    // IDs on either side of the range.
    const Qo_UInt32 uiIndex = static_cast<Qo_UInt32>(id + IMAGE_ID_OFFSET);
    return uiIndex < m_Textures.size() ? m_Textures[uiIndex].get() : nullptr;
}

bool CGfxWrapGL::ImageExists(ImageResource_t id)
{
    const TextureRecord_t* pRecord = GetTextureRecord(id);
    // Either one is enough: a file image has pixels but no texture before its first upload, and a
    // texture but no pixels after it.
    return pRecord != nullptr && (pRecord->image.GetData() != nullptr || pRecord->uiTexture != 0);
}

bool CGfxWrapGL::SetImageCount(Qo_UInt32 uiCount)
{
    // The count only grows. Shrinking would drop records without the texture deletion that
    // UnloadImg does.
    if (uiCount <= m_uiImageCount)
        return false;
    m_uiImageCount = uiCount;
    m_Textures.resize(uiCount);
    return true;
}

bool CGfxWrapGL::LoadImgImpl(const Qo_String& path, const ImageResource_t& id)
{
    const Qo_UInt32 uiIndex = static_cast<Qo_UInt32>(id + IMAGE_ID_OFFSET);
    if (uiIndex >= m_Textures.size())
        return false;
    // The old image goes first, so after a failed load the ID has lost that one too. A successful
    // load brings only the pixels; no texture is made here.
    UnloadImg(id);
    m_Textures[uiIndex].reset(new TextureRecord_t());
    TextureRecord_t& record = *m_Textures[uiIndex];
    record.image.SetFormat(0x4000002);
    if (!CGUIComponentRegistry::GetInstance()->GetImageLoader()->LoadImg(record.image, path))
    {
        LogError(Qo_String("CGfxWrapGL::LoadImgImpl: Problem loading the image from file:\nFilename: '") + path +
                 "'.\n");
        return false;
    }
    return true;
}

void CGfxWrapGL::LoadImgFromMemoryImpl(void* pPixels, const Qo_UInt32& uiWidth, const Qo_UInt32& uiHeight,
                                       const Qo_UInt32& uiColorFormat, const ImageResource_t& id)
{
    const Qo_UInt32 uiIndex = static_cast<Qo_UInt32>(id + IMAGE_ID_OFFSET);
    if (uiIndex >= m_Textures.size())
        return;
    UnloadImg(id);
    m_Textures[uiIndex].reset(new TextureRecord_t());
    CGUIImageData& image = m_Textures[uiIndex]->image;
    image.SetFormat(uiColorFormat);
    image.SetWidth(uiWidth);
    image.SetHeight(uiHeight);
    image.SetData(static_cast<Qo_UByte*>(pPixels));
    // The caller keeps ownership and has to keep the memory alive as long as the image is loaded,
    // because every draw of the image reads it again.
    image.SetDataNotOwned(CGUIImageData::DATA_NOT_OWNED);
    GenerateTexture(id);
}

void CGfxWrapGL::UpdateImageData(const ImageResource_t& id, CGUIImageData& image)
{
    if (!ImageExists(id))
        return;
    CGUIImageData& stored = m_Textures[static_cast<Qo_UInt32>(id + IMAGE_ID_OFFSET)]->image;
    // Only an image over caller memory can change; a file image lives as
    // its texture alone.
    if (stored.GetData() == nullptr || stored.GetDataNotOwned() == CGUIImageData::DATA_OWNED)
        return;
    // New memory of the same shape replaces the old; anything else would be
    // read past the end of what the texture was made for.
    if (image.GetData() != nullptr && image.GetWidth() == stored.GetWidth() &&
        image.GetHeight() == stored.GetHeight() && image.GetFormat() == stored.GetFormat())
        stored.SetData(image.GetData());
    // Runs even when the pointer stays the same, so that new contents in the old memory reach the
    // texture.
    GenerateTexture(id);
}

void CGfxWrapGL::UnloadImg(const ImageResource_t& id)
{
    const Qo_UInt32 uiIndex = static_cast<Qo_UInt32>(id + IMAGE_ID_OFFSET);
    if (uiIndex >= m_Textures.size() || m_Textures[uiIndex] == nullptr)
        return;
    // The texture goes before the record, which holds its name.
    if (m_Textures[uiIndex]->uiTexture != 0)
        DeleteTexture(m_Textures[uiIndex]->uiTexture);
    // The record frees only pixels it owns.
    m_Textures[uiIndex].reset();
}

Qo_UInt32 CGfxWrapGL::GetImgWidthImpl(const ImageResource_t& id)
{
    const TextureRecord_t* pRecord = GetTextureRecord(id);
    // This is the image's own width, not that of the padded texture.
    return pRecord != nullptr ? pRecord->image.GetWidth() : 0;
}

Qo_UInt32 CGfxWrapGL::GetImgHeightImpl(const ImageResource_t& id)
{
    const TextureRecord_t* pRecord = GetTextureRecord(id);
    return pRecord != nullptr ? pRecord->image.GetHeight() : 0;
}

Qo_UInt32 CGfxWrapGL::GetImageSize(const ImageResource_t& id)
{
    // An ID out of range is logged as an error, while a valid ID without an image quietly gives 0.
    if (static_cast<Qo_UInt32>(id + IMAGE_ID_OFFSET) >= m_Textures.size())
    {
        LogError(Qo_String("CGfxWrapGL::GetImageSize: Illegal image ID (") + Qo_String(static_cast<int>(id)) +
                 ") supplied.\n");
        return 0;
    }
    if (!ImageExists(id))
        return 0;
    return static_cast<Qo_UInt32>(GetTextureRecord(id)->image.GetDataSize());
}

GLuint CGfxWrapGL::GetTextureID(const ImageResource_t& id)
{
    if (!ImageExists(id))
        return 0;
    const TextureRecord_t* pRecord = GetTextureRecord(id);
    // A file image turns into a texture here on first demand. The record is changed in place, so
    // pRecord sees the new name.
    if (pRecord->image.GetData() != nullptr && pRecord->uiTexture == 0)
        GenerateTexture(id);
    return pRecord->uiTexture;
}

Qo_UInt32 CGfxWrapGL::TextureSize(Qo_UInt32 uiSize)
{
    if (uiSize <= 1)
        return 1;
    // Spreads the highest set bit of uiSize - 1 into all the lower bits and adds 1, which gives
    // the next power of two: 100 becomes 99, 127, then 128. Starting from uiSize - 1 keeps 64 at
    // 64.
    Qo_UInt32 uiValue = uiSize - 1;
    uiValue |= uiValue >> 1;
    uiValue |= uiValue >> 2;
    uiValue |= uiValue >> 4;
    uiValue |= uiValue >> 8;
    uiValue |= uiValue >> 16;
    return uiValue + 1;
}

GLuint CGfxWrapGL::GenTexture()
{
    GLuint uiTexture = 0;
    glGenTextures(1, &uiTexture);
    if (uiTexture == 0)
        return 0;
    // glTexParameteri acts on the bound texture, so the new one is bound first. It stays bound on
    // return.
    BindTexture(uiTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return uiTexture;
}

void CGfxWrapGL::DeleteTexture(GLuint uiTexture)
{
    glDeleteTextures(1, &uiTexture);
    // GL goes back to texture 0 when the bound texture is deleted, and the cache has to follow.
    // Otherwise a new texture given the same name would seem bound already, and BindTexture would
    // skip it.
    if (uiTexture == m_uiBoundTexture)
        BindTexture(0);
}

void CGfxWrapGL::GenerateTexture(const ImageResource_t& id)
{
    if (!ImageExists(id))
        return;
    TextureRecord_t& record = *m_Textures[static_cast<Qo_UInt32>(id + IMAGE_ID_OFFSET)];
    CGUIImageData& image = record.image;
    // An owned image is in this state after its first upload; its texture stays in use.
    if (image.GetData() == nullptr)
        return;
    const Qo_UInt32 uiWidth = image.GetWidth(), uiHeight = image.GetHeight();
    // A 100 x 60 image gets a 128 x 64 texture. The draws divide texel positions by these padded
    // sizes.
    record.uiTextureWidth = TextureSize(uiWidth);
    record.uiTextureHeight = uiWidth == uiHeight ? record.uiTextureWidth : TextureSize(uiHeight);
    const size_t uiBytesPerPixel = image.GetBytesPerPixel();
    const size_t uiRowBytes = uiWidth * uiBytesPerPixel;
    const size_t uiTextureRowBytes = record.uiTextureWidth * uiBytesPerPixel;
    // The image sits in the top-left corner of transparent black. Its last
    // column and row are repeated into the padding next to them: linear
    // filtering at the right and bottom edges of a scaled image reaches one
    // texel beyond the image and must find the image's own colour there.
    std::vector<Qo_UByte> buffer(uiTextureRowBytes * record.uiTextureHeight, 0);
    const GLTexelOrder_t* pOrder = uiBytesPerPixel == 4 ? FindGLTexelOrder(image.GetFormat()) : nullptr;
    for (Qo_UInt32 y = 0; y < uiHeight; ++y)
    {
        Qo_UByte* pRow = buffer.data() + y * uiTextureRowBytes;
        CopyGLTextureRow(pRow, image.GetData() + y * uiRowBytes, uiWidth, uiRowBytes, pOrder);
        // For 100 texels in 128, column 100 gets a copy of column 99. An image as wide as its
        // texture needs none, since GL_CLAMP_TO_EDGE repeats the last column by itself.
        if (uiWidth != 0 && uiWidth < record.uiTextureWidth)
            std::memcpy(pRow + uiRowBytes, pRow + uiRowBytes - uiBytesPerPixel, uiBytesPerPixel);
    }
    // The whole texture row is copied, after the columns were repeated, so the corner texel beyond
    // both edges is filled as well.
    if (uiHeight != 0 && uiHeight < record.uiTextureHeight)
        std::memcpy(buffer.data() + uiHeight * uiTextureRowBytes, buffer.data() + (uiHeight - 1) * uiTextureRowBytes,
                    uiTextureRowBytes);
    // An existing texture keeps its name and only gets new contents, so a name handed out by
    // GetTextureID stays valid.
    if (record.uiTexture == 0)
    {
        record.uiTexture = GenTexture();
        if (record.uiTexture == 0)
            LogError("CGfxWrapGL::GenerateTexture: Invalid Texture ID generated.\n");
    }
    BindTexture(record.uiTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The rows in the buffer follow each other without gaps, whereas GL assumes rows aligned to 4
    // bytes by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only the 4-byte RGBA layout that this back end's loaders deliver is a
    // texture; any other layout would be read past its end.
    if (uiBytesPerPixel == 4)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(record.uiTextureWidth),
                     static_cast<GLsizei>(record.uiTextureHeight), 0, GL_RGBA, GL_UNSIGNED_BYTE, buffer.data());
    // From here on the texture is the only copy of an owned image.
    if (image.GetDataNotOwned() == CGUIImageData::DATA_OWNED)
        image.FreeData();
}

const CGfxWrapGL::TextureRecord_t* CGfxWrapGL::PrepareTexturedDraw(const ImageResource_t& id, float fAlpha)
{
    if (!ImageExists(id))
        return nullptr;
    const TextureRecord_t& record = *m_Textures[static_cast<Qo_UInt32>(id + IMAGE_ID_OFFSET)];
    // Owned pixels are freed by the first upload, so the upload repeats only for caller memory,
    // whose contents may have changed since the last draw.
    if (record.image.GetData() != nullptr)
        GenerateTexture(id);
    // The callers divide by both sizes to get texture coordinates.
    if (record.uiTextureWidth == 0 || record.uiTextureHeight == 0)
        return nullptr;
    EnableBlending();
    BindBuffer(m_uiVertexBuffer);
    SetAttributeArrays(true, true);
    SetTextureActive(true);
    SetMixWithColor(true);
    // White leaves the texel's colours as they are, so only alpha is scaled. It replaces the
    // foreground colour in the shader, and callers have to set that again after drawing.
    SetShaderColor(1.0f, 1.0f, 1.0f, fAlpha);
    BindTexture(record.uiTexture);
    return &record;
}

void CGfxWrapGL::UploadTexturedVertices(const float* pfVertices, GLsizeiptr iBytes)
{
    GL().BufferData(GL_ARRAY_BUFFER, iBytes, pfVertices, GL_STREAM_DRAW);
    // Each vertex is x, y, u, v, so the stride is 16 bytes and u starts at byte 8. GL takes these
    // pointers as offsets into the bound buffer, which PrepareTexturedDraw has to bind beforehand.
    GL().VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    GL().VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(8));
}

CGfxWrapGL::BlitQuad_t CGfxWrapGL::PlayerBlitQuad(Qo_UInt32 uiSrcX, Qo_UInt32 uiSrcY, Qo_UInt32 uiSrcWidth,
                                                  Qo_UInt32 uiSrcHeight, float fDstX, float fDstY, float fDstWidth,
                                                  float fDstHeight) const
{
    BlitQuad_t quad;
    const float fX = static_cast<float>(Qo_TruncateToInt(fDstX));
    const float fY = static_cast<float>(Qo_TruncateToInt(fDstY));
    // Sizes that agree after truncation are copied texel for pixel: 32 texels on a width of 32.7
    // cover 32 pixels. The test has to come before the rounding up below, which would make the
    // width 33 and scale the image.
    if (Qo_TruncateToInt(fDstWidth) == static_cast<Qo_Int32>(uiSrcWidth) &&
        Qo_TruncateToInt(fDstHeight) == static_cast<Qo_Int32>(uiSrcHeight))
    {
        quad.afRect[0] = fX;
        quad.afRect[1] = fY;
        quad.afRect[2] = fX + static_cast<float>(uiSrcWidth);
        quad.afRect[3] = fY + static_cast<float>(uiSrcHeight);
        quad.afTexels[0] = static_cast<float>(uiSrcX);
        quad.afTexels[1] = static_cast<float>(uiSrcY);
        quad.afTexels[2] = static_cast<float>(uiSrcX + uiSrcWidth);
        quad.afTexels[3] = static_cast<float>(uiSrcY + uiSrcHeight);
        return quad;
    }
    const Qo_Int32 iWidth = Qo_TruncateToInt(std::ceil(fDstWidth));
    const Qo_Int32 iHeight = Qo_TruncateToInt(std::ceil(fDstHeight));
    // With nothing to draw the quad goes back as constructed; BlitImgNinePatch drops a quad whose
    // right edge is not beyond its left one.
    if (iWidth <= 0 || iHeight <= 0 || uiSrcWidth == 0 || uiSrcHeight == 0)
        return quad;
    const Qo_UInt32 uiWidth = static_cast<Qo_UInt32>(iWidth), uiHeight = static_cast<Qo_UInt32>(iHeight);
    // Filtering reads a neighbour along both axes, so a source only one texel wide or high is
    // sampled nearest on both.
    const bool bFiltered = m_bImageFiltering && uiSrcWidth > 1 && uiSrcHeight > 1;
    quad.bNearest = !bFiltered;
    quad.afRect[0] = fX;
    quad.afRect[1] = fY;
    quad.afRect[2] = fX + static_cast<float>(iWidth);
    quad.afRect[3] = fY + static_cast<float>(iHeight);
    GLPlayerAxisTexels(uiSrcX, GLPlayerAxisSampling(uiSrcWidth, uiWidth, bFiltered), uiWidth, quad.bNearest,
                       quad.afTexels[0], quad.afTexels[2]);
    GLPlayerAxisTexels(uiSrcY, GLPlayerAxisSampling(uiSrcHeight, uiHeight, bFiltered), uiHeight, quad.bNearest,
                       quad.afTexels[1], quad.afTexels[3]);
    return quad;
}

void CGfxWrapGL::DrawTexturedTriangles(GLenum eMode, GLsizei iVertices, bool bNearest)
{
    // Filters belong to the texture object, not to the draw call. They are changed on the bound
    // texture for this draw and put back to the linear pair that other draws expect.
    if (bNearest)
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glDrawArrays(eMode, 0, iVertices);
    if (bNearest)
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
}

void CGfxWrapGL::BlitImgExtImpl(const ImageResource_t& id, const Qo_UInt32& uiSrcX, const Qo_UInt32& uiSrcY,
                                const Qo_UInt32& uiSrcWidth, const Qo_UInt32& uiSrcHeight, const float& fDstX,
                                const float& fDstY, const float& fDstWidth, const float& fDstHeight,
                                const Qo_UByte& ubAlpha, const float& fAngle, const float& fCentreX,
                                const float& fCentreY)
{
    if (ubAlpha == 0)
        return;
    const bool bRotated = fAngle != 0.0f;
    // Turned images keep the destination as given; the others land and
    // sample as on the player.
    BlitQuad_t quad;
    if (bRotated)
    {
        quad.afRect[0] = fDstX;
        quad.afRect[1] = fDstY;
        quad.afRect[2] = fDstX + fDstWidth;
        quad.afRect[3] = fDstY + fDstHeight;
        quad.afTexels[0] = static_cast<float>(uiSrcX);
        quad.afTexels[1] = static_cast<float>(uiSrcY);
        quad.afTexels[2] = static_cast<float>(uiSrcX + uiSrcWidth);
        quad.afTexels[3] = static_cast<float>(uiSrcY + uiSrcHeight);
    }
    else
    {
        quad = PlayerBlitQuad(uiSrcX, uiSrcY, uiSrcWidth, uiSrcHeight, fDstX, fDstY, fDstWidth, fDstHeight);
    }
    const float fX1 = quad.afRect[0], fY1 = quad.afRect[1], fX2 = quad.afRect[2], fY2 = quad.afRect[3];
    // Tested before PrepareTexturedDraw, so an image outside the clip costs neither an upload nor
    // a change of state.
    if (!CGUIRect(fX1, fY1, fX2, fY2).Overlaps(m_Cliprect))
        return;
    const TextureRecord_t* pRecord = PrepareTexturedDraw(id, ubAlpha / 255.0f);
    if (pRecord == nullptr)
        return;
    const TextureRecord_t& record = *pRecord;

    const float fH = static_cast<float>(GetVirtualScreenHeight());
    const float fW = static_cast<float>(record.uiTextureWidth), fTH = static_cast<float>(record.uiTextureHeight);
    // Texel positions become shares of the padded texture: the right edge of a 100-wide image in a
    // 128-wide texture is 100 / 128 = 0.78125.
    const float fU1 = quad.afTexels[0] / fW, fU2 = quad.afTexels[2] / fW;
    const float fV1 = quad.afTexels[1] / fTH, fV2 = quad.afTexels[3] / fTH;
    // The strip runs bottom left, bottom right, top left, top right. The image's first row is the
    // texture's first, so the top edge takes fV1. At a target height of 480, y from 10 to 42
    // becomes 470 down to 438.
    const float afVertices[16] = {fX1, fH - fY2, fU1, fV2, fX2, fH - fY2, fU2, fV2,
                                  fX1, fH - fY1, fU1, fV1, fX2, fH - fY1, fU2, fV1};
    UploadTexturedVertices(afVertices, sizeof(afVertices));
    const Qo_UInt32 uiMode = m_uiMatrixMode;
    if (bRotated)
    {
        SetMatrixMode(1);
        PushMatrix();
        // The centre is a share of the destination: 0.5 of a width of 50 at x = 100 turns the
        // image around x = 125.
        const float fCx = fCentreX * fDstWidth + fDstX;
        const float fCy = fH - (fCentreY * fDstHeight + fDstY);
        // The vertices meet these in reverse: the centre moves to the origin, the image turns, and
        // the centre moves back. The angle is negated because Rotate turns counter-clockwise with
        // y up, while a positive fAngle turns clockwise on the screen.
        Translate(fCx, fCy, 0.0f);
        Rotate(-fAngle, 0.0f, 0.0f, 1.0f);
        Translate(-fCx, -fCy, 0.0f);
    }
    DrawTexturedTriangles(GL_TRIANGLE_STRIP, 4, quad.bNearest);
    if (bRotated)
    {
        // The pop comes before the mode changes back, since it works on the current mode's stack.
        PopMatrix();
        SetMatrixMode(uiMode);
    }
    SetShaderColor(m_fRed, m_fGreen, m_fBlue, m_fAlpha);
}

void CGfxWrapGL::BlitImgNinePatch(const ImageResource_t& id, const CGUIRect& destination, Qo_UInt32 uiTop,
                                  Qo_UInt32 uiBottom, Qo_UInt32 uiLeft, Qo_UInt32 uiRight, const Qo_UByte& ubAlpha)
{
    if (id == 0)
        return;
    // The product is truncated: 128 at a factor of 0.5 gives 64, and a result below 1 draws
    // nothing.
    const int iAlpha = static_cast<int>(ubAlpha * m_fCurrentAlphaFactor);
    if (iAlpha <= 0)
        return;
    const float fImgW = static_cast<float>(GetImgWidth(id));
    const float fImgH = static_cast<float>(GetImgHeight(id));
    const float fDstW = destination.x2 - destination.x1;
    const float fDstH = destination.y2 - destination.y1;
    // An image at least as large as the destination both ways needs no stretching and is scaled as
    // a whole. BlitImgExt receives alpha and destination as passed in, without the alpha factor
    // and origin that are applied here for the patches.
    if (fImgW >= fDstW && fImgH >= fDstH)
    {
        BlitImgExt(id, destination.x1, destination.y1, fDstW, fDstH, true, ubAlpha);
        return;
    }
    const NinePatchBorders_t borders = NinePatchBorders(fImgW, fImgH, fDstW, fDstH, uiTop, uiBottom, uiLeft, uiRight);
    const float fLeft = borders.fLeft, fRight = borders.fRight, fTop = borders.fTop, fBottom = borders.fBottom;
    const float fX1 = destination.x1 + m_fOriginX, fY1 = destination.y1 + m_fOriginY;
    // Source start, source size, destination start and destination size of
    // the three columns and rows.
    const float afColumns[3][4] = {{0.0f, fLeft, fX1, fLeft},
                                   {fLeft, fImgW - fLeft - fRight, fX1 + fLeft, fDstW - fLeft - fRight},
                                   {fImgW - fRight, fRight, fX1 + fDstW - fRight, fRight}};
    const float afRows[3][4] = {{0.0f, fTop, fY1, fTop},
                                {fTop, fImgH - fTop - fBottom, fY1 + fTop, fDstH - fTop - fBottom},
                                {fImgH - fBottom, fBottom, fY1 + fDstH - fBottom, fBottom}};

    const TextureRecord_t* pRecord = PrepareTexturedDraw(id, static_cast<float>(iAlpha) / 255.0f);
    if (pRecord == nullptr)
        return;
    const TextureRecord_t& record = *pRecord;

    // Each patch is placed and sampled as the player blits it on its own;
    // the filtered ones are drawn in one call, the nearest ones in another.
    const float fH = static_cast<float>(GetVirtualScreenHeight());
    const float fTW = static_cast<float>(record.uiTextureWidth), fTH = static_cast<float>(record.uiTextureHeight);
    // Room for nine patches of two triangles, that is six vertices of four floats each: 216
    // floats.
    float* pfVertices = static_cast<float*>(AllocScratch(9 * 6 * 4 * sizeof(float)));
    Qo_UInt32 auiPatches[2] = {0, 0};
    // Round 0 collects the filtered patches, round 1 the nearest ones. Round 1 starts only when
    // round 0 is done, so the two groups lie one after the other and the sum of both counters is
    // the next free place.
    for (int iPass = 0; iPass < 2; ++iPass)
    {
        const bool bNearest = iPass == 1;
        for (const auto& row : afRows)
        {
            for (const auto& column : afColumns)
            {
                // A border of size 0, or a middle part used up by the borders, leaves no patch.
                if (row[1] <= 0.0f || row[3] <= 0.0f || column[1] <= 0.0f || column[3] <= 0.0f)
                    continue;
                const BlitQuad_t quad =
                    PlayerBlitQuad(static_cast<Qo_UInt32>(column[0]), static_cast<Qo_UInt32>(row[0]),
                                   static_cast<Qo_UInt32>(column[1]), static_cast<Qo_UInt32>(row[1]), column[2],
                                   row[2], column[3], row[3]);
                if (quad.bNearest != bNearest || quad.afRect[2] <= quad.afRect[0])
                    continue;
                const float fLeftX = quad.afRect[0], fRightX = quad.afRect[2];
                const float fTopY = fH - quad.afRect[1], fBottomY = fH - quad.afRect[3];
                const float fU1 = quad.afTexels[0] / fTW, fU2 = quad.afTexels[2] / fTW;
                const float fV1 = quad.afTexels[1] / fTH, fV2 = quad.afTexels[3] / fTH;
                // Two separate triangles per patch instead of a strip, so that patches that do not
                // touch can share one GL_TRIANGLES draw.
                const float afPatch[24] = {fLeftX, fBottomY, fU1, fV2, fRightX, fBottomY, fU2, fV2,
                                           fLeftX, fTopY,    fU1, fV1, fLeftX,  fTopY,    fU1, fV1,
                                           fRightX, fTopY,   fU2, fV1, fRightX, fBottomY, fU2, fV2};
                std::memcpy(pfVertices + (auiPatches[0] + auiPatches[1]) * 24, afPatch, sizeof(afPatch));
                ++auiPatches[iPass];
            }
        }
    }
    for (int iPass = 0; iPass < 2; ++iPass)
    {
        if (auiPatches[iPass] == 0)
            continue;
        // Three filtered patches put the nearest ones at float 3 * 24 = 72. The groups need
        // separate draws because the filter is state of the texture.
        const float* pfPass = pfVertices + (iPass == 0 ? 0 : auiPatches[0] * 24);
        UploadTexturedVertices(pfPass, static_cast<GLsizeiptr>(auiPatches[iPass] * 24 * sizeof(float)));
        DrawTexturedTriangles(GL_TRIANGLES, static_cast<GLsizei>(6 * auiPatches[iPass]), iPass == 1);
    }
    SetShaderColor(m_fRed, m_fGreen, m_fBlue, m_fAlpha);
    ResetScratch();
}

// --- primitives ----------------------------------------------------------------------------------------

void CGfxWrapGL::PreparePrimitive()
{
    // Text and planes leave blending as they need it; a primitive blends as
    // its colour's alpha asks, whatever was drawn since the colour was set.
    BlendForAlpha(static_cast<Qo_UByte>(m_uiForegroundColor >> 24));
    SetTextureActive(false);
    // The UV array has to be off: primitives upload positions only, and an enabled array would
    // read beyond them.
    SetAttributeArrays(true, false);
    SetMixWithColor(true);
    BindBuffer(m_uiVertexBuffer);
}

void CGfxWrapGL::DrawVertices(GLenum eMode, const float* pfVertices, Qo_UInt32 uiVertices)
{
    GL().BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices * 2 * sizeof(float)), pfVertices,
                    GL_STREAM_DRAW);
    // Stride 0 means tightly packed pairs. It is set at every draw because a textured draw leaves
    // its stride of 16 behind.
    GL().VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(eMode, 0, static_cast<GLsizei>(uiVertices));
}

// The player's renderer draws a thin line one pixel per step along its major
// axis, both ends included, splitting the pixel between the two rows (or
// columns) its position falls between; a wide line as a band laid along it,
// scanned position by position (16.16 fixed point): half a pixel narrower
// than its width, its ends moved out by an eighth of that width, its centre
// half a pixel down, each target pixel covered by the share of it the band
// covers, the first and the last position fading in and out. Along an axis
// both give whole runs of one coverage, drawn here as blended quads.
bool CGfxWrapGL::DrawAxisBand(float fX1, float fY1, float fX2, float fY2)
{
    // Returning true means that the line is dealt with, even when nothing was painted. False
    // remains for slanted lines and wide points, which the caller has to draw another way.
    const bool bThin = m_fLineWidth <= 1.0f;
    // The renderer takes a line with equal extents, a point too, as running
    // along y.
    const bool bHorizontal = fY1 == fY2 && fX1 != fX2;
    const bool bVertical = fX1 == fX2 && (fY1 != fY2 || bThin);
    if (!(bHorizontal || bVertical))
        return false;
    // Along the major axis from the lower coordinate on.
    float fMajor1 = bHorizontal ? fX1 : fY1, fMajor2 = bHorizontal ? fX2 : fY2;
    const float fMinor = bHorizontal ? fY1 : fX1;
    if (fMajor2 < fMajor1)
        std::swap(fMajor1, fMajor2);
    const float fDelta = fMajor2 - fMajor1;
    struct Band_t
    {
        Qo_Int32 iFrom, iTo;
        int iCover;
    };
    Band_t bands[3];
    Qo_Int32 iFirst = 0, iEnd = 0, iStart = 0, iFar = 0, iCosine = 0;
    if (bThin)
    {
        iStart = Qo_TruncateToInt(fMajor1 * FIXED_ONE);
        // Rounds to the nearest whole pixel, halves going down: 10.5 starts at 10, 10.6 at 11.
        iFirst = (iStart + 0x7FFF) & static_cast<Qo_Int32>(0xFFFF0000u);
        iEnd = iStart + Qo_TruncateToInt(fDelta * FIXED_ONE);
        const Qo_Int32 iPosition = Qo_TruncateToInt(fMinor * FIXED_ONE);
        // At 20.25 the row is 20 and the fraction 64, so row 20 gets a coverage of 191 and row 21
        // one of 64. At a whole coordinate the second row's coverage is 0 and drawRun skips it.
        const Qo_Int32 iRow = iPosition >> 16;
        const int iFraction = (iPosition >> 8) & 0xFF;
        bands[0] = {iRow, iRow + 1, 255 - iFraction};
        bands[1] = {iRow + 1, iRow + 2, iFraction};
        bands[2] = {0, 0, 0};
    }
    else
    {
        const float fLength = static_cast<float>(std::sqrt(static_cast<double>(fDelta * fDelta)));
        // Shorter lines count as drawn, which also keeps the division below away from zero.
        if (fLength <= 0.0001f)
            return true;
        iCosine = Qo_TruncateToInt((1.0f / fLength) * fDelta * FIXED_ONE);
        const Qo_Int32 iWidth = Qo_TruncateToInt(std::max(1.0f, m_fLineWidth - 0.5f) * FIXED_ONE);
        const Qo_Int32 iP =
            Qo_TruncateToInt(static_cast<float>(iCosine) / FIXED_ONE * static_cast<float>(iWidth / 2));
        iStart = Qo_TruncateToInt(fMajor1 * FIXED_ONE) - (iP >> 2);
        // The start has moved back by a quarter of iP, so half of iP is added for the end to move
        // out equally far. At a line width of 4, iP is 1.75 and each end moves by 0.4375.
        iEnd = iStart + Qo_TruncateToInt(fDelta * FIXED_ONE) + (iP >> 1);
        // iFar is measured from iStart along the line and includes one extra pixel, over which the
        // coverage fades out.
        iFar = Qo_TruncateToInt(fLength * FIXED_ONE) + (iWidth >> 2) + 0x10000;
        iFirst = (iStart + 0x7FFF) & static_cast<Qo_Int32>(0xFFFF0000u);
        const Qo_Int32 iCentre = Qo_TruncateToInt(fMinor * FIXED_ONE) + 0x8000;
        // For a width of 4 at a minor coordinate of 10 the centre is 10.5 and the band reaches
        // from 8.75 to 12.25: row 8 gets a coverage of 63, rows 9 to 11 get 255 and row 12 gets
        // 64.
        const Qo_Int32 iTop = iCentre - iP, iBottom = iCentre + iP;
        const Qo_Int32 iTopRow = iTop >> 16, iBottomRow = iBottom >> 16;
        if (iBottomRow - iTopRow < 1)
            return true;
        // The top row, the ones between, the bottom one when the band
        // reaches into it.
        bands[0] = {iTopRow, iTopRow + 1, 255 - ((iTop >> 8) & 0xFF)};
        bands[1] = {iTopRow + 1, iBottomRow, 255};
        bands[2] = {iBottomRow, iBottomRow + 1, (iBottom >> 8) & 0xFF};
    }
    PreparePrimitive();
    // PreparePrimitive switches blending off for an opaque colour, but the partial coverages need
    // it, so this call has to come second.
    EnableBlending();
    const float fH = static_cast<float>(GetVirtualScreenHeight());
    const auto drawRun = [&](Qo_Int32 iFrom, Qo_Int32 iTo, int iAlong) {
        for (const Band_t& band : bands)
        {
            // Where a fading end meets a partly covered row, the smaller coverage applies.
            const int iCover = std::min(iAlong, band.iCover);
            if (band.iTo <= band.iFrom || iCover <= 0)
                continue;
            // The renderer's blend weighs an odd coverage as the next even one.
            const float fShare = static_cast<float>(iCover + (iCover & 1)) / 256.0f;
            // A coverage of 191 becomes 192 / 256 = 0.75, 64 becomes 0.25 and 255 exactly 1; the
            // share scales the foreground alpha.
            SetShaderColor(m_fRed, m_fGreen, m_fBlue, m_fAlpha * fShare);
            const float fA1 = static_cast<float>(iFrom), fA2 = static_cast<float>(iTo);
            const float fB1 = static_cast<float>(band.iFrom), fB2 = static_cast<float>(band.iTo);
            const float fLeft = bHorizontal ? fA1 : fB1, fRight = bHorizontal ? fA2 : fB2;
            const float fUpper = bHorizontal ? fB1 : fA1, fLower = bHorizontal ? fB2 : fA2;
            const float afQuad[8] = {fLeft, fH - fUpper, fLeft, fH - fLower, fRight, fH - fLower, fRight, fH - fUpper};
            DrawVertices(GL_TRIANGLE_FAN, afQuad, 4);
        }
    };
    if (bThin)
    {
        // The end pixel belongs to the line, so 10 to 20 paints 11 pixels. A line from 10.6 to
        // 10.7 rounds its start to 11, past its end, and paints none.
        if (iFirst <= iEnd)
            drawRun(iFirst >> 16, (iEnd >> 16) + 1, 255);
    }
    else
    {
        // Runs of positions of one coverage along the line.
        Qo_Int32 iRunStart = 0, iRunCover = -1, iPosition = iFirst;
        // For a line from 10 to 20 of width 4, iStart is 9.5625 and the first position 10, which
        // makes a distance of 0.4375.
        Qo_Int32 iDistance =
            Qo_TruncateToInt(static_cast<float>(iFirst - iStart) / FIXED_ONE * static_cast<float>(iCosine));
        for (; iPosition <= iEnd; iPosition += 0x10000, iDistance += iCosine)
        {
            // Within the first pixel of distance the coverage is the distance itself, so 0.4375
            // gives 112; near the far end it is what remains up to iFar, and 255 in between. -1
            // marks positions outside the band. The line from 10 to 20 makes two runs: pixel 10 at
            // 112 and pixels 11 to 20 at 255.
            int iAlong = -1;
            if (iDistance > 0 && iFar - iDistance >= 0)
                iAlong = iDistance < 0x10000 ? iDistance >> 8
                                             : (iFar - iDistance < 0x10000 ? (iFar - iDistance) >> 8 : 255);
            if (iAlong != iRunCover)
            {
                if (iRunCover > 0)
                    drawRun(iRunStart, iPosition >> 16, iRunCover);
                iRunStart = iPosition >> 16;
                iRunCover = iAlong;
            }
        }
        // The loop draws a run only once the next one begins, so the last run is drawn here, up to
        // the position that ended the loop.
        if (iRunCover > 0)
            drawRun(iRunStart, iPosition >> 16, iRunCover);
    }
    SetShaderColor(m_fRed, m_fGreen, m_fBlue, m_fAlpha);
    return true;
}

void CGfxWrapGL::LineImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2)
{
    if (DrawAxisBand(fX1, fY1, fX2, fY2))
        return;
    PreparePrimitive();
    const float fH = static_cast<float>(GetVirtualScreenHeight());
    const float afVertices[4] = {fX1 + PIXEL_OFFSET, fH - (fY1 + PIXEL_OFFSET), fX2 + PIXEL_OFFSET,
                                 fH - (fY2 + PIXEL_OFFSET)};
    DrawVertices(GL_LINES, afVertices, 2);
}

void CGfxWrapGL::RectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2)
{
    // A wide outline is the player's four banded sides, clockwise from the
    // top left, on the rectangle's last pixels.
    if (m_fLineWidth > 1.0f)
    {
        const float afCorners[5][2] = {{fX1, fY1}, {fX2 - 1.0f, fY1}, {fX2 - 1.0f, fY2 - 1.0f}, {fX1, fY2 - 1.0f},
                                       {fX1, fY1}};
        // A side that has shrunk to a point is refused by DrawAxisBand at these widths, and
        // LineImpl then draws it as a GL line.
        for (int i = 0; i < 4; ++i)
            if (!DrawAxisBand(afCorners[i][0], afCorners[i][1], afCorners[i + 1][0], afCorners[i + 1][1]))
                LineImpl(afCorners[i][0], afCorners[i][1], afCorners[i + 1][0], afCorners[i + 1][1]);
        return;
    }
    PreparePrimitive();
    const float fH = static_cast<float>(GetVirtualScreenHeight());
    const float fLeft = fX1 + PIXEL_OFFSET, fTop = fY1 + PIXEL_OFFSET;
    // Taking 1 off keeps the outline on the pixels that the filled rectangle covers: from 10 to
    // 20, both end at pixel 19.
    const float fRight = fX2 + PIXEL_OFFSET - 1.0f, fBottom = fY2 + PIXEL_OFFSET - 1.0f;
    const float afVertices[8] = {fLeft, fH - fTop, fLeft, fH - fBottom, fRight, fH - fBottom, fRight, fH - fTop};
    DrawVertices(GL_LINE_LOOP, afVertices, 4);
}

void CGfxWrapGL::FilledRectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2)
{
    PreparePrimitive();
    const float fH = static_cast<float>(GetVirtualScreenHeight());
    // The offset keeps the edges off the pixel centres: from 10 to 20 they lie at 10.375 and
    // 20.375, so the centres 10.5 to 19.5 are inside, which makes 10 pixels.
    const float fLeft = fX1 + PIXEL_OFFSET, fTop = fY1 + PIXEL_OFFSET;
    const float fRight = fX2 + PIXEL_OFFSET, fBottom = fY2 + PIXEL_OFFSET;
    const float afVertices[8] = {fLeft, fH - fTop, fLeft, fH - fBottom, fRight, fH - fBottom, fRight, fH - fTop};
    DrawVertices(GL_TRIANGLE_FAN, afVertices, 4);
}

Qo_UInt32 CGfxWrapGL::EllipseSegments(float fWidth, float fHeight)
{
    const float fSize = std::max(fWidth, fHeight);
    // The negated comparison also catches a NaN in fSize; 0 tells EllipseImpl to draw nothing.
    if (!(fSize > 0.0f))
        return 0;
    // Two segments for every five pixels of the larger extent: 100 gives 40. A size of 10 would
    // give only 4 and is raised to 8.
    return std::max(static_cast<Qo_UInt32>(std::ceil(2.0f * fSize / 5.0f)), 8u);
}

void CGfxWrapGL::EllipseImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2,
                             const bool& bFilled)
{
    const float fW = fX2 - fX1, fHgt = fY2 - fY1;
    const Qo_UInt32 uiSegments = EllipseSegments(fW, fHgt);
    if (uiSegments == 0)
        return;
    PreparePrimitive();
    const float fH = static_cast<float>(GetVirtualScreenHeight());
    const float fRx = fW / 2.0f, fRy = fHgt / 2.0f;
    const float fCx = fX1 + fRx, fCy = fH - (fY1 + fRy);
    const float fStep = 2.0f * QO_PI / static_cast<float>(uiSegments);
    float* pfVertices = static_cast<float*>(AllocScratch((2 * uiSegments + 2) * sizeof(float)));
    // The first point is not repeated at the end, since GL closes the loop itself. The fan can
    // start from a point on the edge because an ellipse is convex.
    for (Qo_UInt32 k = 0; k < uiSegments; ++k)
    {
        const float fAngle = static_cast<float>(k) * fStep;
        pfVertices[2 * k] = std::cos(fAngle) * fRx + fCx;
        pfVertices[2 * k + 1] = std::sin(fAngle) * fRy + fCy;
    }
    DrawVertices(bFilled ? GL_TRIANGLE_FAN : GL_LINE_LOOP, pfVertices, uiSegments);
    ResetScratch();
}

bool CGfxWrapGL::ArcAngles(float fStart, float fEnd, float fRotation, float& fStartRad, float& fSweep)
{
    // Taking the smaller and the larger angle makes their order irrelevant: 270 to 90 is the same
    // arc as 90 to 270.
    float fS = std::min(fStart, fEnd) + (360.0f - fRotation);
    float fE = std::max(fStart, fEnd) + (360.0f - fRotation);
    // Corrects by one turn at most, which is enough for angles and rotations between 0 and 360;
    // exactly 360 stays as it is.
    auto bring = [](float& fValue) {
        if (fValue < 0.0f)
            fValue += 360.0f;
        else if (fValue > 360.0f)
            fValue -= 360.0f;
    };
    bring(fS);
    bring(fE);
    fStartRad = 2.0f * QO_PI * fS / 360.0f;
    const float fEndRad = 2.0f * QO_PI * fE / 360.0f;
    // Here the arc passes 360 degrees: 30 to 90 with a rotation of 60 becomes 330 to 30, and one
    // more turn on the end gives a sweep of 390 - 330 = 60 degrees.
    if (fEndRad < fStartRad)
        fSweep = 2.0f * QO_PI * (fE + 360.0f) / 360.0f - fStartRad;
    else
        fSweep = fEndRad - fStartRad;
    // Equal angles leave no sweep, and false tells the callers to draw nothing.
    return fSweep > 0.0f;
}

void CGfxWrapGL::ArcImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2,
                         const float& fStartAngle, const float& fEndAngle, const float& fRotation,
                         const bool& bFilled)
{
    float fStart = 0.0f, fSweep = 0.0f;
    if (!ArcAngles(fStartAngle, fEndAngle, fRotation, fStart, fSweep))
        return;
    PreparePrimitive();
    const float fH = static_cast<float>(GetVirtualScreenHeight());
    const float fRx = (fX2 - fX1) / 2.0f, fRy = (fY2 - fY1) / 2.0f;
    const float fCx = fX1 + fRx, fCy = fH - (fY1 + fRy);
    const float fStep = fSweep / static_cast<float>(ARC_STEPS);
    // The centre comes first, then ARC_STEPS + 1 points on the curve with both ends included. The
    // outline therefore also joins each end to the centre, like the edge of a pie slice.
    const Qo_UInt32 uiVertices = ARC_STEPS + 2;
    float* pfVertices = static_cast<float*>(AllocScratch(uiVertices * 2 * sizeof(float)));
    pfVertices[0] = fCx;
    pfVertices[1] = fCy;
    for (Qo_UInt32 k = 0; k <= ARC_STEPS; ++k)
    {
        // The last point comes from the sweep itself and so does not carry the rounding of the
        // multiplied step.
        const float fAngle = k < ARC_STEPS ? fStart + static_cast<float>(k) * fStep : fStart + fSweep;
        pfVertices[2 * (k + 1)] = std::cos(fAngle) * fRx + fCx;
        pfVertices[2 * (k + 1) + 1] = std::sin(fAngle) * fRy + fCy;
    }
    DrawVertices(bFilled ? GL_TRIANGLE_FAN : GL_LINE_LOOP, pfVertices, uiVertices);
    ResetScratch();
}

void CGfxWrapGL::RingImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2,
                          const float& fRingWidth, const float& fStartAngle, const float& fEndAngle,
                          const float& fRotation, const bool& bFilled)
{
    float fStart = 0.0f, fSweep = 0.0f;
    if (!ArcAngles(fStartAngle, fEndAngle, fRotation, fStart, fSweep))
        return;
    PreparePrimitive();
    const float fH = static_cast<float>(GetVirtualScreenHeight());
    const float fRx = (fX2 - fX1) / 2.0f, fRy = (fY2 - fY1) / 2.0f;
    const float fInnerRx = fRx - fRingWidth, fInnerRy = fRy - fRingWidth;
    const float fCx = fX1 + fRx, fCy = fH - (fY1 + fRy);
    const float fStep = fSweep / static_cast<float>(ARC_STEPS);
    // One outer and one inner point for each of the ARC_STEPS + 1 angles. Filled and outlined
    // rings use the same count and differ only in the order of the points.
    const Qo_UInt32 uiVertices = 2 * (ARC_STEPS + 1);
    float* pfVertices = static_cast<float*>(AllocScratch(uiVertices * 2 * sizeof(float)));
    auto put = [&](Qo_UInt32 uiIndex, float fAngle, float fRadiusX, float fRadiusY) {
        pfVertices[2 * uiIndex] = std::cos(fAngle) * fRadiusX + fCx;
        pfVertices[2 * uiIndex + 1] = std::sin(fAngle) * fRadiusY + fCy;
    };
    if (bFilled)
    {
        // Outer and inner points alternate, so each further step adds two triangles between the
        // curves.
        for (Qo_UInt32 k = 0; k <= ARC_STEPS; ++k)
        {
            const float fAngle = fStart + static_cast<float>(k) * fStep;
            put(2 * k, fAngle, fRx, fRy);
            put(2 * k + 1, fAngle, fInnerRx, fInnerRy);
        }
        DrawVertices(GL_TRIANGLE_STRIP, pfVertices, uiVertices);
    }
    else
    {
        // The outline follows the outer curve to its end, indices 0 to 90, and comes back along
        // the inner one, 91 to 181. Running the inner curve backwards joins the curves at matching
        // ends, and the loop closes at the start angle.
        for (Qo_UInt32 k = 0; k < ARC_STEPS; ++k)
            put(k, fStart + static_cast<float>(k) * fStep, fRx, fRy);
        put(ARC_STEPS, fStart + fSweep, fRx, fRy);
        for (Qo_UInt32 k = 0; k < ARC_STEPS; ++k)
            put(ARC_STEPS + 1 + k, fStart + fSweep - static_cast<float>(k) * fStep, fInnerRx, fInnerRy);
        put(2 * ARC_STEPS + 1, fStart, fInnerRx, fInnerRy);
        DrawVertices(GL_LINE_LOOP, pfVertices, uiVertices);
    }
    ResetScratch();
}

// Turns the points into index triples by cutting off one corner at a time: n points give n - 2
// triangles, so 5 points give 9 indices. When it returns false the list is empty.
bool CGfxWrapGL::Triangulate(const float* pfPoints, Qo_UInt32 uiPoints, std::vector<Qo_UInt32>& indices)
{
    indices.clear();
    if (uiPoints < 3)
        return false;
    auto point = [pfPoints](Qo_UInt32 uiIndex) { return pfPoints + 2 * uiIndex; };
    if (uiPoints >= 4)
    {
        // Edge j is compared from edge (j + 2, j + 3) on, up to the one before the edge that ends
        // in j. Its direct neighbours share a corner with it, which EdgesIntersect would take as a
        // crossing.
        for (Qo_UInt32 j = 0; j + 3 < uiPoints; ++j)
        {
            for (Qo_UInt32 b = j + 3;; ++b)
            {
                const Qo_UInt32 uiB = b % uiPoints, uiPrev = (b - 1) % uiPoints;
                if (uiB == j || uiPrev == j)
                    break;
                if (EdgesIntersect(point(j), point(j + 1), point(uiPrev), point(uiB)))
                    return false;
            }
        }
    }
    std::vector<Qo_UInt32> remaining(uiPoints);
    for (Qo_UInt32 i = 0; i < uiPoints; ++i)
        remaining[i] = i;
    while (remaining.size() > 3)
    {
        bool bFound = false;
        const size_t uiCount = remaining.size();
        for (size_t k = 0; k < uiCount && !bFound; ++k)
        {
            const Qo_UInt32 uiPrev = remaining[(k + uiCount - 1) % uiCount];
            const Qo_UInt32 uiCur = remaining[k];
            const Qo_UInt32 uiNext = remaining[(k + 1) % uiCount];
            const float *pP = point(uiPrev), *pC = point(uiCur), *pN = point(uiNext);
            // With y growing downwards this takes the outward corners of points listed clockwise
            // on the screen. A square listed the other way round finds no corner to cut and gives
            // false, while three points never reach this test.
            if (Cross(pN[0] - pC[0], pN[1] - pC[1], pP[0] - pC[0], pP[1] - pC[1]) < 0.0f)
                continue;
            bool bInside = false;
            for (Qo_UInt32 p = 0; p < uiPoints && !bInside; ++p)
            {
                if (p == uiPrev || p == uiCur || p == uiNext)
                    continue;
                const float* pQ = point(p);
                const bool bAnyPositive = Cross(pC[0] - pP[0], pC[1] - pP[1], pQ[0] - pP[0], pQ[1] - pP[1]) > 0.0f ||
                                          Cross(pN[0] - pC[0], pN[1] - pC[1], pQ[0] - pC[0], pQ[1] - pC[1]) > 0.0f ||
                                          Cross(pP[0] - pN[0], pP[1] - pN[1], pQ[0] - pN[0], pQ[1] - pN[1]) > 0.0f;
                bInside = !bAnyPositive;
            }
            if (bInside)
                continue;
            indices.push_back(uiNext);
            indices.push_back(uiCur);
            indices.push_back(uiPrev);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
            bFound = true;
        }
        // Without a corner to cut the list would never get shorter, so the outer loop has to end
        // here.
        if (!bFound)
        {
            indices.clear();
            return false;
        }
    }
    indices.push_back(remaining[2]);
    indices.push_back(remaining[1]);
    indices.push_back(remaining[0]);
    return true;
}

void CGfxWrapGL::PolygonImpl(const float* pfCoordinates, Qo_UInt32 uiCount, const bool& bFilled)
{
    // uiCount counts floats, two for each point; an odd one at the end is ignored.
    const Qo_UInt32 uiPoints = uiCount / 2;
    if (uiPoints == 0 || pfCoordinates == nullptr)
        return;
    const float fH = static_cast<float>(GetVirtualScreenHeight());
    if (!bFilled)
    {
        PreparePrimitive();
        // On the pixels a line through the points covers, as every other
        // line: without the offset a side along a pixel edge would land on
        // either neighbour, as the driver pleases.
        float* pfVertices = static_cast<float*>(AllocScratch(uiPoints * 2 * sizeof(float)));
        for (Qo_UInt32 i = 0; i < uiPoints; ++i)
        {
            pfVertices[2 * i] = pfCoordinates[2 * i] + PIXEL_OFFSET;
            pfVertices[2 * i + 1] = fH - (pfCoordinates[2 * i + 1] + PIXEL_OFFSET);
        }
        DrawVertices(GL_LINE_LOOP, pfVertices, uiPoints);
        ResetScratch();
        return;
    }
    std::vector<Qo_UInt32> indices;
    // The split comes before any change of GL state, so a polygon that fails it draws nothing and
    // leaves the state alone.
    if (!Triangulate(pfCoordinates, uiPoints, indices))
        return;
    PreparePrimitive();
    const Qo_UInt32 uiVertices = static_cast<Qo_UInt32>(indices.size());
    float* pfVertices = static_cast<float*>(AllocScratch(uiVertices * 2 * sizeof(float)));
    for (Qo_UInt32 i = 0; i < uiVertices; ++i)
    {
        // Triangulate worked on the caller's downward y, and the flip happens only here. Flipping
        // earlier would reverse the direction in which it expects the points to run.
        pfVertices[2 * i] = pfCoordinates[2 * indices[i]];
        pfVertices[2 * i + 1] = fH - pfCoordinates[2 * indices[i] + 1];
    }
    DrawVertices(GL_TRIANGLES, pfVertices, uiVertices);
    ResetScratch();
}

#endif // VELTRA_PLAYER_BUILD
