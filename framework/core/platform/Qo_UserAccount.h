#ifndef QO_USERACCOUNT_H
#define QO_USERACCOUNT_H

#include <string>

// The account the process runs under: its login name (UTF-8). False, with an
// empty name, when the system has no entry for the account.
bool Qo_GetUserName(std::string& name);

#endif
