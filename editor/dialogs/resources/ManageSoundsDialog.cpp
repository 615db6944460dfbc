/*
 * Supplies the sound-specific parts of a resource dialog whose working lies in its base class.
 * LAYOUT gives the base the control IDs, texts and sizes, and KIND the functions that reach the
 * sound manager, look up a path and remove a sound. Both go to the base constructor together with
 * the filter observer. The overrides are factories that return a new command on each call.
 */
#include "ManageSoundsDialog.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "ManageSoundsFilterObserver.h"
#include "PlaySoundPreviewFromIDCmd.h"
#include "QEVFixedNames.h"
#include "RemoveSelectedSoundCmd.h"
#include "ShowChangeSoundWindowCmd.h"
#include "StopSoundPreviewFromIDCmd.h"

namespace manage_sounds_dialog
{
using Self = qev::ManageSoundsDialog;

// A removal leaves the removed entries in the list until its next rebuild.
constexpr Self::Layout_t LAYOUT = {Self::SET_COMBO,
                                   Self::SETS_BUTTON,
                                   Self::LIST,
                                   Self::NEW_BUTTON,
                                   Self::REMOVE_BUTTON,
                                   Self::CHANGE_BUTTON,
                                   Self::OK_BUTTON,
                                   Self::CANCEL_BUTTON,
                                   Self::PLAY_BUTTON,
                                   316, // the new-sound dialog
                                   82,  // title
                                   392, // sound set
                                   685, // filter
                                   684, // new
                                   683, // remove
                                   680, // change
                                   700, // remove question: title
                                   701, //   and question
                                   95.0f,
                                   200.0f,
                                   "sound selection list",
                                   "qev-manual/resources/sounds",
                                   0,
                                   Self::NO_SOUND,
                                   false};

// A free function, so that KIND can hold its address. The path is read from the GUI's resource
// manager by ID, not from the sound manager.
Qo_String RegisteredPath(int id)
{
    return CGUIComponentRegistry::GetInstance()->GetResourceManager()->GetSoundPath(id);
}

// The manager getter, the path lookup and the removal must all mean the same kind of resource,
// since one ID is used with each of them.
const Self::Kind_t KIND = {&qev::Workspace::GetSoundIDM, &RegisteredPath, &qev::SoundIDManager::RemoveSound,
                           qev::WORKSPACE_SOUNDS_FOLDER, "sound"};
} // namespace manage_sounds_dialog

// LIST goes to the filter observer and also stands in LAYOUT, so that the filter works on the very
// list the base creates. The two tables are static and stay valid as long as the dialog.
qev::ManageSoundsDialog::ManageSoundsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                            const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : ManageFileResourceKindDialog(pParent, fX, fY, fWidth, fHeight, dialogID, manage_sounds_dialog::LAYOUT,
                                   std::make_unique<ManageSoundsFilterObserver>(LIST), manage_sounds_dialog::KIND)
{
}

qev::ManageSoundsDialog::~ManageSoundsDialog() = default;

qev::ManageFileResourcesDialog::Command_t qev::ManageSoundsDialog::CreateShowChangeWindowCmd()
{
    return Command_t(new ShowChangeSoundWindowCmd());
}

qev::ManageFileResourcesDialog::Command_t qev::ManageSoundsDialog::CreateRemoveCmd()
{
    return Command_t(new RemoveSelectedSoundCmd());
}

qev::ManageFileResourcesDialog::Command_t qev::ManageSoundsDialog::CreateCloseFollowUp()
{
    return Command_t(new StopSoundPreviewFromIDCmd());
}

qev::ManageFileResourcesDialog::Command_t qev::ManageSoundsDialog::CreatePlayCmd()
{
    // The command gets the list's ID and not a sound's, so which sound to play is settled when it
    // runs, not when the button is made.
    return Command_t(new PlaySoundPreviewFromIDCmd(LIST));
}
