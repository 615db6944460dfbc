#ifndef DOCKABLEWINDOW_H
#define DOCKABLEWINDOW_H

#include "Window.h"

namespace qev
{
class DockingManager;

// A tool window that the docking manager lays out: always a child of the
// manager. Its title is the text of a text ID.
class DockableWindow : public Window
{
public:
    DockableWindow(DockingManager* pDockingManager, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, Qo_Int32 iTitleTextID, Qo_UInt32 uiFlags, const ObjectHandle_t& objectID);
    ~DockableWindow() override;
};

} // namespace qev

#endif
