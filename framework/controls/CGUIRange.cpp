/*
 * Keeps an integer inside a minimum and a maximum, on a step grid, together with its place in the
 * range as a fraction. Each change of the value goes through StoreValue, so the fraction always
 * belongs to the current value and range. SetValue clamps first and snaps second, while SetMinMax
 * only clamps and SetBase only mirrors. Differences are taken in 64 bits, because two ints can lie
 * further apart than an int can hold.
 */
#include "CGUIRange.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "RangeArithmetic.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr unsigned RANGE_CLASS_VERSION = 1;
} // namespace

CGUIRange::CGUIRange()
    : m_fFraction(0.0f), m_iValue(0), m_iStepSize(1), m_iMaxValue(1), m_iMinValue(0), m_iBase(BASE_AT_MINIMUM),
      m_bExtremeLevelsAreAlwaysValid(false)
{
}

// --- value -----------------------------------------------------------------------------

int CGUIRange::Snapped(int iValue) const
{
    // A step of 0 would divide by zero below, and with a step of 1 every value is on the grid.
    if (m_iStepSize == 0 || m_iStepSize == 1)
        return iValue;
    if (m_bExtremeLevelsAreAlwaysValid && (iValue == m_iMinValue || iValue == m_iMaxValue))
        return iValue;
    // In 64 bits: the distance from the minimum may not fit an int. A value
    // inside the range gives a distance of at least 0, so the remainder is
    // never negative (a negative step counts by its size).
    const int64_t iDistance = static_cast<int64_t>(iValue) - m_iMinValue;
    // With minimum 3 and step 5, the value 14 has distance 11 and remainder 1, so it becomes 13.
    return static_cast<int>(iValue - iDistance % m_iStepSize);
}

void CGUIRange::StoreValue(int iValue)
{
    m_iValue = iValue;
    const int64_t iSpan = static_cast<int64_t>(m_iMaxValue) - m_iMinValue;
    // An empty range would divide by zero. In a range of 10 to 20 the value 15 gives 0.5.
    m_fFraction = iSpan == 0 ? 0.0f
                             : static_cast<float>(static_cast<double>(static_cast<int64_t>(iValue) - m_iMinValue) /
                                                  static_cast<double>(iSpan));
}

void CGUIRange::SetValue(int iValue)
{
    // An equal value returns before snapping, so a value that SetMinMax left off the grid stays
    // there.
    if (iValue == m_iValue)
        return;
    StoreValue(Snapped(std::clamp(iValue, m_iMinValue, m_iMaxValue)));
}

bool CGUIRange::StepDown()
{
    // The result is snapped again by SetValue. With range 0 to 10, step 4 and the extremes always
    // valid, a step down from 10 aims at 6 and lands on 4.
    const int64_t iNext = static_cast<int64_t>(m_iValue) - m_iStepSize;
    if (iNext < m_iMinValue)
        return false;
    // Not below the minimum, not above the value: an int.
    SetValue(static_cast<int>(iNext));
    return true;
}

bool CGUIRange::StepUp()
{
    // A step that would pass the maximum is refused, not shortened: in a range of 0 to 10 with
    // step 4, the value 8 stays 8.
    const int64_t iNext = static_cast<int64_t>(m_iValue) + m_iStepSize;
    if (iNext > m_iMaxValue)
        return false;
    SetValue(static_cast<int>(iNext));
    return true;
}

// --- range, step, base -----------------------------------------------------------------

void CGUIRange::SetMinMax(int iA, int iB)
{
    const int iMin = std::min(iA, iB);
    const int iMax = std::max(iA, iB);
    if (iMin == m_iMinValue && iMax == m_iMaxValue)
        return;
    m_iMinValue = iMin;
    m_iMaxValue = iMax;
    // Needed even when the value itself stays, because the fraction depends on the range: 8 is 0.8
    // of 0 to 10 but 0.4 of 0 to 20.
    StoreValue(std::clamp(m_iValue, m_iMinValue, m_iMaxValue));
}

void CGUIRange::SetStepSize(int iStepSize)
{
    if (iStepSize == m_iStepSize)
        return;
    m_iStepSize = iStepSize;
    // Snapped is called here because SetValue would return at once for the unchanged value.
    SetValue(Snapped(m_iValue));
}

void CGUIRange::SetBase(int iBase)
{
    if (iBase == m_iBase)
        return;
    // The mirror image of a value inside the range lies inside it too.
    StoreValue(static_cast<int>(static_cast<int64_t>(m_iMinValue) + m_iMaxValue - m_iValue));
    m_iBase = iBase;
}

void CGUIRange::SetPercentage(float fShare)
{
    // In a range of 0 to 200, a share of 0.256 counts as 25 percent and gives 50 from the minimum
    // or 150 from the maximum.
    const float fClamped = std::clamp(fShare, 0.0f, 1.0f);
    // A NaN share is no share.
    const float fPercent = fClamped == fClamped ? std::min(std::trunc(fClamped * 100.0f), 100.0f) : 0.0f;
    const float fPart = fPercent / 100.0f;
    const float fSpan = static_cast<float>(static_cast<int64_t>(m_iMaxValue) - m_iMinValue);
    const float fTarget = m_iBase == BASE_AT_MAXIMUM ? static_cast<float>(m_iMaxValue) - fPart * fSpan
                                                     : fPart * fSpan + static_cast<float>(m_iMinValue);
    SetValue(SaturateToInt(static_cast<double>(fTarget)));
}

// --- streaming -------------------------------------------------------------------------

void CGUIRange::WriteToStream(const bool&)
{
    WriteClassHeader(false, "", 0, RANGE_CLASS_VERSION);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteInt(m_iBase, "Base");
    pWriter->WriteBool(m_bExtremeLevelsAreAlwaysValid, "ExtremeLevelsAreAlwaysValid");
    pWriter->WriteInt(m_iMinValue, "MinValue");
    pWriter->WriteInt(m_iMaxValue, "MaxValue");
    pWriter->WriteInt(m_iStepSize, "StepSize");
    pWriter->WriteInt(m_iValue, "Value");
}

void CGUIRange::ReadFromStream()
{
    // Version 0 has the fields of version 1.
    ReadAndCheckClassVersion(RANGE_CLASS_VERSION, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const int iBase = pReader->ReadInt("Base");
    const bool bExtremes = pReader->ReadBool("ExtremeLevelsAreAlwaysValid");
    const int iMin = pReader->ReadInt("MinValue");
    const int iMax = pReader->ReadInt("MaxValue");
    const int iStepSize = pReader->ReadInt("StepSize");
    const int iValue = pReader->ReadInt("Value");
    // The base comes first because it mirrors whatever value is held; set last, it would mirror
    // the value just read. The value comes last so that it is clamped and snapped by the new
    // limits, flag and step.
    SetBase(iBase);
    m_bExtremeLevelsAreAlwaysValid = bExtremes;
    SetMinMax(iMin, iMax);
    SetStepSize(iStepSize);
    SetValue(iValue);
}
