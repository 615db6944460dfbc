#ifndef QEV_CONSOLEDIALOG_H
#define QEV_CONSOLEDIALOG_H

#include "Dialog.h"

namespace qev
{

// The tool window that shows the log lines. So far it is its window frame,
// shown at once; the controls come with the window's own contents.
class ConsoleDialog : public Dialog
{
public:
    ConsoleDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, const ObjectHandle_t& dialogID);
    ~ConsoleDialog() override;
};

} // namespace qev

#endif
