#ifndef QEV_DIALOGLISTWINDOW_H
#define QEV_DIALOGLISTWINDOW_H

#include "Dialog.h"

namespace qev
{

// The tool window that lists the project's dialogs, as a table of names or
// as thumbnails (one of them visible), above a tool bar that creates,
// removes and resizes dialogs, marks the start dialog and switches between
// the two views. The list and its operations belong to the dialog list
// controller, which the views are handed to.
class DialogListWindow : public Dialog
{
public:
    static constexpr float TOOL_BAR_HEIGHT = 28.0f;
    // The tool bar's place below the content.
    static constexpr float TOOL_BAR_SPACE = 30.0f;
    static constexpr float VIEW_MARGIN = 2.0f;
    static constexpr float MIN_WIDTH = 200.0f;
    static constexpr float MIN_HEIGHT = 100.0f;
    static constexpr Qo_Int32 TITLE_TEXT = 651;

    DialogListWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& dialogID);
    ~DialogListWindow() override;
};

} // namespace qev

#endif
