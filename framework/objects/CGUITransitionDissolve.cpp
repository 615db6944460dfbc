/*
 * Uncovers the destination by spreading marks over a grid and asking for a repaint of the marked
 * cells. PrepareTransition clears the marks and parks the destination far off to the right, the
 * first DoTransition swaps the two dialogs, and each later one spreads the marks to neighbouring
 * cells. FinishTransition restores both rectangles and repaints them whole, so the result does not
 * depend on how many steps were taken.
 */
#include "CGUITransitionDissolve.h"

#include <cfloat>
#include <cstring>

#include "CGUIComponentRegistry.h"
#include "CGfxWrap.h"

namespace
{
// The fastest rate that still gives a step interval of 1 ms.
constexpr unsigned MaximumFrameRate = 1000;

// About 21 steps over the duration. Durations above 21000 ms would give rate
// 0 (and a division by zero for the interval), durations below 21 ms an
// interval of 0 (a transition that never steps, with the input locked): both
// are held to the nearest rate that works.
unsigned DissolveFrameRate(const unsigned& uiDuration)
{
    if (uiDuration == 0)
        return MaximumFrameRate;
    // 500 ms gives rate 42 and so an interval of 23 ms; 10 ms would give 2100 and is held to 1000.
    // Duration 0 is answered above because the quotient would be infinite and could not be
    // converted to int.
    const int iRate = static_cast<int>(1000.0 / uiDuration * 21);
    if (iRate < 1)
        return 1;
    return iRate > static_cast<int>(MaximumFrameRate) ? MaximumFrameRate : static_cast<unsigned>(iRate);
}
} // namespace

CGUITransitionDissolve::CGUITransitionDissolve(const unsigned& uiDuration, const bool& bDeleteSelf)
    : CGUITransitionBase(uiDuration, bDeleteSelf), m_Marks{}, m_bFirstStep(false)
{
    SetFrameRate(DissolveFrameRate(uiDuration));
}

CGUITransitionDissolve::~CGUITransitionDissolve() = default;

void CGUITransitionDissolve::PrepareTransition()
{
    std::memset(m_Marks, 0, sizeof(m_Marks));
    m_bFirstStep = true;
    if (GetSource() != nullptr)
        m_SourceRect = GetSource()->GetRect();
    if (GetDestination() != nullptr)
    {
        // The rectangle has to be read before the move, as it is the only record of the
        // destination's real position.
        m_DestinationRect = GetDestination()->GetRect();
        GetDestination()->SetXPos(FLT_MAX);
    }
}

void CGUITransitionDissolve::FinishTransition()
{
    if (GetSource() != nullptr)
    {
        GetSource()->SetRect(m_SourceRect);
        GetSource()->InvalidateArea();
    }
    if (GetDestination() != nullptr)
    {
        GetDestination()->SetRect(m_DestinationRect);
        GetDestination()->InvalidateArea();
    }
}

// The ratio is ignored: progress depends on the number of calls, one ring of cells for each call
// after the swap.
void CGUITransitionDissolve::DoTransition(const float&)
{
    CGUIObject* pDestination = GetDestination();
    if (m_bFirstStep)
    {
        // Swapped without invalidating: the screen still shows the source.
        if (GetSource() != nullptr)
            GetSource()->SetXPos(FLT_MAX);
        if (pDestination != nullptr)
            pDestination->SetXPos(m_DestinationRect.x1);
        m_bFirstStep = false;
        return;
    }
    if (pDestination == nullptr)
        return;

    Qo_UByte newMarks[GridSize][GridSize];
    // Marks are read from m_Marks and written to the copy; in a single array one pass would spread
    // a mark across the whole grid. The copy is taken before the corner is set, so the corner
    // first only seeds cells (1,0) and (0,1) and is itself revealed one step later. The far corner
    // (9,9) is reached 18 steps after the swap.
    std::memcpy(newMarks, m_Marks, sizeof(m_Marks));
    if (m_Marks[0][0] == 0)
        m_Marks[0][0] = 1;

    const float fCellWidth = pDestination->GetWidth() / GridSize;
    const float fCellHeight = pDestination->GetHeight() / GridSize;
    const float fLeft = pDestination->GetAbsXPos();
    const float fTop = pDestination->GetAbsYPos();
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    for (int i = 0; i < GridSize; ++i)
    {
        for (int j = 0; j < GridSize; ++j)
        {
            const bool bNeighbourMarked = (i > 0 && m_Marks[i - 1][j] != 0) ||
                                          (i < GridSize - 1 && m_Marks[i + 1][j] != 0) ||
                                          (j > 0 && m_Marks[i][j - 1] != 0) ||
                                          (j < GridSize - 1 && m_Marks[i][j + 1] != 0);
            if (!bNeighbourMarked)
                continue;
            newMarks[i][j] = 1;
            if (pRegistry->HasGfxWrap())
            {
                // Index i runs along x and j along y, in absolute coordinates: a destination 200
                // wide at x 50 has its column 3 from 110 to 130.
                const float fX = fLeft + static_cast<float>(i) * fCellWidth;
                const float fY = fTop + static_cast<float>(j) * fCellHeight;
                pRegistry->GetGfxWrap()->InvalidateRect(CGUIRect(fX, fY, fX + fCellWidth, fY + fCellHeight));
            }
        }
    }
    std::memcpy(m_Marks, newMarks, sizeof(m_Marks));
}
