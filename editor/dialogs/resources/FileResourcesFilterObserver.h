#ifndef QEV_FILERESOURCESFILTEROBSERVER_H
#define QEV_FILERESOURCESFILTEROBSERVER_H

#include "FilterResourcesObserver.h"

namespace qev
{

// The filter of a file-resource dialog without previews (fonts, sounds,
// general resources): an entry is shown when its ID name or its file path
// holds the filter text, in any case; the first entry shown is selected.
// The dialog, found by its DialogID, knows the kind's paths.
class FileResourcesFilterObserver : public FilterResourcesObserver
{
public:
    FileResourcesFilterObserver(Qo_Int32 listBoxID, Qo_Int32 dialogID);
    ~FileResourcesFilterObserver() override;

    // Nothing happens while the dialog is not registered.
    void ApplyFilter(CGUIListBox* pList, const Qo_String& filter, const CGUIObject* pSource) override;

private:
    Qo_Int32 m_DialogID;
};

} // namespace qev

#endif
