#include "CGUIButton.h"
#include "CGUICompositeObject.h"
#include "CGUIComponentRegistry.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIServices.h"
#include "CRavelrunStartup.h"
#include "DecodedImage.h"
#include "ExampleBehaviour.h"
#include "ExampleCommand.h"
#include "ExampleControl.h"
#include "ExampleLayouter.h"
#include "ExampleTextType.h"
#include "ExportedFiles.h"
#include "LogCapture.h"
#include "PartStream.h"
#include "PlayerConfigText.h"
#include "PlayerRunSupport.h"
#include "Qo_TestClock.h"
#include "TempWorkingFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Colours as the player's 5-6-5 screen keeps them.
const Qo_UInt32 SCREEN_GREEN = 0xFF00FC00u;
const Qo_UInt32 SCREEN_RED = 0xFFF80000u;
const Qo_UInt32 SCREEN_BLACK = 0xFF000000u;

// A start dialog of 200 x 150 that uses all five examples: an example
// control of 40 x 40 with a frame of 5, centred by the example layouter and
// dragged by the example behaviour, and a button at (0, 0), 30 x 20, whose
// example command grows the control by 5 on every side and whose label is
// an example text.
std::string ExampleStartDialogText()
{
    CGUICompositeObject dialog(nullptr, 0.0f, 0.0f, 200.0f, 150.0f, ObjectHandle_t(100));
    auto* pControl = new ExampleControl();
    pControl->SetObjectID(10);
    pControl->SetWidth(40.0f);
    pControl->SetHeight(40.0f);
    pControl->SetBorderWidth(5.0f);
    pControl->SetBehaviour(new ExampleBehaviour());
    auto* pLayouter = new ExampleLayouter();
    pLayouter->SetCenterHorizontal(true);
    pLayouter->SetCenterVertical(true);
    pControl->SetLayouter(pLayouter);
    dialog.AddObject(pControl);
    NSmartPtr::SharedPtr<ExampleCommand> pCommand(new ExampleCommand());
    pCommand->SetTargetObjectID(10);
    pCommand->SetStepSize(5.0f);
    new CGUIButton(&dialog, 0.0f, 0.0f, 30.0f, 20.0f, Qo_String("x"), pCommand, ObjectHandle_t(11));
    std::string text = DialogFileText(dialog);
    // The button's label in the example's block.
    ExampleTextType label;
    const size_t start = text.find("<StandardText>");
    const std::string end = "</StandardText>\n";
    const size_t stop = text.find(end, start);
    EXPECT_NE(stop, std::string::npos);
    return text.replace(start, stop + end.size() - start, WritePart(label, true));
}

class ExampleDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { Registry()->GetTrace()->AddObserver(&log); }
    void TearDown() override
    {
        Registry()->GetResourceFileHandler()->SetResourcePath(Qo_String());
        Registry()->GetTrace()->RemoveObserver(&log);
    }

    // The player run on the dialog with the clicks, then the screen as its
    // screenshot shows it.
    DecodedImage Play(const std::vector<std::pair<int, int>>& clicks)
    {
        folder.Write("Start.xml", ExampleStartDialogText());
        PlayerConfig config = StartDialogOnlyConfig();
        config.backgroundColor = "0xFF000000";
        folder.Write("RavelrunConfig.xml", PlayerConfigText(config));
        NRavelrun::CRavelrunStartup startup;
        const std::vector<Qo_String> arguments = PlayerArguments(
            {"--screenwidth", "200", "--screenheight", "150", "--quitafter", "100", "--screenshot", "shot.bmp"});
        startup.ParseArguments(static_cast<Qo_UInt32>(arguments.size()), arguments.data());
        EXPECT_TRUE(startup.Init());
        startup.CreatePlatformObjects();
        for (const auto& click : clicks)
            PostWindowClick(click.first, click.second);
        EXPECT_TRUE(startup.Run());
        startup.Shutdown();
        return DecodeImageBytes(folder.Read("shot.bmp"));
    }

    TempWorkingFolder folder;
    Qo_TestClock clock{1000};
    LogCapture log;
};
} // namespace

TEST_F(ExampleDialogTest, TheExamplesLoadDrawAndActInThePlayer)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> clicks;
        // Frame and inside of the control: the layouter centred it at
        // (80, 55); each click on the button grows it by 5 on every side.
        int iLeft;
        int iTop;
        int iSide;
    };
    const Case cases[] = {
        {"as loaded", {}, 80, 55, 40},
        {"after a click on the button", {{15, 10}}, 75, 50, 50},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        log.lines.clear();
        const DecodedImage image = Play(c.clicks);
        ASSERT_TRUE(image.bDecoded);
        const int iRight = c.iLeft + c.iSide - 1;
        const int iBottom = c.iTop + c.iSide - 1;
        EXPECT_EQ(image.At(c.iLeft - 1, c.iTop - 1), SCREEN_BLACK);
        EXPECT_EQ(image.At(c.iLeft, c.iTop), SCREEN_GREEN);
        EXPECT_EQ(image.At(c.iLeft + 4, c.iTop + 4), SCREEN_GREEN);
        EXPECT_EQ(image.At(c.iLeft + 5, c.iTop + 5), SCREEN_RED);
        EXPECT_EQ(image.At(iRight - 5, iBottom - 5), SCREEN_RED);
        EXPECT_EQ(image.At(iRight - 4, iBottom - 4), SCREEN_GREEN);
        EXPECT_EQ(image.At(iRight, iBottom), SCREEN_GREEN);
        EXPECT_EQ(image.At(iRight + 1, iBottom + 1), SCREEN_BLACK);
        EXPECT_EQ(ErrorLines(log.lines), std::vector<std::string>());
    }
}
