#include "Qo_Semaphore.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

// A count of 0 or 1 guarded by a mutex. A condition variable on the steady clock
// gives timed waits that no change of the wall clock can stretch or cut short.
// Nothing of it is shared with other processes.
struct Qo_Semaphore::Handle_t
{
    std::mutex mutex;
    std::condition_variable available;
    bool count = true;
};

Qo_Semaphore::Qo_Semaphore() = default;

Qo_Semaphore::~Qo_Semaphore() = default;

bool Qo_Semaphore::Create(const char* /*label*/)
{
    if (m_handle)
        return true;
    m_handle.reset(new (std::nothrow) Handle_t);
    return m_handle != nullptr;
}

bool Qo_Semaphore::Enter(unsigned timeout)
{
    if (!m_handle)
        return false;
    Handle_t& handle = *m_handle;
    std::unique_lock<std::mutex> lock(handle.mutex);
    const auto isAvailable = [&handle] { return handle.count; };
    if (timeout == TIMEOUT_INFINITE)
        handle.available.wait(lock, isAvailable);
    else if (!handle.available.wait_for(lock, std::chrono::milliseconds(timeout), isAvailable))
        return false;
    handle.count = false;
    return true;
}

bool Qo_Semaphore::Leave()
{
    if (!m_handle)
        return false;
    Handle_t& handle = *m_handle;
    {
        std::lock_guard<std::mutex> lock(handle.mutex);
        if (handle.count)
            return false;   // the maximum count is 1
        handle.count = true;
    }
    handle.available.notify_one();
    return true;
}

bool Qo_Semaphore::IsCreated() const
{
    return m_handle != nullptr;
}
