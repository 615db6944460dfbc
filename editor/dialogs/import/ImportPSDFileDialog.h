#ifndef QEV_IMPORTPSDFILEDIALOG_H
#define QEV_IMPORTPSDFILEDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that asks for the Photoshop file to import: a label, the
// file field (535), which starts with the project's import path of the
// moment the window is built, the ellipsis button (536) and OK (537), both
// without command until the PSD import's show command gives them theirs,
// and Cancel (538), which hides the window. Escape clicks Cancel.
class ImportPSDFileDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t LABEL_ID = 534;
    static constexpr ObjectHandle_t FILE_FIELD_ID = 535;
    static constexpr ObjectHandle_t ELLIPSIS_BUTTON_ID = 536;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 537;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 538;

    ImportPSDFileDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& dialogID);
    ~ImportPSDFileDialog() override;
};

} // namespace qev

#endif
