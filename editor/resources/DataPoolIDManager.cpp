/*
 * Ties the shared ID bookkeeping to data-pool entries; passing 1 makes 2 the first project ID.
 */
#include "DataPoolIDManager.h"

namespace qev
{

DataPoolIDManager::DataPoolIDManager() : IDManager(-1, 1, KIND_DATAPOOL) {}

DataPoolIDManager::~DataPoolIDManager() = default;

int DataPoolIDManager::GetPropertiesClassVersion() const
{
    return 1;
}

} // namespace qev
