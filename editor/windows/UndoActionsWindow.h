#ifndef QEV_UNDOACTIONSWINDOW_H
#define QEV_UNDOACTIONSWINDOW_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that lists the undo history. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class UndoActionsWindow : public Dialog
{
public:
    UndoActionsWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& dialogID);
    ~UndoActionsWindow() override;
};

} // namespace qev

#endif
