/*
 * Adds the preview's fill colour, read at the moment of the click, to the open workspace's
 * settings and then has the dialog rebuild its recent-colour squares from them.
 */
#include "ColorSetRecentColorBHVR.h"

#include "CGUI.h"
#include "CGUIGeometryObject.h"
#include "ColorSelectionDialog.h"
#include "MyGUI.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

qev::ColorSetRecentColorBHVR::ColorSetRecentColorBHVR(CGUIObject* pButton, CGUIGeometryObject* pPreview,
                                                      ColorSelectionDialog& dialog)
    : CGUIBehaviourDecorator(pButton), m_pPreview(pPreview), m_Dialog(dialog)
{
}

qev::ColorSetRecentColorBHVR::~ColorSetRecentColorBHVR() = default;

bool qev::ColorSetRecentColorBHVR::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pGui != nullptr ? pGui->FindWorkspace() : nullptr;
    if (pWorkspace != nullptr && pWorkspace->GetSettings() != nullptr)
        pWorkspace->GetSettings()->AddRecentColor(m_pPreview->GetFillColor());
    // Has to follow AddRecentColor(): the squares are read from the project settings, so
    // rebuilding them earlier would leave out the new colour.
    m_Dialog.RebuildRecentColors();
    return true;
}
