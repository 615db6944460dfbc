/*
 * Lowers the process's soft file size limit for the object's lifetime and puts the old state back
 * only if the constructor got through all its steps.
 */
#include "Qo_TestFileSizeLimit.h"

#include <csignal>

#include <sys/resource.h>

Qo_TestFileSizeLimit::Qo_TestFileSizeLimit(Qo_UInt64 bytes)
    : m_bActive(false), m_OldLimit(RLIM_INFINITY), m_pOldHandler(SIG_DFL)
{
    struct rlimit limit;
    // A soft limit cannot exceed the hard one: with a hard limit of 1000, asking for 4096 leaves
    // the object inactive.
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < bytes))
        return;
    m_OldLimit = limit.rlim_cur;
    // Passing the limit raises SIGXFSZ, which ends the process by default;
    // ignored, the write fails with EFBIG instead.
    m_pOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (m_pOldHandler == SIG_ERR)
    {
        m_pOldHandler = SIG_DFL;
        return;
    }
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
    {
        std::signal(SIGXFSZ, m_pOldHandler);
        return;
    }
    m_bActive = true;
}

Qo_TestFileSizeLimit::~Qo_TestFileSizeLimit()
{
    if (!m_bActive)
        return;
    struct rlimit limit;
    // The limit goes back before the signal handler, so no write meets the low limit with SIGXFSZ
    // ending the process.
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0)
    {
        limit.rlim_cur = static_cast<rlim_t>(m_OldLimit);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::signal(SIGXFSZ, m_pOldHandler);
}
