#ifndef QEV_SEARCHOBJECTDIALOG_H
#define QEV_SEARCHOBJECTDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that picks an object of the project by its ID. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class SearchObjectDialog : public Dialog
{
public:
    SearchObjectDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& dialogID);
    ~SearchObjectDialog() override;
};

} // namespace qev

#endif
