#ifndef DIALOGMANAGER_H
#define DIALOGMANAGER_H

#include "ModalDialogs.h"
#include "Qo_Types.h"

#include <map>
#include <vector>

class CGUICompositeObject;
class CGUIObject;
class Qo_String;

namespace qev
{
class Dialog;
struct DialogValue_t;

// The registry of the editor's own windows and dialogs by DialogID, owned by
// the application object. Every window is built once at start-up and
// registered here; from then on commands show and hide it by its DialogID
// only. The manager owns the records. GUI thread only.
class DialogManager : public ModalDialogs
{
public:
    // Where ShowDialog puts the window, relative to its parent.
    enum PositionMode_t
    {
        POSITION_KEEP = 0,
        POSITION_TOP_LEFT = 1,
        POSITION_CENTRE = 2,
        POSITION_TOP_RIGHT = 3,
        POSITION_INTO_VIEW = 4,
        // Only the record's show hook runs.
        POSITION_HOOK_ONLY = 5
    };
    // The main window's work area, the parent area of the modal dialogs;
    // when it is a scroll view, the windows lie in its scrolled container
    // and are placed in its visible part.
    static constexpr Qo_Int32 WORK_AREA_ID = 866;

    // The registry of the editor's application object; null without one.
    static DialogManager* Find();

    DialogManager() = default;
    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;
    // Deletes the records in ascending DialogID order.
    virtual ~DialogManager();

    // Takes the record over. Throws std::runtime_error for a DialogID that
    // is taken ("DialogID <id> already exists.") and for a null record
    // ("Invalid Dialog: is NULL"); neither changes the registry. With the
    // centre flag the window is centred in its parent.
    void AddDialog(const Qo_Int32& dialogID, Dialog* pDialog, const bool& bCentre);
    // Shows a registered window (nothing for an unknown DialogID), modal
    // when the flag is 1, with the focus on the object of that ID inside it
    // (0: the window's first focus candidate), and tells a remote-control
    // client "diagid:<id>". The record's show hook runs first; with the
    // hook-only mode, and for a docked tool window, nothing else happens.
    void ShowDialog(const Qo_Int32& dialogID, const int& iPositionMode, const int& iModal,
                    const int& iFocusObjectID) override;
    void HideDialog(const Qo_Int32& dialogID) override;
    // The record's cancel or confirm hook, then HideDialog.
    void CancelDialog(const Qo_Int32& dialogID);
    void ConfirmDialog(const Qo_Int32& dialogID);
    // Hand a value to the record's SetParameter, or let its GetResult fill
    // one; for an unknown DialogID the value stays as it is.
    void SetDialogParameter(const Qo_Int32& dialogID, const Qo_String& name, const DialogValue_t& value);
    void GetDialogResult(const Qo_Int32& dialogID, const Qo_String& name, DialogValue_t& value);
    // The maximise (and restore) or minimise toggle of the record's window,
    // when that is an editor window.
    void MaximizeDialog(const Qo_Int32& dialogID);
    void MinimizeDialog(const Qo_Int32& dialogID);

    // Null when not registered.
    Dialog* GetDialog(const Qo_Int32& dialogID) const;
    CGUIObject* GetDialogWindow(const Qo_Int32& dialogID) const;
    // The window of a registered dialog of the editor's application object;
    // null without that object, for an unknown DialogID and for a window
    // that holds no controls.
    static CGUICompositeObject* FindWindow(const Qo_Int32& dialogID);
    // True while the window is shown modal.
    bool IsModal(const Qo_Int32& dialogID) const;
    Qo_UInt32 GetDialogCount() const { return static_cast<Qo_UInt32>(m_Dialogs.size()); }
    // Every registered DialogID, ascending.
    std::vector<Qo_Int32> GetDialogIDs() const;

private:
    std::map<Qo_Int32, Dialog*> m_Dialogs;
    // DialogID to the modal flag it was last shown with, while shown.
    std::map<Qo_Int32, int> m_ShowModes;
};

} // namespace qev

#endif
