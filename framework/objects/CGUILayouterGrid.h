/*
 * Declares a group layouter that holds the grid's dimensions and a same-size flag.
 */
#ifndef CGUILAYOUTERGRID_H
#define CGUILAYOUTERGRID_H

#include "CGUIGroupLayouter.h"

// Centres the composite's children in Row x Column equal cells.
class CGUILayouterGrid : public CGUIGroupLayouter
{
public:
    CGUILayouterGrid();

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    void DoLayout(const int& iReason) override;

    int GetRow() const { return m_iRow; }
    int GetColumn() const { return m_iColumn; }
    bool GetMakeSameSize() const { return m_bMakeSameSize; }
    // This and the other setters just store their value; the children keep their places until
    // DoLayout runs again.
    void SetRow(int iRow) { m_iRow = iRow; }
    void SetColumn(int iColumn) { m_iColumn = iColumn; }
    void SetMakeSameSize(bool bMakeSameSize) { m_bMakeSameSize = bMakeSameSize; }

private:
    int m_iRow;
    int m_iColumn;
    bool m_bMakeSameSize;
};

#endif // CGUILAYOUTERGRID_H
