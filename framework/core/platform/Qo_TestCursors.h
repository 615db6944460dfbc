#ifndef QO_TESTCURSORS_H
#define QO_TESTCURSORS_H

// Cursors for tests: while an object of this class exists, Qo_Cursor::Load
// gives one stand-in handle per shape (or none for the shapes the test marks
// as missing) and Qo_Cursor::Show records the shape instead of reaching the
// system, so tests see every call the program makes. One at a time.

#include "Qo_Cursor.h"

#include <vector>

class Qo_TestCursors
{
public:
    Qo_TestCursors();
    ~Qo_TestCursors();
    Qo_TestCursors(const Qo_TestCursors&) = delete;
    Qo_TestCursors& operator=(const Qo_TestCursors&) = delete;

    // Loading the shape gives null from now on.
    void SetMissing(int iShape);

    // The stand-in of the shape; null when missing or unknown.
    Qo_Cursor::Handle_t GetHandle(int iShape) const;
    // The shapes shown so far, in call order.
    const std::vector<int>& GetShown() const { return m_Shown; }
    void ClearShown() { m_Shown.clear(); }

    // The installed object, null when the system's cursors are used.
    static Qo_TestCursors* GetInstalled();
    // Records the shape of one of the stand-ins; false for any other
    // handle.
    bool RecordShow(Qo_Cursor::Handle_t handle);

private:
    // One byte per shape gives each stand-in its own address.
    char m_Handles[Qo_Cursor::SHAPE_COUNT];
    bool m_Missing[Qo_Cursor::SHAPE_COUNT];
    std::vector<int> m_Shown;
};

#endif
