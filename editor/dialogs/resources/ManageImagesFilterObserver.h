#ifndef MANAGEIMAGESFILTEROBSERVER_H
#define MANAGEIMAGESFILTEROBSERVER_H

#include "FilterResourcesObserver.h"

namespace qev
{

// The filter of the image list: an entry shows when the filter text occurs
// in its ID name or in its file's name (either case), and standard images
// show only while they are asked for. The first entry shown becomes the
// selection; switching the standard images rebuilds the list first.
class ManageImagesFilterObserver : public FilterResourcesObserver
{
public:
    explicit ManageImagesFilterObserver(Qo_Int32 listBoxID);
    ~ManageImagesFilterObserver() override;

    void ApplyFilter(CGUIListBox* pList, const Qo_String& filter, const CGUIObject* pSource) override;
};

} // namespace qev

#endif
