// The Photoshop import window as the user meets it: opened from its menu
// command, its field typed into, its buttons and Escape pressed through the
// event handler.

#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CPSDImporter.h"
#include "DialogTestSupport.h"
#include "HelpLinkMap.h"
#include "ImportPSDFileCmd.h"
#include "ImportPSDFileDialog.h"
#include "PsdFileBuilder.h"
#include "ShowChooseFileDlgCmd.h"
#include "ShowImportLanguageDialogCmd.h"
#include "ShowImportPSDFileDialogCmd.h"
#include "ShowProcessPSDFileDialogCmd.h"
#include "Window.h"
#include "WindowBar.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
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

// The Photoshop import, the Photoshop processing and the language import
// windows each have a close button on their title bar, and a click on it
// ends the window as Cancel does.
TEST_F(ImportPSDFileDialogTest, TheTitleBarsCloseButtonEndsEachImportWindow)
{
    struct Case
    {
        const char* name;
        Qo_Int32 dialogID;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"Photoshop import", PSD_DIALOG_ID, [this] { Run(new qev::ShowImportPSDFileDialogCmd()); }},
        {"Photoshop processing", 539,
         [this]
         {
             PsdFileDocument_t document;
             document.layers = {PsdEndOfGroup(), PsdGroupLayer("Main", 1)};
             const PsdBytes_t bytes = BuildPsdFile(document);
             std::ofstream(m_Dir / "design.psd", std::ios::binary)
                 .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
             ASSERT_TRUE(CPSDImporter::GetInstance()->ReadPSD(PathOf("design.psd")));
             Run(new qev::ShowProcessPSDFileDialogCmd(PathOf("design.psd")));
         }},
        {"language import", qev::ShowImportLanguageDialogCmd::DIALOG_ID,
         [this] { Run(new qev::ShowImportLanguageDialogCmd()); }},
    };
    for (const Case& c : cases)
    {
        c.open();
        ASSERT_TRUE(IsOpen(c.dialogID)) << c.name;
        auto& window = dynamic_cast<qev::Window&>(WindowOf(c.dialogID));
        ASSERT_NE(window.GetWindowBar(), nullptr) << c.name;
        CGUIButton* pClose = window.GetWindowBar()->GetCloseButton();
        ASSERT_NE(pClose, nullptr) << c.name << " has no close button";
        Click(*pClose);
        EXPECT_FALSE(IsOpen(c.dialogID)) << c.name;
    }
    // Closing the processing window drops the document it showed.
    EXPECT_EQ(CPSDImporter::GetInstance()->GetRootLayer(), nullptr);
    CPSDImporter::DeleteInstance();
}

} // namespace import_psd_file_dialog_test
