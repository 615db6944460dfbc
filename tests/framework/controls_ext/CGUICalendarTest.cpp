/*
 * Checks a month calendar: how it arranges days in cells, turns clicks into dates and swipes into
 * other months or years, draws itself and streams its settings and names. Most tests build a
 * calendar for a given date, act on it and compare its value text, which has the form 2019-03-07.
 * A recorder shows what is published, and recorded font and graphics calls show what is drawn. The
 * stream tests edit a written calendar as text to get older, faulty or translated versions of it.
 */
#include <gtest/gtest.h>

#include "../controls/ButtonTestSupport.h"
#include "CGUICalendar.h"
#include "CGUILocalisationHandler.h"
#include "CGUIStreamingException.h"
#include "ElementRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Calendars at (10, 20), 210 x 240: cells of 30 x 30 under a headline and
// a weekday row of 30 each, so the grid starts at y 80.
class CalendarTest : public ButtonTest
{
protected:
    // Weekdays count from 0 for Sunday, so by default the week starts on Monday.
    std::unique_ptr<CGUICalendar> NewCalendar(unsigned uiDay, unsigned uiMonth, unsigned uiYear,
                                              unsigned uiFirstDay = 1)
    {
        auto pCalendar = std::make_unique<CGUICalendar>(Root(), 10.0f, 20.0f, 210.0f, 240.0f, 0);
        pCalendar->SetFirstDayOfWeek(uiFirstDay);
        pCalendar->SetDate(uiDay, uiMonth, uiYear);
        Refresh();
        return pCalendar;
    }
    static std::string DateOf(const CGUICalendar& calendar) { return ToUtf8(calendar.GetValueText()); }
};

// The leading cells are the weekday of the 1st minus the first day of the week, modulo 7: December
// 2019 starts on a Sunday, and from Saturday that is (0 - 6 + 7) mod 7 = 1. Trailing cells run
// from 1 to 7, never 0, so a month that fills its last row gets another full row. 1900 has no leap
// day, but 2000 has one.
TEST_F(CalendarTest, AMonthIsLaidOutFromItsFirstWeekday)
{
    struct Case
    {
        unsigned month;
        unsigned year;
        unsigned firstDay;
        unsigned weekdayOfFirst;
        unsigned leading;
        unsigned days;
        unsigned trailing;
    };
    const Case cases[] = {
        // The 1st is a Friday; 7 - ((5 + 31 - 1 + 7) mod 7) = 7 trailing.
        {3, 2019, 1, 5, 4, 31, 7},
        {3, 2019, 0, 5, 5, 31, 6},
        {2, 1900, 1, 4, 3, 28, 4},
        {2, 2000, 1, 2, 1, 29, 5},
        {2, 2024, 0, 4, 4, 29, 2},
        {1, 2020, 1, 3, 2, 31, 2},
        {12, 2019, 6, 0, 1, 31, 3},
    };
    for (const Case& c : cases)
    {
        const std::string name = std::to_string(c.month) + "/" + std::to_string(c.year) + " from " +
                                 std::to_string(c.firstDay);
        auto pCalendar = NewCalendar(1, c.month, c.year, c.firstDay);
        EXPECT_EQ(pCalendar->GetWeekdayOfFirst(), c.weekdayOfFirst) << name;
        EXPECT_EQ(pCalendar->GetLeadingCells(), c.leading) << name;
        EXPECT_EQ(pCalendar->GetDaysInMonth(), c.days) << name;
        EXPECT_EQ(pCalendar->GetTrailingCells(), c.trailing) << name;
        EXPECT_EQ(CGUICalendar::GetDaysOfMonth(c.month, c.year), c.days) << name;
    }
    auto pCalendar = NewCalendar(1, 3, 2019);
    // The width is 210 / 7. The height is what the two header rows leave of 240, divided by six
    // rows: (240 - 60) / 6 = 30.
    EXPECT_EQ(pCalendar->GetCellWidth(), 30.0f);
    EXPECT_EQ(pCalendar->GetCellHeight(), 30.0f);
    // Without the two header rows the grid takes the whole height.
    pCalendar->SetHeadLine(false, false, 30.0f);
    // Six rows share the full 240 now, and 120 after the next change of height.
    EXPECT_EQ(pCalendar->GetCellHeight(), 40.0f);
    pCalendar->SetHeight(120.0f);
    EXPECT_EQ(pCalendar->GetCellHeight(), 20.0f);
    // A size other than 0 replaces the computed one. The written calendar further down has 0 for
    // both sizes, although its cells measure 30 x 30.
    pCalendar->SetCellSize(12.0f, 0.0f);
    EXPECT_EQ(pCalendar->GetCellWidth(), 12.0f);
}

// The day is row x 7 + column - leading cells + 1. Column 3 in row 1 gives 7 + 3 - 4 + 1 = 7, and
// column 6 in row 4 gives 31. Column 3 in row 0 gives 0 and column 0 in row 5 gives 32; neither is
// a day of March, so the click is not handled and the 15th stays.
TEST_F(CalendarTest, AClickOnADayOfTheMonthSelectsAndPublishesIt)
{
    struct Case
    {
        const char* name;
        float x;
        float y;
        bool handled;
        const char* date;
    };
    // March 2019 from Monday: four leading cells, day 1 at column 4.
    const Case cases[] = {
        {"day 7", 10 + 3 * 30 + 15, 80 + 30 + 15, true, "2019-03-07"},
        {"day 1", 10 + 4 * 30 + 1, 80 + 1, true, "2019-03-01"},
        {"day 31", 10 + 6 * 30 + 29, 80 + 4 * 30 + 29, true, "2019-03-31"},
        // The weekday row truncates to row 0.
        {"weekday row", 10 + 5 * 30 + 5, 80 - 10, true, "2019-03-02"},
        {"leading cell", 10 + 3 * 30 + 5, 80 + 5, false, "2019-03-15"},
        {"trailing cell", 10 + 5, 80 + 5 * 30 + 5, false, "2019-03-15"},
        // Above the grid by more than a row: a negative row, no cell.
        {"headline", 10 + 5 * 30 + 5, 80 - 40, false, "2019-03-15"},
    };
    for (const Case& c : cases)
    {
        auto pCalendar = NewCalendar(15, 3, 2019);
        CElementRecorder recorder;
        // Watching starts after the date is set, so only what the click publishes is recorded.
        recorder.Watch(*pCalendar);
        EXPECT_EQ(pCalendar->DoClick(c.x, c.y), c.handled) << c.name;
        EXPECT_EQ(DateOf(*pCalendar), c.date) << c.name;
        const std::vector<std::string> published =
            c.handled ? std::vector<std::string>{std::string(c.date) + " @0,0"} : std::vector<std::string>{};
        EXPECT_EQ(recorder.values, published) << c.name;
        // A click that is not handled publishes nothing, so there is no type to compare.
        if (c.handled)
        {
            EXPECT_EQ(recorder.types, std::vector<CGUIValue::ValueType_t>{CGUIValue::STRING}) << c.name;
        }
    }
}

// The point (115, 125) lies in column 3 and row 1, the same cell as day 7 in the direct clicks.
TEST_F(CalendarTest, ClicksGoThroughTheEventHandlerAndNeedCells)
{
    auto pCalendar = NewCalendar(15, 3, 2019);
    Press(115, 125);
    Release(115, 125);
    EXPECT_EQ(DateOf(*pCalendar), "2019-03-07");
    // A width of 0 makes cells of width 0, and the column cannot be computed by dividing by it.
    // The click has to be refused and the date kept.
    pCalendar->SetWidth(0.0f);
    EXPECT_FALSE(pCalendar->DoClick(10, 85));
    EXPECT_EQ(DateOf(*pCalendar), "2019-03-07");
}

// Up and left go forward, down and right go back, vertically by a month and horizontally by a
// year. The longer direction decides, and a tie such as (40, 40) counts as horizontal. A distance
// of exactly 10 is enough, while 9 changes nothing, although all three calls still report the
// event as handled.
TEST_F(CalendarTest, SwipesChangeTheMonthOrTheYear)
{
    struct Case
    {
        const char* name;
        unsigned month;
        unsigned year;
        float dx;
        float dy;
        const char* date;
    };
    // The drag threshold is 10 here.
    const Case cases[] = {
        {"up in December", 12, 2019, 0, -40, "2020-01-15"},
        {"down in January", 1, 2020, 0, 40, "2019-12-15"},
        {"up", 5, 2019, 5, -40, "2019-06-15"},
        {"down", 5, 2019, 5, 40, "2019-04-15"},
        {"left", 5, 2019, -40, 5, "2020-05-15"},
        {"right", 5, 2019, 40, 40, "2018-05-15"},
        {"left by the threshold", 5, 2019, -10, 0, "2020-05-15"},
        {"shorter", 5, 2019, -9, 9, "2019-05-15"},
    };
    for (const Case& c : cases)
    {
        EventHandler()->SetDragThreshold(10);
        auto pCalendar = NewCalendar(15, c.month, c.year);
        EXPECT_TRUE(pCalendar->DoButtonDown(100, 100)) << c.name;
        EXPECT_TRUE(pCalendar->DoDrag(c.dx, c.dy, 100 + c.dx, 100 + c.dy)) << c.name;
        EXPECT_TRUE(pCalendar->DoDragEnd(100 + c.dx, 100 + c.dy)) << c.name;
        EXPECT_EQ(DateOf(*pCalendar), c.date) << c.name;
    }
    // A swipe into a shorter month takes its last day.
    auto pCalendar = NewCalendar(31, 3, 2019);
    pCalendar->DoButtonDown(100, 100);
    // No drag call comes before this one, so the swipe is measured from the button down to the end
    // point: 50 downwards, one month back.
    pCalendar->DoDragEnd(100, 150);
    EXPECT_EQ(DateOf(*pCalendar), "2019-02-28");
    // Without touch control the calendar turns down all three events, and the date stays.
    pCalendar->SetTouchControl(false);
    EXPECT_FALSE(pCalendar->DoButtonDown(100, 100));
    EXPECT_FALSE(pCalendar->DoDrag(0, 50, 100, 150));
    EXPECT_FALSE(pCalendar->DoDragEnd(100, 150));
    EXPECT_EQ(DateOf(*pCalendar), "2019-02-28");
}

// Texts are drawn in a fixed order: the headline at 0, weekdays at 1 to 7, February's days at 8 to
// 11, March at 12 to 42 and April at 43 to 49. Day n is therefore at 11 + n.
TEST_F(CalendarTest, AMonthIsDrawnWithItsNeighboursDays)
{
    AddImage(31, 8, 8);
    auto pCalendar = NewCalendar(7, 3, 2019);
    pCalendar->SetFont(TEST_FONT);
    pCalendar->SetHeadLineFont(TEST_FONT);
    pCalendar->SetInactiveFont(TEST_FONT);
    pCalendar->SetBackgroundAndMarkerImages(0, 31);
    Draw(*pCalendar);
    // Characters are 10 wide and 20 high, centred in their boxes.
    const std::vector<std::string> drawn = m_Fonts.Drawn();
    // The entries below index up to 49, so a wrong count has to end the test here.
    ASSERT_EQ(drawn.size(), 1u + 7 + 4 + 31 + 7);
    struct Entry
    {
        size_t index;
        const char* text;
        Qo_UInt32 color;
    };
    // Ten characters of headline are 100 wide, so x is 10 + (210 - 100) / 2 = 65. Day 1 is in
    // column 4, whose box starts at 130, and its single character is centred at 140.
    const Entry entries[] = {
        {0, "65,25 March 2019", 0xFF000000},
        {1, "20,55 M", 0xFF000000},
        {7, "200,55 S", 0xFF000000},
        {8, "15,85 25", 0xFF888888},
        {11, "105,85 28", 0xFF888888},
        {12, "140,85 1", 0xFF0088AA},
        {15, "20,115 4", 0xFF0088AA},
        {42, "195,205 31", 0xFF0088AA},
        {43, "20,235 1", 0xFF888888},
        {49, "200,235 7", 0xFF888888},
    };
    for (const Entry& entry : entries)
    {
        EXPECT_EQ(drawn[entry.index], entry.text) << entry.index;
        EXPECT_EQ(m_Fonts.drawn[entry.index].uiColor, entry.color) << entry.index;
    }
    // Day 7 is selected, and its cell runs from (100, 110) to (130, 140). The background image is
    // 0, so the marker is the only image drawn.
    EXPECT_EQ(m_Gfx.CallsOf("NinePatch"), std::vector<std::string>{"NinePatch 31,100,110,130,140,5,5,5,5,255"});

    // Without the neighbours' days and with the week from Sunday.
    pCalendar->SetFillEmptySpaces(false);
    // From Sunday, March has five leading cells, so day 1 moves to column 5 and x 170. Those cells
    // stay empty, which puts day 1 right after the weekdays at index 8.
    pCalendar->SetFirstDayOfWeek(0);
    Draw(*pCalendar);
    const std::vector<std::string> plain = m_Fonts.Drawn();
    ASSERT_EQ(plain.size(), 1u + 7 + 31);
    EXPECT_EQ(plain[1], "20,55 S");
    EXPECT_EQ(plain[8], "170,85 1");
}

class CalendarStreamTest : public CalendarTest
{
protected:
    // Only the first name gets the given ID. The others have -1 and are followed by a plain text,
    // n1, n2 and so on; a name with a real ID has no text element.
    static std::string Texts(const char* group, unsigned uiCount, int iFirstID)
    {
        std::string text = std::string("<") + group + ">\n";
        for (unsigned i = 0; i < uiCount; ++i)
        {
            const int iID = i == 0 ? iFirstID : -1;
            text += Value("TextID", std::to_string(iID));
            if (iID == -1)
                text += Value("Text", "n" + std::to_string(i));
        }
        return text + "</" + group + ">\n";
    }
};

TEST_F(CalendarStreamTest, AWrittenCalendarReadsBackTheSame)
{
    auto pCalendar = NewCalendar(7, 3, 2019);
    pCalendar->SetColor(CGUICalendar::INACTIVE_COLOR, 0x12345678);
    const std::string xml = WritePart(*pCalendar, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUICalendar>\n<ControlClassID>-58</ControlClassID>\n");
    const std::string own = xml.substr(xml.find("<GUICalendar>", 1));
    // Compares the settings in full up to the names, which are checked by their beginnings and by
    // the order of the two groups.
    EXPECT_EQ(own.substr(0, own.find("<MonthTexts>")),
              "<GUICalendar>\n" + Value("Day", "7") + Value("Month", "3") + Value("Year", "2019") +
                  Value("DayWidth", "0.000000") + Value("DayHeight", "0.000000") + Value("ShowHeadLine", "true") +
                  Value("HeadlineHeight", "30.000000") + Value("HeadLineFont", "0") +
                  Value("HeadLineColor", "0xff000000") + Value("BackgroundImage", "0") + Borders(0, 0, 0, 0) +
                  Value("MarkerImage", "0") + Borders(5, 5, 5, 5) + Value("Font", "0") +
                  Value("FontColor", "0xff0088aa") + Value("InactiveFont", "0") +
                  Value("InactiveColor", "0x12345678") + Value("ShowWeekDays", "true") +
                  Value("FirstDayOfWeek", "1") + Value("FillEmptySpaces", "true") + Value("TouchControl", "true"));
    EXPECT_NE(own.find("<MonthTexts>\n<TextID>-1</TextID>\n<Text>January</Text>\n"), std::string::npos);
    EXPECT_NE(own.find("</MonthTexts>\n<DayTexts>\n<TextID>-1</TextID>\n<Text>S</Text>\n"), std::string::npos);
    EXPECT_NE(own.find("</DayTexts>\n</GUICalendar>\n</GUICalendar>\n"), std::string::npos);
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pCalendar, pRead), xml);
}

// A month outside 1 to 12 becomes January and the year 5000 is limited to 3000. Day 31 is cut to
// the length of April, but 40 becomes 1. The day has to be checked against the corrected year:
// 3000 is no leap year, so the 29th of February becomes the 28th.
TEST_F(CalendarStreamTest, ReadDatesAreCorrected)
{
    struct Case
    {
        const char* day;
        const char* month;
        const char* year;
        const char* date;
    };
    const Case cases[] = {
        {"31", "4", "2019", "2019-04-30"},
        {"40", "4", "2019", "2019-04-01"},
        {"5", "13", "2019", "2019-01-05"},
        {"5", "0", "2019", "2019-01-05"},
        {"29", "2", "5000", "3000-02-28"},
        // Day 0 stays: no day is selected.
        {"0", "6", "2019", "2019-06-00"},
    };
    auto pSource = NewCalendar(1, 1, 2019);
    const std::string xml = WritePart(*pSource, false);
    for (const Case& c : cases)
    {
        auto pCalendar = NewCalendar(1, 1, 2019);
        ReadPart(*pCalendar, WithElement(WithElement(WithElement(xml, "Day", c.day), "Month", c.month), "Year",
                                         c.year));
        EXPECT_EQ(DateOf(*pCalendar), c.date) << c.date;
    }
}

TEST_F(CalendarStreamTest, OlderVersionsAreReadInTheirLayout)
{
    auto pSource = NewCalendar(9, 8, 2021);
    const std::string current = WritePart(*pSource, false);
    // Cuts the stream before the names and closes the group again, as versions up to 3 end there.
    const std::string withoutTexts = current.substr(0, current.find("<MonthTexts>")) + "</GUICalendar>\n";
    // Version 1 holds plain colours.
    std::string version1 = WithClassVersion(WithoutElement(withoutTexts, "ShowWeekDays"), 1);
    version1 = WithElement(version1, "FontColor", "0xff00ff00");
    struct Case
    {
        const char* name;
        std::string text;
        bool showWeekDays;
        Qo_UInt32 fontColor;
    };
    const Case cases[] = {
        {"3", WithClassVersion(withoutTexts, 3), true, 0xFF0088AA},
        {"2", WithClassVersion(WithoutElement(withoutTexts, "ShowWeekDays"), 2), false, 0xFF0088AA},
        {"1", version1, false, 0xFF00FF00},
    };
    for (const Case& c : cases)
    {
        auto pCalendar = NewCalendar(1, 1, 2019);
        // Not in the older streams: the value it had stays.
        pCalendar->SetHeadLine(true, false, 30.0f);
        ReadPart(*pCalendar, c.text);
        EXPECT_EQ(DateOf(*pCalendar), "2021-08-09") << c.name;
        EXPECT_EQ(pCalendar->GetColor(CGUICalendar::FONT_COLOR), c.fontColor) << c.name;
        // The older streams have no names, so the calendar has to keep its own.
        EXPECT_EQ(pCalendar->GetMonthText(0), Qo_String("January")) << c.name;
    }
    auto pCalendar = NewCalendar(1, 1, 2019);
    // Versions 1 to 4 are accepted; 0 and 5 are the nearest ones outside on either side.
    EXPECT_THROW(ReadPart(*pCalendar, WithClassVersion(current, 0)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUICalendar::ReadFromStream: Incompatible class version!\nVersions before 1 are not "
                       "supported anymore. Current version is 4, read version is 0.\nTo solve this problem, please "
                       "run the QEV converter.\n"));
    EXPECT_THROW(ReadPart(*pCalendar, WithClassVersion(current, 5)), CGUIStreamingException);
}

TEST_F(CalendarStreamTest, NamesWithTextIDsFollowTheLanguage)
{
    CGUILocalisationHandler* pTexts = Registry()->GetLocalisationHandler();
    pTexts->SetText(10, Qo_String("Jan"), false);
    pTexts->SetText(11, Qo_String("Su"), false);
    auto pCalendar = NewCalendar(1, 1, 2019);
    const std::string xml = WritePart(*pCalendar, false);
    // January gets ID 10 and the first weekday ID 11, while the other names stay plain. This lets
    // the test tell names that follow the language from names that do not.
    const std::string texts = Texts("MonthTexts", 12, 10) + Texts("DayTexts", 7, 11);
    const size_t start = xml.find("<MonthTexts>");
    // The 12 is the length of the closing tag with its line break, so the rest starts right behind
    // the group.
    const size_t end = xml.find("</DayTexts>\n") + 12;
    ReadPart(*pCalendar, xml.substr(0, start) + texts + xml.substr(end));
    EXPECT_EQ(pCalendar->GetMonthText(0), Qo_String("Jan"));
    EXPECT_EQ(pCalendar->GetMonthText(1), Qo_String("n1"));
    EXPECT_EQ(pCalendar->GetDayText(0), Qo_String("Su"));
    // Only the names with IDs change with the language.
    pTexts->SetText(10, Qo_String("Janvier"), true);
    EXPECT_EQ(pCalendar->GetMonthText(0), Qo_String("Janvier"));
    EXPECT_EQ(pCalendar->GetMonthText(1), Qo_String("n1"));
    EXPECT_EQ(pCalendar->GetDayText(0), Qo_String("Su"));
    // Each name follows its own ID: the change of text 10 above left this one alone.
    pTexts->SetText(11, Qo_String("Dim"), true);
    EXPECT_EQ(pCalendar->GetDayText(0), Qo_String("Dim"));
    // They write back with their IDs.
    EXPECT_NE(WritePart(*pCalendar, false).find("<MonthTexts>\n<TextID>10</TextID>\n<TextID>-1</TextID>\n"),
              std::string::npos);
    // Read again with plain names only, the calendar leaves the language.
    ReadPart(*pCalendar, xml);
    // The names read last have no IDs, so a new text for 10 must no longer reach January.
    pTexts->SetText(10, Qo_String("Enero"), true);
    EXPECT_EQ(pCalendar->GetMonthText(0), Qo_String("January"));
}

// The stream ends after a complete group of month names, with the weekday names still to come.
// January must not have become Jan by then, so names that were read may only be taken over once
// the reading has succeeded.
TEST_F(CalendarStreamTest, ABrokenStreamKeepsTheNames)
{
    CGUILocalisationHandler* pTexts = Registry()->GetLocalisationHandler();
    pTexts->SetText(10, Qo_String("Jan"), false);
    auto pCalendar = NewCalendar(1, 1, 2019);
    const std::string xml = WritePart(*pCalendar, false);
    const std::string broken = xml.substr(0, xml.find("<MonthTexts>")) + Texts("MonthTexts", 12, 10);
    EXPECT_THROW(ReadPart(*pCalendar, broken), CGUIStreamingException);
    EXPECT_EQ(pCalendar->GetMonthText(0), Qo_String("January"));
}

} // namespace
