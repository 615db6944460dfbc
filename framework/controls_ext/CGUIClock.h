#ifndef CGUICLOCK_H
#define CGUICLOCK_H

#include "CGUIColorPropertyObserver.h"
#include "CGUIObject.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

// An analogue clock: a background image with hour, minute and second
// hands, each an image or a drawn line with an optional shadow. It takes a
// time of day in seconds as its value, reports it to the data pool as
// "hh:mm:ss" and, with AutoStart, runs by itself once a second.
class CGUIClock : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    enum ColorSlot_t
    {
        HOUR_COLOR = 0,
        MINUTE_COLOR = 1,
        SECOND_COLOR = 2,
        SHADOW_COLOR = 3
    };

    CGUIClock(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
              const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIClock();
    // Leaves the timer; frees the images.
    ~CGUIClock() override;

    // Versions 1 and 2; the clock then shows its start time and, with
    // AutoStart, runs.
    void ReadFromStream() override;
    // Version 2.
    void WriteToStream(const bool& bWriteClassID) override;
    // Seconds since midnight, taken modulo one day.
    bool SetValue(const CGUIValue& value) override;
    // One second on (the step scales it).
    void DoAnimate(const float& fFactor) override;
    bool DoDraw() override;
    // Never highlighted.
    bool IsInteractive() override;

    void SetImages(ImageResource_t background, ImageResource_t hourHand, ImageResource_t minuteHand,
                   ImageResource_t secondHand);
    // The start time, each part taken modulo its unit; the clock shows it.
    void SetStartTime(unsigned uiHours, unsigned uiMinutes, unsigned uiSeconds);
    void SetShadows(bool bShadows) { m_bShadows = bShadows; }
    void SetShowSecondHandle(bool bShow) { m_bShowSecondHandle = bShow; }
    void SetAutoStart(bool bAutoStart) { m_bAutoStart = bAutoStart; }
    bool GetAutoStart() const { return m_bAutoStart; }
    Qo_UByte GetHours() const { return m_ubHours; }
    Qo_UByte GetMinutes() const { return m_ubMinutes; }
    Qo_UByte GetSeconds() const { return m_ubSeconds; }
    float GetTimeOfDay() const { return m_fTimeOfDay; }

private:
    enum ClockImage_t
    {
        IMAGE_BACKGROUND = 0,
        IMAGE_HOUR = 1,
        IMAGE_MINUTE = 2,
        IMAGE_SECOND = 3,
        CLOCK_IMAGE_COUNT = 4
    };

    void InitClock();
    void ShowStartTime();
    void DrawHand(float fAngle, float fWidth, float fLength, unsigned uiColorSlot, const CGUIRequestedImage& image);

    CGUIRequestedImage m_Images[CLOCK_IMAGE_COUNT];
    Qo_UByte m_ubHours;
    Qo_UByte m_ubMinutes;
    Qo_UByte m_ubSeconds;
    Qo_UByte m_ubStartHours;
    Qo_UByte m_ubStartMinutes;
    Qo_UByte m_ubStartSeconds;
    float m_fHourAngle;
    float m_fMinuteAngle;
    float m_fSecondAngle;
    float m_fTimeOfDay;
    bool m_bShadows;
    float m_fHourLength;
    float m_fMinuteLength;
    float m_fSecondLength;
    float m_fHourWidth;
    float m_fMinuteWidth;
    float m_fSecondWidth;
    bool m_bShowSecondHandle;
    bool m_bAutoStart;
};

#endif // CGUICLOCK_H
