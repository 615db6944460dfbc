#ifndef QEV_EXPORTDIALOG_H
#define QEV_EXPORTDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that exports the project and starts the simulation. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ExportDialog : public Dialog
{
public:
    ExportDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& dialogID);
    ~ExportDialog() override;
};

} // namespace qev

#endif
