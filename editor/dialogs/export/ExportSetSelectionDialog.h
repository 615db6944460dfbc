#ifndef QEV_EXPORTSETSELECTIONDIALOG_H
#define QEV_EXPORTSETSELECTIONDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that chooses the resource sets of an export. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ExportSetSelectionDialog : public Dialog
{
public:
    ExportSetSelectionDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                             const float& fHeight, const ObjectHandle_t& dialogID);
    ~ExportSetSelectionDialog() override;
};

} // namespace qev

#endif
