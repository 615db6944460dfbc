#ifndef QEV_CONSOLEDIALOG_H
#define QEV_CONSOLEDIALOG_H

#include "CGUICommand.h"
#include "Dialog.h"
#include "ImageResource_t.h"

namespace qev
{

// The tool window that shows the editor's log: the trace appends every
// error and information line to its text area (869), which exists from
// start-up on; the button in the lower right corner (870) clears it.
class ConsoleDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t TEXT_AREA_ID = 869;
    static constexpr ObjectHandle_t CLEAR_BUTTON_ID = 870;

    ConsoleDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, const ObjectHandle_t& dialogID);
    ~ConsoleDialog() override;

private:
    static constexpr Qo_Int32 TITLE_TEXT = 823;
    static constexpr Qo_Int32 CLEAR_TIP_TEXT = 824;
    static constexpr Qo_Int32 TEXT_COLOR_PROPERTY = 27;
    static constexpr Qo_Int32 GRAYED_TEXT_COLOR_PROPERTY = 29;
    static constexpr Qo_UInt32 SELECTION_COLOR = 0xFF000000u;
    static constexpr float MIN_WIDTH = 150.0f;
    static constexpr float MIN_HEIGHT = 50.0f;
    static constexpr float CLEAR_BUTTON_SIZE = 16.0f;
    // The clear button's images: normal, grayed out, highlighted, focused,
    // pressed.
    static constexpr ImageResource_t CLEAR_IMAGES = 751;
};

// Empties the console's text area; nothing without one.
class ClearConsoleWindowCmd : public CGUICommand
{
public:
    ClearConsoleWindowCmd();
    ~ClearConsoleWindowCmd() override;

    void Do() override;
};

} // namespace qev

#endif
