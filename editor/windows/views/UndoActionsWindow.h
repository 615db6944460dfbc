#ifndef QEV_UNDOACTIONSWINDOW_H
#define QEV_UNDOACTIONSWINDOW_H

#include "CGUIObserver.h"
#include "Dialog.h"

class CGUIButton;
class CGUIListBox;

namespace qev
{

// The project history: a list of the open project's undo actions (the undo
// manager adds the rows) in which selecting a row moves the project to the
// state after that action, and a button that clears the history after
// asking. A floating window, invisible until shown.
class UndoActionsWindow : public Dialog, public CGUIObserver
{
public:
    static constexpr ObjectHandle_t HISTORY_LIST_ID = 902;
    static constexpr ObjectHandle_t CLEAR_BUTTON_ID = 903;

    UndoActionsWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& dialogID);
    ~UndoActionsWindow() override;

    // From the history list: its first selected row goes to the open
    // project's undo manager. Other senders are ignored.
    void OnNotification(const CGUIObject* pObject) override;
    using CGUIObserver::OnNotification;

    CGUIListBox* GetHistoryList() const { return m_pListBox; }
    CGUIButton* GetClearButton() const { return m_pClearButton; }

private:
    // Owned by the object tree.
    CGUIListBox* m_pListBox;
    CGUIButton* m_pClearButton;
};

} // namespace qev

#endif
