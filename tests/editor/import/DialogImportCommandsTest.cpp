/*
 * Drives the import of exported dialogs through the editor's own windows and checks what reaches
 * the project. A test opens the import window, adds files with names, confirms, and confirms again
 * in the prepare window, where the resource lists and the language file can be corrected. Between
 * these steps the importer holds the list of dialogs to import, and every way out of the import
 * has to leave that list empty. Message boxes are caught by a presenter that records them and
 * returns the answer set by the test. A second fixture adds a dialog with animation chains to the
 * source and follows a chain through the same windows.
 */
#include "DialogImportTest.h"

#include "AnimationChainModifier.h"
#include "AnimationIDManager.h"
#include "AnimationModifier.h"
#include "CGUIAnimation.h"
#include "CGUIAnimationAttribute.h"
#include "CGUIAnimationChain.h"
#include "CGUIAnimationHandler.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "CGUIFactoryManager.h"
#include "CGUIGeometryObject.h"
#include "CGUIStartAnimationChainCmd.h"
#include "CGUIStopAnimationChainCmd.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "MemoryStreamFiles.h"
#include "CGUIBaseTextField.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "EditorWindowDriver.h"
#include "ImportDialogCmd.h"
#include "MessageBoxCmd.h"
#include "Qo_Termination.h"
#include "ShowChooseFileDlgCmd.h"
#include "ShowImportDialogCmd.h"
#include "ShowImportPrepareResourcesCmd.h"
#include "Window.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dialog_import_commands_test
{

// Controls of this window as the tests use them: 526 path, 527 browse, 211 name, 529 add, 528
// list, 530 remove, 531 OK, 532 cancel.
constexpr Qo_Int32 IMPORT_WINDOW = 524;
// Controls of this window as the tests use them: 569 root folder, 572 images, 575 fonts, 578
// sounds, 581 other resources, 584 language file, 586 status text, 587 OK, 588 cancel.
constexpr Qo_Int32 PREPARE_WINDOW = 567;

// The dialog import as the user drives it: the menu's command shows the
// import window, Add lists the chosen files, OK opens the prepare window
// with what it found, OK there imports. Texts are "T<n>"; message boxes are
// noted as "<icon> <title>/<message>" and answered with the button the test
// sets (-1: closed without one).
class DialogImportCommandsTest : public DialogImportTest
{
protected:
    void SetUp() override
    {
        // The driver is built on m_pGui, so the base's set-up has to run first.
        DialogImportTest::SetUp();
        m_pDriver = std::make_unique<EditorWindowDriver>(*m_pGui);
        LoadNumberedTexts();
        // The answer is read from m_iAnswer when a box appears, not when the presenter is set, so
        // a test can change it from one box to the next.
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            m_Boxes.push_back(std::to_string(box.GetIconImageID()) + " " + ToUtf8(box.GetTitle()) + "/" +
                              ToUtf8(box.GetMessage()));
            return m_iAnswer;
        });
        // Whatever the set-up logged is dropped, because the tests compare the error lines as a
        // whole.
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        // The presenter refers to this fixture through its captured pointer, so it has to be taken
        // out before the fixture goes away.
        qev::MessageBoxCmd::ResetPresenter();
        DialogImportTest::TearDown();
    }

    EditorWindowDriver& Driver() { return *m_pDriver; }
    template <typename T>
    T& Control(Qo_Int32 window, ObjectHandle_t id)
    {
        T* pControl = Driver().Control<T>(window, id);
        EXPECT_NE(pControl, nullptr) << id;
        return *pControl;
    }
    bool IsOpen(Qo_Int32 window) { return Driver().IsOpen(window); }
    void Run() { Driver().Run(20); }
    // Clicks and then lets the editor run, so a caller can check at once for opened or closed
    // windows and recorded boxes.
    void Press(Qo_Int32 window, ObjectHandle_t id)
    {
        Driver().Click(window, id);
        Run();
    }
    std::string Field(Qo_Int32 window, ObjectHandle_t id)
    {
        return ToUtf8(Control<CGUIBaseInputField>(window, id).GetText());
    }
    // Sets the text of the field directly, without key events, and replaces what was in it.
    void SetField(Qo_Int32 window, ObjectHandle_t id, const std::string& text)
    {
        Control<CGUIBaseInputField>(window, id).SetText(Utf8Text(text));
    }
    void ShowImportWindow()
    {
        Driver().Execute(new qev::ShowImportDialogCmd());
        Run();
        // A failing ASSERT leaves only this helper and not the test that called it. Tests that
        // depend on a window check again with IsOpen.
        ASSERT_TRUE(IsOpen(IMPORT_WINDOW));
    }
    // The path and the name typed, Add pressed.
    void Add(const std::string& path, const std::string& name)
    {
        SetField(IMPORT_WINDOW, 526, path);
        SetField(IMPORT_WINDOW, 211, name);
        Press(IMPORT_WINDOW, 529);
    }
    // Reads the labels of the list box from top to bottom, which is what the user sees. The
    // importer's own list is checked apart from it through GetDialogs().
    std::vector<std::string> Listed()
    {
        std::vector<std::string> names;
        CGUIListBox& list = Control<CGUIListBox>(IMPORT_WINDOW, 528);
        for (Qo_UInt32 i = 0; i < list.GetNumberOfItems(); ++i)
            names.push_back(ToUtf8(list.GetItem(i)->GetLabel()->GetText()));
        return names;
    }
    std::string Status()
    {
        return ToUtf8(Control<CGUIBaseTextField>(PREPARE_WINDOW, 586).GetLabel()->GetText());
    }
    // Both exported dialogs listed, OK pressed.
    void ListBothAndOk()
    {
        ShowImportWindow();
        // The order matters: dialogs are imported in the order in which they were added, and the
        // test with the vanished file relies on Main coming before Other.
        Add(Export("Main.xml"), "Main");
        Add(Export("Other.xml"), "Other");
        Press(IMPORT_WINDOW, 531);
    }

    std::unique_ptr<EditorWindowDriver> m_pDriver;
    std::vector<std::string> m_Boxes;
    // In the boxes that ask a question, 0 stands for No and 1 for Yes. The default is thus No, and
    // a test that wants to go on has to set 1.
    int m_iAnswer = 0;
};

TEST_F(DialogImportCommandsTest, TheMenusImportBringsTheDialogsIntoTheProject)
{
    // Set before the window opens, because the browse button's start directory is expected to come
    // from this setting.
    Workspace().GetSettings()->SetImportPath(TextOf("export"));
    ShowImportWindow();
    EXPECT_EQ(Field(IMPORT_WINDOW, 526), "");
    // The button's command is inspected and its answer supplied by hand. The button is not
    // pressed, so no file chooser opens during the test.
    const auto* pBrowse =
        dynamic_cast<const qev::ShowChooseFileDlgCmd*>(Control<CGUIBaseButton>(IMPORT_WINDOW, 527).GetCommand());
    ASSERT_NE(pBrowse, nullptr);
    EXPECT_EQ(ToUtf8(pBrowse->GetFileTypes()[0].description), "T805");
    EXPECT_EQ(ToUtf8(pBrowse->GetFileTypes()[0].patterns[0]), "*.xml");
    EXPECT_EQ(ToUtf8(pBrowse->GetStartDirectory()), PathOf("export"));
    // The file dialog's answer lands in the path field.
    pBrowse->GetActionCmd()->SetSelectedPaths({ExportText("Main.xml")});
    pBrowse->GetActionCmd()->Do();
    EXPECT_EQ(Field(IMPORT_WINDOW, 526), Export("Main.xml"));

    // The name differs from the file name on purpose: the dialog has to be entered, shown and
    // saved as "Imported", while the prepare window's title names the file Main.xml.
    SetField(IMPORT_WINDOW, 211, "Imported");
    Press(IMPORT_WINDOW, 529);
    EXPECT_EQ(Listed(), std::vector<std::string>{"Imported"});
    Press(IMPORT_WINDOW, 531);
    EXPECT_FALSE(IsOpen(IMPORT_WINDOW));
    // The fields are read next, so the test has to end here if the window did not open.
    ASSERT_TRUE(IsOpen(PREPARE_WINDOW));

    // The export's root folder, its four lists and its language file.
    auto* pWindow = dynamic_cast<qev::Window*>(&Driver().Window(PREPARE_WINDOW));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(ToUtf8(pWindow->GetTitle()), "T462(Main.xml)");
    EXPECT_EQ(Field(PREPARE_WINDOW, 569), PathOf("export"));
    EXPECT_EQ(Field(PREPARE_WINDOW, 572), Export("images_Default.xml"));
    EXPECT_EQ(Field(PREPARE_WINDOW, 575), Export("fonts_Default.xml"));
    EXPECT_EQ(Field(PREPARE_WINDOW, 578), Export("sounds_Default.xml"));
    EXPECT_EQ(Field(PREPARE_WINDOW, 581), Export("other_resources_Default.xml"));
    EXPECT_EQ(Field(PREPARE_WINDOW, 584), Export("Default.lng"));
    // T469 is the status when the files were found. The test without a root folder gets T470 in
    // the same place.
    EXPECT_EQ(Status(), "T469");

    Press(PREPARE_WINDOW, 587);
    EXPECT_FALSE(IsOpen(PREPARE_WINDOW));
    // The only box is the closing one, T719 with an empty title. Any warning or question on the
    // way would show up as a further entry.
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 /T719"});
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Imported"});
    EXPECT_EQ(Shown(), "Imported");
    // The image that the dialog uses has to arrive in the project's own table under its name, not
    // only the dialog.
    EXPECT_TRUE(Workspace().GetImageIDM()->HasName(Utf8Text("IMG_LOGO")));
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors().front());
    EXPECT_TRUE(Importer().GetDialogs().empty()) << "the import has ended";

    // The import itself changes the open project. The dialog's file is checked after a save, and
    // it carries the given name.
    Workspace().Save(Qo_String(), Qo_String());
    EXPECT_TRUE(std::filesystem::exists(m_Dir / "target/Target/Imported.xml"));
}

// The system asks the editor to end as the import starts: it stops before
// the next dialog, with a log line and no box (the quit follows).
TEST_F(DialogImportCommandsTest, TheSystemsRequestToEndTheEditorStopsTheImport)
{
    ShowImportWindow();
    SetField(IMPORT_WINDOW, 526, Export("Main.xml"));
    SetField(IMPORT_WINDOW, 211, "Imported");
    Press(IMPORT_WINDOW, 529);
    Press(IMPORT_WINDOW, 531);
    ASSERT_TRUE(IsOpen(PREPARE_WINDOW));
    // Boxes and lines from the way to this window are dropped, so the checks below see only what
    // the last OK causes.
    m_Boxes.clear();
    m_Log.lines.clear();
    // Requested only now, with both windows passed, so that it is the import itself that meets the
    // request.
    Qo_RequestTermination();
    Press(PREPARE_WINDOW, 587);
    // Withdrawn before the checks, since the request holds for the whole process and would stop
    // imports in later tests as well.
    Qo_EndTerminationRequest();
    EXPECT_EQ(ListedNames(), std::vector<std::string>{});
    EXPECT_EQ(m_Boxes, std::vector<std::string>{});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_NE(std::find(m_Log.lines.begin(), m_Log.lines.end(),
                        "INFO: StartDialogImportCmd::Do: The import stops: the system asked the editor to end.\n"),
              m_Log.lines.end())
        << ::testing::PrintToString(m_Log.lines);
    EXPECT_TRUE(Importer().GetDialogs().empty()) << "the import has ended";
}

TEST_F(DialogImportCommandsTest, OkWithAnEmptyListWarnsAndKeepsTheWindow)
{
    // The list is empty in two ways: nothing was ever added, or the only entry was removed again.
    // The second way also shows that removing takes the entry out of the importer and not just out
    // of the list box.
    for (bool bAfterRemoving : {false, true})
    {
        m_Boxes.clear();
        m_Log.lines.clear();
        ShowImportWindow();
        if (bAfterRemoving)
        {
            Add(Export("Main.xml"), "Main");
            // Remove works on the selected entry, so the row has to be selected before the button
            // is pressed.
            Control<CGUIListBox>(IMPORT_WINDOW, 528).SelectItem(0);
            Press(IMPORT_WINDOW, 530);
            EXPECT_TRUE(Importer().GetDialogs().empty());
        }
        Press(IMPORT_WINDOW, 531);
        EXPECT_EQ(Errors(), std::vector<std::string>{"ERROR: ImportDialogCmd::Do: No dialogs to import given.\n"});
        EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 /T723"}) << bAfterRemoving;
        EXPECT_TRUE(IsOpen(IMPORT_WINDOW)) << bAfterRemoving;
        // The warning left the window open. It is cancelled so that the next pass starts with a
        // new one.
        Press(IMPORT_WINDOW, 532);
        EXPECT_FALSE(IsOpen(IMPORT_WINDOW));
    }
}

TEST_F(DialogImportCommandsTest, AddRefusesWhatCannotBeImported)
{
    // A dialog that is already in the project, for the case where the wanted name is taken there
    // and not in the import list.
    AddDialogs({"Home"});
    MakeFolder("elsewhere");
    // The same file in a second folder. Main comes from the export folder, so adding this copy
    // mixes two folders, and that is what the question T724 is about.
    std::filesystem::copy_file(Export("Other.xml"), PathOf("elsewhere/Other.xml"));
    ShowImportWindow();
    Add(Export("Main.xml"), "Main");
    struct Case
    {
        const char* what;
        std::string path;
        std::string name;
        int iAnswer;
        std::vector<std::string> boxes;
        std::vector<std::string> listed;
    };
    // The cases run in one window and share its list, which holds Main from the start. Only the
    // last case adds an entry, so it has to stay last: a row behind it would have to expect Else
    // in the list too.
    const Case cases[] = {
        {"no such file", Export("Missing.xml"), "A", 0, {"522 T750/T752"}, {"Main"}},
        {"a folder", Export("images"), "A", 0, {"522 T750/T752"}, {"Main"}},
        {"not a file name", Export("Other.xml"), "a/b", 0, {"522 T750/T753"}, {"Main"}},
        {"a listed name", Export("Other.xml"), "Main", 0, {"521 T751/T722"}, {"Main"}},
        {"a project dialog's name", Export("Other.xml"), "Home", 0, {"521 T751/T722"}, {"Main"}},
        {"another folder, No", PathOf("elsewhere/Other.xml"), "Else", 0, {"523 /T724"}, {"Main"}},
        {"another folder, Yes", PathOf("elsewhere/Other.xml"), "Else", 1, {"523 /T724"}, {"Main", "Else"}},
    };
    for (const Case& c : cases)
    {
        m_Boxes.clear();
        m_iAnswer = c.iAnswer;
        Add(c.path, c.name);
        EXPECT_EQ(m_Boxes, c.boxes) << c.what;
        EXPECT_EQ(Listed(), c.listed) << c.what;
        // The window and the importer each keep a list, and a refusal must not let the two drift
        // apart.
        EXPECT_EQ(Importer().GetDialogs().size(), c.listed.size()) << c.what;
    }
    // The fields stay as they were.
    EXPECT_EQ(Field(IMPORT_WINDOW, 211), "Else");
}

TEST_F(DialogImportCommandsTest, WithoutARootFolderTheFieldsStayEmpty)
{
    MakeFolder("lonely");
    // Only the dialog file is copied, without lists and language file, so the search upwards from
    // it finds no root.
    std::filesystem::copy_file(Export("Main.xml"), PathOf("lonely/Main.xml"));
    ShowImportWindow();
    Add(PathOf("lonely/Main.xml"), "Main");
    Press(IMPORT_WINDOW, 531);
    ASSERT_TRUE(IsOpen(PREPARE_WINDOW));
    for (ObjectHandle_t id : {569, 572, 575, 578, 581, 584})
        EXPECT_EQ(Field(PREPARE_WINDOW, id), "") << id;
    // T470 tells that the files were not found, whereas the full export gives T469. The window
    // stays usable and the user can fill in the paths.
    EXPECT_EQ(Status(), "T470");

    // Filled in by hand, without a language file: the texts become 0.
    SetField(PREPARE_WINDOW, 569, PathOf("export"));
    SetField(PREPARE_WINDOW, 572, Export("images_Default.xml"));
    // Only the root folder and the image list are filled in. Fonts, sounds, other resources and
    // the language file stay empty, and the import still ends with its normal closing box.
    Press(PREPARE_WINDOW, 587);
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 /T719"});
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Main"});
}

TEST_F(DialogImportCommandsTest, TheRootIsTheLowestFolderWhereBothMarksHaveBeenMet)
{
    // dialogs/ holds three XML files, its parent the language file: the
    // parent is the root; a deeper list is found depth first.
    MakeFolder("tree/dialogs");
    MakeFolder("tree/lists/deep");
    for (const char* pName : {"a.xml", "b.xml", "c.xml"})
        MakeFile(std::string("tree/dialogs/") + pName, "x");
    MakeFile("tree/English.lng", "x");
    MakeFile("tree/lists/deep/images_x.xml", "x");
    Qo_String root;
    // The marks are three XML files and a language file, and they need not lie in the same folder.
    // In tree/dialogs the three XML files are met, one level up English.lng completes the pair,
    // and so the result is tree and not tree/dialogs.
    ASSERT_TRUE(qev::ShowImportPrepareResourcesCmd::FindRootFolder(TextOf("tree/dialogs/a.xml"), root));
    EXPECT_EQ(ToUtf8(root), PathOf("tree"));
    Qo_String found;
    // The pattern images*.xml matches images_x.xml two levels below the root, so the search has to
    // enter subfolders.
    ASSERT_TRUE(qev::ShowImportPrepareResourcesCmd::FindFile(Utf8Text("images*.xml"), root, found));
    EXPECT_EQ(ToUtf8(found), PathOf("tree/lists/deep/images_x.xml"));
    EXPECT_FALSE(qev::ShowImportPrepareResourcesCmd::FindFile(Utf8Text("sounds*.xml"), root, found));

    // A link back up is not followed.
    std::filesystem::create_directory_symlink(m_Dir / "tree", m_Dir / "tree/lists/loop");
    // The pattern matches nothing, so the search has to go through the whole tree, including the
    // place of the link. If it followed the link it would come back to tree again and again.
    EXPECT_FALSE(qev::ShowImportPrepareResourcesCmd::FindFile(Utf8Text("fonts*.xml"), root, found));
    // A start path whose folder does not exist gives a plain false and no exception.
    EXPECT_FALSE(qev::ShowImportPrepareResourcesCmd::FindRootFolder(TextOf("nowhere/a.xml"), root));
}

TEST_F(DialogImportCommandsTest, AListThatCannotBeOpenedKeepsThePrepareWindowForAnotherTry)
{
    ListBothAndOk();
    ASSERT_TRUE(IsOpen(PREPARE_WINDOW));
    // The path is spoilt in the open window. Main and Other were listed without trouble, so the
    // fault lies in the image list alone.
    SetField(PREPARE_WINDOW, 572, Export("missing.xml"));
    Press(PREPARE_WINDOW, 587);
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 /T721"});
    EXPECT_TRUE(IsOpen(PREPARE_WINDOW));
    // No dialog may have been imported at this point, since the lists are read before the dialogs.
    // That is what makes a second try possible.
    EXPECT_TRUE(ListedNames().empty());

    m_Boxes.clear();
    // The same window is used again with the path put right. Both dialogs now come in, so the
    // failed try did not lose the list of dialogs.
    SetField(PREPARE_WINDOW, 572, Export("images_Default.xml"));
    Press(PREPARE_WINDOW, 587);
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 /T719"});
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Main", "Other"}));
}

TEST_F(DialogImportCommandsTest, AListThatFailsToReadAsksWhetherToImportAllTheSame)
{
    std::string text = ReadFile("export/images_Default.xml");
    // The 14 characters are the tag with its 13 and the digit behind it. If the tag were missing,
    // find would return npos and replace would throw, so the test cannot go on with an undamaged
    // file.
    text.replace(text.find("<FileVersion>1"), 14, "<FileVersion>2");
    MakeFile("export/images_Default.xml", text);
    struct Case
    {
        int iAnswer;
        std::vector<std::string> boxes;
        std::vector<std::string> dialogs;
    };
    // No comes first because it imports nothing. The second pass can then use the names Main and
    // Other again, which would be refused if the project held them already.
    const Case cases[] = {
        {0, {"523 /T718"}, {}},
        {1, {"523 /T718", "521 /T719"}, {"Main", "Other"}},
    };
    for (const Case& c : cases)
    {
        m_Boxes.clear();
        m_iAnswer = c.iAnswer;
        ListBothAndOk();
        Press(PREPARE_WINDOW, 587);
        // The window closes with either answer. A list that cannot be opened is different: it
        // keeps the window for another try.
        EXPECT_FALSE(IsOpen(PREPARE_WINDOW)) << c.iAnswer;
        EXPECT_EQ(m_Boxes, c.boxes) << c.iAnswer;
        EXPECT_EQ(ListedNames(), c.dialogs) << c.iAnswer;
        EXPECT_TRUE(Importer().GetDialogs().empty()) << "the import has ended";
    }
    // Imported all the same, the images became the dummy ID.
    auto* pMain = dynamic_cast<CGUICompositeObject*>(DialogList().GetDialog(Utf8Text("Main")));
    ASSERT_NE(pMain, nullptr);
    // The first child of Main is its image. The damaged list gave it no image of the project, so
    // its ID is 0.
    EXPECT_EQ(dynamic_cast<CGUIImage*>(pMain->GetChild(0))->GetImage(), 0);
}

TEST_F(DialogImportCommandsTest, ADialogFileThatVanishedEndsTheImportWithTheErrorBox)
{
    ListBothAndOk();
    // Removed only after the file was added, because Add itself refuses a path without a file. The
    // import thus meets the gap in the middle of its work.
    std::filesystem::remove(Export("Other.xml"));
    Press(PREPARE_WINDOW, 587);
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"522 /T721"});
    const std::vector<std::string> errors = Errors();
    ASSERT_FALSE(errors.empty());
    // The command's own message is the last error line. Lines that come before it are allowed and
    // not compared.
    EXPECT_EQ(errors.back(),
              "ERROR: StartDialogImportCmd::Do: Critical import error, maybe broken paths, files or resources.");
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Main"}) << "the dialog before it stays";
    EXPECT_TRUE(Importer().GetDialogs().empty()) << "the import has ended";
}

TEST_F(DialogImportCommandsTest, CancelEndsTheImportInEitherWindow)
{
    ListBothAndOk();
    ASSERT_TRUE(IsOpen(PREPARE_WINDOW));
    Driver().Key(PREPARE_WINDOW, GK_ESCAPE);
    Run();
    EXPECT_FALSE(IsOpen(PREPARE_WINDOW));
    // The same two names can be listed again, which shows that the first cancel emptied the
    // importer's list. Otherwise Add would refuse them as already taken.
    ListBothAndOk();
    Press(PREPARE_WINDOW, 588);
    EXPECT_FALSE(IsOpen(PREPARE_WINDOW));
    EXPECT_TRUE(Importer().GetDialogs().empty());
    EXPECT_TRUE(ListedNames().empty());
    // Cancelling asks nothing and reports nothing, by the Escape key as well as by the button.
    EXPECT_TRUE(m_Boxes.empty());
}

// The source also holds the dialog "Anim": a box, a button that starts the
// chain that moves the box (400 ms from 100 ms on, repeating) and a button
// that stops it; a second chain plays an animation of another object that no
// imported dialog names.
class DialogImportChainTest : public DialogImportCommandsTest
{
protected:
    // Runs while the open project is still the source, so the dialog and its chains become part of
    // the export that the tests import.
    void AddToSource() override
    {
        qev::Workspace& project = Workspace();
        qev::ObjectIDManager& objects = *project.GetObjectIDM();
        const auto id = [&objects](const char* pName) { return objects.AddObjectID(Utf8Text(pName), true); };
        const int iBox = id("AID_BOX");
        // From 100 to 500 ms, so the movement lasts 400 ms. The import test looks for the same two
        // times in the imported chain.
        const int iChain = Chain(iBox, 100, 500);
        // The second chain belongs to an object that is in no dialog and is named by no command.
        // It is there to show that only chains in use come along.
        Chain(id("AID_ELSEWHERE"), 0, 50);
        // The dialog is built without a parent, and the controls below attach themselves to it
        // through their first constructor argument. Their positions are distinct because the tests
        // find them by position later.
        auto* pAnim = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 0);
        new CGUIGeometryObject(pAnim, 10.0f, 10.0f, 40.0f, 40.0f, 0xFF2060C0u, CGUIGeometryObject::RECTANGLE, 1.0f,
                               true, iBox);
        new CGUIButton(pAnim, 10.0f, 100.0f, 80.0f, 30.0f, Utf8Text("Play"),
                       ChainCommand(new CGUIStartAnimationChainCmd(), iChain), id("AID_PLAY"));
        new CGUIButton(pAnim, 100.0f, 100.0f, 80.0f, 30.0f, Utf8Text("Stop"),
                       ChainCommand(new CGUIStopAnimationChainCmd(), iChain), id("AID_STOP"));
        Dialogs().CloseCurrentDialog();
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("Anim"), 320.0f, 240.0f, 0, pAnim));
    }

    // A repeating chain of the project with one animation of the object.
    int Chain(int iObject, unsigned uiStart, unsigned uiFinish)
    {
        // The true makes the chain repeat, which the import test checks with IsCyclic(). The
        // editor's modifier is created with the ID of this chain, so both carry the same number.
        auto* pFrameworkChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
        auto* pChain = new qev::AnimationChainModifier(pFrameworkChain->GetChainID());
        pChain->SetAnimationChain(pFrameworkChain);
        auto* pAnimation = new CGUIAnimationAttribute();
        pAnimation->SetAnimatedObjectID(iObject);
        auto* pModifier = new qev::AnimationModifier(nullptr);
        // The modifier refers to the animation by its ID alone and is given no pointer to it.
        pModifier->SetAnimationID(pAnimation->GetAnimationID());
        pModifier->SetStartAndFinishTime(uiStart, uiFinish);
        pChain->AddModifier(pModifier);
        // Rebuilt only when the modifier is in place with its animation and its times, and before
        // the chain is entered in the project.
        pChain->RebuildChain();
        Workspace().GetAnimationIDM()->AddAnimationChain(pChain, Qo_String());
        return pFrameworkChain->GetChainID();
    }
    // The command naming the chain, as the attribute window leaves it: its
    // stream form with the chain ID read back.
    static NSmartPtr::SharedPtr<CGUICommand> ChainCommand(CGUICommand* pCommand, int iChain)
    {
        // Held by a shared pointer from the first line on, so the command passed in is released on
        // every way out.
        NSmartPtr::SharedPtr<CGUICommand> pHeld(pCommand);
        COutputFile output;
        {
            // The writer lives only in this block and is detached from the file at its end, so the
            // text is taken when the writing is done.
            CGUIStreamWriterXML writer;
            writer.SetStreamingFile(output.Get());
            writer.WriteGUICommand(pHeld);
            writer.SetStreamingFile(nullptr);
        }
        std::string text = output.Text();
        // A newly created command writes the chain ID 0. With the chain 7, for example, the text
        // becomes <AnimationChainID>7</AnimationChainID> and the command read back names that
        // chain.
        const std::string zero = "<AnimationChainID>0</AnimationChainID>";
        const std::size_t at = text.find(zero);
        EXPECT_NE(at, std::string::npos) << text;
        // Without the tag the text stays as it is and the failure is noted above. Calling replace
        // with npos would throw instead.
        if (at != std::string::npos)
            text.replace(at, zero.size(), "<AnimationChainID>" + std::to_string(iChain) + "</AnimationChainID>");
        CInputFile input(text);
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(input.Get());
        // The factory is not handed the reader. It loads from the stream set up just above, so the
        // call has to stand between setting and clearing the streaming file.
        NSmartPtr::SharedPtr<CGUICommand> pRead =
            CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadCommandFromStream();
        reader.ClearStreamingFile();
        return pRead;
    }

    // The chain that the button's command names in the project; 0 for none.
    int ChainOf(const std::string& objectName)
    {
        // The lookup covers only the dialog shown at the moment, so the imported dialog has to be
        // the current one.
        const int id = Workspace().GetObjectIDM()->GetID(Utf8Text(objectName), false);
        auto* pDialog = dynamic_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
        auto* pButton = pDialog != nullptr ? dynamic_cast<CGUIButton*>(pDialog->GetObjectByID(id, false)) : nullptr;
        EXPECT_NE(pButton, nullptr) << objectName;
        if (pButton == nullptr)
            return 0;
        // Starting and stopping are separate command types, so each is tried in turn. A button
        // with neither counts as a failure, which keeps a lost command apart from a command that
        // names no chain; both return 0.
        if (auto* pStart = dynamic_cast<CGUIStartAnimationChainCmd*>(pButton->GetCommand()))
            return pStart->GetAnimationChainID();
        if (auto* pStop = dynamic_cast<CGUIStopAnimationChainCmd*>(pButton->GetCommand()))
            return pStop->GetAnimationChainID();
        ADD_FAILURE() << objectName << " has no chain command";
        return 0;
    }
    // The ID name of the shown dialog's child at the place.
    std::string ObjectNameAt(float fX, float fY)
    {
        // Imported objects get new ID names, so the source names are of no use for finding them.
        // The position survives the import unchanged, and the exact comparison works because the
        // very same values were written in the source.
        auto* pDialog = dynamic_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
        // The loop ends at the first index without a child, or at once when no composite dialog is
        // shown.
        for (unsigned i = 0; pDialog != nullptr && pDialog->GetChild(i) != nullptr; ++i)
            if (pDialog->GetChild(i)->GetXPos() == fX && pDialog->GetChild(i)->GetYPos() == fY)
                return ObjectName(pDialog->GetChild(i)->GetObjectID());
        return "<none>";
    }
    // The result box's lines that name the objects whose chain stayed out.
    std::string DroppedLines()
    {
        // The names are looked up when this is called, since the import assigns them. The start
        // button at x = 10 comes before the stop button at x = 100, and the box is expected to
        // list them in that order.
        return "\nThe animation chain that these objects start or stop could not be imported; their commands name "
               "no chain now:\nAnim: " +
               ObjectNameAt(10.0f, 100.0f) + "\nAnim: " + ObjectNameAt(100.0f, 100.0f);
    }
    // The ASSERTs here end only this helper, so the tests check HasFatalFailure() after the call
    // before they go on.
    void ImportAnim()
    {
        ShowImportWindow();
        Add(Export("Anim.xml"), "Anim");
        Press(IMPORT_WINDOW, 531);
        ASSERT_TRUE(IsOpen(PREPARE_WINDOW));
        Press(PREPARE_WINDOW, 587);
        ASSERT_EQ(Shown(), "Anim");
    }
};

// A dialog whose buttons start and stop a chain brings the chain along
// through the import windows: one new chain of the project, named by both
// commands, its animation driving the imported box; the source's other
// chain stays out.
TEST_F(DialogImportChainTest, TheImportedDialogsChainComesAlongRemappedAsTheOtherIDs)
{
    qev::AnimationIDManager& chains = *Workspace().GetAnimationIDM();
    // Counts are taken before the import and compared as differences, so chains and animations
    // that exist already do not matter.
    const unsigned uiChainsBefore = chains.GetNumberOfChains();
    CGUIAnimationHandler& handler = *CGUIComponentRegistry::GetInstance()->GetAnimationHandler();
    const unsigned uiAnimationsBefore = handler.GetAnimationList().GetCount();
    ImportAnim();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 /T719"});

    const int iChain = ChainOf(ObjectNameAt(10.0f, 100.0f));
    EXPECT_NE(iChain, 0);
    // Both buttons named one chain in the source and must name one chain here too. A chain
    // imported anew for each command would give two IDs.
    EXPECT_EQ(ChainOf(ObjectNameAt(100.0f, 100.0f)), iChain);
    // One chain more although the source has two: the one for AID_ELSEWHERE is left out. The
    // animation count below grows by one for the same reason.
    EXPECT_EQ(chains.GetNumberOfChains(), uiChainsBefore + 1);
    EXPECT_TRUE(chains.HasID(iChain));
    EXPECT_EQ(handler.GetAnimationList().GetCount(), uiAnimationsBefore + 1);
    // Its animation drives the imported box for 400 ms from 100 ms on, and
    // the chain repeats as the source's did.
    CGUIAnimationChain* pChain = handler.GetAnimationChain(iChain);
    ASSERT_NE(pChain, nullptr);
    EXPECT_TRUE(pChain->IsCyclic());
    // The imported chain is expected at the end of the sorted list. The next line makes sure that
    // it is the chain the buttons name before its content is checked.
    qev::AnimationChainModifier* pModifier = chains.GetSortedChains().back();
    ASSERT_EQ(pModifier->GetAnimationChain(), pChain);
    // Ends the test if the count is wrong, because the first modifier is taken by reference right
    // below.
    ASSERT_EQ(pModifier->GetNumberOfModifiers(), 1u);
    const qev::AnimationModifier& animation = *pModifier->GetModifier(0);
    EXPECT_EQ(animation.GetStartTime(), 100u);
    EXPECT_EQ(animation.GetFinishTime(), 500u);
    ASSERT_NE(animation.GetAnimation(), nullptr);
    // The animation has to follow the box to its new ID. The names are compared through the
    // position of the box, since the old ID means nothing in this project.
    EXPECT_EQ(ObjectName(animation.GetAnimation()->GetAnimatedObjectID()), ObjectNameAt(10.0f, 10.0f));
    // rfind with the start position 0 can only match at the beginning, so this tests for the
    // prefix.
    EXPECT_EQ(ObjectNameAt(10.0f, 10.0f).rfind("OBJ_MAP_", 0), 0u);
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors().front());

    // A save keeps the chain under its name.
    Workspace().Save(Qo_String(), Qo_String());
    EXPECT_NE(ReadFile("target/Target/AnimationProperties.xml").find(ToUtf8(chains.GetIDName(iChain))),
              std::string::npos);
}

// Without the export's animations file no chain comes along: each object
// that named one is named once in the result box, and its command names no
// chain.
TEST_F(DialogImportChainTest, WithoutTheAnimationsFileEachObjectWithAChainIsNamed)
{
    // The export was made by the set-up, so removing the file here gives an import where
    // everything but the chains is present.
    std::filesystem::remove(Export("animations_Default.xml"));
    ImportAnim();
    ASSERT_FALSE(HasFatalFailure());
    // The names are added to the normal closing box. There is no second box and no question, since
    // a missing animations file is not treated as a failed read.
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 /T719" + DroppedLines()});
    for (float fX : {10.0f, 100.0f})
        EXPECT_EQ(ChainOf(ObjectNameAt(fX, 100.0f)), 0) << fX;
}

// An animations file that fails to read is told as a list that fails: the
// question whether to import all the same; what was read before the fault
// comes along, what was not leaves its objects named.
TEST_F(DialogImportChainTest, AnAnimationsFileThatFailsToReadAsksAndKeepsWhatWasReadBeforeTheFault)
{
    // Kept in its undamaged form, so each case changes one thing in a fresh copy and not in the
    // file that the case before it left behind.
    const std::string file = ReadFile("export/animations_Default.xml");
    struct Case
    {
        const char* what;
        std::string from;
        std::string to;
        bool bChainComes;
    };
    // With another version nothing is read, so no chain comes. With 3 counted and 2 written, both
    // chains are read before the missing third is noticed, so the buttons' chain is there although
    // the read failed.
    const Case cases[] = {
        {"another version", "<FileVersion>1</FileVersion>", "<FileVersion>2</FileVersion>", false},
        {"more chains counted than written", "<AnimationChainCount>2</AnimationChainCount>",
         "<AnimationChainCount>3</AnimationChainCount>", true},
    };
    for (const Case& c : cases)
    {
        std::string text = file;
        const std::size_t at = text.find(c.from);
        // Guards the replacement: a changed file format would otherwise leave the file undamaged
        // or make replace throw, and the printed text shows why.
        ASSERT_NE(at, std::string::npos) << c.what << ":\n" << text;
        text.replace(at, c.from.size(), c.to);
        MakeFile("export/animations_Default.xml", text);
        // The case before this one left its dialog in the project, and Add would refuse the name
        // Anim while it is there. On the first pass no dialog is shown and nothing is removed.
        if (!Shown().empty())
            Dialogs().RemoveDialog(Utf8Text("Anim"));
        m_Boxes.clear();
        // Yes to the question whether to import all the same. With No the dialog would not be
        // imported and there would be nothing to check.
        m_iAnswer = 1;
        ImportAnim();
        ASSERT_FALSE(HasFatalFailure()) << c.what;
        // The question comes first, then the closing box, which names the two buttons only in the
        // case where their chain stayed out.
        EXPECT_EQ(m_Boxes, (std::vector<std::string>{"523 /T718", "521 /T719" + (c.bChainComes ? "" : DroppedLines())}))
            << c.what;
        EXPECT_EQ(ChainOf(ObjectNameAt(10.0f, 100.0f)) != 0, c.bChainComes) << c.what;
        ASSERT_FALSE(Errors().empty()) << c.what;
        EXPECT_EQ(Errors().front().rfind("ERROR: CResourceAnimationChainImporter::PrepareResourcesFromFile: ", 0), 0u)
            << Errors().front();
        // Emptied for the next case, whose check takes the first error line and would otherwise
        // find the one from this case.
        m_Log.lines.clear();
    }
}

} // namespace dialog_import_commands_test
