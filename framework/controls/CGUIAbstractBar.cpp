/*
 * Keeps a bar's range, its last reported value and its animation in step. Each setter changes the
 * range first and then calls NotifyValueChange, which compares the range with the last reported
 * value and stays silent if they agree. The timer animation goes through SetValue and so reports
 * in the same way. Streaming reads four block layouts but writes only the newest, and takes a
 * loaded value as already reported.
 */
#include "CGUIAbstractBar.h"

#include "CDataPoolConnector.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGUIValue.h"
#include "RangeArithmetic.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr unsigned BAR_CLASS_VERSION = 4;
constexpr unsigned BAR_OLDEST_VERSION = 1;
constexpr int DEFAULT_ANIMATION_SPEED = 1;
constexpr int DEFAULT_ANIMATION_INTERVAL = 30;
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIAbstractBar::CGUIAbstractBar(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                 const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitBar();
}

CGUIAbstractBar::CGUIAbstractBar(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, rect, objectID)
{
    InitBar();
}

CGUIAbstractBar::CGUIAbstractBar() : CGUIObject()
{
    InitBar();
}

void CGUIAbstractBar::InitBar()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIAbstractBar");
    SetClassTagName(ClassTagName);
    // The range's initial value counts as reported, so observers hear nothing until the value
    // differs from it.
    m_iLastReportedValue = m_Range.GetValue();
    m_iAnimationSpeed = DEFAULT_ANIMATION_SPEED;
    m_iAnimationInterval = DEFAULT_ANIMATION_INTERVAL;
    m_iAnimationTarget = 0;
}

// The object's destructor takes the bar off the timer.
CGUIAbstractBar::~CGUIAbstractBar() = default;

// --- value -----------------------------------------------------------------------------

bool CGUIAbstractBar::InvalidateChangedArea()
{
    return false;
}

void CGUIAbstractBar::NotifyValueChange()
{
    const int iValue = m_Range.GetValue();
    if (iValue == m_iLastReportedValue)
        return;
    // This runs before the last reported value is updated, so an override can work out the changed
    // area from both values: GetLastReportedValue still gives the old one and the range the new
    // one.
    const bool bInvalidated = InvalidateChangedArea();
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(CGUIValue(iValue), this, 0, 0);
    if (!bInvalidated)
        InvalidateArea();
    m_iLastReportedValue = iValue;
}

bool CGUIAbstractBar::DoDecrease()
{
    // A step that leaves the value where it was, for instance at a bound, causes no report and no
    // repaint.
    m_Range.StepDown();
    NotifyValueChange();
    return false;
}

bool CGUIAbstractBar::DoIncrease()
{
    m_Range.StepUp();
    NotifyValueChange();
    return false;
}

void CGUIAbstractBar::SetBase(int iBase)
{
    m_Range.SetBase(iBase);
    NotifyValueChange();
}

void CGUIAbstractBar::SetMinMax(int iMinimum, int iMaximum)
{
    m_Range.SetMinMax(iMinimum, iMaximum);
    NotifyValueChange();
}

void CGUIAbstractBar::SetStepSize(int iStepSize)
{
    m_Range.SetStepSize(iStepSize);
    NotifyValueChange();
}

bool CGUIAbstractBar::SetValue(const CGUIValue& value)
{
    // The range may settle on another value than the one given; what is reported is the range's
    // value, not the argument.
    m_Range.SetValue(value.ToInt());
    NotifyValueChange();
    return true;
}

void CGUIAbstractBar::DoAnimate(const float&)
{
    // Compared as unsigned: a negative speed or step counts as a large one.
    const uint32_t uiIncrement =
        std::max(static_cast<uint32_t>(m_iAnimationSpeed), static_cast<uint32_t>(m_Range.GetStepSize()));
    // Widened to 64 bits because the distance between two ints can exceed the int range: from
    // -2147483648 to 2147483647 it is 4294967295.
    const int64_t iDistance = static_cast<int64_t>(m_iAnimationTarget) - m_iLastReportedValue;
    const uint64_t uiDistance = static_cast<uint64_t>(iDistance < 0 ? -iDistance : iDistance);
    // With speed 1, step size 5, target 12 and a range that takes each value unchanged, a bar at 0
    // goes to 5, 10 and then 12, where the remaining 2 is less than 5 and the bar leaves the
    // timer. A distance of exactly one increment takes the other branch, so the bar lands on the
    // target and leaves the timer on the next call.
    if (uiDistance < uiIncrement)
    {
        SetValue(CGUIValue(m_iAnimationTarget));
        CGUIComponentRegistry::GetInstance()->GetTimer()->RemoveCallback(this);
    }
    else
    {
        // At least one increment short of the target: the next value lies
        // between the last one and the target, inside the int range.
        const int64_t iStep = iDistance < 0 ? -static_cast<int64_t>(uiIncrement) : static_cast<int64_t>(uiIncrement);
        SetValue(CGUIValue(SaturateToInt(static_cast<int64_t>(m_iLastReportedValue) + iStep)));
    }
    InvalidateArea();
}

// --- streaming -------------------------------------------------------------------------

void CGUIAbstractBar::WriteToStream(const bool&)
{
    // The flag is false whatever the caller passed, as this block sits inside that of a derived
    // class. The order of the writes below must match the version 4 path of ReadFromStream. The
    // animation target is not written.
    WriteClassHeader(false, "", 0, BAR_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIAbstractBar");
    m_Range.WriteToStream(false);
    pWriter->WriteInt(m_iAnimationSpeed, "AnimationSpeed");
    pWriter->WriteInt(m_iAnimationInterval, "AnimationInterval");
    pWriter->WriteCommentTag("/GUIAbstractBar");
}

void CGUIAbstractBar::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(BAR_CLASS_VERSION, BAR_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The range is read into a copy, so that a block that fails part way
    // leaves the bar's range as it was.
    CGUIRange range = m_Range;
    int iSpeed = m_iAnimationSpeed;
    int iInterval = m_iAnimationInterval;
    const auto readAnimation = [&]() {
        iSpeed = pReader->ReadInt("AnimationSpeed");
        iInterval = pReader->ReadInt("AnimationInterval");
    };
    // Version 3 has the object block first, then range, speed and interval; version 4 adds the
    // comment tags around the bar's own values.
    if (uiVersion >= 3)
    {
        CGUIObject::ReadFromStream();
        if (uiVersion >= 4)
            pReader->DeleteCommentTag("GUIAbstractBar");
        range.ReadFromStream();
        readAnimation();
        if (uiVersion >= 4)
            pReader->DeleteCommentTag("/GUIAbstractBar");
    }
    else
    {
        // Versions 1 and 2 carry the bar's own values before the object
        // block; only version 2 has the animation values.
        range.ReadFromStream();
        // For version 1 the speed and interval keep their present values, which are 1 and 30 in a
        // newly constructed bar.
        if (uiVersion == 2)
            readAnimation();
        CGUIObject::ReadFromStream();
    }
    // The members change only after the last read has returned.
    m_Range = range;
    m_iAnimationSpeed = iSpeed;
    m_iAnimationInterval = iInterval;
    // Without this the next NotifyValueChange would report the loaded value as a change.
    m_iLastReportedValue = m_Range.GetValue();
}
