/*
 * Operates the file dialog by mouse and keyboard and checks the directory, name field, selection,
 * focus and notes that follow. Tests usually build a small tree, open a dialog in it, send events
 * and compare the state with expected text. Where one dialog is opened per table row, each pass
 * ends with it closed or deleted, because the fixture tracks a single dialog. Some steps call the
 * dialog or its parts directly, to reach a starting point or a case that is awkward to click.
 */
#include "FileDialogTestSupport.h"

#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIDirectory.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIIconButton.h"
#include "CGUIInputField.h"
#include "CGUIRepositionCompositeObject.h"
#include "QEVFileDialogDirComboboxCmd.h"
#include "QEVNewFolderDialog.h"
#include "ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <functional>

namespace file_dialog_test
{

using Mode = qev::QEVFileDialog::Mode_t;

// Adds questions about the keyboard focus to the dialog fixture.
class FileDialogInputTest : public FileDialogTest
{
protected:
    CGUIObject* Focus() const { return EventHandler()->GetFocussedObject(); }
    // A list or tool bar can pass the focus on to a child, so a part also counts as focussed when
    // the focus lies anywhere below it.
    bool FocusIsIn(const CGUIObject* pPart) const
    {
        return Focus() == pPart || CGUIObject::IsDescendantOf(Focus(), pPart);
    }
};

// A valid name is typed first, so that a result would have something to return. The dialog must be
// gone right after the event, before any queued command runs.
TEST_F(FileDialogInputTest, EscapeAndTheCancelButtonDeleteTheDialogWithoutAResult)
{
    MakeTree();
    struct Case
    {
        const char* name;
        bool bEscape;
    };
    const Case cases[] = {{"escape", true}, {"cancel button", false}};
    for (const Case& c : cases)
    {
        Open(Mode::MODE_OPEN_FILE);
        TypeName("notes.txt");
        if (c.bEscape)
            Key(GK_ESCAPE);
        else
            Click(*Layout().GetCancelButton());
        EXPECT_EQ(Dialog(), nullptr) << c.name;
        EXPECT_TRUE(TakeNotes().empty()) << c.name;
        EXPECT_EQ(EventHandler()->GetTopModalDialog(), nullptr) << c.name;
    }
}

// A Ctrl click puts only the last clicked name into the field, although the selection holds both
// in the order clicked. UpdateNameField then writes the whole selection, each name in quotes.
TEST_F(FileDialogInputTest, ClickingEntriesFillsTheNameFieldAndCtrlAddsWithoutRewritingIt)
{
    MakeTree();
    Open(Mode::MODE_OPEN_FILE);
    Click(*Entry("notes.txt"));
    EXPECT_EQ(NameField(), "notes.txt");
    Click(*Entry("data.xml"), CGUIEvent::MOD_CONTROL);
    EXPECT_EQ(NameField(), "data.xml");
    EXPECT_EQ(Dialog()->GetSelection(), (std::vector<Qo_String>{Qo_String("notes.txt"), Qo_String("data.xml")}));
    Dialog()->UpdateNameField();
    EXPECT_EQ(NameField(), "\"notes.txt\" \"data.xml\"");
    // Confirming takes both files.
    Click(*Layout().GetConfirmButton());
    EXPECT_EQ(TakeNotes(),
              std::vector<std::string>{"result 0 " + PathOf("notes.txt") + " " + PathOf("data.xml")});
}

TEST_F(FileDialogInputTest, OnlyOpenModeSelectsSeveralEntries)
{
    MakeTree();
    for (int mode : {Mode::MODE_OPEN_FILE, Mode::MODE_SAVE_FILE, Mode::MODE_CHOOSE_DIRECTORY})
    {
        Open(mode);
        EXPECT_EQ(Entries().IsMultiSelection(), mode == Mode::MODE_OPEN_FILE) << mode;
        // Open would overwrite the pointer to this dialog, so it is deleted before the next mode.
        delete Dialog();
    }
}

// Each move records the directory left: the test folder on entering alpha, alpha on entering
// inner, and inner on going up. That makes three entries, which Back takes off from the end.
TEST_F(FileDialogInputTest, DoubleClicksEnterDirectoriesAndBackReturnsAlongTheHistory)
{
    MakeTree();
    MakeFolder("alpha/inner");
    Open(Mode::MODE_SAVE_FILE);
    EXPECT_TRUE(Layout().GetBackButton()->IsGrayedOut());
    DoubleClick(*Entry("alpha"));
    EXPECT_EQ(Current(), PathOf("alpha"));
    DoubleClick(*Entry("inner"));
    EXPECT_EQ(Current(), PathOf("alpha/inner"));
    EXPECT_FALSE(Layout().GetBackButton()->IsGrayedOut());
    Click(*Layout().GetUpButton());
    EXPECT_EQ(Current(), PathOf("alpha"));
    EXPECT_EQ(Dialog()->GetHistory().size(), 3u);

    struct Step
    {
        std::string directory;
        bool bBackGreyed;
    };
    // Going back records nothing itself; otherwise the history would never run empty. The button
    // stays usable for two steps and greys out when the third has used the last entry.
    const Step steps[] = {{PathOf("alpha/inner"), false}, {PathOf("alpha"), false}, {PathOf(""), true}};
    for (const Step& step : steps)
    {
        Click(*Layout().GetBackButton());
        EXPECT_EQ(Current(), step.directory);
        EXPECT_EQ(Layout().GetBackButton()->IsGrayedOut(), step.bBackGreyed) << step.directory;
    }
    EXPECT_TRUE(TakeNotes().empty());
}

// A double click replaces the listing under a pointer that has not moved. What is left of that
// click must not choose the row now lying there, in any of the three modes.
TEST_F(FileDialogInputTest, AFolderEnteredByADoubleClickPutsNoNameIntoTheNameField)
{
    // Inside, the first entries lie where the folder's row was.
    MakeFolder("alpha/inner");
    MakeFile("alpha/first.txt");
    MakeFile("alpha/second.txt");
    MakeFolder("beta");
    for (int mode : {Mode::MODE_OPEN_FILE, Mode::MODE_SAVE_FILE, Mode::MODE_CHOOSE_DIRECTORY})
    {
        // The choose-directory command's type lists no files.
        Open(mode, "", mode == Mode::MODE_CHOOSE_DIRECTORY ? std::vector{Type("folders", {""})}
                                                             : std::vector<qev::QEVFileDialog::FileType_t>{});
        DoubleClick(*Entry("alpha"));
        // Everything checked below is about the inside of alpha, so the test stops if it was not
        // entered.
        ASSERT_EQ(Current(), PathOf("alpha")) << mode;
        EXPECT_EQ(NameField(), "") << mode;
        EXPECT_EQ(Entries().GetSelectedIndex(), CGUIListBox::NO_SELECTION) << mode;
        EXPECT_TRUE(Layout().GetDeleteButton()->IsGrayedOut()) << mode;
        // A click of its own still chooses.
        Click(*Entry("inner"));
        EXPECT_EQ(NameField(), "inner") << mode;
        delete Dialog();
    }
}

// Entering alpha and going up leave two history entries, the test folder and alpha. Neither
// ChangeDirectory to the root nor the double click on the drive entry adds a third, so Back leads
// to alpha. The drive button among the places does record the directory left.
TEST_F(FileDialogInputTest, TheDriveIsEnteredWithoutRecordingTheDirectoryLeft)
{
    MakeTree();
    Open(Mode::MODE_OPEN_FILE);
    DoubleClick(*Entry("alpha"));
    Click(*Layout().GetUpButton());
    ASSERT_EQ(Current(), PathOf(""));
    // Up to the root through the listing; the root's drive entry is "/".
    Dialog()->ChangeDirectory(Qo_String("/"));
    DoubleClick(*Entry("/"));
    EXPECT_EQ(Current(), "/");
    EXPECT_EQ(Dialog()->GetHistory().size(), 2u);
    Click(*Layout().GetBackButton());
    EXPECT_EQ(Current(), PathOf("alpha"));
}

// Open mode returns the file at once. Save mode first asks about the existing file, and the
// fixture's answer 0 lets it go on to the result. Choosing a directory ignores the file and leaves
// the dialog open.
TEST_F(FileDialogInputTest, ADoubleClickOnAFileReturnsItInOpenModeAndAsksInSaveMode)
{
    MakeTree();
    struct Case
    {
        const char* name;
        int mode;
        bool bClosed;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"open", Mode::MODE_OPEN_FILE, true, {"result 0 " + PathOf("data.xml")}},
        {"save", Mode::MODE_SAVE_FILE, true, {"box 523 T901/T909 [8] [9]", "result 1 " + PathOf("data.xml")}},
        {"choose", Mode::MODE_CHOOSE_DIRECTORY, false, {}},
    };
    for (const Case& c : cases)
    {
        MakeFolder("elsewhere");
        // The pattern "*.*" makes data.xml show up in all three modes, even when a directory is to
        // be chosen.
        Open(c.mode, "", {Type("All", {"*.*"})});
        // Added after opening, so "elsewhere" leads the recent directories. If the test folder is
        // in front afterwards, the double click put it there.
        qev::QEVFileDialog::AddRecentDirectory(Text(PathOf("elsewhere")));
        DoubleClick(*Entry("data.xml"));
        EXPECT_EQ(TakeNotes(), c.notes) << c.name;
        EXPECT_EQ(Dialog() == nullptr, c.bClosed) << c.name;
        // Opening or answering adds the directory to the recent ones.
        EXPECT_EQ(ToUtf8(qev::QEVFileDialog::GetRecentDirectories().front()),
                  c.bClosed ? PathOf("") : PathOf("elsewhere"))
            << c.name;
        // Needed for the choose case, whose dialog is still open; for the other two the pointer is
        // null and nothing happens.
        delete Dialog();
    }
}

TEST_F(FileDialogInputTest, ThePlaceButtonsGoHomeToTheDriveAndToTheWorkingDirectory)
{
    MakeTree();
    // Set before the home button is clicked, so that home is a folder of the test and not the
    // user's own.
    ScopedEnvironmentVariable home("HOME", PathOf("beta").c_str());
    const std::string working = ToUtf8(FileSysWrap()->GetCurrentPath());
    Open(Mode::MODE_OPEN_FILE, "alpha");
    struct Case
    {
        // A plain function pointer is enough because the lambdas capture nothing; their explicit
        // return type gives the different button classes one signature.
        CGUIObject* (*button)(qev::QEVFileDialogLayout&);
        std::string directory;
    };
    const Case cases[] = {
        {[](qev::QEVFileDialogLayout& l) -> CGUIObject* { return l.GetHomeButton(); }, PathOf("beta")},
        {[](qev::QEVFileDialogLayout& l) -> CGUIObject* { return l.GetDriveButton(); }, "/"},
        {[](qev::QEVFileDialogLayout& l) -> CGUIObject* { return l.GetWorkingDirButton(); }, working},
    };
    // The directory each click leaves, which must be the newest history entry: alpha for the first
    // click, beta for the second and "/" for the third.
    std::string before = PathOf("alpha");
    for (const Case& c : cases)
    {
        // Gives the change of directory a text to clear, as an already empty field would prove
        // nothing.
        TypeName("typed");
        Click(*c.button(Layout()));
        EXPECT_EQ(Current(), c.directory);
        EXPECT_EQ(NameField(), "") << c.directory;
        ASSERT_FALSE(Dialog()->GetHistory().empty());
        EXPECT_EQ(ToUtf8(Dialog()->GetHistory().back()), before);
        before = c.directory;
    }
}

// The path is appended directly to message text 913 in the box. After the error the dialog must
// still show the old directory in full, not a half-changed state.
TEST_F(FileDialogInputTest, AMissingDirectoryIsAnErrorAndTheListingsStay)
{
    MakeTree();
    Open(Mode::MODE_OPEN_FILE);
    Dialog()->ChangeDirectory(Text(PathOf("gone")));
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"box 522 T750/T913" + PathOf("gone") + " [6]"});
    EXPECT_EQ(Current(), PathOf(""));
    EXPECT_EQ(ToUtf8(Dialog()->GetSubDirectoryListing()->GetAbsolutePath()), PathOf(""));
    // The two folders and three files from MakeTree.
    EXPECT_EQ(Labels().size(), 5u);
}

// The header is set by hand without choosing an item, which shows that the command goes by the
// header text alone.
TEST_F(FileDialogInputTest, TheRecentDirectoriesComboBoxEntersWhatItsHeaderSays)
{
    MakeTree();
    Open(Mode::MODE_OPEN_FILE);
    CGUIComboBox& recent = *Layout().GetRecentDirsComboBox();
    recent.SetHeaderText(Text(PathOf("beta")));
    // Run on the spot instead of through the command queue, so its effect can be checked on the
    // next line.
    qev::QEVFileDialogDirComboboxCmd(Dialog(), &recent).Do();
    EXPECT_EQ(Current(), PathOf("beta"));
    // The text of the last applied selection is what is recorded.
    EXPECT_EQ(Dialog()->GetHistory().empty(), recent.GetSelectionString().IsEmpty());
}

// Starts at the confirm button and takes eight steps, the last of which returns to it, so the
// whole cycle is covered.
TEST_F(FileDialogInputTest, TabWalksThePartsInTheirFixedOrder)
{
    MakeTree();
    Open(Mode::MODE_OPEN_FILE);
    Layout().GetConfirmButton()->RequestFocus();
    ASSERT_EQ(Focus(), Layout().GetConfirmButton());
    struct Step
    {
        const char* name;
        std::function<CGUIObject*(qev::QEVFileDialogLayout&)> part;
    };
    const Step steps[] = {
        {"cancel", [](qev::QEVFileDialogLayout& l) -> CGUIObject* { return l.GetCancelButton(); }},
        {"recent", [](qev::QEVFileDialogLayout& l) -> CGUIObject* { return l.GetRecentDirsComboBox(); }},
        {"tool bar", [](qev::QEVFileDialogLayout& l) -> CGUIObject* { return l.GetToolBar(); }},
        {"places", [](qev::QEVFileDialogLayout& l) -> CGUIObject* { return l.GetPlacesColumn(); }},
        {"entries", [](qev::QEVFileDialogLayout& l) -> CGUIObject* { return l.GetEntryList(); }},
        {"name field", [](qev::QEVFileDialogLayout& l) -> CGUIObject* { return l.GetFileNameField(); }},
        {"types", [](qev::QEVFileDialogLayout& l) -> CGUIObject* { return l.GetFileTypeComboBox(); }},
        {"confirm", [](qev::QEVFileDialogLayout& l) -> CGUIObject* { return l.GetConfirmButton(); }},
    };
    for (const Step& step : steps)
    {
        Key(GK_TAB);

        EXPECT_TRUE(FocusIsIn(step.part(Layout()))) << step.name;
        // Reaching the list by Tab selects its first entry, and that selection also fills the name
        // field.
        if (std::string(step.name) == "entries")
        {
            EXPECT_EQ(NameField(), "alpha");
        }
    }
}

// Back is greyed out for lack of a history and delete for lack of a selection, leaving two tool
// bar buttons that take the focus. Right therefore goes from up to new folder and round to up
// again, and Left goes round the other way.
TEST_F(FileDialogInputTest, ArrowsMoveAlongTheToolBarAndBetweenConfirmAndCancel)
{
    MakeTree();
    Open(Mode::MODE_OPEN_FILE);
    // The back and delete buttons are greyed out: the walk passes them.
    Layout().GetUpButton()->RequestFocus();
    Key(GK_RIGHT);
    EXPECT_EQ(Focus(), Layout().GetNewFolderButton());
    Key(GK_RIGHT);
    EXPECT_EQ(Focus(), Layout().GetUpButton());
    Key(GK_LEFT);
    EXPECT_EQ(Focus(), Layout().GetNewFolderButton());
    Layout().GetConfirmButton()->RequestFocus();
    Key(GK_DOWN);
    EXPECT_EQ(Focus(), Layout().GetCancelButton());
    Key(GK_UP);
    EXPECT_EQ(Focus(), Layout().GetConfirmButton());
}

// The click gives the focus to an entry, so that Backspace reaches the list and not the name
// field, where it would edit text.
TEST_F(FileDialogInputTest, BackspaceInTheListGoesUpExceptAtTheRoot)
{
    MakeTree();
    MakeFile("alpha/x.txt");
    Open(Mode::MODE_OPEN_FILE, "alpha");
    Click(*Entry("x.txt"));
    Key(GK_BACKSPACE);
    EXPECT_EQ(Current(), PathOf(""));
    EXPECT_EQ(Entries().GetSelectedIndex(), 0u);

    Dialog()->ChangeDirectory(Qo_String("/"));
    Click(*Entry("/"));
    // The root has no parent: the key must leave the directory alone and raise no error box.
    Key(GK_BACKSPACE);
    EXPECT_EQ(Current(), "/");
    EXPECT_TRUE(TakeNotes().empty());
}

TEST_F(FileDialogInputTest, ALetterSelectsTheNextEntryWithItAndWrapsAround)
{
    MakeTree();
    MakeFile("another.txt");
    Open(Mode::MODE_OPEN_FILE);
    // Without a selection a letter does nothing.
    Entries().GetItem(0)->RequestFocus();
    // Has to follow the focus request, because an entry that receives the focus becomes selected.
    Entries().DeselectAllItems();
    Character('d');
    EXPECT_EQ(Entries().GetSelectedIndex(), CGUIListBox::NO_SELECTION);

    Click(*Entry("all.txt"));
    struct Step
    {
        char typed;
        const char* selected;
    };
    // Folders come before files, so the list reads alpha, beta, all.txt, another.txt, data.xml,
    // notes.txt. From all.txt, "a" moves to another.txt, "A" wraps round to alpha regardless of
    // case, and the next "a" passes beta to all.txt. No entry begins with "z", so the selection
    // stays.
    const Step steps[] = {{'a', "another.txt"}, {'A', "alpha"}, {'a', "all.txt"}, {'n', "notes.txt"},
                          {'z', "notes.txt"}};
    for (const Step& step : steps)
    {
        Character(step.typed);
        EXPECT_EQ(ToUtf8(Entries().GetSelectedItemString()), step.selected) << step.typed;
        EXPECT_EQ(NameField(), step.selected) << step.typed;
    }
}

// The same key enters a folder and keeps the dialog open, but on a file closes it with a result.
TEST_F(FileDialogInputTest, EnterOnAFocusedEntryConfirmsIt)
{
    MakeTree();
    MakeFile("beta/inside.txt");
    Open(Mode::MODE_OPEN_FILE);
    Click(*Entry("beta"));
    Key(GK_ACTION);
    EXPECT_EQ(Current(), PathOf("beta"));
    // Entering a folder replaces the rows, including the one that had the focus; the list must
    // keep it so that the keyboard still works there.
    EXPECT_TRUE(FocusIsIn(&Entries()));
    Dialog()->ChangeDirectory(Text(PathOf("")));
    Click(*Entry("data.xml"));
    Key(GK_ACTION);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"result 0 " + PathOf("data.xml")});
}

// The panel is modal above the dialog, so it takes the Escape. Afterwards the dialog has to be the
// top modal object again, or it would get no further input.
TEST_F(FileDialogInputTest, EscapeInTheNewFolderPanelClosesOnlyThePanel)
{
    Open(Mode::MODE_OPEN_FILE);
    Click(*Layout().GetNewFolderButton());
    qev::QEVNewFolderDialog& panel = *Layout().GetNewFolderDialog();
    ASSERT_FALSE(panel.IsInvisible());
    Key(GK_ESCAPE);
    EXPECT_NE(Dialog(), nullptr);
    EXPECT_TRUE(panel.IsInvisible());
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), Dialog());
}

// Covers the whole path from the keys to the disk: the folder exists, the panel is hidden, and the
// open listing shows the new entry without being reopened.
TEST_F(FileDialogInputTest, ReturnInTheNewFolderPanelsNameFieldCreatesTheFolder)
{
    Open(Mode::MODE_OPEN_FILE);
    Click(*Layout().GetNewFolderButton());
    qev::QEVNewFolderDialog& panel = *Layout().GetNewFolderDialog();
    ASSERT_FALSE(panel.IsInvisible());
    Click(*panel.GetNameField());
    for (const char c : std::string("made"))
        Character(c);
    Key(GK_ACTION);
    // Lets any queued commands finish before the disk and the list are checked.
    Run();
    EXPECT_TRUE(std::filesystem::is_directory(m_Dir / "made"));
    EXPECT_TRUE(panel.IsInvisible());
    EXPECT_NE(Entry("made"), nullptr);
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), Dialog());
}

// The calls go straight to the panel's drag handlers. The panel is not put back between cases, so
// each one starts where the last ended and their order matters.
TEST_F(FileDialogInputTest, ThePanelIsDraggedByItsTitleStripAndStaysInsideTheLayout)
{
    Open(Mode::MODE_OPEN_FILE);
    Click(*Layout().GetNewFolderButton());
    qev::QEVNewFolderDialog& panel = *Layout().GetNewFolderDialog();
    const float fStartX = panel.GetXPos();
    const float fStartY = panel.GetYPos();
    struct Case
    {
        const char* name;
        float fGrabY; // below the panel's top
        float fDx;
        float fDy;
        float fX;
        float fY;
    };
    // The furthest position at which the panel's right edge still lies inside the layout; the next
    // line does the same for the bottom edge.
    const float fMaxX = Layout().GetWidth() - panel.GetWidth();
    const float fMaxY = Layout().GetHeight() - panel.GetHeight();
    // A grab 50 below the top misses the strip and moves nothing, while one at 5 moves the panel
    // by 30 and 20. The two long drags overshoot: the first stops at 0, 0 and the second at the
    // largest position.
    const Case cases[] = {
        {"body", 50.0f, 30.0f, 20.0f, fStartX, fStartY},
        {"strip", 5.0f, 30.0f, 20.0f, fStartX + 30.0f, fStartY + 20.0f},
        {"strip, far left and up", 5.0f, -1000.0f, -1000.0f, 0.0f, 0.0f},
        {"strip, far right and down", 5.0f, 2000.0f, 2000.0f, fMaxX, fMaxY},
    };
    for (const Case& c : cases)
    {
        Refresh();
        // Read anew in each pass, since the previous case may have moved the panel and the grab
        // point is relative to its top left corner.
        const CGUIRect area = panel.GetCurrentAbsRect();
        panel.DoButtonDown(area.x1 + 100.0f, area.y1 + c.fGrabY);
        panel.DoDrag(c.fDx, c.fDy, 0.0f, 0.0f);
        EXPECT_EQ(GeometryOf(&panel),
                  RecordingGfxWrap::Join({c.fX, c.fY, qev::QEVNewFolderDialog::PANEL_WIDTH,
                                          qev::QEVNewFolderDialog::PANEL_HEIGHT}))
            << c.name;
    }
}

} // namespace file_dialog_test

namespace file_dialog_test
{

// The recent directory is added before opening, so the combo box lists it. The opened folder alpha
// is the other item, which puts beta at index 1.
TEST_F(FileDialogInputTest, ARecentDirectoryChosenInTheDropDownListIsEntered)
{
    MakeTree();
    qev::QEVFileDialog::AddRecentDirectory(Text(PathOf("beta")));
    Open(Mode::MODE_OPEN_FILE, "alpha");
    CGUIComboBox& recent = *Layout().GetRecentDirsComboBox();
    ASSERT_EQ(recent.GetNumberOfItems(), 2u);
    TypeName("typed");
    // Its button has the size of an image the test does not load.
    recent.Open();
    ASSERT_TRUE(recent.IsOpen());
    // The item is as wide as its path; the list shows its left part.
    Refresh();
    m_Clock.Advance(2000);
    const CGUIRect item = recent.GetItem(1)->GetCurrentAbsRect();
    const int y = static_cast<int>((item.y1 + item.y2) / 2);
    // Pressed 10 from the left edge, because the middle of a long path could lie outside the
    // visible part of the list.
    Press(static_cast<int>(item.x1) + 10, y);
    Release(static_cast<int>(item.x1) + 10, y);
    // The choice takes effect through a queued command, so the directory is compared only after
    // the queue has run.
    Run();
    EXPECT_EQ(Current(), PathOf("beta"));
    EXPECT_EQ(NameField(), "");
    EXPECT_FALSE(recent.IsOpen());
}

} // namespace file_dialog_test

namespace file_dialog_test
{

// A folder typed into "File name" and Return opens the folder; the field
// then holds nothing the user did not pick or type, and no entry of the
// opened folder is selected.
TEST_F(FileDialogInputTest, AFolderTypedAndReturnOpensItWithoutFillingInAnEntry)
{
    MakeTree();
    // Two files, so that the list has a second row for the Down key at the end.
    MakeFile("beta/bg_panel.png");
    MakeFile("beta/logo.png");
    struct Case
    {
        const char* name;
        int mode;
        std::string typed;
    };
    // A bare name is looked up in the dialog's current directory, so "beta" and its absolute path
    // must lead to the same folder.
    const Case cases[] = {
        {"an absolute path in open mode", qev::QEVFileDialog::MODE_OPEN_FILE, PathOf("beta")},
        {"a folder's name in open mode", qev::QEVFileDialog::MODE_OPEN_FILE, "beta"},
        {"an absolute path in save mode", qev::QEVFileDialog::MODE_SAVE_FILE, PathOf("beta")},
        {"a folder's name in save mode", qev::QEVFileDialog::MODE_SAVE_FILE, "beta"},
    };
    // The whole dialog on the screen, whose entries can take the focus.
    Root()->SetWidth(1024.0f);
    Root()->SetHeight(768.0f);
    for (const Case& c : cases)
    {
        Open(c.mode);
        // Typed into the field's edit, as the keyboard does.
        CGUIInputField& field = *Layout().GetFileNameField();
        // Emptied first, so that the characters sent below make up the entire text.
        field.SetText(Qo_String());
        field.BeginEditing();
        for (const char ch : c.typed)
            Character(ch);
        // Confirms that the characters reached the field's edit; otherwise Return would be tested
        // on a different text.
        ASSERT_EQ(NameField(), c.typed) << c.name;
        // The main loop runs the queued commands between the two events;
        // the focus that the field gave up lands on the list's first entry,
        // which the focus's arrival selects, before the key comes up.
        Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_ACTION));
        Run();
        // Brings about the critical moment on purpose: the focus is on the first entry while
        // Return is still held, and the release that follows must neither keep nor confirm that
        // entry.
        Entries().RequestFocusRecursive();
        ASSERT_TRUE(FocusIsIn(&Entries())) << c.name;
        Send(new CGUIKeyboardEvent(CGUIEvent::KEY_UP, 0, 0, GK_ACTION));
        Run();
        EXPECT_EQ(Current(), PathOf("beta")) << c.name;
        EXPECT_EQ(NameField(), "") << c.name;
        EXPECT_EQ(Entries().GetSelectedIndex(), CGUIListBox::NO_SELECTION) << c.name;
        EXPECT_TRUE(TakeNotes().empty()) << c.name;
        // A key that moves through the list picks the entry it reaches.
        Key(GK_DOWN);
        // The focus stayed on the first row, bg_panel.png, although nothing was selected, so Down
        // reaches the second one.
        EXPECT_EQ(NameField(), "logo.png") << c.name;
        // Closes the dialog so that the next case can open its own.
        Key(GK_ESCAPE);
        Run();
    }
}

} // namespace file_dialog_test
