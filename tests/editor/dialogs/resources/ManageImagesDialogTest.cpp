/*
 * Drives the image manager dialog, and the new-image and change-image dialogs behind it, with real
 * clicks, keys and commands, then compares four things: the listed entries, the image manager's
 * records, the files on disk and the message boxes that came up. The first fixture prepares the
 * project folders and the helpers. The second derives from it and adds an image object, so that
 * the same dialog can be tested as a selector that writes into an attribute. Most tests register
 * their images before they open the dialog. The answer to a message box has to be in m_iAnswer
 * before the click that raises the box, and TakeBoxes hands over the boxes shown since it was last
 * called.
 */
#include "ResourceDialogTestSupport.h"

#include "AttributeManager.h"
#include "AttributeView.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIImage.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "ChangeImageIDDialog.h"
#include "ChangeStateManager.h"
#include "ControlsPackManager.h"
#include "ImageIDManager.h"
#include "ImageResourceProperties.h"
#include "ManageImagesDialog.h"
#include "ManageResourcesListBox.h"
#include "ManageResourcesListItem.h"
#include "NewImageIDDialog.h"
#include "QEVController.h"
#include "ResourceExporter.h"
#include "ShowImageManagementDialogCmd.h"
#include "ShowImageSelectorCmd.h"
#include "ViewItemButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace manage_images_dialog_test
{

using Images = qev::ManageImagesDialog;
using New = qev::NewImageIDDialog;
using Change = qev::ChangeImageIDDialog;

// The image manager of the project "List" (images folder
// "list/List/images"), opened from the menu's command.
class ManageImagesDialogTest : public ResourceDialogTest
{
protected:
    // The base set-up runs first, because the folders are made inside what it prepares. "outside"
    // lies beside "list", so a file in it counts as foreign to the project and has to be copied on
    // registration.
    void SetUp() override
    {
        ResourceDialogTest::SetUp();
        MakeFolder("list/List/images");
        MakeFolder("outside");
    }

    qev::ImageIDManager& Ids() { return *Workspace().GetImageIDM(); }
    // The path is relative to the test's root. Callers wrap it in PathOf when they compare it with
    // a registered file name.
    static std::string InImages(const std::string& file) { return "list/List/images/" + file; }
    // A project image of a file in the images folder.
    int AddImage(const std::string& name, const std::string& file, const std::string& bytes = "png")
    {
        // An existing file keeps its bytes. This lets two images share one file: with "shared.png"
        // already holding "s", adding IMG_P and IMG_Q leaves the "s" in place.
        if (!std::filesystem::exists(PathOf(InImages(file))))
            MakeFile(InImages(file), bytes);
        const int id = Ids().AddImage(Utf8Text(name), TextOf(InImages(file)), false, false, 0);
        EXPECT_GT(id, 0) << name;
        return id;
    }
    // The record comes from the active image set, so the answer for one name can change with the
    // set. An empty result means that the active set has no file for the name.
    std::string FileOf(const std::string& name)
    {
        return ToUtf8(Ids().GetIDProperties(Utf8Text(name)).GetFileName());
    }

    void OpenManager()
    {
        Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowImageManagementDialogCmd()));
        Run();
        // A fatal assertion in a helper leaves the helper, not the test that called it. The test
        // goes on and may report follow-up failures.
        ASSERT_TRUE(Shown(Images::DIALOG_ID));
    }
    CGUIObject& Control(ObjectHandle_t id) { return In(Images::DIALOG_ID, id); }
    qev::ManageResourcesListBox& List() { return In<qev::ManageResourcesListBox>(Images::DIALOG_ID, Images::LIST); }
    // The standard images off, as most tests want the project's images only.
    void HideStandardImages()
    {
        // The click flips the box, so this works only while the box is ticked. A second call would
        // tick it again and fail the assertion below.
        Click(Control(Images::SHOW_STANDARD_BOX));
        ASSERT_FALSE(In<CGUIBaseCheckBox>(Images::DIALOG_ID, Images::SHOW_STANDARD_BOX).IsSelected());
    }
    std::vector<std::string> ShownEntries()
    {
        // Invisible items are skipped although GetNumberOfItems counts them, so this result can be
        // shorter than the item count.
        std::vector<std::string> names;
        for (Qo_UInt32 i = 0; i < List().GetNumberOfItems(); ++i)
            if (!List().GetItem(i)->IsInvisible())
                names.push_back(ToUtf8(List().GetItem(i)->GetLabel()->GetText()));
        return names;
    }
    std::vector<std::string> Selected()
    {
        Qo_TListDoubleLinked<Qo_String> selected;
        List().GetSelectedStrings(selected);
        std::vector<std::string> names;
        for (auto* pNode = selected.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            names.push_back(ToUtf8(pNode->m_Element));
        return names;
    }
    // The entry of the name, scrolled into view as a user would.
    CGUIListItem& Entry(const std::string& name)
    {
        // The name is turned into an ID first and the entry is searched by that ID, so the label's
        // text plays no part in the match.
        return EntryOf(Ids().GetID(Utf8Text(name), true));
    }
    // The sign of the ID tells the kinds of entries apart: negative for standard images, 0 for the
    // no-image entry, positive for project images. The reference belongs to the list as it is now;
    // fetch the entry again after something has rebuilt the list, such as the box for the standard
    // images.
    CGUIListItem& EntryOf(int id)
    {
        for (Qo_UInt32 i = 0; i < List().GetNumberOfItems(); ++i)
        {
            auto* pEntry = dynamic_cast<qev::ManageResourcesListItem*>(List().GetItem(i));
            if (pEntry != nullptr && pEntry->GetResourceID() == id)
            {
                List().ScrollToObject(pEntry);
                return *pEntry;
            }
        }
        // The function returns a reference, so a fatal assertion cannot be used in it. The failure
        // is recorded with the ID, and the exception then ends the test body.
        ADD_FAILURE() << "no entry " << id;
        throw std::runtime_error("missing entry");
    }
    void Filter(const std::string& text) { SetFieldText(Images::DIALOG_ID, Images::FILTER_FIELD, text); }
    // Offered means not grayed out. Whether a button is there at all is a different question,
    // which the tests ask with Visible.
    bool Offered(ObjectHandle_t button) { return !Control(button).IsGrayedOut(); }
    // The label of ID 0 is read from the image manager, so the expectations do not depend on its
    // wording.
    std::string NoImageName() { return ToUtf8(Ids().GetIDName(0)); }
    std::vector<Qo_Int32> SelectedIDs() { return List().GetSelectedResourceIDs(); }

    // The new-image dialog from the manager's button, filled in and confirmed.
    void RegisterThroughDialog(const std::string& files, const std::string& ids, bool bMarked = false)
    {
        // Both texts are lists split by semicolons and paired by position: "b.png;c.png" with
        // "IMG_B;IMG_C" gives two images. The helper does not check that the dialog closed,
        // because refused input leaves it open. That check, and the boxes, are left to the caller.
        Click(Control(Images::NEW_BUTTON));
        ASSERT_TRUE(Shown(New::DIALOG_ID));
        SetFieldText(New::DIALOG_ID, New::FILE_FIELD, files);
        SetFieldText(New::DIALOG_ID, New::ID_FIELD, ids);
        // The state is set outright instead of clicked, so it does not matter what the box showed
        // before.
        In<CGUIBaseCheckBox>(New::DIALOG_ID, New::MARKED_BOX).SetSelected(bMarked);
        Click(In(New::DIALOG_ID, New::OK_BUTTON));
    }
};

TEST_F(ManageImagesDialogTest, TheListShowsTheStandardImagesTheNoImageEntryAndTheProjectsImages)
{
    // IMG_B is added before IMG_A, so the expected order below shows that the list sorts by name
    // and not by time of adding.
    AddImage("IMG_B", "b.png");
    AddImage("IMG_A", "a.png");
    OpenManager();
    // Managing: no select button, cancel closes.
    EXPECT_FALSE(Visible(Images::DIALOG_ID, Images::OK_BUTTON));
    EXPECT_EQ(ToUtf8(In<CGUIButton>(Images::DIALOG_ID, Images::CANCEL_BUTTON).GetLabel()->GetText()), "T7");
    // 77 standard images, the no-image entry and the two project images make 80 items.
    ASSERT_EQ(List().GetNumberOfItems(), 77u + 1u + 2u);
    std::vector<std::string> shown = ShownEntries();
    // The standard images come first, so the last three entries are the no-image entry and then
    // the project's images.
    EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
              (std::vector<std::string>{NoImageName(), "IMG_A", "IMG_B"}));
    auto& standard = dynamic_cast<qev::ManageResourcesListItem&>(*List().GetItem(0));
    EXPECT_EQ(standard.GetResourceID(), -77);
    EXPECT_EQ(standard.GetIconXPos(), 2.0f);

    // Unticking the standard images rebuilds the list without them and
    // keeps the selected image selected.
    Click(Entry("IMG_B"));
    EXPECT_EQ(Selected(), std::vector<std::string>{"IMG_B"});
    HideStandardImages();
    // The no-image entry is not one of the standard images and stays: 1 + 2 = 3.
    EXPECT_EQ(List().GetNumberOfItems(), 3u);
    EXPECT_EQ(Selected(), std::vector<std::string>{"IMG_B"});
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
}

TEST_F(ManageImagesDialogTest, TheFilterMatchesIDNamesAndFileNamesAndSelectsTheFirstEntryShown)
{
    AddImage("IMG_LOGO", "a.png");
    AddImage("IMG_X", "logo_big.png");
    AddImage("IMG_Y", "y.png");
    OpenManager();
    HideStandardImages();
    // The capital L shows that case is ignored. IMG_LOGO matches by its name, IMG_X only by its
    // file logo_big.png. IMG_Y and the no-image entry match by neither and disappear.
    Filter("Logo");
    EXPECT_EQ(ShownEntries(), (std::vector<std::string>{"IMG_LOGO", "IMG_X"}));
    EXPECT_EQ(Selected(), std::vector<std::string>{"IMG_LOGO"});
    EXPECT_TRUE(Offered(Images::CHANGE_BUTTON));
    EXPECT_TRUE(Offered(Images::REMOVE_BUTTON));

    // Nothing matches: nothing selected, nothing to change or remove.
    Filter("zzz");
    EXPECT_EQ(ShownEntries(), std::vector<std::string>{});
    EXPECT_EQ(Selected(), std::vector<std::string>{});
    EXPECT_FALSE(Offered(Images::CHANGE_BUTTON));
    EXPECT_FALSE(Offered(Images::REMOVE_BUTTON));

    // The filter stays when the dialog shows again.
    Filter("y.png");
    Click(Control(Images::CANCEL_BUTTON));
    OpenManager();
    EXPECT_EQ(ShownEntries(), std::vector<std::string>{"IMG_Y"});
}

TEST_F(ManageImagesDialogTest, ChangeAndRemoveAreOfferedOnlyForWhatTheyCanWorkOn)
{
    AddImage("IMG_A", "a.png");
    AddImage("IMG_B", "b.png");
    OpenManager();
    HideStandardImages();
    Click(Entry("IMG_A"));
    // With two images selected, removing is still possible, but changing works on a single image.
    Click(Entry("IMG_B"), CGUIEvent::MOD_CONTROL);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"IMG_A", "IMG_B"}));
    EXPECT_TRUE(Offered(Images::REMOVE_BUTTON));
    EXPECT_FALSE(Offered(Images::CHANGE_BUTTON));
    // A plain click replaces the selection, so the no-image entry is now the only one selected.
    Click(EntryOf(0));
    EXPECT_FALSE(Offered(Images::REMOVE_BUTTON));
    EXPECT_FALSE(Offered(Images::CHANGE_BUTTON));

    // The change dialog that a double click opens refuses the no-image
    // entry.
    DoubleClick(EntryOf(0));
    // The double click takes its own way to the change dialog and is not stopped by the grayed
    // button, so the refusal comes as a message box.
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Box(521, "T669", "T670")});
    EXPECT_FALSE(Shown(Change::DIALOG_ID));
}

TEST_F(ManageImagesDialogTest, NewImagesAreCopiedIntoTheImagesFolderAndListedSavedAndExported)
{
    AddImage("IMG_OLD", "old.png");
    MakeFile("outside/b.png", "bee");
    MakeFile("outside/c.png", "sea");
    OpenManager();
    HideStandardImages();
    // Another image is selected before the new ones are added, so that the check at the end shows
    // the selection moving.
    Click(Entry("IMG_OLD"));
    // Marked as used, so that the export takes them.
    RegisterThroughDialog(PathOf("outside/b.png") + ";" + PathOf("outside/c.png"), "IMG_B;IMG_C", true);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_FALSE(Shown(New::DIALOG_ID));
    // The record names the copy in the images folder, not the source outside.
    EXPECT_EQ(FileOf("IMG_B"), PathOf(InImages("b.png")));
    EXPECT_EQ(ReadFile(InImages("c.png")), "sea");
    EXPECT_EQ(ShownEntries(), (std::vector<std::string>{NoImageName(), "IMG_B", "IMG_C", "IMG_OLD"}));
    // The last one added is selected, so that the user sees it in a long list.
    EXPECT_EQ(Selected(), std::vector<std::string>{"IMG_C"});

    // A file inside the images folder is used where it is.
    MakeFile(InImages("d.png"), "dee");
    RegisterThroughDialog(PathOf(InImages("d.png")), "IMG_D");
    // Same path in and out: the record points at the file that was picked.
    EXPECT_EQ(FileOf("IMG_D"), PathOf(InImages("d.png")));

    // The saved project and its export hold them.
    Workspace().Save(Qo_String(), Qo_String());
    MakeFolder("out");
    {
        // The block ends the exporter's life before its output is read.
        ResourceExporter exporter;
        ASSERT_TRUE(exporter.CommandLineExport(TextOf("out")));
    }
    EXPECT_EQ(ReadFile("out/images/b.png"), "bee");
    std::string saved;
    // The file is searched by a part of its name, and the contents of all matches are joined, so
    // the check does not depend on the exact file name.
    for (const auto& entry : std::filesystem::directory_iterator(PathOf("list/List")))
        if (entry.path().filename().string().find("ImageProperties") != std::string::npos)
            saved += ReadFile("list/List/" + entry.path().filename().string());
    EXPECT_NE(saved.find("IMG_C"), std::string::npos);
}

TEST_F(ManageImagesDialogTest, AFileThatCannotBeCopiedStopsTheRunAndTheImagesAddedBeforeAreListed)
{
    MakeFile("outside/b.png", "bee");
    OpenManager();
    HideStandardImages();
    // The pairs are worked through in order. b.png is copied and registered, gone.png does not
    // exist and stops the run, and what was done before it is not undone.
    RegisterThroughDialog(PathOf("outside/b.png") + ";" + PathOf("outside/gone.png"), "IMG_B;IMG_GONE");
    const std::vector<std::string> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Only the start of the text is compared, which pins the kind of box and leaves its message
    // open.
    EXPECT_EQ(boxes.front().rfind("box 522 ", 0), 0u) << boxes.front();
    // The dialog stays open after the failure, so the test has to close it with Escape.
    EXPECT_TRUE(Shown(New::DIALOG_ID));
    EXPECT_TRUE(Ids().HasName(Utf8Text("IMG_B")));
    EXPECT_FALSE(Ids().HasName(Utf8Text("IMG_GONE")));
    EXPECT_EQ(ShownEntries(), (std::vector<std::string>{NoImageName(), "IMG_B"}));
    EXPECT_EQ(Selected(), std::vector<std::string>{"IMG_B"});
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(New::DIALOG_ID));
}

TEST_F(ManageImagesDialogTest, RefusedInputIsToldInOneBoxAndRegistersNothing)
{
    // This name is taken before the dialog opens; the third case below runs into it.
    AddImage("IMG_TAKEN", "taken.png");
    MakeFile("outside/a.png", "a");
    OpenManager();
    struct Case
    {
        const char* what;
        std::string files;
        std::string ids;
        std::string box;
    };
    // The first two cases share one message because both have unequal counts: no file for one
    // name, and one file for two names. The other two messages carry the offending name in
    // parentheses.
    const Case cases[] = {
        {"no file", "", "IMG_A", Box(521, "T596", "T597")},
        {"two names for one file", PathOf("outside/a.png"), "IMG_A;IMG_B", Box(521, "T596", "T597")},
        {"a name in use", PathOf("outside/a.png"), "IMG_TAKEN", Box(521, "T594", "T595 (IMG_TAKEN)")},
        {"no C name", PathOf("outside/a.png"), "IMG A", Box(521, "T596", "T729 (IMG A)")},
    };
    for (const Case& c : cases)
    {
        RegisterThroughDialog(c.files, c.ids);
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{c.box}) << c.what;
        EXPECT_TRUE(Shown(New::DIALOG_ID)) << c.what;
        EXPECT_FALSE(Ids().HasName(Utf8Text("IMG_A"))) << c.what;
        // Each refusal leaves the dialog open. It is closed here so that the next case can start
        // from the manager's button again.
        Key(GK_ESCAPE);
        EXPECT_FALSE(Shown(New::DIALOG_ID)) << c.what;
    }
    // Three of the cases named a file that exists, and still no copy was made: the input is
    // checked before any file is touched.
    EXPECT_FALSE(std::filesystem::exists(PathOf(InImages("a.png"))));
}

TEST_F(ManageImagesDialogTest, AnotherFileOfTheSameNameIsKeptOrOverwrittenAsAnswered)
{
    MakeFile(InImages("c.png"), "old");
    MakeFile("outside/c.png", "new");
    OpenManager();
    // The three bracketed buttons are answered by position, counted from 0 in m_iAnswer: 0 keeps
    // the file in the images folder, 1 overwrites it, 2 gives up.
    const std::string question = "box 523 T712/T786: \n\n" + PathOf("outside/c.png") + "\n [787] [788] [3]";

    // Giving up registers nothing, so IMG_C is still free for the next round.
    m_iAnswer = 2;
    RegisterThroughDialog(PathOf("outside/c.png"), "IMG_C");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{question});
    EXPECT_FALSE(Ids().HasName(Utf8Text("IMG_C")));

    // Keeping still registers the image, but on the bytes that were there before: the content
    // stays "old".
    m_iAnswer = 0;
    RegisterThroughDialog(PathOf("outside/c.png"), "IMG_C");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{question});
    EXPECT_EQ(FileOf("IMG_C"), PathOf(InImages("c.png")));
    EXPECT_EQ(ReadFile(InImages("c.png")), "old");

    // IMG_D now uses the same c.png as IMG_C, so overwriting the file changes what both of them
    // refer to.
    m_iAnswer = 1;
    RegisterThroughDialog(PathOf("outside/c.png"), "IMG_D");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{question});
    EXPECT_EQ(FileOf("IMG_D"), PathOf(InImages("c.png")));
    EXPECT_EQ(ReadFile(InImages("c.png")), "new");
    EXPECT_FALSE(Shown(New::DIALOG_ID));
}

TEST_F(ManageImagesDialogTest, TheChangeDialogChangesFileFormatFlagsAndName)
{
    // The ID is kept to show later that renaming changes the name under the same ID and does not
    // make a new image.
    const int id = AddImage("IMG_A", "a.png");
    AddImage("IMG_B", "b.png");
    MakeFile("outside/new.png", "new");
    OpenManager();
    HideStandardImages();
    Click(Entry("IMG_A"));
    Click(Control(Images::CHANGE_BUTTON));
    ASSERT_TRUE(Shown(Change::DIALOG_ID));
    EXPECT_EQ(FieldText(Change::DIALOG_ID, Change::FILE_FIELD), PathOf(InImages("a.png")));
    EXPECT_EQ(FieldText(Change::DIALOG_ID, Change::OLD_ID_FIELD), "IMG_A");
    EXPECT_TRUE(In(Change::DIALOG_ID, Change::OLD_ID_FIELD).IsGrayedOut());
    EXPECT_EQ(FieldText(Change::DIALOG_ID, Change::NEW_ID_FIELD), "IMG_A");
    // This reference is used again in the loop below, after the dialog has been closed and
    // reopened, so it relies on the control outliving that.
    CGUIComboBox& formats = In<CGUIComboBox>(Change::DIALOG_ID, Change::FORMAT_COMBO);
    EXPECT_EQ(ToUtf8(formats.GetSelectionString()), "default");

    // RLE is warned about and taken; the new name and file with it.
    formats.SetSelection(formats.GetItemIndex(Qo_String("RLE")));
    SetFieldText(Change::DIALOG_ID, Change::FILE_FIELD, PathOf("outside/new.png"));
    SetFieldText(Change::DIALOG_ID, Change::NEW_ID_FIELD, "IMG_RENAMED");
    Click(In<CGUIBaseCheckBox>(Change::DIALOG_ID, Change::MARKED_BOX));
    Click(In(Change::DIALOG_ID, Change::OK_BUTTON));
    // The warning is the single box and asks for no decision that would stop the change: the
    // dialog closes and the new values are in place.
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Box(521, "T751", "T590")});
    EXPECT_FALSE(Shown(Change::DIALOG_ID));
    EXPECT_EQ(Ids().GetID(Utf8Text("IMG_RENAMED"), false), id);
    qev::ImageResourceProperties record = Ids().GetIDProperties(Utf8Text("IMG_RENAMED"));
    // 3 is the value the record holds once RLE has been chosen.
    EXPECT_EQ(record.GetExportFormat(), 3);
    EXPECT_TRUE(record.IsMarkedAsUsed());
    EXPECT_EQ(ToUtf8(record.GetFileName()), PathOf(InImages("new.png")));
    EXPECT_EQ(Selected(), std::vector<std::string>{"IMG_RENAMED"});

    // A name another image has: the image keeps its name and stays
    // selected. A name that is no C name: the file changes, the name not.
    // The change dialog shows the format the image has now.
    struct Case
    {
        const char* name;
        const char* shownFormat;
        std::vector<std::string> boxes;
    };
    // The formats follow from the order of the runs. The first opens with RLE from the change
    // above and then picks entry 0, so the second opens with "default". The duplicate name brings
    // no box and the dialog closes; the name with spaces brings one and the dialog stays open.
    const Case cases[] = {{"IMG_B", "RLE", {}}, {"IMG WITH SPACE", "default", {Box(521, "T832", "T729")}}};
    for (const Case& c : cases)
    {
        // The case's name serves as the file's content, so the copy in the images folder shows
        // which run wrote it.
        MakeFile("outside/other.png", c.name);
        Click(Control(Images::CHANGE_BUTTON));
        ASSERT_TRUE(Shown(Change::DIALOG_ID)) << c.name;
        EXPECT_EQ(ToUtf8(formats.GetSelectionString()), c.shownFormat) << c.name;
        formats.SetSelection(0);
        SetFieldText(Change::DIALOG_ID, Change::FILE_FIELD, PathOf("outside/other.png"));
        SetFieldText(Change::DIALOG_ID, Change::NEW_ID_FIELD, c.name);
        // Here answer 0 overwrites, as the content check below shows for the second run. In the
        // new-image dialog the same position keeps the old file, so the two questions must not be
        // mixed up.
        m_iAnswer = 0;
        Click(In(Change::DIALOG_ID, Change::OK_BUTTON));
        std::vector<std::string> boxes = TakeBoxes();
        // The second run meets the first run's copy: overwrite is asked.
        if (!boxes.empty() && boxes.front().rfind("box 523", 0) == 0)
            boxes.erase(boxes.begin());
        EXPECT_EQ(boxes, c.boxes) << c.name;
        EXPECT_EQ(Ids().GetID(Utf8Text("IMG_RENAMED"), false), id) << c.name;
        // The file is replaced in both cases, even though the name is not: a rejected name does
        // not undo the change of file.
        EXPECT_EQ(FileOf("IMG_RENAMED"), PathOf(InImages("other.png"))) << c.name;
        EXPECT_EQ(ReadFile(InImages("other.png")), c.name);
        EXPECT_EQ(Selected(), std::vector<std::string>{"IMG_RENAMED"}) << c.name;
        // A refused name leaves the dialog open: Escape ends it.
        EXPECT_EQ(Shown(Change::DIALOG_ID), !c.boxes.empty()) << c.name;
        if (Shown(Change::DIALOG_ID))
            Key(GK_ESCAPE);
        EXPECT_FALSE(Shown(Change::DIALOG_ID)) << c.name;
        EXPECT_TRUE(Shown(Images::DIALOG_ID)) << c.name;
    }
}

TEST_F(ManageImagesDialogTest, RemovingDeletesTheProjectImagesAndTheirFilesAndKeepsTheStandardOnes)
{
    AddImage("IMG_A", "a.png");
    AddImage("IMG_B", "b.png");
    AddImage("IMG_C", "c.png");
    OpenManager();
    Click(Entry("IMG_A"));
    Click(Entry("IMG_B"), CGUIEvent::MOD_CONTROL);
    // A standard image joins the selection, which is why the standard images are left switched on
    // in this test.
    Click(EntryOf(-5), CGUIEvent::MOD_CONTROL);
    ASSERT_EQ(SelectedIDs().size(), 3u);
    // The key's release goes to the box that its press opened.
    m_iAnswer = 1;
    Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_DELETE));
    // The order matters: first the question, answered with its second button, then a notice about
    // the standard image, which cannot be removed. The two project images go all the same.
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{"box 523 T586/T587 [3] [6]", Box(521, "T671", "T672")}));
    EXPECT_FALSE(Ids().HasName(Utf8Text("IMG_A")));
    EXPECT_FALSE(Ids().HasName(Utf8Text("IMG_B")));
    EXPECT_FALSE(std::filesystem::exists(PathOf(InImages("a.png"))));
    EXPECT_FALSE(std::filesystem::exists(PathOf(InImages("b.png"))));
    EXPECT_TRUE(std::filesystem::exists(PathOf(InImages("c.png"))));
    // 77 standard images, the no-image entry and IMG_C remain, so the standard image in the
    // selection was not taken out.
    EXPECT_EQ(List().GetNumberOfItems(), 77u + 1u + 1u);

    // Cancelled: nothing goes.
    m_iAnswer = 0;
    Click(Entry("IMG_C"));
    Click(Control(Images::REMOVE_BUTTON));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"box 523 T586/T587 [3] [6]"});
    EXPECT_TRUE(Ids().HasName(Utf8Text("IMG_C")));
}

TEST_F(ManageImagesDialogTest, ARemovedImagesFileStaysWhileAnotherImageShowsItOrWhenItLiesOutsideTheProject)
{
    MakeFile(InImages("shared.png"), "s");
    AddImage("IMG_P", "shared.png");
    AddImage("IMG_Q", "shared.png");
    MakeFile("outside/own.png", "o");
    // Registered directly, because the AddImage helper would place the file in the images folder.
    ASSERT_GT(Ids().AddImage(Utf8Text("IMG_OUT"), TextOf("outside/own.png"), false, false, 0), 0);
    OpenManager();
    HideStandardImages();
    m_iAnswer = 1;
    struct Case
    {
        const char* name;
        std::string file;
        bool bKept;
    };
    // The order of the cases is part of the test. Removing IMG_P leaves the file because IMG_Q
    // still uses it; removing IMG_Q takes away the last user and the file goes. IMG_OUT is the
    // last user of its file too, but that file lies outside the project and stays.
    const Case cases[] = {
        {"IMG_P", InImages("shared.png"), true},
        {"IMG_Q", InImages("shared.png"), false},
        {"IMG_OUT", "outside/own.png", true},
    };
    for (const Case& c : cases)
    {
        // The log is emptied for each case, so that the count below covers this removal alone.
        m_Log.lines.clear();
        Click(Entry(c.name));
        Click(Control(Images::REMOVE_BUTTON));
        TakeBoxes();
        EXPECT_FALSE(Ids().HasName(Utf8Text(c.name))) << c.name;
        EXPECT_EQ(std::filesystem::exists(PathOf(c.file)), c.bKept) << c.name;
        // A file that is kept is reported with one INFO line of the command, a deleted one with
        // none.
        int infos = 0;
        for (const std::string& line : m_Log.lines)
            infos += line.rfind("INFO: RemoveSelectedImageCmd", 0) == 0 ? 1 : 0;
        EXPECT_EQ(infos, c.bKept ? 1 : 0) << c.name;
    }
}

TEST_F(ManageImagesDialogTest, TheSetComboSwitchesTheListedSetAndTheControlsPackMarksTheProjectChanged)
{
    AddImage("IMG_A", "a.png");
    // The set is added before the dialog opens, so that the combo can offer it.
    ASSERT_TRUE(Ids().AddSet(Utf8Text("Night"), Qo_String()));
    OpenManager();
    HideStandardImages();
    CGUIComboBox& sets = In<CGUIComboBox>(Images::DIALOG_ID, Images::SET_COMBO);
    EXPECT_EQ(ToUtf8(sets.GetSelectionString()), "Default");
    sets.SetSelection(sets.GetItemIndex(Qo_String("Night")));
    Run();
    EXPECT_EQ(ToUtf8(Ids().GetActiveSetName()), "Night");
    // The set has the ID, but no file for it.
    EXPECT_EQ(FileOf("IMG_A"), "");

    qev::ControlsPackManager& packs = *Workspace().GetControlsPackManager();
    packs.ScanControlsPacks();
    ASSERT_TRUE(packs.AddControlsPack(Utf8Text("Dark")));
    // The pack was added while the dialog was open. Closing and reopening gives the combo the
    // chance to list it.
    Click(Control(Images::CANCEL_BUTTON));
    OpenManager();
    CGUIComboBox& choice = In<CGUIComboBox>(Images::DIALOG_ID, Images::CONTROLS_PACK_COMBO);
    // At least 1, because entry 0 is "<standard>"; a pack that was not found or stood first would
    // fail here.
    ASSERT_GE(choice.GetItemIndex(Qo_String("Dark")), 1);
    EXPECT_EQ(ToUtf8(choice.GetSelectionString()), "<standard>");
    // As a save leaves it: the image and the set added above are changes
    // of their own until then.
    Workspace().GetStateManager()->OnProjectOpened();
    // Choosing what is chosen already must not mark the project as changed. That is checked first,
    // since the real switch below sets the mark.
    choice.SetSelection(0);
    Run();
    EXPECT_FALSE(Workspace().GetStateManager()->IsModified());
    choice.SetSelection(choice.GetItemIndex(Qo_String("Dark")));
    Run();
    EXPECT_EQ(ToUtf8(packs.GetCurrentPack()), "Dark");
    EXPECT_TRUE(Workspace().GetStateManager()->IsModified());
}

// An image object in the dialog "Main" whose image attribute the selector
// picks for.
class ImageSelectorTest : public ManageImagesDialogTest
{
protected:
    // The images have to exist before the object is built, because it starts out with the ID of
    // IMG_B. Selecting the object then fills the attribute manager, which the helpers below read.
    void SetUp() override
    {
        ManageImagesDialogTest::SetUp();
        m_A = AddImage("IMG_A", "a.png");
        m_B = AddImage("IMG_B", "b.png");
        AddDialogs({"Main"});
        Dialogs().ShowDialog(Utf8Text("Main"));
        m_pImage = new CGUIImage(static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()), 10.0f, 10.0f,
                                 40.0f, 40.0f, static_cast<ImageResource_t>(m_B), false, 0);
        Attributes().SelectObject(m_pImage);
    }
    // The selection is dropped while the object still exists, before the base class takes the
    // project down.
    void TearDown() override
    {
        Attributes().SelectObject(nullptr);
        ManageImagesDialogTest::TearDown();
    }
    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
    // The result carries two numbers: the position in the attribute vector, which leads back to
    // the record, and the record's own index, which ShownImageName uses as the row in the
    // attribute window. It depends on the object being selected.
    qev::AttributeIndex ImageAttribute()
    {
        const qev::AttributeVector& records = Attributes().GetAttributes();
        for (unsigned position = 0; position < records.size(); ++position)
            if (records[position].tag == Qo_String("ImageID"))
                return qev::AttributeIndex{position, records[position].index, records[position].tag,
                                           records[position].type};
        ADD_FAILURE() << "no image attribute";
        return qev::AttributeIndex{};
    }
    // The text of the image attribute's button in the attribute window.
    std::string ShownImageName()
    {
        auto* pView = dynamic_cast<qev::AttributeView*>(m_pGui->GetObjectByID(60, false));
        const int row = Attributes().GetAttributes()[ImageAttribute().position].index;
        auto* pCell = pView != nullptr && row >= 0
                          ? dynamic_cast<qev::ViewItemButton*>(pView->GetViewItem(CGUIViewIndex(2, row)))
                          : nullptr;
        auto* pButton = pCell != nullptr ? dynamic_cast<CGUIButton*>(pCell->GetObject()) : nullptr;
        return pButton != nullptr ? ToUtf8(pButton->GetLabel()->GetText()) : "<none>";
    }
    void OpenSelector()
    {
        // The attribute is looked up anew for each opening, so the selector gets an index that
        // fits the current records.
        Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
            new qev::ShowImageSelectorCmd(&Attributes(), ImageAttribute(), Images::KEEP_SELECTION)));
        Run();
        ASSERT_TRUE(Shown(Images::DIALOG_ID));
    }
    // IDs of the two project images; the object starts with the second, so picking the first is a
    // visible change.
    int m_A = 0;
    int m_B = 0;
    CGUIImage* m_pImage = nullptr;
};

TEST_F(ImageSelectorTest, TheCurrentImageIsSelectedAndSelectWritesTheChosenOne)
{
    OpenSelector();
    // The selector starts on the image the object has now.
    EXPECT_EQ(Selected(), std::vector<std::string>{"IMG_B"});
    EXPECT_TRUE(Visible(Images::DIALOG_ID, Images::OK_BUTTON));
    // As a selector the dialog shows a select button, and its cancel button reads T3 instead of
    // the T7 it has when managing.
    EXPECT_EQ(ToUtf8(In<CGUIButton>(Images::DIALOG_ID, Images::OK_BUTTON).GetLabel()->GetText()), "T2");
    EXPECT_EQ(ToUtf8(In<CGUIButton>(Images::DIALOG_ID, Images::CANCEL_BUTTON).GetLabel()->GetText()), "T3");
    HideStandardImages();
    Click(Entry("IMG_A"));
    Click(Control(Images::OK_BUTTON));
    EXPECT_FALSE(Shown(Images::DIALOG_ID));
    // The choice reaches the object and the attribute window at once; the save below writes the
    // image's name, not just its number, into the dialog's XML.
    EXPECT_EQ(m_pImage->GetImage(), static_cast<ImageResource_t>(m_A));
    EXPECT_EQ(ShownImageName(), "IMG_A");
    Workspace().Save(Qo_String(), Qo_String());
    EXPECT_NE(ReadFile("list/List/Main.xml").find("IMG_A"), std::string::npos);

    // Cancel changes nothing; a double click picks and closes.
    OpenSelector();
    EXPECT_EQ(Selected(), std::vector<std::string>{"IMG_A"});
    // The click moves the selection in the list, but the object is written only on confirmation,
    // so it still has IMG_A after the cancel.
    Click(Entry("IMG_B"));
    Click(Control(Images::CANCEL_BUTTON));
    EXPECT_EQ(m_pImage->GetImage(), static_cast<ImageResource_t>(m_A));
    OpenSelector();
    DoubleClick(Entry("IMG_B"));
    EXPECT_FALSE(Shown(Images::DIALOG_ID));
    EXPECT_EQ(m_pImage->GetImage(), static_cast<ImageResource_t>(m_B));

    // Managing again: a double click opens the change dialog.
    Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowImageManagementDialogCmd()));
    Run();
    DoubleClick(Entry("IMG_A"));
    EXPECT_TRUE(Shown(Change::DIALOG_ID));
    EXPECT_EQ(FieldText(Change::DIALOG_ID, Change::OLD_ID_FIELD), "IMG_A");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
}

TEST_F(ImageSelectorTest, AnImageAddedInTheSelectorIsSelectedAndWrittenIntoTheAttribute)
{
    MakeFile("outside/logo.png", "logo");
    OpenSelector();
    // Adding selects the new image in the list, so the select button can be pressed without
    // another click on an entry.
    RegisterThroughDialog(PathOf("outside/logo.png"), "IMG_LOGO");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_EQ(Selected(), std::vector<std::string>{"IMG_LOGO"});
    Click(Control(Images::OK_BUTTON));
    EXPECT_FALSE(Shown(Images::DIALOG_ID));
    // The dialog assigned the ID, so the test has to ask for it by name.
    EXPECT_EQ(m_pImage->GetImage(), static_cast<ImageResource_t>(Ids().GetID(Utf8Text("IMG_LOGO"), false)));
    Refresh();
    EXPECT_EQ(ShownImageName(), "IMG_LOGO");
}

} // namespace manage_images_dialog_test
