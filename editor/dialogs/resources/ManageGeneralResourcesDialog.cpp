/*
 * Adapts the shared file resource dialog to general resources. The constructor passes the base
 * class a table of control IDs, texts and sizes, a table of functions and names for reaching these
 * resources, and a filter observer for the list. The base keeps the behaviour; what remains here
 * are two factories for the commands that differ by kind.
 */
#include "ManageGeneralResourcesDialog.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "ManageResourcesFilterObserver.h"
#include "QEVFixedNames.h"
#include "RemoveSelectedGenResCmd.h"
#include "ShowChangeGenResWindowCmd.h"

namespace manage_general_resources_dialog
{
using Self = qev::ManageGeneralResourcesDialog;

// Initialised by position, so the order has to follow Layout_t exactly; a new member there needs
// its value at the same place here. The standard entries run from -4 to 0, which makes five, and
// NO_RESOURCE is -5, just below that range, so asking to select it finds no entry.
constexpr Self::Layout_t LAYOUT = {Self::SET_COMBO,
                                   Self::SETS_BUTTON,
                                   Self::LIST,
                                   Self::NEW_BUTTON,
                                   Self::REMOVE_BUTTON,
                                   Self::CHANGE_BUTTON,
                                   Self::OK_BUTTON,
                                   Self::CANCEL_BUTTON,
                                   0,   // no play button
                                   324, // the new-resource dialog
                                   83,  // title
                                   393, // general resource set
                                   579, // filter
                                   199, // new
                                   578, // remove
                                   575, // change
                                   698, // remove question: title
                                   699, //   and question
                                   130.0f,
                                   210.0f,
                                   "general resource selection list",
                                   "qev-manual/resources/general_resources",
                                   -4,
                                   Self::NO_RESOURCE,
                                   true};

// A free function, because the table below stores a plain function address; unlike the font
// lookup, the ID needs no cast here.
Qo_String RegisteredPath(int id)
{
    return CGUIComponentRegistry::GetInstance()->GetResourceManager()->GetGeneralResourcePath(id);
}

// Workspace getter and removal method must belong to the same manager type as the template
// argument of the base class.
const Self::Kind_t KIND = {&qev::Workspace::GetGenResIDM, &RegisteredPath,
                           &qev::GeneralResourceIDManager::RemoveResource, qev::WORKSPACE_OTHER_RESOURCES_FOLDER,
                           "general resource"};
} // namespace manage_general_resources_dialog

qev::ManageGeneralResourcesDialog::ManageGeneralResourcesDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                                const float& fY, const float& fWidth,
                                                                const float& fHeight, const ObjectHandle_t& dialogID)
    : ManageFileResourceKindDialog(pParent, fX, fY, fWidth, fHeight, dialogID, manage_general_resources_dialog::LAYOUT,
                                   std::make_unique<ManageResourcesFilterObserver>(LIST),
                                   manage_general_resources_dialog::KIND)
{
}

qev::ManageGeneralResourcesDialog::~ManageGeneralResourcesDialog() = default;

// Each call makes a new command, which the returned shared pointer owns.
qev::ManageFileResourcesDialog::Command_t qev::ManageGeneralResourcesDialog::CreateShowChangeWindowCmd()
{
    return Command_t(new ShowChangeGenResWindowCmd());
}

qev::ManageFileResourcesDialog::Command_t qev::ManageGeneralResourcesDialog::CreateRemoveCmd()
{
    return Command_t(new RemoveSelectedGenResCmd());
}
