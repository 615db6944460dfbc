#ifndef CGUIVIEWINDEX_H
#define CGUIVIEWINDEX_H

#ifndef VELTRA_PLAYER_BUILD

#include "Qo_Types.h"

// The position of one cell of a table view: view column and row.
struct CGUIViewIndex
{
    static constexpr Qo_UInt32 INVALID = 0xFFFFFFFFu;

    Qo_UInt32 column = INVALID;
    Qo_UInt32 row = INVALID;

    CGUIViewIndex() = default;
    CGUIViewIndex(Qo_UInt32 uiColumn, Qo_UInt32 uiRow) : column(uiColumn), row(uiRow) {}

    bool IsValid() const { return column != INVALID && row != INVALID; }
    bool operator==(const CGUIViewIndex& other) const { return column == other.column && row == other.row; }
    bool operator!=(const CGUIViewIndex& other) const { return !(*this == other); }
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWINDEX_H
