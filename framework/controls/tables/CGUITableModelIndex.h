#ifndef CGUITABLEMODELINDEX_H
#define CGUITABLEMODELINDEX_H

#ifndef VELTRA_PLAYER_BUILD

#include "Qo_Types.h"

class CGUITableModel;

// The address of one cell of a model: row and model column.
struct CGUITableModelIndex
{
    CGUITableModel* model = nullptr;
    Qo_UInt32 row = 0;
    Qo_UInt32 column = 0;

    // A model is set and both coordinates lie inside it.
    bool IsValid() const;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUITABLEMODELINDEX_H
