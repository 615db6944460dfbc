#ifndef CHANGESTATEMANAGER_H
#define CHANGESTATEMANAGER_H

#include "IDManagerObserver.h"
#include "ProjectStateObserver.h"
#include "Qo_Types.h"

namespace qev
{

// Tells whether the project has unsaved changes. It follows the project
// state that the workspace, the undo history and the dialog list broadcast
// and the changes of the ID managers; other code marks changes outside the
// undo history directly. Every change renews the main window's title.
class ChangeStateManager : public ProjectStateObserver, public IDManagerObserver
{
public:
    enum State_t : Qo_Int32
    {
        STATE_OPENED = 0,
        STATE_MODIFIED = 1,
        STATE_UNMODIFIED = 2
    };

    // The menu state (not owned, may be null) is told of the changes that
    // reach no other of its senders.
    explicit ChangeStateManager(ProjectStateObserver* pMenuState = nullptr);
    ChangeStateManager(const ChangeStateManager&) = delete;
    ChangeStateManager& operator=(const ChangeStateManager&) = delete;
    ~ChangeStateManager() override;

    void OnProjectOpened() override;
    void OnProjectModified() override;
    void OnProjectUnmodified() override;
    void OnProjectClosed() override;
    void OnDialogSelected() override;
    void OnNoDialogSelected() override;

    virtual bool GetIDsChanged() const { return m_bIDsChanged; }
    // Only clears the flag.
    virtual void ResetIDsChanged() { m_bIDsChanged = false; }
    // A change that the undo history does not cover; it keeps the project
    // modified through undoing back to the save point, until the project is
    // saved, opened or closed.
    virtual void MarkChanged();
    virtual void MarkModified();
    // An ID manager dropped all its user IDs.
    virtual void OnIDManagerReset();
    virtual void OnIDManagerChange();

    void OnIDManagerChanged(IDManagerKind_t kind, IDManagerChange_t change) override;

    // While an open reads the project, what its reading tells counts as no
    // change of the user's: the project half read is not modified.
    bool IsModified() const { return !m_bOpening && (m_State == STATE_MODIFIED || m_bChanged); }
    // Set by the workspace from an open's first step to its end.
    void SetOpening(bool bOpening) { m_bOpening = bOpening; }
    Qo_Int32 GetState() const { return m_State; }
    // Grows with every change that makes the project modified, also one
    // that an undo takes back: the same figure again means no change since.
    Qo_UInt64 GetChangeCount() const { return m_uiChanges; }

private:
    void TellMenuStateModified();

    ProjectStateObserver* m_pMenuState;
    Qo_Int32 m_State;
    bool m_bChanged;
    bool m_bIDsChanged;
    Qo_UInt64 m_uiChanges = 0;
    bool m_bOpening = false;
};

} // namespace qev

#endif
