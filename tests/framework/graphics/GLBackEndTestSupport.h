#ifndef GLBACKENDTESTSUPPORT_H
#define GLBACKENDTESTSUPPORT_H

#include "CGUIComponentRegistry.h"
#include "CGUIRect.h"
#include "CGUITrace.h"
#include "CGfxEnvWin.h"
#include "CGfxWrapOGL.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

// One window of WIDTH x HEIGHT with the OpenGL back end for every test of a
// suite; run with SDL_VIDEODRIVER=offscreen where no display exists (ctest
// sets it). Each test starts drawing onto the whole screen with the log
// captured, and leaves no images 1 to 7 and no planes behind.
template <int WIDTH, int HEIGHT> class GLBackEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pEnv = new CGfxEnvWin(0, 0x4000000, WIDTH, HEIGHT, 1, false, "Veltra GL test");
        s_bCreated = CGfxWrapOGL::CreateInstance(s_pEnv);
    }
    static void TearDownTestSuite()
    {
        if (s_bCreated)
            CGfxWrap::DeleteInstance();
        delete s_pEnv;
        s_pEnv = nullptr;
        s_bCreated = false;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_bCreated);
        m_pGfx = static_cast<CGfxWrapOGL*>(CGUIComponentRegistry::GetInstance()->GetGfxWrap());
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
        m_pGfx->SetRefreshArea(0, 0, WIDTH, HEIGHT);
        m_pGfx->SetCliprect(CGUIRect(0, 0, WIDTH, HEIGHT));
    }
    void TearDown() override
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
        if (m_pGfx == nullptr)
            return;
        for (ImageResource_t id = 1; id < 8; ++id)
            m_pGfx->UnloadImg(id);
        m_pGfx->DeleteAllBitmapPlanes();
    }

    inline static CGfxEnvWin* s_pEnv = nullptr;
    inline static bool s_bCreated = false;
    CGfxWrapOGL* m_pGfx = nullptr;
    LogCapture log;
};

#endif
