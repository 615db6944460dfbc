/*
 * Plays the sound selected in a list box, turning its name into an ID through the workspace's
 * sound manager when the command runs.
 */
#include "PlaySoundPreviewFromIDCmd.h"

#include "CGUI.h"
#include "CGUIListBox.h"
#include "ResourceDialogAccess.h"
#include "SoundIDManager.h"
#include "SoundPreview.h"
#include "Workspace.h"

qev::PlaySoundPreviewFromIDCmd::PlaySoundPreviewFromIDCmd(Qo_Int32 listID) : CGUICommand(0, 0, true), m_ListID(listID)
{
    SetTagName(Qo_String("PlaySoundPreviewFromIDCmd"));
}

qev::PlaySoundPreviewFromIDCmd::~PlaySoundPreviewFromIDCmd() = default;

void qev::PlaySoundPreviewFromIDCmd::Do()
{
    CGUI* pRoot = CGUI::GetInstance();
    auto* pList = pRoot != nullptr ? dynamic_cast<CGUIListBox*>(pRoot->GetObjectByID(m_ListID, false)) : nullptr;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pList == nullptr || pWorkspace == nullptr)
        return;
    // The stop comes before the selection is read, so with nothing selected the command only ends
    // the running preview.
    SoundPreview::StopSound();
    const Qo_String name = pList->GetSelectedItemString();
    if (!name.IsEmpty())
        SoundPreview::PlaySound(pWorkspace->GetSoundIDM()->GetID(name, true));
}
