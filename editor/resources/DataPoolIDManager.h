#ifndef DATAPOOLIDMANAGER_H
#define DATAPOOLIDMANAGER_H

#include "IDManager.h"

namespace qev
{

// The IDs of the project's data-pool entries; the first one the project may use is 2.
class DataPoolIDManager : public IDManager
{
public:
    DataPoolIDManager();
    ~DataPoolIDManager() override;

    int GetPropertiesClassVersion() const override;
};

} // namespace qev

#endif
