#ifndef MENUSTATEMANAGER_H
#define MENUSTATEMANAGER_H

#include "ProjectStateObserver.h"

namespace qev
{

// Grays out and enables the menu entries, tool-bar buttons and window
// buttons that make sense only in some states of the editor. So far no entry
// is registered, and the notifications change nothing.
class MenuStateManager : public ProjectStateObserver
{
public:
    MenuStateManager();
    MenuStateManager(const MenuStateManager&) = delete;
    MenuStateManager& operator=(const MenuStateManager&) = delete;
    ~MenuStateManager() override;

    // Forgets every registered entry.
    void ClearEntries();

    void OnProjectOpened() override;
    void OnProjectModified() override;
    void OnProjectUnmodified() override;
    void OnProjectClosed() override;
    void OnDialogSelected() override;
    void OnNoDialogSelected() override;
};

} // namespace qev

#endif
