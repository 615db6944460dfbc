// The Photoshop import window as the user meets it: opened from its menu
// command, its field typed into, its buttons and Escape pressed through the
// event handler.

#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "DialogTestSupport.h"
#include "HelpLinkMap.h"
#include "ImportPSDFileCmd.h"
#include "ImportPSDFileDialog.h"
#include "ShowChooseFileDlgCmd.h"
#include "ShowImportPSDFileDialogCmd.h"
#include "Window.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace import_psd_file_dialog_test
{

constexpr Qo_Int32 PSD_DIALOG_ID = 533;

class ImportPSDFileDialogTest : public EditorDialogTest
{
protected:
    CGUIBaseInputField& FileField() { return Control<CGUIBaseInputField>(535); }
    void Open()
    {
        Run(new qev::ShowImportPSDFileDialogCmd());
        ASSERT_TRUE(IsOpen(PSD_DIALOG_ID));
    }
};

TEST_F(ImportPSDFileDialogTest, TheWindowHoldsItsFieldButtonsAndKeys)
{
    Open();
    CGUICompositeObject& client = ClientOf(PSD_DIALOG_ID);
    ExpectPlaced(client, {{534, 10, 10, 95}, {535, 115, 10, 305}, {536, 430, 10, 25}});
    EXPECT_NE(dynamic_cast<CGUIBaseTextField*>(client.GetObjectByID(534, false)), nullptr);
    // The import path of the project of the moment: none at start.
    EXPECT_EQ(ToUtf8(FileField().GetText()), "");
    // The show command gives the ellipsis its file window and OK the import.
    EXPECT_NE(dynamic_cast<const qev::ShowChooseFileDlgCmd*>(Control<CGUIBaseButton>(536).GetCommand()),
              nullptr);
    EXPECT_NE(dynamic_cast<const qev::ImportPSDFileCmd*>(Control<CGUIBaseButton>(537).GetCommand()), nullptr);
    EXPECT_NE(Control<CGUIBaseButton>(538).GetCommand(), nullptr);

    ExpectKeys(client, 538, 0, {535, 536, 537, 538});
    Qo_String link;
    ASSERT_TRUE(HelpLinkMap::GetLink(PSD_DIALOG_ID, link));
    EXPECT_EQ(ToUtf8(link), "qev-manual/import_psd");
}

TEST_F(ImportPSDFileDialogTest, CancelAndEscapeCloseTheWindowAndTheTypedNameStays)
{
    Open();
    FileField().SetText(Utf8Text("/somewhere/layers.psd"));
    Click(538);
    EXPECT_FALSE(IsOpen(PSD_DIALOG_ID));

    // Showing again changes the field no more than a new import path does.
    Workspace().GetSettings()->SetImportPath(Utf8Text("/elsewhere"));
    Open();
    EXPECT_EQ(ToUtf8(FileField().GetText()), "/somewhere/layers.psd");
    Key(GK_ESCAPE);
    EXPECT_FALSE(IsOpen(PSD_DIALOG_ID));
}

} // namespace import_psd_file_dialog_test
