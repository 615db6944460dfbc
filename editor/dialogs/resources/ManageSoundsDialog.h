#ifndef QEV_MANAGESOUNDSDIALOG_H
#define QEV_MANAGESOUNDSDIALOG_H

#include "ManageFileResourceKindDialog.h"
#include "SoundIDManager.h"

namespace qev
{

// The modal dialog that lists the dummy sound and the sounds of the active
// sound set, filters them, switches and manages the sound sets, plays the
// selected sound, and adds, changes and removes sounds; it also picks a
// sound for an attribute. Closing it stops the sound it played.
class ManageSoundsDialog : public ManageFileResourceKindDialog<SoundIDManager>
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 622;
    static constexpr ObjectHandle_t SET_COMBO = 623;
    static constexpr ObjectHandle_t SETS_BUTTON = 624;
    static constexpr ObjectHandle_t PLAY_BUTTON = 631;
    static constexpr ObjectHandle_t FILTER_FIELD = 589;
    static constexpr ObjectHandle_t LIST = 633;
    static constexpr ObjectHandle_t NEW_BUTTON = 629;
    static constexpr ObjectHandle_t REMOVE_BUTTON = 627;
    static constexpr ObjectHandle_t CHANGE_BUTTON = 628;
    static constexpr ObjectHandle_t OK_BUTTON = 630;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 632;
    // The lowest sound ID: no entry stands for it.
    static constexpr int NO_SOUND = -1;

    // The window, empty until it is first needed.
    ManageSoundsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageSoundsDialog() override;

protected:
    Command_t CreateShowChangeWindowCmd() override;
    Command_t CreateRemoveCmd() override;
    // The sound preview stops.
    Command_t CreateCloseFollowUp() override;
    // Plays the selected sound.
    Command_t CreatePlayCmd() override;
};

} // namespace qev

#endif
