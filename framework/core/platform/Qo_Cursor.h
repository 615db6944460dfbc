#ifndef QO_CURSOR_H
#define QO_CURSOR_H

// The system's mouse cursors. A cursor is loaded once per process and kept
// until the process ends, so its handle stays valid however often it is
// asked for; without a display there are none (null handles). While a
// Qo_TestCursors object exists, loading gives that object's stand-in handles
// and showing is recorded there instead of reaching the system.

class Qo_Cursor
{
public:
    // The eight shapes, in the order the editor's cursor table keeps them.
    enum Shape_t
    {
        SHAPE_ARROW = 0,
        SHAPE_SIZE_NWSE = 1,
        SHAPE_SIZE_WE = 2,
        SHAPE_SIZE_NS = 3,
        SHAPE_SIZE_NESW = 4,
        SHAPE_SIZE_ALL = 5,
        SHAPE_NO = 6,
        SHAPE_HAND = 7,
        SHAPE_COUNT = 8
    };
    using Handle_t = const void*;

    Qo_Cursor() = delete;

    // The shape's cursor; null for an unknown shape or when the system
    // offers none.
    static Handle_t Load(int iShape);
    // Makes the cursor the one shown over the window. Handles that Load did
    // not give out (and null) are ignored.
    static void Show(Handle_t handle);
};

#endif
