#ifndef DIALOGMANAGER_H
#define DIALOGMANAGER_H

namespace qev
{

// The registry of the editor's own windows and dialogs by DialogID, owned by
// the application object. So far no dialog is registered.
class DialogManager
{
public:
    DialogManager() = default;
    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;
    virtual ~DialogManager();

    // Shows the registered window of that DialogID (position mode 0 keeps
    // its place); nothing for an ID without a registered window.
    void ShowDialog(int iDialogID, int iPositionMode, bool bModal, int iFocusObjectID);
};

} // namespace qev

#endif
