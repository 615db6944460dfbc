#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUITableModelIndex.h"

#include "CGUITableModel.h"

bool CGUITableModelIndex::IsValid() const
{
    return model != nullptr && row < model->GetRowCount() && column < model->GetColumnCount();
}

#endif // VELTRA_PLAYER_BUILD
