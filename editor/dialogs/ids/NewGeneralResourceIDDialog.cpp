/*
 * Supplies what a general resource needs from the base dialog FileResourceIDDialog: a constant
 * layout given to its constructor, the chooser's file types, the OK command and the focus order.
 * The class does not override CreateKindRows, so it adds no rows of its own in the way the font
 * and sound dialogs do.
 */
#include "NewGeneralResourceIDDialog.h"

#include "ChangeGeneralResourceIDDialog.h"
#include "QEVFixedNames.h"
#include "RegisterNewGenResCmd.h"

namespace new_general_resource_id_dialog
{
using Self = qev::NewGeneralResourceIDDialog;
// Filled by position, in the field order of Layout_t. The control IDs share one type, so a swapped
// pair would not be caught by the compiler.
constexpr Self::Layout_t LAYOUT = {Self::FILE_FIELD,
                                   Self::CHOOSER_BUTTON,
                                   Self::ID_FIELD,
                                   0,
                                   Self::PERMANENT_BOX,
                                   Self::MARKED_BOX,
                                   Self::OK_BUTTON,
                                   Self::CANCEL_BUTTON,
                                   702, // title
                                   703, // resource file
                                   340.0f,
                                   qev::WORKSPACE_OTHER_RESOURCES_FOLDER,
                                   "RES_"};
} // namespace new_general_resource_id_dialog

qev::NewGeneralResourceIDDialog::NewGeneralResourceIDDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                            const float& fY, const float& fWidth, const float& fHeight,
                                                            const ObjectHandle_t& dialogID)
    : FileResourceIDDialog(pParent, fX, fY, fWidth, fHeight, dialogID, new_general_resource_id_dialog::LAYOUT)
{
}

qev::NewGeneralResourceIDDialog::~NewGeneralResourceIDDialog() = default;

std::vector<qev::QEVFileDialog::FileType_t> qev::NewGeneralResourceIDDialog::FileTypes() const
{
    // Taken from the dialog that changes such a resource, so a type added there is offered here
    // too.
    return ChangeGeneralResourceIDDialog::GeneralResourceFileTypes();
}

ControlHelpers::Command_t qev::NewGeneralResourceIDDialog::CreateOkCmd()
{
    return ControlHelpers::Command_t(new RegisterNewGenResCmd(false, false));
}

std::vector<ObjectHandle_t> qev::NewGeneralResourceIDDialog::FocusOrder() const
{
    // The marked-as-used box is not in this list, nor are OK and Cancel.
    return {FILE_FIELD, CHOOSER_BUTTON, ID_FIELD, PERMANENT_BOX};
}
