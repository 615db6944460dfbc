#include "NStartup.h"

#include "CFntWrapNull.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIImageDecoderBMP.h"
#include "CGUIImageDecoderJPG.h"
#include "CGUIImageDecoderPNG.h"
#include "CGUIImageDecoderRAW.h"
#include "CGUIImageDecoderRLE.h"
#include "CGUIImageDecoderSVG.h"
#include "CGUIImageDecoderWEBP.h"
#include "CGUIImageDecoderZBM.h"
#include "CGUIImageLoader.h"
#include "CGUIInputWindows.h"
#include "CGUINullInput.h"
#include "CGUIResourceFileHandler.h"
#include "CGUITrace.h"
#include "CGfxEnvNull.h"
#include "CGfxEnvWin.h"
#include "CGfxWrapNull.h"
#include "CFntWrapFreeTypeGL.h"
#include "CFntWrapGLTarget.h"
#include "CGfxWrapOGL.h"
#include "CSndWrapNull.h"
#include "CSndWrapWin.h"
#include "LogCapture.h"
#include "Qo_Window.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

// The interactive start-up opens a real window; ctest runs these tests with
// SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy.
namespace
{
using Lines = std::vector<std::string>;

CGUIComponentRegistry* Registry() { return CGUIComponentRegistry::GetInstance(); }

// What the program-side creators saw.
struct CreatorLog_t
{
    int iGfxCalls = 0;
    CGfxEnv* pGfxEnv = nullptr;
    std::vector<int> fontArguments;
    int iSettingsCalls = 0;
    Qo_Window* pSettingsWindow = nullptr;
};
CreatorLog_t g_Creators;

void CreateRecordingGfxWrap(CGfxEnv* pEnv)
{
    ++g_Creators.iGfxCalls;
    g_Creators.pGfxEnv = pEnv;
    new RecordingGfxWrap(); // registers itself
}

void ThrowingGfxWrap(CGfxEnv*) { throw CGUIException(); }

void CreateFonts(int iFirst, int iSecond)
{
    g_Creators.fontArguments = {iFirst, iSecond};
    Registry()->SetFntWrap(new CFntWrapNull());
}

void CreateSettings(Qo_Window* pWindow)
{
    ++g_Creators.iSettingsCalls;
    g_Creators.pSettingsWindow = pWindow;
}

// Each start begins with no back ends, no loader and the program's defaults,
// and ends with the program's shut-down.
class NStartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NStartup::DeleteWrapperClasses();
        Registry()->DeleteImageLoader();
        NStartup::GetProgramServices() = NStartup::ProgramServices_t();
        g_Creators = CreatorLog_t();
        Registry()->GetTrace()->AddObserver(&m_Log);
    }
    void TearDown() override
    {
        Registry()->GetTrace()->RemoveObserver(&m_Log);
        NStartup::DeleteWrapperClasses();
        Registry()->DeleteImageLoader();
        Registry()->GetResourceFileHandler()->SetResourcePath(Qo_String());
        NStartup::GetProgramServices() = NStartup::ProgramServices_t();
    }

    // The decoders in the order the loader asks them.
    static std::vector<std::string> DecoderOrder()
    {
        std::vector<std::string> names;
        const auto& decoders = Registry()->GetImageLoader()->GetDecoders();
        for (auto* pNode = decoders.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            const CGUIImageDecoder* pDecoder = pNode->m_Element.pDecoder;
            const std::pair<const char*, bool> kinds[] = {
                {"ZBM", dynamic_cast<const CGUIImageDecoderZBM*>(pDecoder) != nullptr},
                {"BMP", dynamic_cast<const CGUIImageDecoderBMP*>(pDecoder) != nullptr},
                {"RAW", dynamic_cast<const CGUIImageDecoderRAW*>(pDecoder) != nullptr},
                {"RLE", dynamic_cast<const CGUIImageDecoderRLE*>(pDecoder) != nullptr},
                {"JPG", dynamic_cast<const CGUIImageDecoderJPG*>(pDecoder) != nullptr},
                {"PNG", dynamic_cast<const CGUIImageDecoderPNG*>(pDecoder) != nullptr},
                {"SVG", dynamic_cast<const CGUIImageDecoderSVG*>(pDecoder) != nullptr},
                {"WEBP", dynamic_cast<const CGUIImageDecoderWEBP*>(pDecoder) != nullptr},
            };
            std::string name = "?";
            for (const auto& kind : kinds)
                if (kind.second)
                    name = kind.first;
            names.push_back(name);
        }
        return names;
    }

    static std::string ResourcePrefix()
    {
        return ToUtf8(Registry()->GetResourceFileHandler()->GetResourcePath());
    }

    LogCapture m_Log;
};

const std::vector<std::string> DECODER_ORDER = {"ZBM", "BMP", "RAW", "RLE", "JPG", "PNG", "SVG", "WEBP"};

TEST_F(NStartupTest, TheProgramDefaultsAreTheEditorsWindowSizeAndTheOpenGLBackEnd)
{
    const NStartup::ProgramServices_t& services = NStartup::GetProgramServices();
    EXPECT_EQ(services.uiMainWindowWidth, 1200u);
    EXPECT_EQ(services.uiMainWindowHeight, 800u);
    EXPECT_EQ(services.pCreateGfxWrap, &NStartup::CreateOpenGLGfxWrap);
    EXPECT_EQ(services.pCreateFntWrap, &NStartup::CreateFreeTypeGLFntWrap);
    EXPECT_EQ(services.pCreateUserSettings, nullptr);
}

TEST_F(NStartupTest, ConsoleModeRegistersTheNullBackEndsAndTheDecodersInOrder)
{
    NStartup::GetProgramServices().pCreateUserSettings = &CreateSettings;
    Registry()->GetResourceFileHandler()->SetResourcePath(Qo_String("/somewhere"));

    NStartup::InitConsole();

    EXPECT_NE(dynamic_cast<CGfxWrapNull*>(Registry()->GetGfxWrap()), nullptr);
    EXPECT_NE(dynamic_cast<CFntWrapNull*>(Registry()->GetFntWrap()), nullptr);
    EXPECT_NE(dynamic_cast<CSndWrapNull*>(Registry()->GetSndWrap()), nullptr);
    EXPECT_NE(dynamic_cast<CGUINullInput*>(Registry()->GetInputMedia()), nullptr);
    // No environment is made; the registry makes the null one on demand.
    EXPECT_FALSE(Registry()->HasGfxEnv());
    EXPECT_NE(dynamic_cast<CGfxEnvNull*>(Registry()->GetGfxEnv()), nullptr);
    EXPECT_EQ(g_Creators.iSettingsCalls, 1);
    EXPECT_EQ(g_Creators.pSettingsWindow, nullptr);
    EXPECT_EQ(ResourcePrefix(), "");
    EXPECT_EQ(DecoderOrder(), DECODER_ORDER);
    EXPECT_EQ(m_Log.lines, Lines{});
}

TEST_F(NStartupTest, ConsoleModeKeepsRegisteredBackEndsAndAddsTheMissingOnes)
{
    struct Case
    {
        const char* name;
        std::function<void()> preRegister;
        std::function<bool()> kept;
    };
    CGfxWrap* pGfx = nullptr;
    CFntWrap* pFonts = nullptr;
    CSndWrap* pSound = nullptr;
    CGUIInputMedia* pInput = nullptr;
    const Case cases[] = {
        {"graphics", [&] { pGfx = new RecordingGfxWrap(); }, [&] { return Registry()->GetGfxWrap() == pGfx; }},
        {"fonts", [&] { Registry()->SetFntWrap(pFonts = new CFntWrapNull()); },
         [&] { return Registry()->GetFntWrap() == pFonts; }},
        {"sound", [&] { Registry()->SetSndWrap(pSound = new CSndWrapNull()); },
         [&] { return Registry()->GetSndWrap() == pSound; }},
        {"input", [&] { Registry()->SetInputMedia(pInput = new CGUINullInput()); },
         [&] { return Registry()->GetInputMedia() == pInput; }},
    };
    for (const Case& c : cases)
    {
        NStartup::DeleteWrapperClasses();
        Registry()->DeleteImageLoader();
        c.preRegister();
        NStartup::InitConsole();
        EXPECT_TRUE(c.kept()) << c.name;
        EXPECT_TRUE(Registry()->HasGfxWrap() && Registry()->HasFntWrap() && Registry()->HasSndWrap() &&
                    Registry()->HasInputMedia())
            << c.name;
        EXPECT_EQ(DecoderOrder(), DECODER_ORDER) << c.name;
    }
    EXPECT_EQ(m_Log.lines, Lines{});
}

TEST_F(NStartupTest, InteractiveModeMakesTheWindowAndTheRealBackEnds)
{
    NStartup::ProgramServices_t& services = NStartup::GetProgramServices();
    services.uiMainWindowWidth = 64;
    services.uiMainWindowHeight = 48;
    services.pCreateGfxWrap = &CreateRecordingGfxWrap;
    services.pCreateFntWrap = &CreateFonts;
    services.pCreateUserSettings = &CreateSettings;

    NStartup::ConstructWrapperClasses();

    CGfxEnvWin* pEnv = dynamic_cast<CGfxEnvWin*>(Registry()->GetGfxEnv());
    ASSERT_NE(pEnv, nullptr);
    EXPECT_EQ(pEnv->GetWindowWidth(), 64u);
    EXPECT_EQ(pEnv->GetWindowHeight(), 48u);
    EXPECT_TRUE(pEnv->GetWindowHandle()->HasGLContext());
    EXPECT_EQ(g_Creators.iGfxCalls, 1);
    EXPECT_EQ(g_Creators.pGfxEnv, pEnv);
    EXPECT_EQ(g_Creators.fontArguments, (std::vector<int>{0, 10}));
    EXPECT_NE(dynamic_cast<CSndWrapWin*>(Registry()->GetSndWrap()), nullptr);
    EXPECT_NE(dynamic_cast<CGUIInputWindows*>(Registry()->GetInputMedia()), nullptr);
    EXPECT_EQ(g_Creators.iSettingsCalls, 1);
    EXPECT_EQ(g_Creators.pSettingsWindow, pEnv->GetWindowHandle());
    EXPECT_EQ(ResourcePrefix(), "");
    EXPECT_EQ(DecoderOrder(), DECODER_ORDER);
    EXPECT_EQ(m_Log.lines, Lines{});
}

TEST_F(NStartupTest, TheDefaultBackEndsAreOpenGLOnTheWindowAndFreeTypeDrawingThroughIt)
{
    NStartup::ProgramServices_t& services = NStartup::GetProgramServices();
    services.uiMainWindowWidth = 64;
    services.uiMainWindowHeight = 48;

    NStartup::ConstructWrapperClasses();

    CGfxWrapOGL* pGfx = dynamic_cast<CGfxWrapOGL*>(Registry()->GetGfxWrap());
    ASSERT_NE(pGfx, nullptr);
    EXPECT_EQ(pGfx->GetGfxEnv(), Registry()->GetGfxEnv());
    // The glyph atlases find their drawing target in the graphics back end.
    EXPECT_NE(dynamic_cast<CFntWrapGLTarget*>(Registry()->GetGfxWrap()), nullptr);
    EXPECT_NE(dynamic_cast<CFntWrapFreeTypeGL*>(Registry()->GetFntWrap()), nullptr);
    EXPECT_EQ(m_Log.lines, Lines{});
}

TEST_F(NStartupTest, AGraphicsBackEndThatCannotBeMadeIsLoggedAndThrown)
{
    struct Case
    {
        const char* name;
        void (*pCreateGfxWrap)(CGfxEnv*);
        void (*pCreateFntWrap)(int, int);
    };
    const Case cases[] = {
        {"graphics creation throws", &ThrowingGfxWrap, &CreateFonts},
        {"no graphics creator", nullptr, &CreateFonts},
        {"no font creator", &CreateRecordingGfxWrap, nullptr},
    };
    for (const Case& c : cases)
    {
        NStartup::DeleteWrapperClasses();
        Registry()->DeleteImageLoader();
        m_Log.lines.clear();
        NStartup::ProgramServices_t& services = NStartup::GetProgramServices();
        services.uiMainWindowWidth = 32;
        services.uiMainWindowHeight = 32;
        services.pCreateGfxWrap = c.pCreateGfxWrap;
        services.pCreateFntWrap = c.pCreateFntWrap;
        services.pCreateUserSettings = &CreateSettings;
        g_Creators = CreatorLog_t();

        EXPECT_THROW(NStartup::ConstructWrapperClasses(), CGUIException) << c.name;
        EXPECT_EQ(m_Log.lines, Lines{"ERROR: NStartup::ConstructWrapperClasses: Could not allocate graphics wrapper.\n"})
            << c.name;
        // The later steps did not run.
        EXPECT_FALSE(Registry()->HasSndWrap()) << c.name;
        EXPECT_FALSE(Registry()->HasInputMedia()) << c.name;
        EXPECT_EQ(g_Creators.iSettingsCalls, 0) << c.name;
        EXPECT_FALSE(Registry()->HasImageLoader()) << c.name;
    }
}

// Each back end notes its own destruction.
std::vector<std::string> g_Deleted;

class NotingInput : public CGUINullInput
{
public:
    ~NotingInput() override { g_Deleted.push_back("input"); }
};
class NotingSound : public CSndWrapNull
{
public:
    ~NotingSound() override { g_Deleted.push_back("sound"); }
};
class NotingFonts : public CFntWrapNull
{
public:
    ~NotingFonts() override { g_Deleted.push_back("fonts"); }
};
class NotingGfx : public CGfxWrapNull
{
public:
    ~NotingGfx() override { g_Deleted.push_back("graphics"); }
};
class NotingEnv : public CGfxEnvNull
{
public:
    ~NotingEnv() override { g_Deleted.push_back("environment"); }
};

TEST_F(NStartupTest, ShutDownDeletesTheBackEndsInItsFixedOrder)
{
    g_Deleted.clear();
    Registry()->SetGfxEnv(new NotingEnv());
    new NotingGfx();
    Registry()->SetFntWrap(new NotingFonts());
    Registry()->SetSndWrap(new NotingSound());
    Registry()->SetInputMedia(new NotingInput());

    NStartup::DeleteWrapperClasses();

    EXPECT_EQ(g_Deleted, (std::vector<std::string>{"input", "sound", "fonts", "graphics", "environment"}));
    EXPECT_FALSE(Registry()->HasInputMedia());
    EXPECT_FALSE(Registry()->HasSndWrap());
    EXPECT_FALSE(Registry()->HasFntWrap());
    EXPECT_FALSE(Registry()->HasGfxWrap());
    EXPECT_FALSE(Registry()->HasGfxEnv());
    // Nothing left to delete is no fault.
    NStartup::DeleteWrapperClasses();
    EXPECT_EQ(g_Deleted.size(), 5u);
}
} // namespace
