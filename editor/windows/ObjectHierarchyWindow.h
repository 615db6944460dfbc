#ifndef QEV_OBJECTHIERARCHYWINDOW_H
#define QEV_OBJECTHIERARCHYWINDOW_H

#include "Dialog.h"

namespace qev
{

// The tool window that shows the object tree of the edited dialog. So far it is its window frame,
// shown at once; the controls come with the window's own contents.
class ObjectHierarchyWindow : public Dialog
{
public:
    ObjectHierarchyWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                          const float& fHeight, const ObjectHandle_t& dialogID);
    ~ObjectHierarchyWindow() override;
};

} // namespace qev

#endif
