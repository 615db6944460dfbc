#ifndef CGUITREEMODEL_H
#define CGUITREEMODEL_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUITableModel.h"

// The model that owners of tree views create: the table model's rows with
// their levels, and nothing more.
class CGUITreeModel : public CGUITableModel
{
public:
    CGUITreeModel();
    ~CGUITreeModel() override;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUITREEMODEL_H
