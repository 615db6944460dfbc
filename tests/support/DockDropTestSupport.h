#ifndef DOCKDROPTESTSUPPORT_H
#define DOCKDROPTESTSUPPORT_H

// Docking a tool window of the application as the end of a dock drag does:
// the drop hint follows the pointer to the absolute point, the area is
// painted once with the hint, the pointer leaves and the window is docked
// where the hint pointed.

#include "CGUIRect.h"
#include "DockableWindow.h"
#include "DockingManager.h"
#include "MyGUI.h"
#include "RecordingGfxWrap.h"

inline bool DockToolWindowAtPoint(qev::MyGUI& gui, RecordingGfxWrap& gfx, qev::DockableWindow* pWindow, float fX,
                                  float fY)
{
    qev::DockingManager* pManager = gui.GetDockingManager();
    pManager->UpdateDropHint(true, fX, fY);
    gui.UpdateGeometryRecursive();
    gfx.SetRefreshArea(0.0f, 0.0f, 320.0f, 240.0f);
    gfx.SetCliprect(CGUIRect(0.0f, 0.0f, 320.0f, 240.0f));
    pManager->Paint(pManager->GetAbsRect());
    pManager->UpdateDropHint(true, fX, fY);
    pManager->UpdateDropHint(false, fX, fY);
    const bool bDocked = pWindow != nullptr && pManager->Dock(pWindow);
    if (bDocked)
        pWindow->SetDocked(true);
    gui.UpdateGeometryRecursive();
    return bDocked;
}

#endif
