#ifndef QO_TESTFILESIZELIMIT_H
#define QO_TESTFILESIZELIMIT_H

// A full disk for tests: while an object of this class exists, no regular file
// that the process writes can grow beyond the given number of bytes. A write
// that would pass the limit fails as it does on a full disk, and the process
// goes on (the signal that would end it is ignored meanwhile). Pipes and
// terminals are not limited. One limit at a time.

#include "Qo_Types.h"

class Qo_TestFileSizeLimit
{
public:
    explicit Qo_TestFileSizeLimit(Qo_UInt64 bytes);
    // Gives back the limit and the signal handling that were there before.
    ~Qo_TestFileSizeLimit();
    Qo_TestFileSizeLimit(const Qo_TestFileSizeLimit&) = delete;
    Qo_TestFileSizeLimit& operator=(const Qo_TestFileSizeLimit&) = delete;

    // False when the system refused the limit; a test then cannot rely on it.
    bool IsActive() const { return m_bActive; }

private:
    bool m_bActive;
    Qo_UInt64 m_OldLimit;
    void (*m_pOldHandler)(int);
};

#endif
