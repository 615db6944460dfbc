#ifndef PROPERTYIDMANAGER_H
#define PROPERTYIDMANAGER_H

#include "IDManager.h"

namespace qev
{

// The IDs of the project's global properties; the first one the project may use is 59.
class PropertyIDManager : public IDManager
{
public:
    PropertyIDManager();
    ~PropertyIDManager() override;

    int GetPropertiesClassVersion() const override;
};

} // namespace qev

#endif
