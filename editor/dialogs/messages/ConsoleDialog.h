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

    static constexpr Qo_Int32 TITLE_TEXT = 823;
    static constexpr float MIN_WIDTH = 150.0f;
    static constexpr float MIN_HEIGHT = 50.0f;
};

} // namespace qev

#endif
