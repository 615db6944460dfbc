#ifndef GENERALRESOURCEIDMANAGER_H
#define GENERALRESOURCEIDMANAGER_H

#include "IDManager.h"

namespace qev
{

// The IDs of the project's general resources; the first one the project may use is 14.
class GeneralResourceIDManager : public IDManager
{
public:
    GeneralResourceIDManager();
    ~GeneralResourceIDManager() override;

    int GetPropertiesClassVersion() const override;
};

} // namespace qev

#endif
