#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUITreeModel.h"

CGUITreeModel::CGUITreeModel() = default;

CGUITreeModel::~CGUITreeModel() = default;

#endif // VELTRA_PLAYER_BUILD
