/*
 * Supplies the font-specific parts of the base dialog FileResourceIDDialog. The constructor hands
 * over a constant layout of control IDs, text IDs, folder and ID prefix, and the overrides add the
 * font file types, the extra rows, the OK command and the focus order. The rows themselves come
 * from the static helpers of FileResourceIDRows.
 */
#include "NewFontIDDialog.h"

#include "FileResourceIDRows.h"
#include "QEVFixedNames.h"
#include "RegisterNewFontCmd.h"

namespace new_font_id_dialog
{
using Self = qev::NewFontIDDialog;
// The entries are matched to the fields of Layout_t by position, so they must keep its order;
// swapping two control IDs would still compile.
constexpr Self::Layout_t LAYOUT = {Self::FILE_FIELD,
                                   Self::CHOOSER_BUTTON,
                                   Self::ID_FIELD,
                                   0,
                                   Self::PERMANENT_BOX,
                                   Self::MARKED_BOX,
                                   Self::OK_BUTTON,
                                   Self::CANCEL_BUTTON,
                                   690, // title
                                   694, // font file
                                   340.0f,
                                   qev::WORKSPACE_FONTS_FOLDER,
                                   "FNT_"};
} // namespace new_font_id_dialog

qev::NewFontIDDialog::NewFontIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                      const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : FileResourceIDDialog(pParent, fX, fY, fWidth, fHeight, dialogID, new_font_id_dialog::LAYOUT)
{
}

qev::NewFontIDDialog::~NewFontIDDialog() = default;

std::vector<qev::QEVFileDialog::FileType_t> qev::NewFontIDDialog::FileTypes() const
{
    return FileResourceIDRows::FontFileTypes();
}

void qev::NewFontIDDialog::CreateKindRows(CGUICompositeObject* pClient, float fY)
{
    // The inner call makes the size field first and returns the x right of it, so the boxes start
    // one gap, 10, further on in the same row.
    CreateFlagBoxes(pClient, FileResourceIDRows::CreateSizeField(pClient, fY, SIZE_FIELD) + FileResourceIDRows::GAP,
                    fY);
    FileResourceIDRows::CreateFontFormatRow(pClient, fY + 30.0f, FORMAT_COMBO, Qo_String("default"));
}

ControlHelpers::Command_t qev::NewFontIDDialog::CreateOkCmd()
{
    return ControlHelpers::Command_t(new RegisterNewFontCmd(false, false));
}

std::vector<ObjectHandle_t> qev::NewFontIDDialog::FocusOrder() const
{
    // Follows the rows from top to bottom, so the permanent box comes before the format combo in
    // the row below. The marked-as-used box, OK and Cancel are not in this list.
    return {FILE_FIELD, CHOOSER_BUTTON, ID_FIELD, SIZE_FIELD, PERMANENT_BOX, FORMAT_COMBO};
}
