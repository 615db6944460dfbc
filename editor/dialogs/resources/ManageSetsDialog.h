#ifndef QEV_MANAGESETSDIALOG_H
#define QEV_MANAGESETSDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that adds, renames and removes resource sets. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ManageSetsDialog : public Dialog
{
public:
    ManageSetsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageSetsDialog() override;
};

} // namespace qev

#endif
