/*
 * Hands its arguments on to Window, turning the title's text ID into text first. The lookup runs
 * before the base is constructed, so the localisation handler must exist by then.
 */
#include "DockableWindow.h"

#include "CGUILocalisationHandler.h"
#include "CGUIServices.h"
#include "DockingManager.h"

qev::DockableWindow::DockableWindow(DockingManager* pDockingManager, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, Qo_Int32 iTitleTextID,
                                    Qo_UInt32 uiFlags, const ObjectHandle_t& objectID)
    : Window(pDockingManager, fX, fY, fWidth, fHeight, Registry()->GetLocalisationHandler()->GetText(iTitleTextID),
             uiFlags, objectID)
{
}

qev::DockableWindow::~DockableWindow() = default;
