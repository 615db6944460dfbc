/*
 * Looks up the login name of the effective user in the system's account database.
 */
#include "Qo_UserAccount.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

bool Qo_GetUserName(std::string& name)
{
    name.clear();
    long lSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (lSize <= 0)
        lSize = 16384;
    std::vector<char> buffer(static_cast<size_t>(lSize));
    passwd entry{};
    passwd* pResult = nullptr;
    // A missing entry is no error to getpwuid_r: it returns 0 with a null result, hence both
    // checks.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &pResult) != 0 || pResult == nullptr ||
        pResult->pw_name == nullptr)
        return false;
    name.assign(pResult->pw_name);
    return true;
}
