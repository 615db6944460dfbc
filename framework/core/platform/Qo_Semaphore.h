#ifndef QO_SEMAPHORE_H
#define QO_SEMAPHORE_H

// The framework's only lock: an unnamed binary semaphore (initial and maximum
// count 1) used as a non-recursive mutex. Taking it twice on one thread blocks
// until the time-out. The semaphore is private to this process; child processes
// inherit nothing of it.

#include <memory>

class Qo_Semaphore
{
public:
    // Enter's timeout that waits without limit; a timeout of 0 only tries.
    static constexpr unsigned TIMEOUT_INFINITE = 0xFFFFFFFFu;

    Qo_Semaphore();
    ~Qo_Semaphore();
    Qo_Semaphore(const Qo_Semaphore&) = delete;
    Qo_Semaphore& operator=(const Qo_Semaphore&) = delete;

    // Creates the semaphore unless it exists already (then true at once). The
    // label names the lock for readers of the code only; it is not passed on.
    bool Create(const char* label);
    // True when the semaphore was taken within timeout milliseconds; false on
    // time-out or when it was never created.
    bool Enter(unsigned timeout = TIMEOUT_INFINITE);
    // Releases the count; false when it was not taken or never created.
    bool Leave();

    // Whether Create succeeded (the operating-system object exists).
    bool IsCreated() const;

private:
    struct Handle_t;
    std::unique_ptr<Handle_t> m_handle;
};

#endif
