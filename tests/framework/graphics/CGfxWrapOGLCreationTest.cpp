/*
 * Creates the OpenGL back end through resolvers that stand between it and the real context, so
 * that a working driver seems to lack a function or a usable shader compiler. One environment
 * serves the whole suite, while each test makes its own back end and TearDown deletes it if the
 * creation got that far. A failed creation has to log its reason and leave no back end in the
 * registry. The last test hides something the back end can do without, the frame buffers, and
 * checks the fallback by reading pixels back.
 */
#include "CGUIBitmapPlane_FBO.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIObject.h"
#include "CGUITrace.h"
#include "CGfxEnvWin.h"
#include "CGfxWrapOGL.h"
#include "LogCapture.h"
#include "Qo_GLProcAddress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// The creation of the OpenGL back end on drivers that lack what it needs,
// played by resolvers that hide functions of the real context. Runs with
// SDL_VIDEODRIVER=offscreen. The window's environment is an 8-bit grey one,
// so that a back end made here draws grey.
namespace
{
const int CONTEXT_SIZE = 32;
// A resolver is given nothing but a function's name, so the name to hide travels in this variable.
// Null hides nothing.
const char* g_pHidden = nullptr;

void* Hiding(const char* pName)
{
    return g_pHidden != nullptr && std::strcmp(pName, g_pHidden) == 0 ? nullptr : Qo_GLGetProcAddress(pName);
}

// A compiler that compiles nothing: every shader stays uncompiled.
void GLAPIENTRY CompileNothing(GLuint)
{
}

void* NoCompiler(const char* pName)
{
    // The stub is a valid address, so the lookup of functions succeeds and the failure comes only
    // when the shaders are compiled.
    if (std::strcmp(pName, "glCompileShader") == 0)
        return reinterpret_cast<void*>(&CompileNothing);
    return Qo_GLGetProcAddress(pName);
}

class GfxWrapOGLCreationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pEnv = new CGfxEnvWin(0, 0x1000002, CONTEXT_SIZE, CONTEXT_SIZE, 1, false, "Veltra GL test");
    }
    static void TearDownTestSuite()
    {
        delete s_pEnv;
        s_pEnv = nullptr;
    }
    void SetUp() override
    {
        g_pHidden = nullptr;
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
    }
    void TearDown() override
    {
        // The log dies with the fixture, so it is detached first. The back end is deleted only if
        // there is one, since the failing creations leave none.
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
        if (CGUIComponentRegistry::GetInstance()->HasGfxWrap())
            CGfxWrap::DeleteInstance();
        g_pHidden = nullptr;
    }
    // Looks for the whole line anywhere in the log, so further lines around it do no harm.
    bool Logged(const std::string& line) const
    {
        return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
    }

    static CGfxEnvWin* s_pEnv;
    LogCapture log;
};

CGfxEnvWin* GfxWrapOGLCreationTest::s_pEnv = nullptr;

TEST_F(GfxWrapOGLCreationTest, WithoutEnvironmentNothingIsCreated)
{
    // A missing environment is answered with false, while the failures in the next test throw.
    EXPECT_FALSE(CGfxWrapOGL::CreateInstance(nullptr));
    EXPECT_TRUE(Logged("ERROR: CGfxWrapOGL::CreateInstance: there is no GfxEnv initialized\n"));
    EXPECT_FALSE(CGUIComponentRegistry::GetInstance()->HasGfxWrap());
}

TEST_F(GfxWrapOGLCreationTest, MissingRequiredFunctionsOrShadersFailTheCreation)
{
    struct Case
    {
        const char* name;
        const char* pHidden;
        CGfxWrapGLProcs::Resolver_t pResolver;
        const char* pExpected;
    };
    const Case cases[] = {
        {"no vertex buffers", "glBindBufferARB", &Hiding,
         "ERROR: CGfxWrapOGLwin::InitGLProcs: Could not initialize VBO extensions.\n"},
        {"no OpenGL 2.0 (a function never called)", "glVertexAttrib4Nusv", &Hiding,
         "ERROR: CGfxWrapGL::InitGLProcs: Could not initialize OpenGL 2.0 extensions.\n"},
        {"shaders that do not compile", nullptr, &NoCompiler,
         "ERROR: CGfxWrapGL::InitShaders(): Could not load shaders.\n"},
    };
    for (const Case& c : cases)
    {
        log.lines.clear();
        // Has to be set before the creation, which looks the functions up. The last row sets null,
        // and its resolver does not read it.
        g_pHidden = c.pHidden;
        EXPECT_THROW(CGfxWrapOGL::CreateInstance(s_pEnv, c.pResolver), CGUIException) << c.name;
        EXPECT_TRUE(Logged(c.pExpected)) << c.name;
        EXPECT_FALSE(CGUIComponentRegistry::GetInstance()->HasGfxWrap()) << c.name;
        // The environment outlives the failed attempt and serves the next row, so it must not keep
        // a pointer to a back end that is gone.
        EXPECT_EQ(s_pEnv->GetGfxWrap(), nullptr) << c.name;
    }
    // The compile error carries the shader's name.
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        // Searching backwards from position 0 makes this a test of the prefix, so whatever follows
        // the colon is left open. The log still holds the lines of the last row.
        return line.rfind("ERROR: CGfxWrapGL::InitShaders(): glCompileShader(VertexShader): ", 0) == 0;
    }));
}

TEST_F(GfxWrapOGLCreationTest, WithoutFrameBuffersPlanesCopyFromTheBackBufferAndAGreyScreenDrawsGrey)
{
    g_pHidden = "glGenFramebuffersEXT";
    ASSERT_TRUE(CGfxWrapOGL::CreateInstance(s_pEnv, &Hiding));
    EXPECT_TRUE(Logged("ERROR: CGfxWrapGL::InitGLProcs: Could not initialize FBO extensions. Using fallback "
                       "solution which does not support Alpha for BitmapPlanes.\n"));
    auto* pGfx = static_cast<CGfxWrapOGL*>(CGUIComponentRegistry::GetInstance()->GetGfxWrap());
    EXPECT_FALSE(pGfx->HasFramebuffers());
    // 0 is OpenGL's name for the window's own frame buffer.
    EXPECT_EQ(pGfx->GetScreenFramebuffer(), 0u);
    // The back buffer is swapped: a change goes into both buffers.
    EXPECT_TRUE(pGfx->IsDoubleBuffered());

    // No refresh cycle runs in this test, so the area and the clipping are set by hand before
    // drawing.
    pGfx->SetRefreshArea(0, 0, CONTEXT_SIZE, CONTEXT_SIZE);
    pGfx->SetCliprect(CGUIRect(0, 0, CONTEXT_SIZE, CONTEXT_SIZE));
    // Red on an 8-bit grey screen: 0.3 x 255.
    pGfx->SetForegroundColorImpl(255, 0, 0, 255);
    pGfx->FilledRectImpl(0, 0, CONTEXT_SIZE, CONTEXT_SIZE);
    unsigned char aubPixel[4] = {};
    glReadPixels(5, 5, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, aubPixel);
    // 0.3 x 255 is 76.5, which may end up as 76 or 77, hence the tolerance.
    EXPECT_NEAR(aubPixel[0], 76, 1);
    EXPECT_NEAR(aubPixel[1], 76, 1);
    EXPECT_NEAR(aubPixel[2], 76, 1);

    CGUIObject object;
    object.SetWidth(8);
    object.SetHeight(4);
    const Qo_UInt32 uiID = pGfx->CreateBitmapPlane(&object, 8, 4);
    CGUIBitmapPlane* pPlane = pGfx->GetBitmapPlane(uiID);
    // The two casts together prove the fallback: a plane of the GL class, but not of the frame
    // buffer one.
    EXPECT_EQ(dynamic_cast<CGUIBitmapPlane_FBO*>(pPlane), nullptr);
    ASSERT_NE(dynamic_cast<CGUIBitmapPlane_GL*>(pPlane), nullptr);
    ASSERT_TRUE(pGfx->ActivateBitmapPlane(uiID));
    pGfx->SetForegroundColorImpl(255, 255, 255, 255);
    pGfx->FilledRectImpl(0, 0, 8, 4);
    // 0 leaves the plane again. Its pixels are then read by ID, without it being active.
    ASSERT_TRUE(pGfx->ActivateBitmapPlane(0));
    std::unique_ptr<PixelBuffer_t> pPixels = pGfx->ReadBitmapPlanePixels(uiID);
    // 8 x 4 pixels of 4 bytes are 128 bytes. The loop below relies on this size when it steps
    // through whole pixels.
    ASSERT_EQ(pPixels->uiSize, 8u * 4u * 4u);
    // Copied from the back buffer: opaque.
    for (Qo_UInt32 i = 0; i < pPixels->uiSize; i += 4)
        EXPECT_EQ(std::vector<int>(&pPixels->pData[i], &pPixels->pData[i] + 4),
                  (std::vector<int>{255, 255, 255, 255}))
            << "byte " << i;
    // The object is a local and dies at the end of this test, before TearDown deletes the back
    // end, so its plane goes first.
    pGfx->DeleteAllBitmapPlanes();
}
}
