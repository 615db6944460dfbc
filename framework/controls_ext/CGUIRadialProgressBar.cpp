/*
 * Turns the radial bar into a display-only control with a range of 0 to 100. Stepping goes through
 * SetValue, drawing is inherited, and the stream block only wraps that of CGUIRadialBar.
 */
#include "CGUIRadialProgressBar.h"

#include "CGUIValue.h"
#include "ControlClassID.h"
#include "RangeArithmetic.h"

#include <cstdint>

namespace
{
constexpr unsigned PROGRESS_CLASS_VERSION = 1;
constexpr unsigned PROGRESS_OLDEST_VERSION = 1;
} // namespace

CGUIRadialProgressBar::CGUIRadialProgressBar(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                             const float& fWidth, const float& fHeight,
                                             const ObjectHandle_t& objectID)
    : CGUIRadialBar(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitProgressBar();
}

CGUIRadialProgressBar::CGUIRadialProgressBar() : CGUIRadialBar()
{
    InitProgressBar();
}

// The limits are set before the value, so that 0 is applied to the final range.
void CGUIRadialProgressBar::InitProgressBar()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIRadialProgressBar");
    SetClassTagName(ClassTagName);
    SetFocussable(false);
    GetRange().SetMinMax(0, 100);
    SetValue(CGUIValue(0));
}

bool CGUIRadialProgressBar::DoDecrease()
{
    const CGUIRange& range = GetRange();
    // Widened to 64 bits before subtracting, so a value near the lowest int cannot overflow; the
    // result is brought back to int afterwards.
    SetValue(CGUIValue(SaturateToInt(static_cast<int64_t>(range.GetValue()) - range.GetStepSize())));
    return true;
}

bool CGUIRadialProgressBar::DoIncrease()
{
    const CGUIRange& range = GetRange();
    SetValue(CGUIValue(SaturateToInt(static_cast<int64_t>(range.GetValue()) + range.GetStepSize())));
    return true;
}

bool CGUIRadialProgressBar::IsInteractive()
{
    return false;
}

void CGUIRadialProgressBar::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_RADIALPROGRESSBAR, PROGRESS_CLASS_VERSION);
    CGUIRadialBar::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}

void CGUIRadialProgressBar::ReadFromStream()
{
    // The class has no fields of its own to read, only its version ahead of the base block.
    ReadAndCheckClassVersion(PROGRESS_CLASS_VERSION, PROGRESS_OLDEST_VERSION);
    CGUIRadialBar::ReadFromStream();
}
