#ifndef CGUITRANSITIONDISSOLVE_H
#define CGUITRANSITIONDISSOLVE_H

#include "CGUIRect.h"
#include "CGUITransitionBase.h"
#include "Qo_Types.h"

// Reveals the destination cell by cell over a 10 x 10 grid, growing from the
// top-left corner by one cell per step. The source is swapped for the
// destination at the first step without a repaint, so the screen keeps the
// source until the cells of the destination are invalidated one after the
// other.
class CGUITransitionDissolve : public CGUITransitionBase
{
public:
    static constexpr int GridSize = 10;

    // The frame rate gives about 21 steps over the duration (two per grid
    // row and column, and one for the swap).
    CGUITransitionDissolve(const unsigned& uiDuration, const bool& bDeleteSelf);
    ~CGUITransitionDissolve() override;

    void PrepareTransition() override;
    void FinishTransition() override;
    void DoTransition(const float& fRatio) override;

    bool IsCellRevealed(const int& iColumn, const int& iRow) const { return m_Marks[iColumn][iRow] != 0; }

private:
    CGUIRect m_SourceRect;
    CGUIRect m_DestinationRect;
    Qo_UByte m_Marks[GridSize][GridSize];
    bool m_bFirstStep;
};

#endif // CGUITRANSITIONDISSOLVE_H
