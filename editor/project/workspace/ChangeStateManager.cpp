#include "ChangeStateManager.h"

#include "WindowTitle.h"

namespace qev
{

ChangeStateManager::ChangeStateManager(ProjectStateObserver* pMenuState)
    : m_pMenuState(pMenuState),
      m_State(STATE_OPENED),
      m_bChanged(false),
      m_bIDsChanged(false)
{
}

ChangeStateManager::~ChangeStateManager() = default;

void ChangeStateManager::OnProjectOpened()
{
    m_State = STATE_OPENED;
    m_bChanged = false;
    m_bIDsChanged = false;
    WindowTitle::Update();
}

void ChangeStateManager::OnProjectModified()
{
    m_State = STATE_MODIFIED;
    ++m_uiChanges;
    WindowTitle::Update();
}

void ChangeStateManager::OnProjectUnmodified()
{
    m_State = STATE_UNMODIFIED;
    WindowTitle::Update();
}

void ChangeStateManager::OnProjectClosed()
{
    m_State = STATE_UNMODIFIED;
    m_bChanged = false;
    m_bIDsChanged = false;
    WindowTitle::Update();
}

void ChangeStateManager::OnDialogSelected()
{
    WindowTitle::Update();
}

void ChangeStateManager::OnNoDialogSelected()
{
    WindowTitle::Update();
}

void ChangeStateManager::MarkChanged()
{
    m_State = STATE_MODIFIED;
    ++m_uiChanges;
    m_bChanged = true;
    TellMenuStateModified();
    WindowTitle::Update();
}

void ChangeStateManager::MarkModified()
{
    m_State = STATE_MODIFIED;
    ++m_uiChanges;
    WindowTitle::Update();
}

void ChangeStateManager::OnIDManagerReset()
{
    m_State = STATE_MODIFIED;
    ++m_uiChanges;
    m_bIDsChanged = true;
    TellMenuStateModified();
    WindowTitle::Update();
}

void ChangeStateManager::OnIDManagerChange()
{
    // The ID managers keep no undo history: a later notification of the
    // history ("at the save point") must not hide the change.
    m_State = STATE_MODIFIED;
    ++m_uiChanges;
    m_bChanged = true;
    TellMenuStateModified();
    WindowTitle::Update();
}

void ChangeStateManager::OnIDManagerChanged(IDManagerKind_t kind, IDManagerChange_t change)
{
    // The animation editor records each change of its chains in the undo
    // history (or marks the project changed itself where it cannot), and an
    // undo or redo brings the chains' IDs back: the history's save point
    // decides whether they leave the project modified.
    if (kind == KIND_ANIMATION && change != CHANGE_ID_REMOVED)
    {
        m_State = STATE_MODIFIED;
        TellMenuStateModified();
        WindowTitle::Update();
        return;
    }
    switch (change)
    {
    case CHANGE_ID_REMOVED:
        OnIDManagerReset();
        break;
    case CHANGE_ID_ADDED:
    case CHANGE_ID_MODIFIED:
    case CHANGE_SET_ADDED:
    case CHANGE_SET_REMOVED:
    case CHANGE_SET_RENAMED:
        OnIDManagerChange();
        break;
    default:
        // Kinds this manager does not know change nothing.
        break;
    }
}

void ChangeStateManager::TellMenuStateModified()
{
    if (m_pMenuState != nullptr)
        m_pMenuState->OnProjectModified();
}

} // namespace qev
