#ifndef QEV_CHANGELAYERCONFIGDIALOG_H
#define QEV_CHANGELAYERCONFIGDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal window that edits one display layer of the settings window's
// layer table: its ID, width, padded width, height, colour format and buffer
// count. It holds only controls; the show command fills them and gives OK
// the command that adds the layer or changes the selected row.
class ChangeLayerConfigDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 493;
    enum ControlID_t : ObjectHandle_t
    {
        ID_FIELD_ID = 494,
        WIDTH_FIELD_ID = 495,
        PADDED_WIDTH_FIELD_ID = 496,
        HEIGHT_FIELD_ID = 497,
        COLOR_FORMAT_COMBO_ID = 498,
        BUFFER_COUNT_FIELD_ID = 499,
        OK_BUTTON_ID = 500,
        CANCEL_BUTTON_ID = 501
    };
    // The colour formats in the combo box's order.
    static constexpr int RGB565_INDEX = 0;
    static constexpr int ARGB8888_INDEX = 1;

    ChangeLayerConfigDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                            const float& fHeight, const ObjectHandle_t& dialogID);
    ~ChangeLayerConfigDialog() override;
};

} // namespace qev

#endif
