/*
 * Supplies the parts of the change dialog that are particular to general resources, while
 * FileResourceIDDialog does the common work. Path and permanence are read by numeric ID from the
 * GUI's resource manager, and the used mark by name from the active workspace's general resource
 * ID manager. The rest is the layout, the file filter, the OK command and the focus order; no
 * extra rows are created here.
 */
#include "ChangeGeneralResourceIDDialog.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "ChangeGenResCmd.h"
#include "FileResourceIDRows.h"
#include "GeneralResourceIDManager.h"
#include "QEVFixedNames.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace change_general_resource_id_dialog
{
using Self = qev::ChangeGeneralResourceIDDialog;
// The entries are matched by position, and the leading control IDs share one type, so the compiler
// does not notice two that have changed places.
constexpr Self::Layout_t LAYOUT = {Self::FILE_FIELD,
                                   Self::CHOOSER_BUTTON,
                                   Self::NEW_ID_FIELD,
                                   Self::OLD_ID_FIELD,
                                   Self::PERMANENT_BOX,
                                   Self::MARKED_BOX,
                                   Self::OK_BUTTON,
                                   Self::CANCEL_BUTTON,
                                   705, // title
                                   703, // resource file
                                   410.0f,
                                   qev::WORKSPACE_OTHER_RESOURCES_FOLDER,
                                   "RES_"};
constexpr Qo_Int32 TEXT_GENERAL_RESOURCE_FILES = 799;

CGUIResourceManager* Resources()
{
    return CGUIComponentRegistry::GetInstance()->GetResourceManager();
}
} // namespace change_general_resource_id_dialog

qev::ChangeGeneralResourceIDDialog::ChangeGeneralResourceIDDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                                  const float& fY, const float& fWidth,
                                                                  const float& fHeight, const ObjectHandle_t& dialogID)
    : FileResourceIDDialog(pParent, fX, fY, fWidth, fHeight, dialogID, change_general_resource_id_dialog::LAYOUT)
{
}

qev::ChangeGeneralResourceIDDialog::~ChangeGeneralResourceIDDialog() = default;

// The filter is kept apart from the override FileTypes, which only passes it on. Its single
// pattern does not narrow the choice to certain extensions, since a general resource can be a file
// of any kind.
std::vector<qev::QEVFileDialog::FileType_t> qev::ChangeGeneralResourceIDDialog::GeneralResourceFileTypes()
{
    return {FileResourceIDRows::FileType(change_general_resource_id_dialog::TEXT_GENERAL_RESOURCE_FILES, "*.*")};
}

std::vector<qev::QEVFileDialog::FileType_t> qev::ChangeGeneralResourceIDDialog::FileTypes() const
{
    return GeneralResourceFileTypes();
}

ControlHelpers::Command_t qev::ChangeGeneralResourceIDDialog::CreateOkCmd()
{
    return ControlHelpers::Command_t(new ChangeGenResCmd(false));
}

// The old name, the marked box and the two buttons are left out of the order.
std::vector<ObjectHandle_t> qev::ChangeGeneralResourceIDDialog::FocusOrder() const
{
    return {FILE_FIELD, CHOOSER_BUTTON, NEW_ID_FIELD, PERMANENT_BOX};
}

// The resource manager takes the plain number for general resources, so no cast to a resource type
// is needed.
Qo_String qev::ChangeGeneralResourceIDDialog::GetRegisteredPath(int id) const
{
    return change_general_resource_id_dialog::Resources()->GetGeneralResourcePath(id);
}

bool qev::ChangeGeneralResourceIDDialog::IsRegisteredPermanent(int id) const
{
    return change_general_resource_id_dialog::Resources()->IsGeneralResourcePermanent(id);
}

// The mark belongs to the name within the active set, so this query takes the name where the two
// above take the registered number.
bool qev::ChangeGeneralResourceIDDialog::IsMarkedAsUsed(const Qo_String& name) const
{
    return IsMarkedInActiveSet(&Workspace::GetGenResIDM, name);
}
