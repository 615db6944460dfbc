#ifndef QEVTREEVIEW_H
#define QEVTREEVIEW_H

#include "CGUITreeView.h"

namespace qev
{

// The base of the editor's tree views: the tree view with the editor's row
// height and its dark header with white text.
class QEVTreeView : public CGUITreeView
{
public:
    QEVTreeView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                const float& fHeight, const ObjectHandle_t& objectID);
    ~QEVTreeView() override;
};

} // namespace qev

#endif // QEVTREEVIEW_H
