/*
 * Keeps a time of day as hours, minutes and seconds and draws it as hands turned around the centre
 * of the control. A new time enters through SetStartTime, SetValue or the timer's DoAnimate, which
 * goes through SetValue. These only store the time and invalidate the area; DoDraw later derives
 * the hand angles from the stored parts. The start time is kept apart from the running time, and
 * it is the start time that gets streamed. The timer callback is registered at the end of
 * ReadFromStream when AutoStart is set, and it is removed before another read and on destruction.
 */
#include "CGUIClock.h"

#include "CDataPoolConnector.h"
#include "CGUIComponentRegistry.h"
#include "CGUILineWidthScope.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Angles.h"
#include "Qo_Format.h"

#include <cmath>
#include <cstdint>

namespace
{
// WriteToStream stamps this version, and ReadFromStream accepts it down to the oldest one below. A
// change to the streamed fields needs a new number here and a branch in the reader.
constexpr unsigned CLOCK_CLASS_VERSION = 2;
constexpr unsigned CLOCK_OLDEST_VERSION = 1;
constexpr unsigned TICK_INTERVAL = 1000;
constexpr uint32_t SECONDS_PER_DAY = 86400;
constexpr Qo_UInt32 DEFAULT_HAND_COLOR = 0xFFFF0000;
constexpr Qo_UInt32 CLOCK_DEFAULT_SHADOW_COLOR = 0xFF000000;

// Indexed by ClockImage_t, so the order must follow that enum. Writer and reader share the table,
// which keeps their tags equal.
const char* const CLOCK_IMAGE_TAGS[4] = {"ImageIDBackground", "ImageIDHourHandle", "ImageIDMinuteHandle",
                                   "ImageIDSecondHandle"};

} // namespace

// --- construction ----------------------------------------------------------------------

CGUIClock::CGUIClock(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitClock();
}

CGUIClock::CGUIClock() : CGUIObject()
{
    InitClock();
}

// Both constructors come through here, and it gives each plain member a value, the running time by
// way of SetStartTime. No timer callback is registered, so a newly built clock stands still.
void CGUIClock::InitClock()
{
    // Made once, on the first clock built, and then shared by later ones.
    static const Qo_String& ClassTagName = MakeClassTagName("GUIClock");
    SetClassTagName(ClassTagName);
    m_fHourAngle = 0.0f;
    m_fMinuteAngle = 0.0f;
    m_fSecondAngle = 0.0f;
    SetStartTime(0, 0, 0);
    m_bShowSecondHandle = true;
    SetColorEntry(HOUR_COLOR, false, DEFAULT_HAND_COLOR, 0);
    SetColorEntry(MINUTE_COLOR, false, DEFAULT_HAND_COLOR, 0);
    SetColorEntry(SECOND_COLOR, false, DEFAULT_HAND_COLOR, 0);
    SetColorEntry(SHADOW_COLOR, false, CLOCK_DEFAULT_SHADOW_COLOR, 0);
    m_bShadows = false;
    m_fHourLength = 50.0f;
    m_fMinuteLength = 140.0f;
    m_fSecondLength = 140.0f;
    m_fHourWidth = 6.0f;
    m_fMinuteWidth = 3.0f;
    m_fSecondWidth = 1.0f;
    m_bAutoStart = false;
}

CGUIClock::~CGUIClock()
{
    // The timer holds a plain pointer to this clock, so the callback has to go before the object
    // does.
    Timer()->RemoveCallback(this);
}

bool CGUIClock::IsInteractive()
{
    return false;
}

// An ID of 0 for a hand makes DrawHand draw a line instead; an ID of 0 for the background leaves
// it out.
void CGUIClock::SetImages(ImageResource_t background, ImageResource_t hourHand, ImageResource_t minuteHand,
                          ImageResource_t secondHand)
{
    m_Images[IMAGE_BACKGROUND].Set(background);
    m_Images[IMAGE_HOUR].Set(hourHand);
    m_Images[IMAGE_MINUTE].Set(minuteHand);
    m_Images[IMAGE_SECOND].Set(secondHand);
    InvalidateArea();
}

// --- time ------------------------------------------------------------------------------

void CGUIClock::SetStartTime(unsigned uiHours, unsigned uiMinutes, unsigned uiSeconds)
{
    // The modulo comes before the narrowing cast, so large arguments wrap by their unit and not at
    // 256. Nothing carries over: 75 minutes become 15 and the hour stays as given.
    m_ubStartHours = static_cast<Qo_UByte>(uiHours % 24);
    m_ubStartMinutes = static_cast<Qo_UByte>(uiMinutes % 60);
    m_ubStartSeconds = static_cast<Qo_UByte>(uiSeconds % 60);
    ShowStartTime();
}

// Copies the start time over the running time without telling the data pool, unlike SetValue.
void CGUIClock::ShowStartTime()
{
    m_ubHours = m_ubStartHours;
    m_ubMinutes = m_ubStartMinutes;
    m_ubSeconds = m_ubStartSeconds;
    // The same time once more as seconds, the sum that DoAnimate adds to. It is at most 86399,
    // which a float holds exactly. Code that changes the three parts must set this too.
    m_fTimeOfDay = static_cast<float>(m_ubHours * 3600 + m_ubMinutes * 60 + m_ubSeconds);
    InvalidateArea();
}

bool CGUIClock::SetValue(const CGUIValue& value)
{
    // The day is taken off first, so the hours below stay under 24. For example, 90061 leaves
    // 3661, which splits into 1 hour, 1 minute and 1 second.
    const uint32_t uiSeconds = static_cast<uint32_t>(value.ToInt()) % SECONDS_PER_DAY;
    m_ubHours = static_cast<Qo_UByte>(uiSeconds / 3600);
    m_ubMinutes = static_cast<Qo_UByte>(uiSeconds / 60 % 60);
    m_ubSeconds = static_cast<Qo_UByte>(uiSeconds % 60);
    m_fTimeOfDay = static_cast<float>(m_ubHours * 3600 + m_ubMinutes * 60 + m_ubSeconds);
    InvalidateArea();
    // Each part has two digits here, so the text takes eight characters and the terminator.
    char text[16];
    Qo_Snprintf(text, sizeof(text), "%02u:%02u:%02u", static_cast<unsigned>(m_ubHours),
                static_cast<unsigned>(m_ubMinutes), static_cast<unsigned>(m_ubSeconds));
    // A clock without a connector still changes its time; only the report is left out. With one,
    // observers are told on each call, even when the time is the same as before, and so on each
    // timer step too.
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(CGUIValue(text), this, 0, 0);
    return true;
}

void CGUIClock::DoAnimate(const float& fFactor)
{
    // The sum may reach a full day, and SetValue wraps it: 86399 plus 1 gives 86400, which becomes
    // 0 and shows midnight. SetValue also writes the wrapped time back to this member, so it
    // doesn't grow from day to day.
    m_fTimeOfDay += fFactor;
    SetValue(CGUIValue(static_cast<double>(m_fTimeOfDay)));
    InvalidateArea();
}

// --- drawing ---------------------------------------------------------------------------

void CGUIClock::DrawHand(float fAngle, float fWidth, float fLength, unsigned uiColorSlot,
                         const CGUIRequestedImage& image)
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    const float fW = GetCurrentWidth();
    const float fH = GetCurrentHeight();
    // An image takes the place of the line entirely: length, width, colour and shadow then have no
    // effect. It is drawn in its own size, centred on the control, so the picture's middle has to
    // be the hand's pivot.
    if (image.Get() != 0)
    {
        // Hand images point to 9 o'clock unturned.
        const Qo_UInt32 uiWidth = image.GetWidth();
        const Qo_UInt32 uiHeight = image.GetHeight();
        pGfx->BlitImgExt(image.Get(), 0, 0, uiWidth, uiHeight, fX + (fW - static_cast<float>(uiWidth)) / 2,
                         fY + (fH - static_cast<float>(uiHeight)) / 2, static_cast<float>(uiWidth),
                         static_cast<float>(uiHeight), 255, fAngle + 90.0f, 0.5f, 0.5f);
        return;
    }
    const float fCentreX = fX + fW / 2;
    const float fCentreY = fY + fH / 2;
    // The hand ends at the centre minus (fDx, fDy), so the added 90 degrees make angle 0 point up.
    // At 0 the sine is 1 and the end lies fLength above the centre; at 90 the cosine is -1 and the
    // end lies fLength to the right.
    const float fTheta = (fAngle + 90.0f) * QO_RADIANS_PER_DEGREE;
    const float fDx = std::cos(fTheta) * fLength;
    const float fDy = std::sin(fTheta) * fLength;
    // Put back afterwards, so that later lines keep their own width.
    CGUILineWidthScope lineWidth(pGfx, fWidth);
    // The shadow is the same line moved down by the hand's width. It is drawn first so that the
    // hand covers it where they overlap.
    if (m_bShadows)
    {
        pGfx->SetForegroundColor(GetColor(SHADOW_COLOR));
        pGfx->Line(CGUIRect(fCentreX, fCentreY + fWidth, fCentreX - fDx, fCentreY - fDy + fWidth));
    }
    pGfx->SetForegroundColor(GetColor(uiColorSlot));
    pGfx->SetLineWidth(fWidth);
    pGfx->Line(CGUIRect(fCentreX, fCentreY, fCentreX - fDx, fCentreY - fDy));
}

bool CGUIClock::DoDraw()
{
    // 6 degrees for each second or minute and 30 for each hour, plus the share of the next smaller
    // unit, so the hands creep between marks. At 15:30:00 the minute hand stands at 180 and the
    // hour hand at 450 + 15 = 465, which is the same direction as 105; hours past 12 need no
    // reduction because a full turn changes nothing.
    m_fSecondAngle = static_cast<float>(m_ubSeconds) * 6.0f;
    m_fMinuteAngle = static_cast<float>(m_ubMinutes) * 6.0f + static_cast<float>(m_ubSeconds) * 0.1f;
    m_fHourAngle = static_cast<float>(m_ubHours) * 30.0f + static_cast<float>(m_ubMinutes) * 0.5f;
    const ImageResource_t background = m_Images[IMAGE_BACKGROUND].Get();
    if (background != 0)
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgExt(background, GetCurrentAbsRect(), true, 255);
    // Later hands lie over earlier ones, so the second hand ends on top and the background has to
    // be drawn before them all.
    DrawHand(m_fHourAngle, m_fHourWidth, m_fHourLength, HOUR_COLOR, m_Images[IMAGE_HOUR]);
    DrawHand(m_fMinuteAngle, m_fMinuteWidth, m_fMinuteLength, MINUTE_COLOR, m_Images[IMAGE_MINUTE]);
    if (m_bShowSecondHandle)
        DrawHand(m_fSecondAngle, m_fSecondWidth, m_fSecondLength, SECOND_COLOR, m_Images[IMAGE_SECOND]);
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIClock::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_CLOCK, CLOCK_CLASS_VERSION);
    // The class header is already written, so the base class is told to leave out its own class
    // ID.
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIClock");
    // The start time is saved, not the time now shown, so a clock read back begins at its start
    // time. The fields from here on must keep the order in which ReadFromStream takes them.
    pWriter->WriteUByte(m_ubStartHours, "StartHours");
    pWriter->WriteUByte(m_ubStartMinutes, "StartMinutes");
    pWriter->WriteUByte(m_ubStartSeconds, "StartSeconds");
    pWriter->WriteImageID(m_Images[IMAGE_BACKGROUND].Get(), CLOCK_IMAGE_TAGS[IMAGE_BACKGROUND]);
    pWriter->WriteImageID(m_Images[IMAGE_HOUR].Get(), CLOCK_IMAGE_TAGS[IMAGE_HOUR]);
    // Writes the slot's entry and not the resolved colour, so a colour bound to a property is
    // still bound after reading.
    pWriter->WriteColor(GetColorOrProperty(HOUR_COLOR), "HourNeedleColor");
    pWriter->WriteFloat(m_fHourLength, "HourNeedleLength");
    pWriter->WriteFloat(m_fHourWidth, "HourNeedleWidth");
    pWriter->WriteImageID(m_Images[IMAGE_MINUTE].Get(), CLOCK_IMAGE_TAGS[IMAGE_MINUTE]);
    pWriter->WriteColor(GetColorOrProperty(MINUTE_COLOR), "MinuteNeedleColor");
    pWriter->WriteFloat(m_fMinuteLength, "MinuteNeedleLength");
    pWriter->WriteFloat(m_fMinuteWidth, "MinuteNeedleWidth");
    pWriter->WriteImageID(m_Images[IMAGE_SECOND].Get(), CLOCK_IMAGE_TAGS[IMAGE_SECOND]);
    pWriter->WriteColor(GetColorOrProperty(SECOND_COLOR), "SecondNeedleColor");
    pWriter->WriteFloat(m_fSecondLength, "SecondNeedleLength");
    pWriter->WriteFloat(m_fSecondWidth, "SecondNeedleWidth");
    pWriter->WriteBool(m_bShowSecondHandle, "ShowSecondHandle");
    pWriter->WriteBool(m_bShadows, "Shadows");
    pWriter->WriteColor(GetColorOrProperty(SHADOW_COLOR), "ShadowColor");
    pWriter->WriteBool(m_bAutoStart, "AutoStart");
    pWriter->WriteCommentTag("/GUIClock");
    WriteClassFooter(bWriteClassID);
}

void CGUIClock::ReadFromStream()
{
    for (CGUIRequestedImage& image : m_Images)
        image.Release();
    // Ends the registration of an earlier read. Without it a running clock that is read again with
    // AutoStart off would go on ticking.
    Timer()->RemoveCallback(this);
    const uint32_t uiVersion = ReadAndCheckClassVersion(CLOCK_CLASS_VERSION, CLOCK_OLDEST_VERSION);
    CGUIObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Colours were plain hexadecimal numbers before version 2.
    const auto readColor = [&](const char* tag) {
        return uiVersion >= 2 ? pReader->ReadColor(tag) : ColorOrProperty_t{0, pReader->ReadHex(tag)};
    };
    pReader->DeleteCommentTag("GUIClock");
    // The whole block goes into locals first, in the order of WriteToStream, and members are set
    // only after the closing tag.
    const unsigned uiHours = pReader->ReadUByte("StartHours");
    const unsigned uiMinutes = pReader->ReadUByte("StartMinutes");
    const unsigned uiSeconds = pReader->ReadUByte("StartSeconds");
    ImageResource_t ids[CLOCK_IMAGE_COUNT] = {};
    ids[IMAGE_BACKGROUND] = pReader->ReadImageID(CLOCK_IMAGE_TAGS[IMAGE_BACKGROUND]);
    ids[IMAGE_HOUR] = pReader->ReadImageID(CLOCK_IMAGE_TAGS[IMAGE_HOUR]);
    const ColorOrProperty_t hourColor = readColor("HourNeedleColor");
    const float fHourLength = pReader->ReadFloat("HourNeedleLength");
    const float fHourWidth = pReader->ReadFloat("HourNeedleWidth");
    ids[IMAGE_MINUTE] = pReader->ReadImageID(CLOCK_IMAGE_TAGS[IMAGE_MINUTE]);
    const ColorOrProperty_t minuteColor = readColor("MinuteNeedleColor");
    const float fMinuteLength = pReader->ReadFloat("MinuteNeedleLength");
    const float fMinuteWidth = pReader->ReadFloat("MinuteNeedleWidth");
    ids[IMAGE_SECOND] = pReader->ReadImageID(CLOCK_IMAGE_TAGS[IMAGE_SECOND]);
    const ColorOrProperty_t secondColor = readColor("SecondNeedleColor");
    const float fSecondLength = pReader->ReadFloat("SecondNeedleLength");
    const float fSecondWidth = pReader->ReadFloat("SecondNeedleWidth");
    const bool bShowSecond = pReader->ReadBool("ShowSecondHandle");
    const bool bShadows = pReader->ReadBool("Shadows");
    const ColorOrProperty_t shadowColor = readColor("ShadowColor");
    const bool bAutoStart = pReader->ReadBool("AutoStart");
    pReader->DeleteCommentTag("/GUIClock");

    SetColorOrProperty(HOUR_COLOR, hourColor);
    SetColorOrProperty(MINUTE_COLOR, minuteColor);
    SetColorOrProperty(SECOND_COLOR, secondColor);
    SetColorOrProperty(SHADOW_COLOR, shadowColor);
    m_fHourLength = fHourLength;
    m_fHourWidth = fHourWidth;
    m_fMinuteLength = fMinuteLength;
    m_fMinuteWidth = fMinuteWidth;
    m_fSecondLength = fSecondLength;
    m_fSecondWidth = fSecondWidth;
    m_bShowSecondHandle = bShowSecond;
    m_bShadows = bShadows;
    m_bAutoStart = bAutoStart;
    for (unsigned i = 0; i < CLOCK_IMAGE_COUNT; ++i)
        m_Images[i].Set(ids[i]);
    // Goes through the setter so that streamed parts are wrapped as well, and the running time is
    // replaced by the start time.
    SetStartTime(uiHours, uiMinutes, uiSeconds);
    // The flag is acted on here only; SetAutoStart just stores it and neither starts nor stops a
    // clock.
    if (m_bAutoStart)
        Timer()->AddCallback(TICK_INTERVAL, this);
    InvalidateArea();
}
