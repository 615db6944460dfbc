#ifndef WORKSPACECONTROLLER_H
#define WORKSPACECONTROLLER_H

#include "AttributeObserver.h"
#include "QEVBaseController.h"

#include <memory>

namespace qev
{
class Clipboard;

// The controller of the workspace view, a child of the top controller. It
// owns the editor's object clipboard; so far it shows nothing.
class WorkspaceController : public QEVBaseController, public AttributeObserver
{
public:
    WorkspaceController();
    ~WorkspaceController() override;

    // Nothing is shown, so an edit leaves nothing to refresh.
    void OnAttributeChanged(CGUIObject* pObject) override;

    // Logs and throws CGUIException when there is none.
    Clipboard* GetClipboard() const;

private:
    std::unique_ptr<Clipboard> m_pClipboard;
};

} // namespace qev

#endif
