#ifndef QEV_DETAILEDEXPORTSTATISTICSDIALOG_H
#define QEV_DETAILEDEXPORTSTATISTICSDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that shows what the last export wrote. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class DetailedExportStatisticsDialog : public Dialog
{
public:
    DetailedExportStatisticsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                   const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~DetailedExportStatisticsDialog() override;
};

} // namespace qev

#endif
