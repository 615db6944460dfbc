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

    // Adds copies of the clipboard's objects to the dialog list's current
    // dialog, the last one first, so that the first copied ends on top. A
    // pasted object whose ID the dialog holds already keeps it, gets a new
    // automatic one or none, as the object ID manager's generation mode
    // says; an object the dialog refuses is dropped with a message box.
    // Recorded for undo; nothing without a current dialog or objects.
    void Paste();

private:
    std::unique_ptr<Clipboard> m_pClipboard;
    CSafeGUIObjectPtr m_CurrentDialog;
};

} // namespace qev

#endif
