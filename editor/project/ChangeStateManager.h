#ifndef CHANGESTATEMANAGER_H
#define CHANGESTATEMANAGER_H

#include "ProjectStateObserver.h"

namespace qev
{

// Tells whether the project has unsaved changes. So far it follows only the
// modified and unmodified notifications.
class ChangeStateManager : public ProjectStateObserver
{
public:
    ChangeStateManager();
    ChangeStateManager(const ChangeStateManager&) = delete;
    ChangeStateManager& operator=(const ChangeStateManager&) = delete;
    ~ChangeStateManager() override;

    void OnProjectOpened() override;
    void OnProjectModified() override;
    void OnProjectUnmodified() override;
    void OnProjectClosed() override;
    void OnDialogSelected() override;
    void OnNoDialogSelected() override;

    // True from a modification until the project is saved, opened or closed.
    bool IsModified() const { return m_bModified; }

private:
    bool m_bModified = false;
};

} // namespace qev

#endif
