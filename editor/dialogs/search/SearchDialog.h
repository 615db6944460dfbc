#ifndef QEV_SEARCHDIALOG_H
#define QEV_SEARCHDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that finds texts, IDs and attribute values in the project. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class SearchDialog : public Dialog
{
public:
    SearchDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& dialogID);
    ~SearchDialog() override;
};

} // namespace qev

#endif
