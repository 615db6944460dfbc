/*
 * Loads the system cursors into one table and switches between them, remembering the shown index
 * so that a repeated request does not reach the system. The table is static, so handles can be
 * read without a manager at hand.
 */
#include "QEVMouseCursorManager.h"

#include "MyGUI.h"

namespace
{
Qo_Cursor::Handle_t s_Cursors[qev::QEVMouseCursorManager::CURSOR_COUNT] = {};

bool IsIndex(Qo_Int32 iIndex)
{
    return iIndex >= 0 && iIndex < qev::QEVMouseCursorManager::CURSOR_COUNT;
}
} // namespace

qev::QEVMouseCursorManager::QEVMouseCursorManager() : m_iCurrentCursor(CURSOR_ARROW)
{
    // The table indices are the platform's shape numbers.
    for (int i = 0; i < CURSOR_COUNT; ++i)
        s_Cursors[i] = Qo_Cursor::Load(i);
}

qev::QEVMouseCursorManager::~QEVMouseCursorManager() = default;

void qev::QEVMouseCursorManager::SetCursor(Qo_Int32 iIndex)
{
    // The range check must come before the table access. A cursor that is not loaded leaves the
    // current index alone, so the index keeps naming the last cursor shown.
    if (iIndex == m_iCurrentCursor || !IsIndex(iIndex) || s_Cursors[iIndex] == nullptr)
        return;
    Qo_Cursor::Show(s_Cursors[iIndex]);
    m_iCurrentCursor = iIndex;
}

void qev::QEVMouseCursorManager::ResetCursor()
{
    if (m_iCurrentCursor == CURSOR_ARROW || s_Cursors[CURSOR_ARROW] == nullptr)
        return;
    Qo_Cursor::Show(s_Cursors[CURSOR_ARROW]);
    m_iCurrentCursor = CURSOR_ARROW;
}

Qo_Cursor::Handle_t qev::QEVMouseCursorManager::GetCursorHandle(Qo_Int32 iIndex)
{
    return IsIndex(iIndex) ? s_Cursors[iIndex] : nullptr;
}

void qev::QEVMouseCursorManager::SetEditorCursor(Qo_Int32 iIndex)
{
    // The cast gives null when there is no application object or it is of another class.
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pEditor != nullptr && pEditor->GetMouseCursorManager() != nullptr)
        pEditor->GetMouseCursorManager()->SetCursor(iIndex);
}
