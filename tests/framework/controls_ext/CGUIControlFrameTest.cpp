/*
 * Checks the helpers that controls share: the choice of standard images, colours in the stream,
 * filled areas, timer callbacks, and a scope object for the clip rectangle. The CGUIControlFrame
 * functions are static and are not handed the properties, the stream, the graphics wrapper or the
 * timer they work on. The tests therefore put that shared state in place first and then compare
 * the result or the recorded graphics calls.
 */
#include <gtest/gtest.h>

#include "CGUIAnimatable.h"
#include "CGUICliprectScope.h"
#include "CGUIColorPropertyObserver.h"
#include "CGUIControlFrame.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriterXML.h"
#include "CGUITimer.h"
#include "ControlTestSupport.h"
#include "GlobalPropertyID.h"
#include "StandardImageID.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

class ControlFrameTest : public ControlTest
{
};

TEST_F(ControlFrameTest, StandardImagesOnlyWhileThePropertyIsOn)
{
    struct Case
    {
        bool bOn;
        ImageResource_t expected;
    };
    const Case cases[] = {{true, IMG_STDCTRL_PROGRESS_H}, {false, 0}};
    for (const Case& c : cases)
    {
        Properties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, CGUIValue(c.bOn));
        EXPECT_EQ(CGUIControlFrame::UsesStandardImages(), c.bOn);
        EXPECT_EQ(CGUIControlFrame::StandardImage(IMG_STDCTRL_PROGRESS_H), c.expected) << c.bOn;
    }
}

TEST_F(ControlFrameTest, ColourSlotsStreamAsThePairOrAsAnOldHexColour)
{
    CGUIColorPropertyObserver colors;
    colors.SetColorEntry(0, false, 0xFF102030u, 0);
    colors.SetColorEntry(1, false, 0, 0);
    // Slot 1 gets its property on top of a plain entry while slot 0 stays a fixed colour, so that
    // the writing below covers both kinds.
    colors.SetColorProperty(1, GUI_PROP_DEFAULT_COLOR);

    struct Case
    {
        const char* name;
        std::string text;
        bool bWithProperties;
        // 0 for a colour, 1 for a property ID.
        Qo_UInt32 uiKind;
        Qo_UInt32 uiValue;
    };
    // A property is a signed decimal number in the text but unsigned in the pair, hence the cast.
    // The last case turns properties off and reads the text as a colour alone, so its kind is 0.
    const Case cases[] = {
        {"a fixed colour", "<C>0xff102030</C>\n", true, 0, 0xFF102030u},
        {"a bound property", "<C>-13</C>\n", true, 1, static_cast<Qo_UInt32>(GUI_PROP_DEFAULT_COLOR)},
        {"an old plain colour", "<C>0x80ffffff</C>\n", false, 0, 0x80FFFFFFu},
    };
    for (const Case& c : cases)
    {
        // The callback has no use for its reader parameter: ReadColor takes only the tag and the
        // flag and finds the active reader itself.
        const ColorOrProperty_t read = ReadXml(c.text, [&](CGUIStreamReader&) {
            return CGUIControlFrame::ReadColor("C", c.bWithProperties);
        });
        EXPECT_EQ(read.kind, c.uiKind) << c.name;
        EXPECT_EQ(read.value, c.uiValue) << c.name;
    }

    // Written as the pair the slot gives, so that it reads back the same.
    COutputFile output;
    CGUIStreamWriterXML writer;
    writer.SetStreamingFile(output.Get());
    CGUIControlFrame::WriteColor(colors, 0, "C");
    CGUIControlFrame::WriteColor(colors, 1, "C");
    const std::string written = output.Text();
    ReadXml(written, [&](CGUIStreamReader&) {
        // Both elements have the tag C, so only their order ties them to a slot; they must be read
        // in the order they were written.
        for (unsigned uiSlot : {0u, 1u})
        {
            const ColorOrProperty_t read = CGUIControlFrame::ReadColor("C", true);
            const ColorOrProperty_t held = colors.GetColorOrProperty(uiSlot);
            EXPECT_EQ(read.kind, held.kind) << uiSlot;
            EXPECT_EQ(read.value, held.value) << uiSlot;
        }
        return 0;
    });
}

// Only the alpha byte is scaled: 0x80 x 0.5 = 0x40, and 102030 stays. The empty area has left and
// right at 5, and for it not even the colour may be set.
TEST_F(ControlFrameTest, AFillTakesTheGlobalAlphaAndAnEmptyAreaFillsNothing)
{
    struct Case
    {
        const char* name;
        float fAlphaFactor;
        CGUIRect area;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"opaque", 1.0f, CGUIRect(1, 2, 3, 4), {"Color 80102030", "FilledRect 1,2,3,4"}},
        {"half the global alpha", 0.5f, CGUIRect(1, 2, 3, 4), {"Color 40102030", "FilledRect 1,2,3,4"}},
        {"an empty area", 1.0f, CGUIRect(5, 5, 5, 9), {}},
    };
    for (const Case& c : cases)
    {
        m_Gfx.calls.clear();
        m_Gfx.m_fCurrentAlphaFactor = c.fAlphaFactor;
        CGUIControlFrame::FillRect(c.area, 0x80102030u);
        EXPECT_EQ(m_Gfx.calls, c.expected) << c.name;
    }
    m_Gfx.m_fCurrentAlphaFactor = 1.0f;
}

class CCountingAnimatable : public CGUIAnimatable
{
public:
    void DoAnimate(const float&) override { ++calls; }
    int calls = 0;
};

TEST_F(ControlFrameTest, TheTimerCallbackRunsAtItsIntervalUntilItIsStopped)
{
    CCountingAnimatable client;
    CGUITimer* pTimer = Registry()->GetTimer();
    CGUIControlFrame::StartTimer(&client, 0);
    EXPECT_FALSE(pTimer->HasCallback(&client)) << "an interval of 0 registers nothing";
    CGUIControlFrame::StartTimer(&client, 40);
    // One short of the interval of 40, so nothing may run yet; the next step of 1 reaches it.
    m_Clock.Advance(39);
    pTimer->Process();
    EXPECT_EQ(client.calls, 0);
    m_Clock.Advance(1);
    pTimer->Process();
    EXPECT_EQ(client.calls, 1);
    CGUIControlFrame::StopTimer(&client);
    // A second stop, for a client that is no longer registered, must do no harm.
    CGUIControlFrame::StopTimer(&client);
    m_Clock.Advance(400);
    pTimer->Process();
    EXPECT_EQ(client.calls, 1);
}

TEST_F(ControlFrameTest, AClipScopeNarrowsTheClipAndPutsItBackAlsoOnAThrow)
{
    m_Gfx.calls.clear();
    {
        CGUICliprectScope outer(&m_Gfx, CGUIRect(10, 10, 100, 100));
        // The inner rectangle is cut to the outer one: x from 50 to 100, y from 10 to 60. The
        // scopes end in reverse order, so the inner one puts back the outer clip before the outer
        // one puts back the whole screen.
        CGUICliprectScope inner(&m_Gfx, CGUIRect(50, 0, 400, 60));
    }
    EXPECT_EQ(m_Gfx.calls, (std::vector<std::string>{"Clip 10,10,100,100", "Clip 50,10,100,60",
                                                     "Clip 10,10,100,100", "Clip 0,0,320,240"}));

    m_Gfx.calls.clear();
    // The rectangle lies wholly outside the 320 x 240 screen, so nothing of the clip is left. The
    // destructor runs while the exception unwinds the block and restores the old clip, which a
    // plain call after the drawing would not do.
    EXPECT_THROW(
        {
            CGUICliprectScope scope(&m_Gfx, CGUIRect(400, 400, 500, 500));
            throw std::runtime_error("drawing failed");
        },
        std::runtime_error);
    EXPECT_EQ(m_Gfx.calls, (std::vector<std::string>{"Clip none", "Clip 0,0,320,240"}));
}

} // namespace
