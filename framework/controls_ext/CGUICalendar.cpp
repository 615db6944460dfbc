/*
 * Shows one month as a grid of seven columns, lets a click choose a day and a drag change the
 * month or the year. UpdateMonthLayout derives the first weekday, the month's length, the leading
 * cells and the cell size from the date and the settings; DoDraw and DoClick work on these stored
 * results. Code that changes the date, the first day of the week, the header or the size must
 * therefore call it afterwards, and it also reports the date to the data pool. Month and day names
 * are either fixed texts or come from text IDs, and those with IDs follow the language through
 * OnNotification.
 */
#include "CGUICalendar.h"

#include "CDataPoolConnector.h"
#include "CGUIComponentRegistry.h"
#include "CGUIControlFrame.h"
#include "CGUIEventHandler.h"
#include "CGUILocalisationHandler.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Format.h"
#include "Qo_Truncate.h"

#include <cmath>

namespace
{
constexpr unsigned CALENDAR_CLASS_VERSION = 4;
constexpr unsigned CALENDAR_OLDEST_VERSION = 1;
// Colour slots may follow colour properties from this version on.
constexpr unsigned CALENDAR_COLOR_PROPERTY_VERSION = 2;
// Older streams lack the ShowWeekDays field, and reading them keeps the current setting.
constexpr unsigned CALENDAR_WEEKDAYS_VERSION = 3;
// Older streams carry no names; the calendar then keeps the ones it has.
constexpr unsigned CALENDAR_TEXTS_VERSION = 4;
constexpr Qo_UInt32 CALENDAR_HIGHEST_YEAR = 3000;

const char* const DEFAULT_MONTH_NAMES[CGUICalendar::MONTH_COUNT] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
// Index 0 is Sunday, which matches the weekday numbers that UpdateMonthLayout computes.
const char* const DEFAULT_DAY_NAMES[CGUICalendar::WEEKDAY_COUNT] = {"S", "M", "T", "W", "T", "F", "S"};
// February stands with 28 days; GetDaysOfMonth deals with leap years before it looks here.
const Qo_UByte DAYS_OF_MONTH[CGUICalendar::MONTH_COUNT] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

CGUILocalisationHandler* CalendarTexts()
{
    return CGUIComponentRegistry::GetInstance()->GetLocalisationHandler();
}


// One group of names: per entry the text ID and, for ID -1, the text.
void ReadCalendarTexts(const char* group, unsigned uiCount, int* piIDs, Qo_String* pTexts)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag(group);
    for (unsigned i = 0; i < uiCount; ++i)
    {
        // The ID has to be read first, since it decides whether a text follows in the stream. With
        // an ID the text is fetched in the current language.
        piIDs[i] = pReader->ReadTextID("TextID");
        pTexts[i] = piIDs[i] == CGUICalendar::NO_TEXT_ID ? pReader->ReadString("Text")
                                                         : CalendarTexts()->GetText(piIDs[i]);
    }
    pReader->DeleteCommentTag((Qo_String("/") + Qo_String(group)));
}

void WriteCalendarTexts(const char* group, unsigned uiCount, const int* piIDs, const Qo_String* pTexts)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag(group);
    for (unsigned i = 0; i < uiCount; ++i)
    {
        pWriter->WriteTextID(piIDs[i], "TextID");
        // A text that comes from an ID is not written, because the reader looks it up again.
        if (piIDs[i] == CGUICalendar::NO_TEXT_ID)
            pWriter->WriteString(pTexts[i], "Text");
    }
    pWriter->WriteCommentTag(Qo_String("/") + Qo_String(group));
}
} // namespace

CGUICalendar::CGUICalendar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitCalendar();
}

CGUICalendar::CGUICalendar() : CGUIObject()
{
    InitCalendar();
}

void CGUICalendar::InitCalendar()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUICalendar");
    SetClassTagName(ClassTagName);
    m_ubDay = 1;
    m_ubMonth = 1;
    m_uiYear = 2019;
    // A day size of 0 means that the cells are derived from the control's own size.
    m_fDayWidth = 0.0f;
    m_fDayHeight = 0.0f;
    m_bShowHeadLine = true;
    m_fHeadlineHeight = 30.0f;
    m_MarkerBorders = CGUINinePatch(5, 5, 5, 5);
    m_bShowWeekDays = true;
    // Monday, counting from Sunday as 0.
    m_ubFirstDayOfWeek = 1;
    m_bFillEmptySpaces = true;
    m_bTouchControl = true;
    for (unsigned i = 0; i < MONTH_COUNT; ++i)
    {
        // Without an ID a default name is left alone when the language changes.
        m_aiMonthTextIDs[i] = NO_TEXT_ID;
        m_MonthTexts[i] = Qo_String(DEFAULT_MONTH_NAMES[i]);
    }
    for (unsigned i = 0; i < WEEKDAY_COUNT; ++i)
    {
        m_aiDayTextIDs[i] = NO_TEXT_ID;
        m_DayTexts[i] = Qo_String(DEFAULT_DAY_NAMES[i]);
    }
    SetColorEntry(HEADLINE_COLOR, false, 0xFF000000, 0);
    SetColorEntry(FONT_COLOR, false, 0xFF0088AA, 0);
    SetColorEntry(INACTIVE_COLOR, false, 0xFF888888, 0);
    m_ubWeekdayOfFirst = 0;
    m_ubDaysInMonth = 31;
    m_fCellWidth = 0.0f;
    m_fCellHeight = 0.0f;
    m_fHeaderHeight = 0.0f;
    m_ubLeadingCells = 0;
    m_fButtonDownX = 0.0f;
    m_fButtonDownY = 0.0f;
    // Has to come after the settings above, from which it derives the grid.
    UpdateMonthLayout();
}

CGUICalendar::~CGUICalendar() = default;

// --- dates -----------------------------------------------------------------------------

Qo_UByte CGUICalendar::GetDaysOfMonth(unsigned uiMonth, Qo_UInt32 uiYear)
{
    // The Gregorian rule: 2000 and 2024 are leap years, 1900 is not.
    const bool bLeap = uiYear % 400 == 0 || (uiYear % 4 == 0 && uiYear % 100 != 0);
    if (uiMonth == 2 && bLeap)
        return 29;
    // Months outside 1 to 12 never reach here from the calendar itself.
    return DAYS_OF_MONTH[(uiMonth + MONTH_COUNT - 1) % MONTH_COUNT];
}

// Month and year are put right first, because the length of the month depends on both. A day above
// 31 falls back to 1, while one that is only too large for its month becomes the last day: 31
// February 2023 turns into the 28th, day 40 into the 1st.
void CGUICalendar::CorrectDate()
{
    if (m_ubDay > 31)
        m_ubDay = 1;
    if (m_ubMonth == 0 || m_ubMonth > MONTH_COUNT)
        m_ubMonth = 1;
    if (m_uiYear > CALENDAR_HIGHEST_YEAR)
        m_uiYear = CALENDAR_HIGHEST_YEAR;
    const Qo_UByte ubDays = GetDaysOfMonth(m_ubMonth, m_uiYear);
    if (m_ubDay > ubDays)
        m_ubDay = ubDays;
}

void CGUICalendar::SetDate(unsigned uiDay, unsigned uiMonth, unsigned uiYear)
{
    // Large values are caught before the cast to eight bits, where day 300 would wrap to 44 and
    // pass as a number to correct. As 255 it is clearly out of range, and CorrectDate makes it 1.
    m_ubDay = static_cast<Qo_UByte>(uiDay > 255 ? 255 : uiDay);
    // Too large a month becomes 0, which CorrectDate turns into January; a plain cast would make
    // February out of 258.
    m_ubMonth = static_cast<Qo_UByte>(uiMonth > 255 ? 0 : uiMonth);
    m_uiYear = uiYear;
    CorrectDate();
    UpdateMonthLayout();
    InvalidateArea();
}

void CGUICalendar::SetFirstDayOfWeek(unsigned uiWeekday)
{
    // Wraps into 0 to 6, so 7 means Sunday just as 0 does.
    m_ubFirstDayOfWeek = static_cast<Qo_UByte>(uiWeekday % WEEKDAY_COUNT);
    UpdateMonthLayout();
    InvalidateArea();
}

void CGUICalendar::SetFillEmptySpaces(bool bOn)
{
    // Only the drawing depends on this flag, so the layout need not be derived again.
    m_bFillEmptySpaces = bOn;
    InvalidateArea();
}

void CGUICalendar::SetHeadLine(bool bShowHeadLine, bool bShowWeekDays, float fHeadlineHeight)
{
    m_bShowHeadLine = bShowHeadLine;
    m_bShowWeekDays = bShowWeekDays;
    // The one height serves the title row and the weekday row alike: with both shown, a height of
    // 30 takes 60 off the top.
    m_fHeadlineHeight = fHeadlineHeight;
    UpdateMonthLayout();
    InvalidateArea();
}

void CGUICalendar::SetCellSize(float fDayWidth, float fDayHeight)
{
    // Width and height are independent: either may be 0 to be derived from the control while the
    // other is fixed.
    m_fDayWidth = fDayWidth;
    m_fDayHeight = fDayHeight;
    UpdateMonthLayout();
    InvalidateArea();
}

// This is the form in which the date goes to the data pool. Month and day are padded to two digits
// and the year is not: 5 January 2019 gives "2019-01-05".
Qo_String CGUICalendar::GetValueText() const
{
    char text[32];
    Qo_Snprintf(text, sizeof(text), "%u-%02u-%02u", static_cast<unsigned>(m_uiYear), static_cast<unsigned>(m_ubMonth),
                static_cast<unsigned>(m_ubDay));
    return Qo_String(text);
}

unsigned CGUICalendar::GetTrailingCells() const
{
    // The weekday of the day after the month's last. January 2019 begins on weekday 2 and has 31
    // days, so this is 33 % 7 = 5, a Friday; with weeks from Monday three cells remain in that
    // row. A month that ends exactly with a row gives 7, a whole further row.
    const unsigned uiAfterLast = (m_ubWeekdayOfFirst + m_ubDaysInMonth) % WEEKDAY_COUNT;
    return WEEKDAY_COUNT - (uiAfterLast + WEEKDAY_COUNT - m_ubFirstDayOfWeek) % WEEKDAY_COUNT;
}

void CGUICalendar::UpdateMonthLayout()
{
    // Taken again here because ReadFromStream stores the byte from the stream as it comes.
    m_ubFirstDayOfWeek = static_cast<Qo_UByte>(m_ubFirstDayOfWeek % WEEKDAY_COUNT);
    // The day count since a fixed origin, in unsigned 32-bit arithmetic as
    // the year is.
    const Qo_UInt32 d = (static_cast<Qo_UInt32>(m_ubMonth) + 9) % 12;
    // The count lets years begin in March, which puts the leap day at the end. January and
    // February have d = 10 and 11 and so belong to the year before.
    const Qo_UInt32 e = d >= 10 ? m_uiYear - 1 : m_uiYear;
    // The term with 306 gives the days from 1 March to the start of the month: 0 for March, 31 for
    // April, 61 for May. For January 2019, d is 10, e is 2018 and n is 737368, which leaves 2 when
    // divided by 7: a Tuesday.
    const Qo_UInt32 n = 365 * e + e / 4 - e / 100 + e / 400 + (306 * d + 5) / 10 + 3;
    m_ubWeekdayOfFirst = static_cast<Qo_UByte>(n % 7);
    m_ubDaysInMonth = GetDaysOfMonth(m_ubMonth, m_uiYear);
    // Changing the month can leave a day that the new month lacks: from 31 January 2019 a step to
    // February gives the 28th, and a further step to March keeps the 28th.
    if (m_ubDay > m_ubDaysInMonth)
        m_ubDay = m_ubDaysInMonth;
    m_fHeaderHeight = (m_bShowHeadLine ? m_fHeadlineHeight : 0.0f) + (m_bShowWeekDays ? m_fHeadlineHeight : 0.0f);
    // Seven columns share the width, and six rows share the height left below the header. Six rows
    // are enough: at most 6 leading cells and 31 days make 37 of the 42 cells. A control of 350 x
    // 270 with a header of 60 gets cells of 50 x 35.
    m_fCellWidth = m_fDayWidth != 0.0f ? m_fDayWidth : GetWidth() / 7;
    m_fCellHeight = m_fDayHeight != 0.0f ? m_fDayHeight : (GetHeight() - m_fHeaderHeight) / 6;
    // The cells before the 1st in the top row, 0 to 6. WEEKDAY_COUNT is added so that the
    // difference cannot fall below 0: weekday 2 with weeks from Monday gives 1, weekday 0 gives 6.
    m_ubLeadingCells =
        static_cast<Qo_UByte>((m_ubWeekdayOfFirst + WEEKDAY_COUNT - m_ubFirstDayOfWeek) % WEEKDAY_COUNT);
    // Observers are told at each layout, also when only the size or the header changed, so the
    // same date may reach them repeatedly.
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(CGUIValue(GetValueText(), CGUIValue::STRING), this, 0, 0);
}

void CGUICalendar::SetWidth(const float& fWidth)
{
    // The base class has to hold the new width before the cell width is derived from it.
    CGUIObject::SetWidth(fWidth);
    UpdateMonthLayout();
}

void CGUICalendar::SetHeight(const float& fHeight)
{
    CGUIObject::SetHeight(fHeight);
    UpdateMonthLayout();
}

// --- input -----------------------------------------------------------------------------

bool CGUICalendar::DoClick(const float& fX, const float& fY)
{
    // Without a cell size no cell can be hit.
    if (m_fCellWidth == 0.0f || m_fCellHeight == 0.0f)
        return false;
    // Pointer positions are absolute; the grid is measured from the control's corner, below
    // whichever header rows are shown.
    const float rx = fX - GetCurrentAbsXPos();
    float ry = fY - GetCurrentAbsYPos();
    if (m_bShowHeadLine)
        ry -= m_fHeadlineHeight;
    if (m_bShowWeekDays)
        ry -= m_fHeadlineHeight;
    // Truncated toward zero, then taken in 8 bits: above the grid the row
    // is negative and wraps to a large byte, which hits no cell.
    const Qo_UByte ubRow = static_cast<Qo_UByte>(Qo_TruncateToInt(ry / m_fCellHeight));
    const Qo_UByte ubColumn = static_cast<Qo_UByte>(Qo_TruncateToInt(rx / m_fCellWidth));
    // Cells count from 1, row by row. Those up to m_ubLeadingCells belong to the previous month
    // and those after the last day to the next one; neither can be chosen.
    const Qo_UByte ubCell = static_cast<Qo_UByte>(ubRow * 7 + 1 + ubColumn);
    if (ubCell <= m_ubLeadingCells || ubCell > m_ubDaysInMonth + m_ubLeadingCells)
        return false;
    // In January 2019 with weeks from Monday there is one leading cell, so row 1, column 2 gives 7
    // + 2 - 1 + 1 = 9, Wednesday the 9th.
    m_ubDay = static_cast<Qo_UByte>(ubRow * 7 + ubColumn - m_ubLeadingCells + 1);
    // The grid itself stays the same here; the call is what sends the new date to the data pool.
    UpdateMonthLayout();
    InvalidateArea();
    return true;
}

bool CGUICalendar::DoButtonDown(const float& fX, const float& fY)
{
    // Kept for DoDragEnd, which measures the whole movement from this point.
    m_fButtonDownX = fX;
    m_fButtonDownY = fY;
    return m_bTouchControl;
}

bool CGUICalendar::DoDrag(const float&, const float&, const float&, const float&)
{
    // Nothing moves during the drag; the date changes once, when the drag ends.
    return m_bTouchControl;
}

bool CGUICalendar::DoDragEnd(const float& fX, const float& fY)
{
    if (!m_bTouchControl)
        return false;
    const float dx = std::fabs(fX - m_fButtonDownX);
    const float dy = std::fabs(fY - m_fButtonDownY);
    const float fThreshold = static_cast<float>(CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetDragThreshold());
    // A movement below the threshold in both directions changes nothing, but still counts as
    // handled.
    if (dx < fThreshold && dy < fThreshold)
        return true;
    // The longer direction decides, and a tie counts as horizontal. To the left goes to the next
    // year and to the right to the previous one; up goes to the next month and down to the
    // previous one. A drag from (200, 100) to (120, 110) has 80 against 10 and so leads to the
    // next year.
    if (dx >= dy)
    {
        if (m_fButtonDownX > fX)
            ++m_uiYear;
        else
            --m_uiYear;
    }
    else if (m_fButtonDownY > fY)
    {
        // Past December the count goes on with January of the next year.
        if (m_ubMonth >= MONTH_COUNT)
        {
            m_ubMonth = 1;
            ++m_uiYear;
        }
        else
            ++m_ubMonth;
    }
    else if (m_ubMonth <= 1)
    {
        // Before January comes December of the previous year.
        m_ubMonth = MONTH_COUNT;
        --m_uiYear;
    }
    else
        --m_ubMonth;
    // Also shortens the day if the new month has fewer, such as 29 February after a change of
    // year.
    UpdateMonthLayout();
    InvalidateArea();
    return true;
}

// --- resources -------------------------------------------------------------------------

void CGUICalendar::SetFont(FontResource_t font)
{
    // Setting the same font again causes no repaint.
    if (font == m_Font.Get())
        return;
    m_Font.Set(font);
    InvalidateArea();
}

void CGUICalendar::SetHeadLineFont(FontResource_t font)
{
    if (font == m_HeadLineFont.Get())
        return;
    m_HeadLineFont.Set(font);
    InvalidateArea();
}

void CGUICalendar::SetInactiveFont(FontResource_t font)
{
    if (font == m_InactiveFont.Get())
        return;
    m_InactiveFont.Set(font);
    InvalidateArea();
}

void CGUICalendar::SetBackgroundAndMarkerImages(ImageResource_t background, ImageResource_t marker)
{
    // The borders that go with the two images are not changed here; they come from InitCalendar or
    // the stream.
    m_BackgroundImage.Set(background);
    m_MarkerImage.Set(marker);
    InvalidateArea();
}

// --- language --------------------------------------------------------------------------

bool CGUICalendar::HasTextIDs() const
{
    // A single name with a text ID is enough to make the calendar follow the language.
    for (const int iID : m_aiMonthTextIDs)
        if (iID != NO_TEXT_ID)
            return true;
    for (const int iID : m_aiDayTextIDs)
        if (iID != NO_TEXT_ID)
            return true;
    return false;
}

void CGUICalendar::ObserveLanguage(bool bObserve)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Leaving has to work without a localisation handler too, since UpdateLocalisedTexts begins by
    // leaving.
    if (!bObserve && !pRegistry->HasLocalisationHandler())
        return;
    CGUILocalisationHandler* pHandler = pRegistry->GetLocalisationHandler();
    // The handler lists an observer once however often it is added.
    if (bObserve)
        pHandler->AddObserver(this);
    else
        pHandler->RemoveObserver(this);
}

void CGUICalendar::OnNotification()
{
    // Colour properties and the language both report through this one method, which does not learn
    // the source, so it serves both each time.
    CGUIColorPropertyObserver::OnNotification();
    UpdateLocalisedTexts();
}

void CGUICalendar::UpdateLocalisedTexts()
{
    // The calendar leaves the handler while the names are renewed and joins again only if some
    // name still has a text ID. Names without an ID keep their text.
    ObserveLanguage(false);
    for (unsigned i = 0; i < MONTH_COUNT; ++i)
        if (m_aiMonthTextIDs[i] != NO_TEXT_ID)
            m_MonthTexts[i] = CalendarTexts()->GetText(m_aiMonthTextIDs[i]);
    for (unsigned i = 0; i < WEEKDAY_COUNT; ++i)
        if (m_aiDayTextIDs[i] != NO_TEXT_ID)
            m_DayTexts[i] = CalendarTexts()->GetText(m_aiDayTextIDs[i]);
    InvalidateArea();
    if (HasTextIDs())
        ObserveLanguage(true);
}

// --- drawing ---------------------------------------------------------------------------

void CGUICalendar::DrawCentred(const Qo_String& text, float fX, float fY, float fWidth, float fHeight)
{
    CGfxWrap* pGfx = Gfx();
    float fTextWidth = 0.0f;
    float fTextHeight = 0.0f;
    // No font is passed, so the caller must set the font before this call; size and drawing then
    // agree.
    pGfx->GetTextSize(text, fTextWidth, fTextHeight);
    // A text larger than its cell sticks out evenly on both sides: 40 wide in a cell of 30, it
    // starts 5 to the left.
    pGfx->Text(fX + (fWidth - fTextWidth) / 2, fY + (fHeight - fTextHeight) / 2, text);
}

// The weekday and the position are handed back to the caller, so that a second call goes on in the
// cell after the last one. The font and colour must be set before the call.
void CGUICalendar::DrawDays(unsigned uiFrom, unsigned uiTo, bool bMarkSelected, Qo_UByte& ubWeekday, float& fX,
                            float& fY)
{
    CGfxWrap* pGfx = Gfx();
    const float fLeft = GetCurrentAbsXPos();
    for (unsigned uiDay = uiFrom; uiDay <= uiTo; ++uiDay)
    {
        // The marker is drawn before the number so that it lies underneath. For the days of the
        // next month the flag is off, or the same day number there would be marked as well.
        if (bMarkSelected && uiDay == m_ubDay)
        {
            pGfx->BlitImgNinePatch(m_MarkerImage.Get(), CGUIRect(fX, fY, fX + m_fCellWidth, fY + m_fCellHeight),
                                   m_MarkerBorders, 255);
        }
        DrawCentred(Qo_String(static_cast<int>(uiDay)), fX, fY, m_fCellWidth, m_fCellHeight);
        ubWeekday = static_cast<Qo_UByte>((ubWeekday + 1) % WEEKDAY_COUNT);
        // Once the weekday comes round to the first day of the week, the next day starts a new row
        // at the left edge.
        if (ubWeekday == m_ubFirstDayOfWeek)
        {
            fX = fLeft;
            fY += m_fCellHeight;
        }
        else
            fX += m_fCellWidth;
    }
}

bool CGUICalendar::DoDraw()
{
    CGfxWrap* pGfx = Gfx();
    const float fLeft = GetCurrentAbsXPos();
    const float fTop = GetCurrentAbsYPos();
    const float fWidth = GetCurrentWidth();
    pGfx->BlitImgNinePatch(m_BackgroundImage.Get(), CGUIRect(fLeft, fTop, fLeft + fWidth, fTop + GetCurrentHeight()),
                           m_BackgroundBorders, 255);
    float fX = fLeft;
    float fY = fTop;
    if (m_bShowHeadLine)
    {
        pGfx->SetFont(m_HeadLineFont.Get());
        pGfx->SetForegroundColor(GetColor(HEADLINE_COLOR));
        // The month of 1 to 12 becomes an index of 0 to 11, and the title reads like "January
        // 2019".
        DrawCentred(m_MonthTexts[(m_ubMonth + MONTH_COUNT - 1) % MONTH_COUNT] + Qo_String(" ") +
                        Qo_String(static_cast<unsigned>(m_uiYear)),
                    fX, fY, fWidth, m_fHeadlineHeight);
        fY += m_fHeadlineHeight;
    }
    if (m_bShowWeekDays)
    {
        pGfx->SetFont(m_HeadLineFont.Get());
        pGfx->SetForegroundColor(GetColor(HEADLINE_COLOR));
        // The names start at the first day of the week and wrap around: with 1 they run from
        // Monday to Sunday.
        for (unsigned i = 0; i < WEEKDAY_COUNT; ++i)
            DrawCentred(m_DayTexts[(m_ubFirstDayOfWeek + i) % WEEKDAY_COUNT], fX + static_cast<float>(i) * m_fCellWidth,
                        fY, m_fCellWidth, m_fHeadlineHeight);
        fY += m_fHeadlineHeight;
    }
    if (m_bFillEmptySpaces && m_ubLeadingCells > 0)
    {
        pGfx->SetFont(m_InactiveFont.Get());
        pGfx->SetForegroundColor(GetColor(INACTIVE_COLOR));
        // For January the previous month is December of the year before.
        const unsigned uiPrevious = m_ubMonth <= 1 ? GetDaysOfMonth(MONTH_COUNT, m_uiYear - 1)
                                                   : GetDaysOfMonth(m_ubMonth - 1u, m_uiYear);
        // The last days of the previous month, ending with its final one: 3 leading cells after a
        // month of 30 days show 28, 29 and 30. There are at most 6, so they stay within the top
        // row.
        for (unsigned uiDay = uiPrevious - m_ubLeadingCells + 1; uiDay <= uiPrevious; ++uiDay)
        {
            DrawCentred(Qo_String(static_cast<int>(uiDay)), fX, fY, m_fCellWidth, m_fCellHeight);
            fX += m_fCellWidth;
        }
    }
    // Set anew and not carried over from the loop above, because the 1st keeps its column even
    // when the leading cells are left empty.
    fX = fLeft + static_cast<float>(m_ubLeadingCells) * m_fCellWidth;
    pGfx->SetFont(m_Font.Get());
    pGfx->SetForegroundColor(GetColor(FONT_COLOR));
    Qo_UByte ubWeekday = m_ubWeekdayOfFirst;
    DrawDays(1, m_ubDaysInMonth, true, ubWeekday, fX, fY);
    if (m_bFillEmptySpaces)
    {
        pGfx->SetFont(m_InactiveFont.Get());
        pGfx->SetForegroundColor(GetColor(INACTIVE_COLOR));
        // Goes on from the weekday and position that the month's own days left behind.
        DrawDays(1, GetTrailingCells(), false, ubWeekday, fX, fY);
    }
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUICalendar::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_CALENDAR, CALENDAR_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUICalendar");
    // The order of the fields from here on is the order in which ReadFromStream takes them; a
    // change has to be made in both.
    pWriter->WriteUByte(m_ubDay, "Day");
    pWriter->WriteUByte(m_ubMonth, "Month");
    pWriter->WriteUInt(m_uiYear, "Year");
    pWriter->WriteFloat(m_fDayWidth, "DayWidth");
    pWriter->WriteFloat(m_fDayHeight, "DayHeight");
    pWriter->WriteBool(m_bShowHeadLine, "ShowHeadLine");
    pWriter->WriteFloat(m_fHeadlineHeight, "HeadlineHeight");
    pWriter->WriteFontID(m_HeadLineFont.Get(), "HeadLineFont");
    CGUIControlFrame::WriteColor(*this, HEADLINE_COLOR, "HeadLineColor");
    pWriter->WriteImageID(m_BackgroundImage.Get(), "BackgroundImage");
    m_BackgroundBorders.WriteToStream();
    pWriter->WriteImageID(m_MarkerImage.Get(), "MarkerImage");
    m_MarkerBorders.WriteToStream();
    pWriter->WriteFontID(m_Font.Get(), "Font");
    CGUIControlFrame::WriteColor(*this, FONT_COLOR, "FontColor");
    pWriter->WriteFontID(m_InactiveFont.Get(), "InactiveFont");
    CGUIControlFrame::WriteColor(*this, INACTIVE_COLOR, "InactiveColor");
    pWriter->WriteBool(m_bShowWeekDays, "ShowWeekDays");
    pWriter->WriteUByte(m_ubFirstDayOfWeek, "FirstDayOfWeek");
    pWriter->WriteBool(m_bFillEmptySpaces, "FillEmptySpaces");
    pWriter->WriteBool(m_bTouchControl, "TouchControl");
    WriteCalendarTexts("MonthTexts", MONTH_COUNT, m_aiMonthTextIDs, m_MonthTexts);
    WriteCalendarTexts("DayTexts", WEEKDAY_COUNT, m_aiDayTextIDs, m_DayTexts);
    pWriter->WriteCommentTag("/GUICalendar");
    WriteClassFooter(bWriteClassID);
}

void CGUICalendar::ReadFromStream()
{
    // The old fonts and images are given up before the read; the new ones are set only after the
    // closing tag.
    m_HeadLineFont.Release();
    m_Font.Release();
    m_InactiveFont.Release();
    m_BackgroundImage.Release();
    m_MarkerImage.Release();
    const uint32_t uiVersion = ReadAndCheckClassVersion(CALENDAR_CLASS_VERSION, CALENDAR_OLDEST_VERSION);
    CGUIObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const bool bColorProperties = uiVersion >= CALENDAR_COLOR_PROPERTY_VERSION;
    pReader->DeleteCommentTag("GUICalendar");
    // The values go into locals first, so a read that breaks off midway does not leave a mixture
    // of old and new date, sizes and flags.
    const Qo_UByte ubDay = pReader->ReadUByte("Day");
    const Qo_UByte ubMonth = pReader->ReadUByte("Month");
    const Qo_UInt32 uiYear = pReader->ReadUInt("Year");
    const float fDayWidth = pReader->ReadFloat("DayWidth");
    const float fDayHeight = pReader->ReadFloat("DayHeight");
    const bool bShowHeadLine = pReader->ReadBool("ShowHeadLine");
    const float fHeadlineHeight = pReader->ReadFloat("HeadlineHeight");
    const FontResource_t headLineFont = pReader->ReadFontID("HeadLineFont");
    const ColorOrProperty_t headLineColor = CGUIControlFrame::ReadColor("HeadLineColor", bColorProperties);
    const ImageResource_t background = pReader->ReadImageID("BackgroundImage");
    CGUINinePatch backgroundBorders;
    backgroundBorders.ReadFromStream();
    const ImageResource_t marker = pReader->ReadImageID("MarkerImage");
    CGUINinePatch markerBorders;
    markerBorders.ReadFromStream();
    const FontResource_t font = pReader->ReadFontID("Font");
    const ColorOrProperty_t fontColor = CGUIControlFrame::ReadColor("FontColor", bColorProperties);
    const FontResource_t inactiveFont = pReader->ReadFontID("InactiveFont");
    const ColorOrProperty_t inactiveColor = CGUIControlFrame::ReadColor("InactiveColor", bColorProperties);
    // Starts from the current setting, which stands if the stream is too old to have the field.
    bool bShowWeekDays = m_bShowWeekDays;
    if (uiVersion >= CALENDAR_WEEKDAYS_VERSION)
        bShowWeekDays = pReader->ReadBool("ShowWeekDays");
    const Qo_UByte ubFirstDayOfWeek = pReader->ReadUByte("FirstDayOfWeek");
    const bool bFillEmptySpaces = pReader->ReadBool("FillEmptySpaces");
    const bool bTouchControl = pReader->ReadBool("TouchControl");
    if (uiVersion >= CALENDAR_TEXTS_VERSION)
    {
        // Read into copies, so that a broken group leaves the names as they
        // were.
        int aiMonthIDs[MONTH_COUNT];
        Qo_String monthTexts[MONTH_COUNT];
        int aiDayIDs[WEEKDAY_COUNT];
        Qo_String dayTexts[WEEKDAY_COUNT];
        // The calendar leaves the language handler while its IDs are being replaced. It joins
        // again further down if the new names need it.
        ObserveLanguage(false);
        ReadCalendarTexts("MonthTexts", MONTH_COUNT, aiMonthIDs, monthTexts);
        ReadCalendarTexts("DayTexts", WEEKDAY_COUNT, aiDayIDs, dayTexts);
        // Reached only when both groups have been read completely.
        for (unsigned i = 0; i < MONTH_COUNT; ++i)
        {
            m_aiMonthTextIDs[i] = aiMonthIDs[i];
            m_MonthTexts[i] = monthTexts[i];
        }
        for (unsigned i = 0; i < WEEKDAY_COUNT; ++i)
        {
            m_aiDayTextIDs[i] = aiDayIDs[i];
            m_DayTexts[i] = dayTexts[i];
        }
    }
    pReader->DeleteCommentTag("/GUICalendar");

    m_ubDay = ubDay;
    m_ubMonth = ubMonth;
    m_uiYear = uiYear;
    m_fDayWidth = fDayWidth;
    m_fDayHeight = fDayHeight;
    m_bShowHeadLine = bShowHeadLine;
    m_fHeadlineHeight = fHeadlineHeight;
    SetColorOrProperty(HEADLINE_COLOR, headLineColor);
    SetColorOrProperty(FONT_COLOR, fontColor);
    SetColorOrProperty(INACTIVE_COLOR, inactiveColor);
    m_BackgroundBorders = backgroundBorders;
    m_MarkerBorders = markerBorders;
    m_bShowWeekDays = bShowWeekDays;
    m_ubFirstDayOfWeek = ubFirstDayOfWeek;
    m_bFillEmptySpaces = bFillEmptySpaces;
    m_bTouchControl = bTouchControl;
    m_HeadLineFont.Set(headLineFont);
    m_Font.Set(font);
    m_InactiveFont.Set(inactiveFont);
    m_BackgroundImage.Set(background);
    m_MarkerImage.Set(marker);
    // Asked for any version: a stream without names leaves the earlier IDs in place, and they
    // still have to follow the language.
    if (HasTextIDs())
        ObserveLanguage(true);
    // The stream may hold any numbers. The month and year must be in range before the layout is
    // derived, because UpdateMonthLayout itself only shortens the day.
    CorrectDate();
    UpdateMonthLayout();
    InvalidateArea();
}
