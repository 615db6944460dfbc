#ifndef QEV_IMPORTPSDFILEDIALOG_H
#define QEV_IMPORTPSDFILEDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal window that asks for the Photoshop file to import: a file-name
// field with its browse button, OK and Cancel. The PSD import's show
// command gives the browse and OK buttons their commands.
class ImportPSDFileDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t LABEL_ID = 534;
    static constexpr ObjectHandle_t FILE_FIELD_ID = 535;
    static constexpr ObjectHandle_t BROWSE_BUTTON_ID = 536;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 537;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 538;

    ImportPSDFileDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& dialogID);
    ~ImportPSDFileDialog() override;

    // Builds the controls at the first show.
    void OnShow() override;
    // The skinned controls request the editor's images, so they are made
    // when the window is first needed, not at start-up; the file field then
    // starts with the project's import path.
    void BuildControls();

private:
    static constexpr Qo_Int32 TITLE_TEXT = 88;
    // A movable title bar with its close button.
    static constexpr Qo_UInt32 WINDOW_FLAGS = 0x211;
    static constexpr Qo_Int32 FILE_TEXT = 459;
    static constexpr Qo_Int32 ELLIPSIS_TEXT = 373;
    static constexpr Qo_Int32 OK_TEXT = 6;
    static constexpr Qo_Int32 CANCEL_TEXT = 3;
    static constexpr float ROW = 10.0f;
    static constexpr float ROW_HEIGHT = 22.0f;
};

} // namespace qev

#endif
