/*
 * Adapts the shared file resource dialog to fonts. The constructor hands the base class one table
 * of control IDs, texts and sizes, one table of functions and names for reaching fonts, and a
 * filter observer. Beyond that, only the two command factories are specific to fonts, and the base
 * calls them when it needs a command.
 */
#include "ManageFontsDialog.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "ManageFontsFilterObserver.h"
#include "QEVFixedNames.h"
#include "RemoveSelectedFontCmd.h"
#include "ShowChangeFontWindowCmd.h"

namespace manage_fonts_dialog
{
using Self = qev::ManageFontsDialog;

// The values are matched to the members of Layout_t by position alone, and many neighbours share a
// type, so a swapped pair would still compile. The standard fonts are -2, -1 and 0; NO_FONT is -3,
// one below them, so it can't match a listed entry.
constexpr Self::Layout_t LAYOUT = {Self::SET_COMBO,
                                   Self::SETS_BUTTON,
                                   Self::LIST,
                                   Self::NEW_BUTTON,
                                   Self::REMOVE_BUTTON,
                                   Self::CHANGE_BUTTON,
                                   Self::OK_BUTTON,
                                   Self::CANCEL_BUTTON,
                                   0,   // no play button
                                   306, // the new-font dialog
                                   81,  // title
                                   391, // font set
                                   579, // filter
                                   199, // new
                                   578, // remove
                                   575, // change
                                   686, // remove question: title
                                   687, //   and question
                                   95.0f,
                                   210.0f,
                                   "font selection list",
                                   "qev-manual/resources/fonts",
                                   -2,
                                   Self::NO_FONT,
                                   true};

// Wraps the lookup in a plain function taking an int, so that its address fits the table below;
// the cast supplies the enum that GetFontPath takes.
Qo_String RegisteredPath(int id)
{
    return CGUIComponentRegistry::GetInstance()->GetResourceManager()->GetFontPath(static_cast<FontResource_t>(id));
}

const Self::Kind_t KIND = {&qev::Workspace::GetFontIDM, &RegisteredPath, &qev::FontIDManager::RemoveFont,
                           qev::WORKSPACE_FONTS_FOLDER, "font"};
} // namespace manage_fonts_dialog

// The observer gets the same LIST ID as the layout, and its ownership passes to the base.
qev::ManageFontsDialog::ManageFontsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                          const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : ManageFileResourceKindDialog(pParent, fX, fY, fWidth, fHeight, dialogID, manage_fonts_dialog::LAYOUT,
                                   std::make_unique<ManageFontsFilterObserver>(LIST), manage_fonts_dialog::KIND)
{
}

qev::ManageFontsDialog::~ManageFontsDialog() = default;

qev::ManageFileResourcesDialog::Command_t qev::ManageFontsDialog::CreateShowChangeWindowCmd()
{
    return Command_t(new ShowChangeFontWindowCmd());
}

qev::ManageFileResourcesDialog::Command_t qev::ManageFontsDialog::CreateRemoveCmd()
{
    return Command_t(new RemoveSelectedFontCmd());
}
