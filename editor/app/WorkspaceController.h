#ifndef WORKSPACECONTROLLER_H
#define WORKSPACECONTROLLER_H

#include "AttributeObserver.h"
#include "CSafeGUIObjectPtr.h"
#include "QEVBaseController.h"

#include <memory>

namespace qev
{
class Clipboard;

// The controller of the workspace view, a child of the top controller. It
// owns the editor's object clipboard and knows the object the view shows.
class WorkspaceController : public QEVBaseController, public AttributeObserver
{
public:
    WorkspaceController();
    ~WorkspaceController() override;

    // Nothing is shown, so an edit leaves nothing to refresh.
    void OnAttributeChanged(CGUIObject* pObject) override;

    // Logs and throws CGUIException when there is none.
    Clipboard* GetClipboard() const;

    // The object the workspace view shows (a dialog, or a container of it
    // shown on its own); null when nothing is shown or the object is gone.
    CGUIObject* GetCurrentDialog() const { return m_CurrentDialog.Get(); }
    // False, changing nothing, when the object is shown already.
    bool SetCurrentDialog(CGUIObject* pObject, bool bSelect);

private:
    std::unique_ptr<Clipboard> m_pClipboard;
    CSafeGUIObjectPtr m_CurrentDialog;
};

} // namespace qev

#endif
