#ifndef QEV_MANAGERESOURCESFILTEROBSERVER_H
#define QEV_MANAGERESOURCESFILTEROBSERVER_H

#include "FileResourcesFilterObserver.h"

namespace qev
{

// The filter of the general resources list (644) of its management dialog (634).
class ManageResourcesFilterObserver : public FileResourcesFilterObserver
{
public:
    explicit ManageResourcesFilterObserver(Qo_Int32 listBoxID);
    ~ManageResourcesFilterObserver() override;
};

} // namespace qev

#endif
