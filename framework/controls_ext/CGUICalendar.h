#ifndef CGUICALENDAR_H
#define CGUICALENDAR_H

#include "CGUIColorPropertyObserver.h"
#include "CGUINinePatch.h"
#include "CGUIObject.h"
#include "CGUIRequestedFont.h"
#include "CGUIRequestedImage.h"
#include "Qo_String.h"

// One month as a grid of day numbers under an optional headline (month
// name and year) and an optional row of weekday names. A click selects a
// day; with touch control a vertical swipe changes the month and a
// horizontal one the year. The selected date goes to the data pool as
// "year-mm-dd". Names with a text ID follow the language.
class CGUICalendar : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    enum ColorSlot_t
    {
        HEADLINE_COLOR = 0,
        FONT_COLOR = 1,
        INACTIVE_COLOR = 2
    };
    static constexpr int NO_TEXT_ID = -1;
    static constexpr unsigned MONTH_COUNT = 12;
    static constexpr unsigned WEEKDAY_COUNT = 7;

    CGUICalendar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUICalendar();
    ~CGUICalendar() override;

    // Versions 1 to 4; out-of-range dates are corrected.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoDraw() override;
    // Selects the day under the pointer; only days of the shown month.
    bool DoClick(const float& fX, const float& fY) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    // A swipe of at least the drag threshold changes month or year.
    bool DoDragEnd(const float& fX, const float& fY) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // A bound colour property or the language changed.
    using CGUIColorPropertyObserver::OnNotification;
    void OnNotification() override;

    void SetFont(FontResource_t font);
    void SetHeadLineFont(FontResource_t font);
    void SetInactiveFont(FontResource_t font);
    void SetBackgroundAndMarkerImages(ImageResource_t background, ImageResource_t marker);
    // The date as given, then laid out again and published; values out of
    // range are corrected as a stream's are.
    void SetDate(unsigned uiDay, unsigned uiMonth, unsigned uiYear);
    void SetFirstDayOfWeek(unsigned uiWeekday);
    void SetTouchControl(bool bOn) { m_bTouchControl = bOn; }
    void SetFillEmptySpaces(bool bOn);
    void SetHeadLine(bool bShowHeadLine, bool bShowWeekDays, float fHeadlineHeight);
    void SetCellSize(float fDayWidth, float fDayHeight);

    Qo_UByte GetDay() const { return m_ubDay; }
    Qo_UByte GetMonth() const { return m_ubMonth; }
    Qo_UInt32 GetYear() const { return m_uiYear; }
    Qo_UByte GetFirstDayOfWeek() const { return m_ubFirstDayOfWeek; }
    Qo_UByte GetWeekdayOfFirst() const { return m_ubWeekdayOfFirst; }
    Qo_UByte GetDaysInMonth() const { return m_ubDaysInMonth; }
    Qo_UByte GetLeadingCells() const { return m_ubLeadingCells; }
    // The cells after the last day that the neighbouring month fills.
    unsigned GetTrailingCells() const;
    float GetCellWidth() const { return m_fCellWidth; }
    float GetCellHeight() const { return m_fCellHeight; }
    // "year-mm-dd" of the selected date.
    Qo_String GetValueText() const;
    const Qo_String& GetMonthText(unsigned uiMonthIndex) const { return m_MonthTexts[uiMonthIndex % MONTH_COUNT]; }
    const Qo_String& GetDayText(unsigned uiWeekday) const { return m_DayTexts[uiWeekday % WEEKDAY_COUNT]; }

    static Qo_UByte GetDaysOfMonth(unsigned uiMonth, Qo_UInt32 uiYear);
    // Takes the names of the text IDs from the language again.
    void UpdateLocalisedTexts();

private:
    void InitCalendar();
    // Derived layout, day correction and publication of the date.
    void UpdateMonthLayout();
    void CorrectDate();
    bool HasTextIDs() const;
    void ObserveLanguage(bool bObserve);
    // The text centred in the box, in the font and colour already set.
    void DrawCentred(const Qo_String& text, float fX, float fY, float fWidth, float fHeight);
    // The numbers from..to in the cells from the cursor on, walking the rows
    // from the weekday on; the marker goes under the selected day.
    void DrawDays(unsigned uiFrom, unsigned uiTo, bool bMarkSelected, Qo_UByte& ubWeekday, float& fX, float& fY);

    Qo_UByte m_ubDay;
    Qo_UByte m_ubMonth;
    Qo_UInt32 m_uiYear;
    float m_fDayWidth;
    float m_fDayHeight;
    bool m_bShowHeadLine;
    float m_fHeadlineHeight;
    CGUIRequestedFont m_HeadLineFont;
    CGUIRequestedImage m_BackgroundImage;
    CGUINinePatch m_BackgroundBorders;
    CGUIRequestedImage m_MarkerImage;
    CGUINinePatch m_MarkerBorders;
    CGUIRequestedFont m_Font;
    CGUIRequestedFont m_InactiveFont;
    bool m_bShowWeekDays;
    Qo_UByte m_ubFirstDayOfWeek;
    bool m_bFillEmptySpaces;
    bool m_bTouchControl;
    int m_aiMonthTextIDs[MONTH_COUNT];
    Qo_String m_MonthTexts[MONTH_COUNT];
    int m_aiDayTextIDs[WEEKDAY_COUNT];
    Qo_String m_DayTexts[WEEKDAY_COUNT];

    Qo_UByte m_ubWeekdayOfFirst;
    Qo_UByte m_ubDaysInMonth;
    float m_fCellWidth;
    float m_fCellHeight;
    float m_fHeaderHeight;
    Qo_UByte m_ubLeadingCells;
    float m_fButtonDownX;
    float m_fButtonDownY;
};

#endif // CGUICALENDAR_H
