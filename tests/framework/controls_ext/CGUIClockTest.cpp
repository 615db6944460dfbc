/*
 * Checks an analogue clock: setting the time, drawing the hands as lines or as turned images,
 * advancing by the timer, and streaming. SetValue takes seconds since midnight, and the clock
 * reports a new time to its listeners as text. Where the start time or the auto start matters, a
 * written block is read first and the clock is looked at afterwards. Drawings are compared as
 * ordered lists of recorded graphics calls.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIClock.h"
#include "CGUIStreamingException.h"
#include "ElementRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Clocks at (10, 20), 100 x 100: centre (60, 70). Image 9 is 40 x 30.
class ClockTest : public BarTest
{
protected:
    ClockTest() { AddImage(9, 40, 30); }
    std::unique_ptr<CGUIClock> NewClock()
    {
        auto pClock = std::make_unique<CGUIClock>(Root(), 10.0f, 20.0f, 100.0f, 100.0f, 0);
        Refresh();
        return pClock;
    }
    // Not padded with zeros, unlike the reported text: 3725 seconds give 1:2:5 here and 01:02:05
    // in the report.
    static std::string TimeOf(const CGUIClock& clock)
    {
        return std::to_string(clock.GetHours()) + ":" + std::to_string(clock.GetMinutes()) + ":" +
               std::to_string(clock.GetSeconds());
    }
    Calls DrawingOf(CGUIObject& clock)
    {
        Draw(clock);
        return m_Gfx.Drawing();
    }
};

TEST_F(ClockTest, SetValueShowsAndReportsTheTimeOfDay)
{
    struct Case
    {
        int value;
        const char* shown;
        const char* reported;
    };
    const Case cases[] = {
        {3725, "1:2:5", "01:02:05 @0,0"},
        {86399, "23:59:59", "23:59:59 @0,0"},
        {86400, "0:0:0", "00:00:00 @0,0"},
        // Taken as unsigned: 4294967295 mod 86400 = 23295.
        {-1, "6:28:15", "06:28:15 @0,0"},
    };
    for (const Case& c : cases)
    {
        auto pClock = NewClock();
        CElementRecorder recorder;
        recorder.Watch(*pClock);
        EXPECT_TRUE(pClock->SetValue(CGUIValue(c.value))) << c.value;
        EXPECT_EQ(TimeOf(*pClock), c.shown) << c.value;
        EXPECT_EQ(recorder.values, std::vector<std::string>{c.reported}) << c.value;
        // An integer goes in, but the report carries a string, so a listener must not expect a
        // number of seconds.
        EXPECT_EQ(recorder.types, std::vector<CGUIValue::ValueType_t>{CGUIValue::STRING}) << c.value;
    }
}

// The hands are drawn in the order hour, minute, second. A shadow comes before its hand, so that
// the hand covers it, and is moved down by the hand's width: 70 + 6 = 76 for the hour hand, 70 + 3
// = 73 for the minute hand. The line of a long hand is not shortened to the clock: 70 - 140 = -70.
TEST_F(ClockTest, DrawnHandsPointAtTheirAngles)
{
    struct Case
    {
        const char* name;
        bool shadows;
        bool second;
        Calls expected;
    };
    // 03:00:00: the hour hand (50 long, 6 wide) to 3 o'clock, minute (140,
    // 3) and second (140, 1) hands straight up. The width before is 2.
    const Case cases[] = {
        {"plain",
         false,
         true,
         {"LineWidth 6", "Color ffff0000", "LineWidth 6", "Line 60,70,110,70", "LineWidth 2", "LineWidth 3",
          "Color ffff0000", "LineWidth 3", "Line 60,70,60,-70", "LineWidth 2", "LineWidth 1", "Color ffff0000",
          "LineWidth 1", "Line 60,70,60,-70", "LineWidth 2"}},
        {"shadows, no second hand",
         true,
         false,
         {"LineWidth 6", "Color ff000000", "Line 60,76,110,76", "Color ffff0000", "LineWidth 6", "Line 60,70,110,70",
          "LineWidth 2", "LineWidth 3", "Color ff000000", "Line 60,73,60,-67", "Color ffff0000", "LineWidth 3",
          "Line 60,70,60,-70", "LineWidth 2"}},
    };
    for (const Case& c : cases)
    {
        auto pClock = NewClock();
        pClock->SetValue(CGUIValue(3 * 3600));
        pClock->SetShadows(c.shadows);
        pClock->SetShowSecondHandle(c.second);
        // Differs from the width of each hand, so the lists show that every hand puts the earlier
        // width back after its line.
        m_Gfx.SetLineWidth(2);
        EXPECT_EQ(DrawingOf(*pClock), c.expected) << c.name;
    }
}

TEST_F(ClockTest, HandImagesPointToNineOClockUnturned)
{
    auto pClock = NewClock();
    // The order is background, hour, minute, second. The hands left at 0 are not drawn as images,
    // so only one blit is expected.
    pClock->SetImages(0, 9, 0, 0);
    // 01:30:00: hour angle 45, turned by 135.
    pClock->SetValue(CGUIValue(5400));
    const Calls blits = BlitsOf(*pClock);
    // The image is centred on the clock: (60 - 20, 70 - 15) = (40, 55). Half past one is 1.5 x 30
    // = 45 degrees, and an image that points to 9 o'clock needs 90 more to get there from the top,
    // which makes 135.
    EXPECT_EQ(blits, Calls{"Blit 9,0,0,40,30,40,55,40,30,255,135,0.5,0.5"});
    EXPECT_FALSE(pClock->IsInteractive());
}

TEST_F(ClockTest, AnAutoStartedClockAdvancesOnceASecond)
{
    auto pClock = NewClock();
    pClock->SetStartTime(23, 59, 58);
    pClock->SetAutoStart(true);
    // The clock reads its own block back, and the timer callback is expected after that. The
    // recorder is attached later, so it sees only the ticks.
    ReadPart(*pClock, WritePart(*pClock, false));
    ASSERT_TRUE(Timer()->HasCallback(pClock.get()));
    CElementRecorder recorder;
    recorder.Watch(*pClock);
    // Hiding the second hand must not slow the clock down: a report is still expected for every
    // second.
    pClock->SetShowSecondHandle(false);
    Tick(999);
    EXPECT_EQ(TimeOf(*pClock), "23:59:58");
    // Completes the first 1000 milliseconds and brings 23:59:59; the next full second wraps past
    // midnight to 0:0:0.
    Tick(1);
    Tick(1000);
    EXPECT_EQ(TimeOf(*pClock), "0:0:0");
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"23:59:59 @0,0", "00:00:00 @0,0"}));
}

class ClockStreamTest : public ClockTest
{
};

TEST_F(ClockStreamTest, AWrittenClockReadsBackTheSame)
{
    auto pClock = NewClock();
    pClock->SetImages(9, 0, 9, 0);
    pClock->SetStartTime(7, 8, 9);
    pClock->SetColor(CGUIClock::SHADOW_COLOR, 0x11223344);
    pClock->SetShadows(true);
    const std::string xml = WritePart(*pClock, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIClock>\n<ControlClassID>-59</ControlClassID>\n");
    // A hand writes its line colour, length and width even when it has an image, as the minute
    // hand does here.
    EXPECT_EQ(xml.substr(xml.find("<GUIClock>", 1)),
              "<GUIClock>\n" + Value("StartHours", "7") + Value("StartMinutes", "8") + Value("StartSeconds", "9") +
                  Value("ImageIDBackground", "9") + Value("ImageIDHourHandle", "0") +
                  Value("HourNeedleColor", "0xffff0000") + Value("HourNeedleLength", "50.000000") +
                  Value("HourNeedleWidth", "6.000000") + Value("ImageIDMinuteHandle", "9") +
                  Value("MinuteNeedleColor", "0xffff0000") + Value("MinuteNeedleLength", "140.000000") +
                  Value("MinuteNeedleWidth", "3.000000") + Value("ImageIDSecondHandle", "0") +
                  Value("SecondNeedleColor", "0xffff0000") + Value("SecondNeedleLength", "140.000000") +
                  Value("SecondNeedleWidth", "1.000000") + Value("ShowSecondHandle", "true") +
                  Value("Shadows", "true") + Value("ShadowColor", "0x11223344") + Value("AutoStart", "false") +
                  "</GUIClock>\n</GUIClock>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pClock, pRead), xml);
    auto* pCopy = dynamic_cast<CGUIClock*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(TimeOf(*pCopy), "7:8:9");
    // Reading has made the start time the current time: 25200 + 480 + 9 = 25689 seconds.
    EXPECT_EQ(pCopy->GetTimeOfDay(), 7 * 3600 + 8 * 60 + 9.0f);
    EXPECT_FALSE(Timer()->HasCallback(pCopy));
    // Image 9 is used twice by the clock and twice by its copy.
    EXPECT_EQ(Requests(9), 4);
}

TEST_F(ClockStreamTest, AStartTimeOutOfRangeIsTakenModuloItsUnit)
{
    auto pClock = NewClock();
    std::string body = WritePart(*pClock, false);
    // Each unit wraps by itself and carries nothing over: 25 mod 24 = 1, 61 mod 60 = 1, 75 mod 60
    // = 15. With a carry the hours would be 2.
    body = WithElement(WithElement(WithElement(body, "StartHours", "25"), "StartMinutes", "61"), "StartSeconds", "75");
    CGUIClock read;
    ReadPart(read, body);
    EXPECT_EQ(TimeOf(read), "1:1:15");
    // The wrapped number is what the clock keeps, so it writes 1 and not the 61 it read.
    EXPECT_EQ(ElementOf(WritePart(read, false), "StartMinutes"), "1");
}

TEST_F(ClockStreamTest, VersionOneColoursArePlainNumbers)
{
    auto pClock = NewClock();
    // The block is written in version 2 and only relabelled as 1. That works because fixed colours
    // are written as hex numbers, which version 1 can read as well.
    std::string body = WithClassVersion(WritePart(*pClock, false), 1);
    body = WithElement(body, "ShadowColor", "0x01020304");
    CGUIClock read;
    ReadPart(read, body);
    EXPECT_EQ(read.GetColor(CGUIClock::SHADOW_COLOR), 0x01020304u);
    EXPECT_EQ(read.GetColor(CGUIClock::HOUR_COLOR), 0xffff0000u);
}

TEST_F(ClockStreamTest, ABrokenBlockIsRefusedAndLeavesTheTimer)
{
    auto pClock = NewClock();
    pClock->SetImages(9, 0, 0, 0);
    pClock->SetAutoStart(true);
    const std::string body = WritePart(*pClock, false);
    ReadPart(*pClock, body);
    ASSERT_TRUE(Timer()->HasCallback(pClock.get()));
    // The cut block still has the image IDs but lacks the shadow settings and the auto start flag.
    // After the throw neither the callback nor the image request of the earlier, complete read may
    // remain.
    EXPECT_THROW(ReadPart(*pClock, body.substr(0, body.find("<Shadows>"))), CGUIStreamingException);
    EXPECT_FALSE(Timer()->HasCallback(pClock.get()));
    EXPECT_EQ(Requests(9), 0);
    EXPECT_THROW(ReadPart(*pClock, WithClassVersion(body, 3)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIClock::ReadFromStream: Incompatible class version! Current version is 2, read "
                       "version is 3.\n"));
}

} // namespace
