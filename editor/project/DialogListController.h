#ifndef DIALOGLISTCONTROLLER_H
#define DIALOGLISTCONTROLLER_H

#include "QEVBaseController.h"
#include "Qo_String.h"

class CGUIObject;

namespace qev
{

// The controller of the project's dialog list, a child of the top
// controller. So far it loads the list and its dialogs into the open
// project's dialog list and keeps the names of the shown and the start
// dialog; it shows no dialog on the canvas yet.
class DialogListController : public QEVBaseController
{
public:
    DialogListController() = default;
    ~DialogListController() override;

    // The loaded dialog of the open project's list that is shown; null when
    // none is shown.
    CGUIObject* GetCurrentDialog() const;
    const Qo_String& GetCurrentDialogName() const { return m_CurrentDialogName; }
    const Qo_String& GetStartDialogName() const { return m_StartDialogName; }

    // Reads the list file of the folder; the number of listed dialogs, 0
    // when the list could not be read (logged).
    unsigned LoadDialogs(const Qo_String& folder, const Qo_String& fileName);
    // Loads the next listed dialog and gives its name; true once none is
    // left.
    bool LoadNextDialog(Qo_String& loadingName);
    void ShowDialog(const Qo_String& name) { m_CurrentDialogName = name; }
    void SetStartDialog(const Qo_String& name) { m_StartDialogName = name; }
    void CloseCurrentDialog() { m_CurrentDialogName = Qo_String(); }
    // Empties the dialog list.
    void Reset();

private:
    Qo_String m_CurrentDialogName;
    Qo_String m_StartDialogName;
};

} // namespace qev

#endif
