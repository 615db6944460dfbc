#ifndef QEV_MANAGESOUNDSFILTEROBSERVER_H
#define QEV_MANAGESOUNDSFILTEROBSERVER_H

#include "FileResourcesFilterObserver.h"

namespace qev
{

// The filter of the sounds list (633) of its management dialog (622).
class ManageSoundsFilterObserver : public FileResourcesFilterObserver
{
public:
    explicit ManageSoundsFilterObserver(Qo_Int32 listBoxID);
    ~ManageSoundsFilterObserver() override;
};

} // namespace qev

#endif
