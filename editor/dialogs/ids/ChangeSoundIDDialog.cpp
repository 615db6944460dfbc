/*
 * Adapts the shared file resource dialog to changing a sound. LAYOUT tells the base class which
 * controls and texts to use, and the overrides supply what differs for sounds: file types, rows,
 * commands and the lookups that the base's Fill uses. The rows and file types come from
 * NewSoundIDDialog, so a change there shows in both dialogs.
 */
#include "ChangeSoundIDDialog.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "ChangeSoundCmd.h"
#include "HideModalDialogCmd.h"
#include "NewSoundIDDialog.h"
#include "QEVFixedNames.h"
#include "ResourceDialogAccess.h"
#include "SoundIDManager.h"
#include "StopSoundPreviewCmd.h"
#include "Workspace.h"

namespace change_sound_id_dialog
{
using Self = qev::ChangeSoundIDDialog;
// The values follow the member order of Layout_t. The old ID field is not 0, which makes the base
// class build a change dialog, and the last value replaces the default label 613 of the current
// name's row.
constexpr Self::Layout_t LAYOUT = {Self::FILE_FIELD,
                                   Self::CHOOSER_BUTTON,
                                   Self::NEW_ID_FIELD,
                                   Self::OLD_ID_FIELD,
                                   Self::PERMANENT_BOX,
                                   Self::MARKED_BOX,
                                   Self::OK_BUTTON,
                                   Self::CANCEL_BUTTON,
                                   706, // title
                                   707, // sound file
                                   410.0f,
                                   qev::WORKSPACE_SOUNDS_FOLDER,
                                   "SND_",
                                   708}; // current ID

CGUIResourceManager* Resources()
{
    return CGUIComponentRegistry::GetInstance()->GetResourceManager();
}
} // namespace change_sound_id_dialog

qev::ChangeSoundIDDialog::ChangeSoundIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                              const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : FileResourceIDDialog(pParent, fX, fY, fWidth, fHeight, dialogID, change_sound_id_dialog::LAYOUT)
{
}

qev::ChangeSoundIDDialog::~ChangeSoundIDDialog() = default;

std::vector<qev::QEVFileDialog::FileType_t> qev::ChangeSoundIDDialog::FileTypes() const
{
    return NewSoundIDDialog::SoundFileTypes();
}

// Replaces the base's row of two boxes; the dialog passes itself so that the shared code can work
// for this one.
void qev::ChangeSoundIDDialog::CreateKindRows(CGUICompositeObject* pClient, float fY)
{
    NewSoundIDDialog::CreateFlagsAndPlayButton(pClient, fY, *this);
}

ControlHelpers::Command_t qev::ChangeSoundIDDialog::CreateOkCmd()
{
    return StopSoundPreviewCmd::After(new ChangeSoundCmd(false));
}

// The base's command would just hide the dialog; wrapping the same hide command also ends a
// preview that is still playing.
ControlHelpers::Command_t qev::ChangeSoundIDDialog::CreateCancelCmd()
{
    return StopSoundPreviewCmd::After(new HideModalDialogCmd(GetDialogID()));
}

Qo_String qev::ChangeSoundIDDialog::GetRegisteredPath(int id) const
{
    return change_sound_id_dialog::Resources()->GetSoundPath(id);
}

bool qev::ChangeSoundIDDialog::IsRegisteredPermanent(int id) const
{
    return change_sound_id_dialog::Resources()->IsSoundPermanent(id);
}

// The manager's type is deduced from the getter passed here. Unlike the path and the permanent
// flag, which are looked up by ID, this flag is looked up by name.
bool qev::ChangeSoundIDDialog::IsMarkedAsUsed(const Qo_String& name) const
{
    return IsMarkedInActiveSet(&Workspace::GetSoundIDM, name);
}
