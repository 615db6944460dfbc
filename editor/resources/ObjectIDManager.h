#ifndef OBJECTIDMANAGER_H
#define OBJECTIDMANAGER_H

#include "IDManager.h"

namespace qev
{

// The IDs of the project's objects; the first one the project may use is 905.
class ObjectIDManager : public IDManager
{
public:
    ObjectIDManager();
    ~ObjectIDManager() override;
};

} // namespace qev

#endif
