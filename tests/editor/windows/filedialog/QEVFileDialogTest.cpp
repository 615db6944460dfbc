/*
 * Drives the file dialog through the FileDialogTest fixture: a test builds folders and files under
 * m_Dir, opens a dialog in one of three modes, acts on it by a direct call, a click or a command,
 * and then reads back the entry labels, the current directory and the notes. A note is either
 * "result", a mode number and the returned paths, or "box" with an ID, the title and text, and the
 * buttons in brackets. m_iAnswer picks the button of such a box, so it has to be set before the
 * action. The dialog goes away by itself once it returns a result; a test that opens several
 * dialogs deletes the one still open before the next. The list of recent directories is reached
 * through static calls and therefore outlives a single dialog.
 */
#include "FileDialogTestSupport.h"

#include "CGUIComboBox.h"
#include "CGUIDirectory.h"
#include "CGUIGeometryObject.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIIconButton.h"
#include "CGUIInputField.h"
#include "QEVDeleteDirEntriesCmd.h"
#include "QEVFileDialogNameFieldActionCmd.h"
#include "QEVFileDialogNewFolderActionCmd.h"
#include "QEVNewFolderDialog.h"
#include "WindowBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace file_dialog_test
{

using Mode = qev::QEVFileDialog::Mode_t;

// Opens a dialog on a start directory that may not exist and checks both where it lands and what
// it records. The fallback order is the requested directory, then a recent one that still exists,
// then the working directory.
TEST_F(FileDialogTest, AStartDirectoryThatIsMissingFallsBackAndBecomesTheNewestRecentOne)
{
    MakeFolder("used");
    const std::string working = ToUtf8(FileSysWrap()->GetCurrentPath());
    struct Case
    {
        const char* name;
        // Newest first, the order in which GetRecentDirectories() returns them.
        std::vector<std::string> recentBefore;
        std::string start;
        std::string expected;
    };
    // In the second case "gone" does not exist, so the newest recent directory, "used", is taken
    // and PathOf("") behind it is not. In the last case the only recent entry is missing as well,
    // which leaves the working directory.
    const Case cases[] = {
        {"existing start", {}, PathOf("used"), PathOf("used")},
        {"missing, a recent one", {PathOf("used"), PathOf("")}, PathOf("gone"), PathOf("used")},
        {"missing, none recent", {}, PathOf("gone"), working},
        {"missing, the recent one gone too", {PathOf("gone/deeper")}, PathOf("gone"), working},
    };
    for (const Case& c : cases)
    {
        // The list is shared by all dialogs, so without this the directory opened by one case
        // would be the fallback of the next.
        qev::QEVFileDialog::ForgetRecentDirectories();
        // An added directory goes to the front, so the vector is walked backwards to leave its
        // first element as the newest.
        for (auto it = c.recentBefore.rbegin(); it != c.recentBefore.rend(); ++it)
            qev::QEVFileDialog::AddRecentDirectory(Text(*it));
        Open(Mode::MODE_OPEN_FILE, c.start);
        EXPECT_EQ(Current(), c.expected) << c.name;
        // The front entry must be the directory really shown. For a missing start that is the
        // fallback and not the path that was asked for.
        const std::vector<Qo_String> recent = qev::QEVFileDialog::GetRecentDirectories();
        ASSERT_FALSE(recent.empty()) << c.name;
        EXPECT_EQ(ToUtf8(recent.front()), c.expected) << c.name;
        delete Dialog();
    }
}

// Covers the limit and the handling of duplicates: a tenth directory pushes out the oldest, while
// adding a known one moves it without changing the size.
TEST_F(FileDialogTest, AtMostNineRecentDirectoriesAreKeptAndAKnownOneMovesToTheFront)
{
    // Adds d0 to d9, ten in all. With room for nine, d0 drops out, so the front is d9 and the back
    // is d1.
    for (int i = 0; i < 10; ++i)
        qev::QEVFileDialog::AddRecentDirectory(Text(PathOf("d" + std::to_string(i))));
    std::vector<Qo_String> recent = qev::QEVFileDialog::GetRecentDirectories();
    ASSERT_EQ(recent.size(), 9u);
    EXPECT_EQ(ToUtf8(recent.front()), PathOf("d9"));
    EXPECT_EQ(ToUtf8(recent.back()), PathOf("d1"));

    // d4 is in the middle of the list by now. Adding it again gives d4, d9, d8 and so on, still
    // nine entries, because the old position is removed and not kept as a second copy.
    qev::QEVFileDialog::AddRecentDirectory(Text(PathOf("d4")));
    recent = qev::QEVFileDialog::GetRecentDirectories();
    ASSERT_EQ(recent.size(), 9u);
    EXPECT_EQ(ToUtf8(recent[0]), PathOf("d4"));
    EXPECT_EQ(ToUtf8(recent[1]), PathOf("d9"));
    EXPECT_EQ(std::count(recent.begin(), recent.end(), Text(PathOf("d4"))), 1);

    // A relative path is kept absolute, against the working directory.
    qev::QEVFileDialog::AddRecentDirectory(Qo_String("relative"));
    EXPECT_EQ(ToUtf8(qev::QEVFileDialog::GetRecentDirectories().front()),
              ToUtf8(FileSysWrap()->GetCurrentPath()) + "/relative");
}

// Compares the combo box with the recent list after a full list has been built and one of its
// directories opened.
TEST_F(FileDialogTest, TheRecentDirectoriesComboBoxHasOneItemPerRecentDirectory)
{
    for (int i = 0; i < 9; ++i)
    {
        MakeFolder("r" + std::to_string(i));
        qev::QEVFileDialog::AddRecentDirectory(Text(PathOf("r" + std::to_string(i))));
    }
    // r3 is already among the nine, so opening it moves it to the front and drops nothing. That is
    // why nine items are still expected, with r3 as both the first item and the header text.
    Open(Mode::MODE_OPEN_FILE, "r3");
    CGUIComboBox& recent = *Layout().GetRecentDirsComboBox();
    EXPECT_EQ(recent.GetNumberOfItems(), 9u);
    EXPECT_EQ(ToUtf8(recent.GetItem(0)->GetLabel()->GetText()), PathOf("r3"));
    EXPECT_EQ(ToUtf8(recent.GetHeaderString()), PathOf("r3"));
}

// Checks the order of the entries and the special case of a directory without any.
TEST_F(FileDialogTest, TheEntriesAreDirectoriesThenFilesByNameAndAnEmptyDirectoryShowsNone)
{
    MakeTree();
    MakeFile(".hidden");
    MakeFolder("empty");
    Open(Mode::MODE_OPEN_FILE);
    // The three directories come first although ".hidden" and "all.txt" would sort before some of
    // them. Among the files the dot sorts before the letters, and hidden files are listed like
    // others.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"alpha", "beta", "empty", ".hidden", "all.txt", "data.xml",
                                                  "notes.txt"}));
    EXPECT_FALSE(Layout().GetUpButton()->IsGrayedOut());

    Dialog()->ChangeDirectory(Text(PathOf("empty")));
    EXPECT_TRUE(Labels().empty());
    // The list control still holds one item here, although Labels() reports none. Code that counts
    // the items of the control must not take that number for the number of directory entries.
    EXPECT_EQ(Entries().GetNumberOfItems(), 1u);
}

// Needs a system whose root is "/" and which has a "tmp" directory there. The other root entries
// are left open, hence the searches in place of a comparison with a full list.
TEST_F(FileDialogTest, AtTheRootTheDriveComesFirstAndTheUpButtonIsGreyedOut)
{
    Open(Mode::MODE_OPEN_FILE, "/");
    const std::vector<std::string> labels = Labels();
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[0], "/");
    EXPECT_NE(std::find(labels.begin(), labels.end(), "tmp"), labels.end());
    // The links to the directory itself and to its parent must not show up as entries.
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "."), labels.end());
    EXPECT_EQ(std::find(labels.begin(), labels.end(), ".."), labels.end());
    // The root has no parent, so going up is not offered. In the previous test the same button is
    // usable.
    EXPECT_TRUE(Layout().GetUpButton()->IsGrayedOut());
}

// Follows a file type from the list given to the dialog, through the text in the combo box, to the
// files it lets through. Directories are listed whatever the type.
TEST_F(FileDialogTest, TheFileTypeChoosesTheFilesListed)
{
    MakeTree();
    struct Case
    {
        const char* name;
        int mode;
        std::vector<qev::QEVFileDialog::FileType_t> types;
        // Index into types, or into the single default type that open and save offer when types is
        // empty.
        int typeIndex;
        std::vector<std::string> comboTexts;
        std::vector<std::string> labels;
    };
    const std::vector<std::string> everything = {"alpha", "beta", "all.txt", "data.xml", "notes.txt"};
    // The combo text is the name followed by the patterns in parentheses, joined with "; ". A
    // repeated pattern is therefore shown twice, "Text (*.txt; *.txt)", yet all.txt and notes.txt
    // are listed once. An empty pattern matches no file, which leaves alpha and beta.
    const Case cases[] = {
        {"no type, open", Mode::MODE_OPEN_FILE, {}, 0, {"T794 (*.*)"}, everything},
        {"no type, save", Mode::MODE_SAVE_FILE, {}, 0, {"T794 (*.*)"}, everything},
        {"two types, the second", Mode::MODE_OPEN_FILE, {Type("Text", {"*.txt", "*.txt"}), Type("XML", {"*.xml"})},
         1, {"Text (*.txt; *.txt)", "XML (*.xml)"}, {"alpha", "beta", "data.xml"}},
        {"a repeated pattern", Mode::MODE_OPEN_FILE, {Type("Text", {"*.txt", "*.txt"})}, 0, {"Text (*.txt; *.txt)"},
         {"alpha", "beta", "all.txt", "notes.txt"}},
        {"one empty pattern", Mode::MODE_CHOOSE_DIRECTORY, {Type("Folders", {""})}, 0, {"Folders ()"},
         {"alpha", "beta"}},
    };
    for (const Case& c : cases)
    {
        qev::QEVFileDialog& dialog = Open(c.mode, "", c.types);
        // Has to stop the test on a mismatch, since the loop below asks the combo box for an item
        // per expected text.
        ASSERT_EQ(dialog.GetFileTypes().size(), c.comboTexts.size()) << c.name;
        CGUIComboBox& types = *Layout().GetFileTypeComboBox();
        for (size_t i = 0; i < c.comboTexts.size(); ++i)
            EXPECT_EQ(ToUtf8(types.GetItem(static_cast<Qo_UInt32>(i))->GetLabel()->GetText()), c.comboTexts[i])
                << c.name;
        // Refreshing with an index both filters the entries and moves the combo box selection to
        // that index, as the two checks below require.
        dialog.RefreshDlg(c.typeIndex);
        EXPECT_EQ(Labels(), c.labels) << c.name;
        EXPECT_EQ(types.GetSelection(), c.typeIndex) << c.name;
        delete Dialog();
    }
    // Choosing a directory without a type offers none.
    EXPECT_TRUE(Open(Mode::MODE_CHOOSE_DIRECTORY).GetFileTypes().empty());
}

// One type exists, so index 3 is out of range. The call must leave the entries filtered by the
// type in use and report the problem in the log.
TEST_F(FileDialogTest, AnIndexBeyondTheTypesIsLoggedAndChangesNothing)
{
    MakeTree();
    Open(Mode::MODE_OPEN_FILE, "", {Type("XML", {"*.xml"})});
    // Drops what opening the dialog may have logged, so that a match can only come from the call
    // below.
    m_Log.lines.clear();
    Dialog()->RefreshDlg(3);
    EXPECT_TRUE(Logged("ERROR: QEVFileDialog::RefreshDlg: File type list index out of range.\n"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"alpha", "beta", "data.xml"}));
}

// Confirms one dialog per case with DoClick() and compares its return value, the directory
// afterwards and the notes. The return value does not mean that a path was returned: it is also
// true when the dialog entered a directory, when an overwrite was declined and when a typed name
// was reported as missing.
TEST_F(FileDialogTest, ConfirmingReturnsPathsOrMovesOrAsks)
{
    MakeTree();
    MakeFolder("locked");
    MakeFile("locked/readonly.txt");
    // The write permission is taken away so that saving over this file gives the message in box
    // 522 instead of the overwrite question in box 523.
    std::filesystem::permissions(m_Dir / "locked/readonly.txt", std::filesystem::perms::owner_read);
    struct Case
    {
        const char* name;
        int mode;
        std::string folder;
        // Names selected in the entry list, as opposed to the text in the name field below.
        std::vector<std::string> selection;
        std::string typed;
        // Position of the button that answers a box: 0 takes the first, which is yes in the
        // overwrite question, and 1 the second, which is no. It has no effect in cases that show
        // no question.
        int answer;
        bool bActed;
        // Compared only if the dialog is still open after the confirmation; in the cases that
        // return a result the value is not looked at.
        std::string directoryAfter;
        std::vector<std::string> notes;
    };
    const std::string here = PathOf("");
    // Names are compared with their case, so NOTES.txt beside notes.txt is a new file for saving
    // and DATA.xml is missing for opening. A typed path to a missing file still enters its folder
    // if that exists: "alpha/gone.txt" reports the file and ends in alpha, whereas
    // "gone/x.touchgfx" stays where it was. Of several selected entries the files are returned in
    // the order of selection and directories are left out, so notes.txt, alpha, all.txt gives
    // notes.txt and all.txt. Message arguments follow the text number directly: T911notes.txt is
    // T911 with notes.txt.
    const Case cases[] = {
        {"save, a new name as typed", Mode::MODE_SAVE_FILE, "", {}, "New Name", 0, true, here,
         {"result 1 " + PathOf("New Name")}},
        {"save, separators kept", Mode::MODE_SAVE_FILE, "", {}, "alpha/x.bin", 0, true, here,
         {"result 1 " + PathOf("alpha/x.bin")}},
        {"save, a case-different name", Mode::MODE_SAVE_FILE, "", {}, "NOTES.txt", 0, true, here,
         {"result 1 " + PathOf("NOTES.txt")}},
        {"save, a sub-directory", Mode::MODE_SAVE_FILE, "", {}, "beta", 0, true, PathOf("beta"), {}},
        {"save, two selected", Mode::MODE_SAVE_FILE, "", {"all.txt", "notes.txt"}, "all.txt", 0, false, here, {}},
        {"save, empty", Mode::MODE_SAVE_FILE, "", {}, "", 0, false, here, {}},
        {"save, overwrite answered yes", Mode::MODE_SAVE_FILE, "", {}, "notes.txt", 0, true, here,
         {"box 523 T901/T909 [8] [9]", "result 1 " + PathOf("notes.txt")}},
        {"save, overwrite answered no", Mode::MODE_SAVE_FILE, "", {}, "notes.txt", 1, true, here,
         {"box 523 T901/T909 [8] [9]"}},
        {"save, read-only", Mode::MODE_SAVE_FILE, "locked", {}, "readonly.txt", 0, true, PathOf("locked"),
         {"box 522 T750/T910readonly.txt [6]"}},
        {"open, a file", Mode::MODE_OPEN_FILE, "", {}, "data.xml", 0, true, here, {"result 0 " + PathOf("data.xml")}},
        {"open, a sub-directory", Mode::MODE_OPEN_FILE, "", {}, "alpha", 0, true, PathOf("alpha"), {}},
        {"open, a typed absolute path", Mode::MODE_OPEN_FILE, "alpha", {}, PathOf("beta"), 0, true, PathOf("beta"),
         {}},
        // A name or a path that names nothing is said to be missing.
        {"open, a case-different name", Mode::MODE_OPEN_FILE, "", {}, "DATA.xml", 0, true, here,
         {"box 522 T750/T908" + PathOf("DATA.xml") + " [6]"}},
        {"open, a typed path to a file in another folder", Mode::MODE_OPEN_FILE, "alpha", {}, PathOf("notes.txt"), 0,
         true, here, {"result 0 " + PathOf("notes.txt")}},
        {"open, a typed path to a missing file", Mode::MODE_OPEN_FILE, "", {}, PathOf("alpha/gone.txt"), 0, true,
         PathOf("alpha"), {"box 522 T750/T908" + PathOf("alpha/gone.txt") + " [6]"}},
        {"open, a typed path into a missing folder", Mode::MODE_OPEN_FILE, "", {}, PathOf("gone/x.touchgfx"), 0, true,
         here, {"box 522 T750/T908" + PathOf("gone/x.touchgfx") + " [6]"}},
        {"save, a typed path into another folder", Mode::MODE_SAVE_FILE, "alpha", {}, PathOf("beta/new.bin"), 0, true,
         here, {"result 1 " + PathOf("beta/new.bin")}},
        {"save, a typed path to a file there", Mode::MODE_SAVE_FILE, "alpha", {}, PathOf("notes.txt"), 0, true, here,
         {"box 523 T901/T909 [8] [9]", "result 1 " + PathOf("notes.txt")}},
        {"save, a typed path into a missing folder", Mode::MODE_SAVE_FILE, "", {}, PathOf("gone/x.bin"), 0, true,
         here, {"box 522 T750/T911" + PathOf("gone") + " [6]"}},
        {"save, a typed absolute folder", Mode::MODE_SAVE_FILE, "alpha", {}, PathOf("beta"), 0, true, PathOf("beta"),
         {}},
        {"open, empty", Mode::MODE_OPEN_FILE, "", {}, "", 0, false, here, {}},
        {"open, several files and a directory", Mode::MODE_OPEN_FILE, "", {"notes.txt", "alpha", "all.txt"}, "", 0,
         true, here, {"result 0 " + PathOf("notes.txt") + " " + PathOf("all.txt")}},
        {"open, only directories", Mode::MODE_OPEN_FILE, "", {"alpha", "beta"}, "", 0, false, here,
         {"box 522 T750/T9082 [6]"}},
        {"choose, empty name", Mode::MODE_CHOOSE_DIRECTORY, "", {}, "", 0, true, here, {"result 2 " + here}},
        {"choose, a sub-directory", Mode::MODE_CHOOSE_DIRECTORY, "", {}, "beta", 0, true, here,
         {"result 2 " + PathOf("beta")}},
        {"choose, no such directory", Mode::MODE_CHOOSE_DIRECTORY, "", {}, "notes.txt", 0, true, here,
         {"box 522 T750/T911notes.txt [6]"}},
        {"choose, two selected", Mode::MODE_CHOOSE_DIRECTORY, "", {"alpha", "beta"}, "", 0, false, here, {}},
    };
    for (const Case& c : cases)
    {
        m_iAnswer = c.answer;
        Open(c.mode, c.folder);
        std::vector<Qo_String> selection;
        for (const std::string& name : c.selection)
            selection.push_back(Text(name));
        // The selection is set before the text is typed, so the name field holds c.typed at the
        // confirmation whatever selecting did to it.
        Dialog()->SetSelection(selection);
        TypeName(c.typed);
        EXPECT_EQ(Dialog()->DoClick(), c.bActed) << c.name;
        // A returned result closes the dialog, after which Current() must not be asked.
        const bool bClosed = Dialog() == nullptr;
        if (!bClosed)
        {
            EXPECT_EQ(Current(), c.directoryAfter) << c.name;
        }
        EXPECT_EQ(TakeNotes(), c.notes) << c.name;
        // Does nothing for the cases that closed the dialog, as deleting a null pointer has no
        // effect.
        delete Dialog();
    }
}

// The file type limits what is listed, not what can be named: notes.txt is hidden by the XML type
// but can still be opened or saved over.
TEST_F(FileDialogTest, ANameTypedWholeReachesAFileThatTheChosenTypeDoesNotList)
{
    MakeTree();
    const std::vector<qev::QEVFileDialog::FileType_t> xml = {Type("XML", {"*.xml"})};
    // Opened, whether typed by name or by path.
    const std::pair<std::string, std::string> cases[] = {{"", "notes.txt"}, {"alpha", PathOf("notes.txt")}};
    // The first case names the file within the open folder, the second reaches it from alpha by
    // its absolute path. Both must return the same path and close the dialog, so nothing is
    // deleted in this loop.
    for (const auto& [folder, typed] : cases)
    {
        Open(Mode::MODE_OPEN_FILE, folder, xml);
        TypeName(typed);
        EXPECT_TRUE(Dialog()->DoClick()) << typed;
        EXPECT_EQ(Dialog(), nullptr) << typed;
        EXPECT_EQ(TakeNotes(), std::vector<std::string>{"result 0 " + PathOf("notes.txt")}) << typed;
    }
    // Saving over it asks first.
    m_iAnswer = 1;
    // The overwrite question has to appear although notes.txt is not in the list. Answer 1
    // declines it, so there is no result note and the dialog stays open until it is deleted below.
    Open(Mode::MODE_SAVE_FILE, "", xml);
    TypeName("notes.txt");
    EXPECT_TRUE(Dialog()->DoClick());
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"box 523 T901/T909 [8] [9]"});
    delete Dialog();
}

// The two ways to confirm differ when no command is set: DoClick() returns true and leaves the
// dialog open, while a double click on the file closes it. Neither leaves a note.
TEST_F(FileDialogTest, WithoutAResultCommandConfirmingDoesNothingButADoubleClickStillCloses)
{
    MakeTree();
    // Replaces the command that the fixture's notes of results depend on with an empty pointer.
    Open(Mode::MODE_OPEN_FILE).SetActionCommand(NSmartPtr::SharedPtr<qev::QEVFileDialogActionCmd>());
    TypeName("data.xml");
    EXPECT_TRUE(Dialog()->DoClick());
    EXPECT_NE(Dialog(), nullptr);
    DoubleClick(*Entry("data.xml"));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(TakeNotes().empty());
}

// Confirms through the button itself instead of calling DoClick(). After the click the dialog must
// be gone and exactly one result note left.
TEST_F(FileDialogTest, TheResultCommandRunsAfterTheDialogIsGone)
{
    MakeTree();
    Open(Mode::MODE_OPEN_FILE);
    TypeName("notes.txt");
    Click(*Layout().GetConfirmButton());
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"result 0 " + PathOf("notes.txt")});
}

// Runs the command of the name field on "*.txt". Open and save use the text as a filter and return
// nothing; choosing a directory looks for a directory of that name and reports that there is none.
TEST_F(FileDialogTest, APatternInTheNameFieldFiltersInsteadOfReturningAFile)
{
    MakeTree();
    struct Case
    {
        const char* name;
        int mode;
        std::vector<std::string> labels;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"open", Mode::MODE_OPEN_FILE, {"alpha", "beta", "all.txt", "notes.txt"}, {}},
        {"save", Mode::MODE_SAVE_FILE, {"alpha", "beta", "all.txt", "notes.txt"}, {}},
        // Choosing a directory takes the text as a name, which is none.
        {"choose", Mode::MODE_CHOOSE_DIRECTORY, {"alpha", "beta"}, {"box 522 T750/T911*.txt [6]"}},
    };
    for (const Case& c : cases)
    {
        // The empty pattern lists no files on its own, so all.txt and notes.txt can only appear
        // because the typed pattern took its place. data.xml matches neither and stays out.
        Open(c.mode, "", {Type("Folders", {""})});
        TypeName("*.txt");
        qev::QEVFileDialogNameFieldActionCmd(Dialog()).Do();
        // Stops the test if the pattern was taken for a file name and closed the dialog, since the
        // checks below need it.
        ASSERT_NE(Dialog(), nullptr) << c.name;
        EXPECT_EQ(Labels(), c.labels) << c.name;
        EXPECT_EQ(Layout().GetFileTypeComboBox()->GetSelection(), 0) << c.name;
        EXPECT_EQ(TakeNotes(), c.notes) << c.name;
        delete Dialog();
    }
}

// Takes the panel through opening, three attempts to create a folder and a cancel, all on one
// dialog that stays in alpha.
TEST_F(FileDialogTest, ANewFolderIsCreatedOnceAndAnEmptyNameKeepsThePanelOpen)
{
    MakeTree();
    Open(Mode::MODE_OPEN_FILE, "alpha");
    Click(*Layout().GetNewFolderButton());
    qev::QEVNewFolderDialog& panel = *Layout().GetNewFolderDialog();
    ASSERT_FALSE(panel.IsInvisible());
    // While the panel is open it lies above the file dialog as the top modal dialog, and typing
    // goes to its name field at once. The focus may be on the field or on an object inside it.
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), &panel);
    EXPECT_TRUE(CGUIObject::IsDescendantOf(EventHandler()->GetFocussedObject(), panel.GetNameField()) ||
                EventHandler()->GetFocussedObject() == panel.GetNameField());

    struct Case
    {
        const char* name;
        std::string typed;
        bool bPanelOpen;
        std::vector<std::string> notes;
        std::vector<std::string> labels;
    };
    // The order matters: the second case creates "made", which the third then finds existing. An
    // empty name keeps the panel open for another try, whereas an existing name gives a message
    // and closes it.
    const Case cases[] = {
        {"empty name", "", true, {"box 522 T750/T765 [6]"}, {}},
        {"new name", "made", false, {}, {"made"}},
        {"existing name", "made", false, {"box 522 T750/T906made [6]"}, {"made"}},
    };
    for (const Case& c : cases)
    {
        // Needed in each round because the panel may have been closed by the one before; for a
        // panel still open it is simply shown again.
        Layout().ShowNewFolderDialog();
        panel.GetNameField()->SetText(Text(c.typed));
        Click(*panel.GetCreateButton());
        EXPECT_EQ(TakeNotes(), c.notes) << c.name;
        EXPECT_EQ(!panel.IsInvisible(), c.bPanelOpen) << c.name;
        EXPECT_EQ(Current(), PathOf("alpha")) << c.name;
        EXPECT_EQ(Labels(), c.labels) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(m_Dir / "alpha/made"));
    Layout().ShowNewFolderDialog();
    Click(*panel.GetCancelButton());
    Run();
    EXPECT_TRUE(panel.IsInvisible());
    // With the panel closed, the file dialog must be the top modal dialog again, or it would not
    // get any input.
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), Dialog());
}

// Deletes in the order given and stops at the first failure: beta and all.txt go, "missing" fails
// and is named in the message, notes.txt is not reached. The list is refreshed in spite of the
// failure, so the deleted entries disappear from it.
TEST_F(FileDialogTest, AFailedDeletionStopsAtThatEntryAndTheEarlierOnesStayDeleted)
{
    MakeTree();
    // Makes beta a folder with content, so its deletion has to include what is inside.
    MakeFile("beta/inside.txt");
    Open(Mode::MODE_OPEN_FILE);
    qev::QEVDeleteDirEntriesCmd(Dialog(), {Text("beta"), Text("all.txt"), Text("missing"), Text("notes.txt")}).Do();
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"box 522 T750/T903missing [6]"});
    EXPECT_FALSE(Exists("beta"));
    EXPECT_FALSE(Exists("all.txt"));
    EXPECT_TRUE(Exists("notes.txt"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"alpha", "data.xml", "notes.txt"}));
}

// Selects by clicking, presses the delete button and checks the wording of the question as well as
// the outcome.
TEST_F(FileDialogTest, TheDeleteButtonAsksAboutTheSelectionAndYesDeletesIt)
{
    MakeTree();
    struct Case
    {
        const char* name;
        std::vector<const char*> clicked;
        int answer;
        std::string question;
        std::vector<std::string> labels;
    };
    // The files are made once, before the loop, so the case that declines must come first. One
    // entry is quoted by name; two are given as a count, "2 files", even though alpha is a
    // directory.
    const Case cases[] = {
        {"one, no", {"notes.txt"}, 1, "box 523 T902/T907\"notes.txt\" [8] [9]",
         {"alpha", "beta", "all.txt", "data.xml", "notes.txt"}},
        {"two, yes", {"notes.txt", "alpha"}, 0, "box 523 T902/T9072 files [8] [9]",
         {"beta", "all.txt", "data.xml"}},
    };
    for (const Case& c : cases)
    {
        m_iAnswer = c.answer;
        Open(Mode::MODE_OPEN_FILE);
        EXPECT_TRUE(Layout().GetDeleteButton()->IsGrayedOut()) << c.name;
        // The first click selects alone and the later ones hold Control, which adds to the
        // selection instead of replacing it.
        for (size_t i = 0; i < c.clicked.size(); ++i)
            Click(*Entry(c.clicked[i]), i == 0 ? 0 : CGUIEvent::MOD_CONTROL);
        EXPECT_FALSE(Layout().GetDeleteButton()->IsGrayedOut()) << c.name;
        Click(*Layout().GetDeleteButton());
        EXPECT_EQ(TakeNotes(), std::vector<std::string>{c.question}) << c.name;
        EXPECT_EQ(Labels(), c.labels) << c.name;
        delete Dialog();
    }
}

// A command built with a null dialog must return before it uses the pointer.
TEST_F(FileDialogTest, CommandsWithoutTheirDialogLogAndDoNothing)
{
    struct Case
    {
        std::function<void()> run;
        const char* line;
    };
    const Case cases[] = {
        {[] { qev::QEVDeleteDirEntriesCmd(nullptr, {}).Do(); },
         "ERROR: QEVDeleteDirEntriesCmd::Do: The given file dialog pointer is NULL.\n"},
        {[] { qev::QEVFileDialogNameFieldActionCmd(nullptr).Do(); },
         "ERROR: QEVFileDialogNameFieldActionCmd::Do: The given file dialog pointer is NULL.\n"},
        {[] { qev::QEVFileDialogNewFolderActionCmd(nullptr, true).Do(); },
         "ERROR: QEVFileDialogNewFolderActionCmd::Do: The given file dialog pointer is NULL.\n"},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        c.run();
        // Compares the whole log, so a second line would fail the test as well as a different one.
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.line});
    }
}

} // namespace file_dialog_test

namespace file_dialog_test
{

// Positions are given relative to the client width and height, so the checks hold for any size the
// dialog opens with. The three modes differ in the title, the location caption and the confirm
// button, not in the placement.
TEST_F(FileDialogTest, TheLayoutPlacesItsControlsByTheClientAreaAndNamesTheMode)
{
    struct Case
    {
        int mode;
        const char* title;
        const char* location;
        const char* confirm;
    };
    const Case cases[] = {{Mode::MODE_OPEN_FILE, "T807", "T808", "T809"},
                          {Mode::MODE_SAVE_FILE, "T810", "T811", "T812"},
                          {Mode::MODE_CHOOSE_DIRECTORY, "T813", "T814", "T815"}};
    for (const Case& c : cases)
    {
        qev::QEVFileDialog& dialog = Open(c.mode);
        const float w = dialog.GetClientWidth();
        const float h = dialog.GetClientHeight();
        qev::QEVFileDialogLayout& layout = Layout();
        EXPECT_EQ(ToUtf8(dialog.GetTitle()), c.title);
        EXPECT_EQ(ToUtf8(layout.GetLocationCaption()->GetLabel()->GetText()), c.location);
        EXPECT_EQ(ToUtf8(layout.GetConfirmButton()->GetLabel()->GetText()), c.confirm);
        EXPECT_EQ(ToUtf8(layout.GetCancelButton()->GetLabel()->GetText()), "T821");
        EXPECT_FLOAT_EQ(dialog.GetMinWidth(), 650.0f);
        // The smallest height is the client area's; the bar comes on top.
        EXPECT_FLOAT_EQ(dialog.GetMinHeight(), 350.0f + dialog.GetWindowBar()->GetHeight());
        // Leaves out the height, for the controls whose height is not fixed by this test.
        const auto at = [](const CGUIObject* pObject) {
            return RecordingGfxWrap::Join({pObject->GetXPos(), pObject->GetYPos(), pObject->GetWidth()});
        };
        using J = RecordingGfxWrap;
        EXPECT_EQ(GeometryOf(&layout), J::Join({0.0f, 0.0f, w, h}));
        EXPECT_EQ(GeometryOf(layout.GetTopBand()), J::Join({0.0f, 0.0f, w, 38.0f}));
        EXPECT_EQ(GeometryOf(layout.GetLocationCaption()), J::Join({0.0f, 8.0f, 90.0f, 22.0f}));
        EXPECT_EQ(at(layout.GetRecentDirsComboBox()), J::Join({100.0f, 8.0f, w - 330.0f}));
        // Compares just the x and y position, by cutting the joined text to the length of the
        // expected one.
        EXPECT_EQ(at(layout.GetToolBar()).substr(0, J::Join({w - 168.0f, 4.0f}).size()),
                  J::Join({w - 168.0f, 4.0f}));
        EXPECT_EQ(J::Join({layout.GetPlacesColumn()->GetXPos(), layout.GetPlacesColumn()->GetYPos()}),
                  J::Join({5.0f, 43.0f}));
        // The list begins right of the places column and below the 38 high top band. Its height h
        // - 108 leaves 70 at the bottom for two rows of 22, at h - 60 and h - 30.
        EXPECT_EQ(GeometryOf(layout.GetEntryList()), J::Join({110.0f, 38.0f, w - 110.0f, h - 108.0f}));
        EXPECT_EQ(GeometryOf(layout.GetFileNameCaption()), J::Join({110.0f, h - 60.0f, 95.0f, 22.0f}));
        // The field ends at 210 + w - 329 = w - 119, which leaves 19 before the confirm button at
        // w - 100. At the smallest width of 650 that is a field of 321 ending at 531, with the
        // button at 550.
        EXPECT_EQ(at(layout.GetFileNameField()), J::Join({210.0f, h - 60.0f, w - 329.0f}));
        EXPECT_EQ(GeometryOf(layout.GetFileTypeCaption()), J::Join({110.0f, h - 30.0f, 95.0f, 22.0f}));
        EXPECT_EQ(at(layout.GetFileTypeComboBox()), J::Join({210.0f, h - 30.0f, w - 329.0f}));
        EXPECT_EQ(GeometryOf(layout.GetConfirmButton()), J::Join({w - 100.0f, h - 60.0f, 95.0f, 22.0f}));
        EXPECT_EQ(GeometryOf(layout.GetCancelButton()), J::Join({w - 100.0f, h - 30.0f, 95.0f, 22.0f}));
        // Centred and rounded down to whole units: a width of 651 gives (651 - 360) / 2 = 145.5
        // and so 145.
        EXPECT_EQ(GeometryOf(layout.GetNewFolderDialog()),
                  J::Join({std::floor((w - 360.0f) / 2.0f), std::floor((h - 100.0f) / 2.0f), 360.0f, 100.0f}));
        EXPECT_TRUE(layout.GetNewFolderDialog()->IsInvisible());
        // A dialog just opened has no earlier directory to go back to and nothing selected to
        // delete.
        EXPECT_TRUE(layout.GetBackButton()->IsGrayedOut());
        EXPECT_TRUE(layout.GetDeleteButton()->IsGrayedOut());
        delete Dialog();
    }
}

// Unlike the test that calls RefreshDlg(), this one changes only the combo box; the entries must
// follow once Run() has let the change take effect.
TEST_F(FileDialogTest, ChoosingAnotherFileTypeInTheComboBoxFiltersTheEntries)
{
    MakeTree();
    Open(Mode::MODE_OPEN_FILE, "", {Type("Text", {"*.txt"}), Type("XML", {"*.xml"})});
    Run();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"alpha", "beta", "all.txt", "notes.txt"}));
    Layout().GetFileTypeComboBox()->SetSelection(1);
    Run();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"alpha", "beta", "data.xml"}));
    EXPECT_EQ(ToUtf8(Layout().GetFileTypeComboBox()->GetHeaderString()), "XML (*.xml)");
}

// Entering a directory from the name field needs no confirm button: ending the edit is enough.
TEST_F(FileDialogTest, CommittingTheNameFieldEntersATypedSubDirectory)
{
    MakeTree();
    Open(Mode::MODE_SAVE_FILE);
    CGUIInputField& field = *Layout().GetFileNameField();
    field.RequestFocus();
    // The focus sits on an object inside the field, which is what makes the SetFocus() call below
    // a real change of focus.
    ASSERT_TRUE(CGUIObject::IsDescendantOf(EventHandler()->GetFocussedObject(), &field));
    field.SetText(Qo_String("beta"));
    // Editing ends while the focus stays in the field.
    EventHandler()->SetFocus(&field);
    EXPECT_EQ(Current(), PathOf("beta"));
    // The directory that was left is appended to the history.
    EXPECT_EQ(ToUtf8(Dialog()->GetHistory().back()), PathOf(""));
}

// The frame is a filled rectangle over the whole panel, and the body is painted over it, inset by
// 2 at the sides and the bottom and by 17 at the top. For the panel's 360 by 100 this leaves a
// body of 356 by 81. The frame must come first or it would cover the body.
TEST_F(FileDialogTest, TheNewFolderPanelDrawsItsFrameAndBody)
{
    Open(Mode::MODE_OPEN_FILE);
    qev::QEVNewFolderDialog& panel = *Layout().GetNewFolderDialog();
    panel.SetInvisible(false);
    Refresh();
    const CGUIRect area = panel.GetCurrentAbsRect();
    // Discards what Refresh() drew, so that index 0 below is the first call of the panel itself.
    m_Gfx.calls.clear();
    panel.DoDraw();
    const std::vector<std::string> drawn = m_Gfx.Drawing();
    ASSERT_GE(drawn.size(), 4u);
    EXPECT_EQ(drawn[0], "Color ff006699");
    EXPECT_EQ(drawn[1], "FilledRect " + RecordingGfxWrap::Join({area.x1, area.y1, area.x2, area.y2}));
    EXPECT_EQ(drawn[2], "Color ff535353");
    EXPECT_EQ(drawn[3], "FilledRect " + RecordingGfxWrap::Join({area.x1 + 2.0f, area.y1 + 17.0f, area.x2 - 2.0f,
                                                                 area.y2 - 2.0f}));
}

} // namespace file_dialog_test
namespace file_dialog_test
{

// Turns the look of a label into one string, so that a single comparison per mode covers all its
// properties and a failure prints both sides.
TEST_F(FileDialogTest, TheConfirmButtonOfEveryModeLooksAsUsableAsCancel)
{
    // The label's look: its four colours, font and alignment.
    const auto look = [](CGUIButton& button) {
        const CGUIText* pLabel = button.GetLabel();
        if (pLabel == nullptr)
            return std::string("no label");
        std::string text;
        for (int state : {CGUIText::TEXT_COLOR_STANDARD, CGUIText::TEXT_COLOR_HIGHLIGHTED,
                          CGUIText::TEXT_COLOR_GRAYED_OUT, CGUIText::TEXT_COLOR_PRESSED})
            text += std::to_string(pLabel->GetColor(state)) + " ";
        return text + std::to_string(pLabel->GetFont()) + " " + std::to_string(pLabel->GetVerticalAlignment()) + " " +
               std::to_string(pLabel->GetHorizontalAlignment());
    };
    for (int mode : {0, 1, 2})
    {
        Open(mode);
        CGUIButton& confirm = *Layout().GetConfirmButton();
        EXPECT_FALSE(confirm.IsGrayedOut()) << mode;
        EXPECT_EQ(look(confirm), look(*Layout().GetCancelButton())) << mode;
        delete Dialog();
    }
}

} // namespace file_dialog_test
