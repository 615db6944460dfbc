#ifndef CGUIRANGE_H
#define CGUIRANGE_H

#include "CGUIStreamableObject.h"

// The integer value model of every bar-like control: a value between a
// minimum and a maximum, moved on a step grid that starts at the minimum,
// counted from the minimum or (base at maximum) from the maximum, with its
// place in the range as a fraction. Every setter but SetBase keeps
// minimum <= value <= maximum. Its stream block never carries a class tag.
class CGUIRange : public CGUIStreamableObject
{
public:
    enum Base_t
    {
        BASE_AT_MINIMUM = 0,
        BASE_AT_MAXIMUM = 1
    };

    // Range 0 to 1, value 0, step 1, base at the minimum.
    CGUIRange();

    // Reads versions 0 and 1 and applies the values through the setters, in
    // the order base, extremes flag, minimum and maximum, step, value; a
    // block that fails part way leaves the range as it was.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    // An unchanged value changes nothing; otherwise the value is clamped
    // into the range and, for steps other than 0 and 1, snapped down onto
    // the grid unless the extremes are always valid and it sits on one.
    void SetValue(int iValue);
    // One step down or up; false (and nothing changes) when the step would
    // leave the range.
    bool StepDown();
    bool StepUp();
    // In either order; the value is clamped into the new range, not snapped.
    void SetMinMax(int iA, int iB);
    // Snaps the value onto the new grid.
    void SetStepSize(int iStepSize);
    // Mirrors the value inside the range.
    void SetBase(int iBase);
    // The share of the range in whole percents, counted from the base.
    void SetPercentage(float fShare);
    void SetExtremeLevelsAreAlwaysValid(bool bValid) { m_bExtremeLevelsAreAlwaysValid = bValid; }

    int GetValue() const { return m_iValue; }
    int GetMinValue() const { return m_iMinValue; }
    int GetMaxValue() const { return m_iMaxValue; }
    int GetStepSize() const { return m_iStepSize; }
    int GetBase() const { return m_iBase; }
    bool GetExtremeLevelsAreAlwaysValid() const { return m_bExtremeLevelsAreAlwaysValid; }
    // (value - minimum) / (maximum - minimum); 0 for an empty range.
    float GetFraction() const { return m_fFraction; }

private:
    // The value on the grid at or below it, unless the step is 0 or 1 or the
    // extremes are always valid and the value sits on one.
    int Snapped(int iValue) const;
    // Stores the value and its fraction.
    void StoreValue(int iValue);

    float m_fFraction;
    int m_iValue;
    int m_iStepSize;
    int m_iMaxValue;
    int m_iMinValue;
    int m_iBase;
    bool m_bExtremeLevelsAreAlwaysValid;
};

#endif // CGUIRANGE_H
