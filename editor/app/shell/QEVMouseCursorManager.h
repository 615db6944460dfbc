#ifndef QEVMOUSECURSORMANAGER_H
#define QEVMOUSECURSORMANAGER_H

#include "Qo_Cursor.h"
#include "Qo_Types.h"

namespace qev
{

// Switches the mouse cursor between the eight system cursors that the
// editor's windows, splitters and selection frames ask for, and tells the
// system only when the cursor really changes. The application object owns
// the one instance; the cursor table is shared by the process and stays
// filled when the manager goes.
class QEVMouseCursorManager
{
public:
    // The table's indices.
    enum Cursor_t
    {
        CURSOR_ARROW = 0,
        CURSOR_SIZE_NWSE = 1,
        CURSOR_SIZE_WE = 2,
        CURSOR_SIZE_NS = 3,
        CURSOR_SIZE_NESW = 4,
        CURSOR_SIZE_ALL = 5,
        CURSOR_NO = 6,
        CURSOR_HAND = 7,
        CURSOR_COUNT = 8
    };

    // Loads the eight cursors into the table; the current index is the
    // arrow's.
    QEVMouseCursorManager();
    virtual ~QEVMouseCursorManager();
    QEVMouseCursorManager(const QEVMouseCursorManager&) = delete;
    QEVMouseCursorManager& operator=(const QEVMouseCursorManager&) = delete;

    // Shows the cursor of that index when it differs from the current one
    // and is loaded; any index outside 0 to 7 is ignored.
    void SetCursor(Qo_Int32 iIndex);
    // Back to the arrow, when another cursor is shown and the arrow is
    // loaded.
    void ResetCursor();

    Qo_Int32 GetCurrentCursor() const { return m_iCurrentCursor; }
    // The table entry of the index; null when not loaded or out of range.
    static Qo_Cursor::Handle_t GetCursorHandle(Qo_Int32 iIndex);
    // SetCursor on the editor application's manager; nothing without one.
    static void SetEditorCursor(Qo_Int32 iIndex);

private:
    Qo_Int32 m_iCurrentCursor;
};

} // namespace qev

#endif
