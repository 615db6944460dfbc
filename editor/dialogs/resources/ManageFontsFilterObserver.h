#ifndef QEV_MANAGEFONTSFILTEROBSERVER_H
#define QEV_MANAGEFONTSFILTEROBSERVER_H

#include "FileResourcesFilterObserver.h"

namespace qev
{

// The filter of the fonts list (621) of its management dialog (611).
class ManageFontsFilterObserver : public FileResourcesFilterObserver
{
public:
    explicit ManageFontsFilterObserver(Qo_Int32 listBoxID);
    ~ManageFontsFilterObserver() override;
};

} // namespace qev

#endif
