/*
 * Runs one set of GoogleTest checks against the editor's three managers of file resources: fonts,
 * general resources and sounds. A constant table per kind supplies dialog handles, folder,
 * expected answers and small factory functions, and the shared fixture reaches the kind under test
 * through the test parameter. A test puts entries and files into the project, opens a dialog
 * through its command, clicks and types as a user would, then compares the ID manager, the files
 * on disk and the recorded message boxes. The answer for a coming box has to be set before the
 * click that raises it, and taking the boxes empties the record for the next check. Fonts and
 * sounds add derived fixtures for size, export format and previews, the latter with a sound back
 * end that notes its calls.
 */
#include "ResourceDialogTestSupport.h"

#include "../../attributes/model/ScriptedObject.h"
#include "AttributeManager.h"
#include "EditorTexts.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIIntValidator.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "CSndWrapWin.h"
#include "ChangeFontIDDialog.h"
#include "ChangeGeneralResourceIDDialog.h"
#include "ChangeSoundIDDialog.h"
#include "ComboBoxItemTexts.h"
#include "ExportConfiguration.h"
#include "FileResourceProperties.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ManageFontsDialog.h"
#include "ManageGeneralResourcesDialog.h"
#include "ManageResourcesListBox.h"
#include "ManageResourcesListItem.h"
#include "ManageSoundsDialog.h"
#include "NewFontIDDialog.h"
#include "NewGeneralResourceIDDialog.h"
#include "NewSoundIDDialog.h"
#include "PlaySoundPreviewCmd.h"
#include "QEVController.h"
#include "SelectedAttribute.h"
#include "ShowChooseFileDlgCmd.h"
#include "ShowFontManagementDialogCmd.h"
#include "ShowFontSelectorCmd.h"
#include "ShowGenResManagementDialogCmd.h"
#include "ShowGenResSelectorCmd.h"
#include "ShowSoundManagementDialogCmd.h"
#include "ShowSoundSelectorCmd.h"
#include "SoundIDManager.h"
#include "SoundPreview.h"
#include "WorkspaceController.h"
#include "SelectionPane.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace file_resource_managers_test
{

using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

// What the active set holds for a name.
struct Record_t
{
    bool bFound = false;
    std::string file;
    bool bPermanent = false;
    bool bMarked = false;
};

// Takes the record by its common base, so the three kinds' own property types all fit. The flag
// travels separately because a failed lookup leaves the caller with a default-built record that
// says nothing about success.
Record_t RecordOf(bool bFound, const qev::FileResourceProperties& record)
{
    return {bFound, ToUtf8(record.GetFileName()), record.IsPermanent(), record.IsMarkedAsUsed()};
}

// What the tests need to know of one kind of file resources: its three
// dialogs' controls, its folder in the project "List", its standard
// entries and its own texts.
struct Kind_t
{
    // Ends up in the names of the generated tests through KindName, so it may hold letters, digits
    // and underscores, and has to differ between kinds run in the same suite.
    const char* name;
    // The management dialog.
    ObjectHandle_t manage, setCombo, list, newButton, removeButton, changeButton, okButton, cancelButton;
    // 0 for a kind without preview.
    ObjectHandle_t playButton;
    // The new dialog.
    ObjectHandle_t create, createIDs, createFiles, createPermanent, createMarked, createOk;
    // The change dialog.
    ObjectHandle_t change, changeOld, changeNew, changeFile, changePermanent, changeMarked, changeOk;
    // Relative to the project, with forward slashes. SetUp creates it, and InFolder puts it in
    // front of a file's name.
    const char* folder;
    const char* prefix;
    // In the order in which the list shows them, ahead of the project's entries. The tests compare
    // them position by position and use their number to find where the project's entries begin, so
    // a new standard entry has to be added here at its place.
    std::vector<int> standardIDs;
    const char* removeQuestion;
    // Whether removing with a standard entry selected takes the removed
    // entries out of the list (else the list stays as it was until it is
    // next rebuilt).
    bool bStandardRemovalTakesEntries;
    // The answers to a changed file that meets another file of its name in
    // the folder: their buttons, the one that overwrites, the one that
    // changes nothing and the one that keeps the project's file (-1: none).
    const char* changeConflictButtons;
    // An answer is the position of its button in changeConflictButtons, counted from 0. With the
    // three buttons of the fonts, 0 keeps the project's file, 1 overwrites it and 2 changes
    // nothing; a kind with two buttons has 0 to overwrite and 1 to change nothing.
    int overwriteAnswer;
    int unchangedAnswer;
    int keepAnswer;
    // The type of the attribute that the selector tests give to their scripted object, so that it
    // fits the kind's selector.
    Qo_Int32 attributeType;
    // Returns a newly allocated command. The caller has to hand it to a Command_t at once, which
    // then owns it.
    std::function<CGUICommand*()> manageCmd;
    // Like manageCmd, a new command that the caller wraps. The last argument is the ID to select
    // when the attribute yields none.
    std::function<CGUICommand*(qev::AttributeManager*, const qev::AttributeIndex&, Qo_Int32)> selectorCmd;
    // Gives the kind's manager as its base type, which is enough for looking up names, IDs and
    // sets. The reference belongs to the workspace.
    std::function<qev::IDManager&(qev::Workspace&)> ids;
    // Registers a name with a file in the active set and returns its ID; the tests take a value
    // above 0 as success.
    std::function<int(qev::Workspace&, const Qo_String&, const Qo_String&)> add;
    std::function<Record_t(qev::Workspace&, const Qo_String&)> record;
    // Adds a set under the given name without files of its own, which lets a test see an ID that
    // has no file in the active set.
    std::function<bool(qev::Workspace&, const Qo_String&)> addEmptySet;
};

using Fonts = qev::ManageFontsDialog;
using NewFont = qev::NewFontIDDialog;
using ChangeFont = qev::ChangeFontIDDialog;
using Resources = qev::ManageGeneralResourcesDialog;
using NewResource = qev::NewGeneralResourceIDDialog;
using ChangeResource = qev::ChangeGeneralResourceIDDialog;

// The values are matched to the fields of Kind_t by position. Neighbouring handles have the same
// type, so two of them swapped would still compile and show up merely as failing tests; a new
// field needs its value at the same place in all three tables.
const Kind_t FONTS = {
    "fonts",
    Fonts::DIALOG_ID,
    Fonts::SET_COMBO,
    Fonts::LIST,
    Fonts::NEW_BUTTON,
    Fonts::REMOVE_BUTTON,
    Fonts::CHANGE_BUTTON,
    Fonts::OK_BUTTON,
    Fonts::CANCEL_BUTTON,
    0,
    NewFont::DIALOG_ID,
    NewFont::ID_FIELD,
    NewFont::FILE_FIELD,
    NewFont::PERMANENT_BOX,
    NewFont::MARKED_BOX,
    NewFont::OK_BUTTON,
    ChangeFont::DIALOG_ID,
    ChangeFont::OLD_ID_FIELD,
    ChangeFont::NEW_ID_FIELD,
    ChangeFont::FILE_FIELD,
    ChangeFont::PERMANENT_BOX,
    ChangeFont::MARKED_BOX,
    ChangeFont::OK_BUTTON,
    "list/List/fonts",
    "FNT_",
    {-2, -1, 0},
    "T686/T687",
    true,
    " [787] [788] [3]",
    1,
    2,
    0,
    qev::ATTRIBUTE_FONT_ID,
    [] { return new qev::ShowFontManagementDialogCmd(); },
    [](qev::AttributeManager* pManager, const qev::AttributeIndex& attribute, Qo_Int32 id) {
        return new qev::ShowFontSelectorCmd(pManager, attribute, id);
    },
    [](qev::Workspace& workspace) -> qev::IDManager& { return *workspace.GetFontIDM(); },
    [](qev::Workspace& workspace, const Qo_String& name, const Qo_String& file) {
        // The 12 is the size that the font's change dialog is later checked to show, so the two
        // have to be altered together.
        return workspace.GetFontIDM()->AddFont(name, file, 0, 12, false, false, 0);
    },
    [](qev::Workspace& workspace, const Qo_String& name) {
        qev::FontResourceProperties record;
        const bool bFound = workspace.GetFontIDM()->GetFontProperties(name, record);
        return RecordOf(bFound, record);
    },
    [](qev::Workspace& workspace, const Qo_String& name) { return workspace.GetFontIDM()->AddSet(name, Qo_String()); }};

// This kind has no answer that keeps the project's file when an entry is changed, hence -1 for it,
// and the 0 in place of a play button makes the shared tests skip their checks of one.
const Kind_t GENERAL_RESOURCES = {
    "general_resources",
    Resources::DIALOG_ID,
    Resources::SET_COMBO,
    Resources::LIST,
    Resources::NEW_BUTTON,
    Resources::REMOVE_BUTTON,
    Resources::CHANGE_BUTTON,
    Resources::OK_BUTTON,
    Resources::CANCEL_BUTTON,
    0,
    NewResource::DIALOG_ID,
    NewResource::ID_FIELD,
    NewResource::FILE_FIELD,
    NewResource::PERMANENT_BOX,
    NewResource::MARKED_BOX,
    NewResource::OK_BUTTON,
    ChangeResource::DIALOG_ID,
    ChangeResource::OLD_ID_FIELD,
    ChangeResource::NEW_ID_FIELD,
    ChangeResource::FILE_FIELD,
    ChangeResource::PERMANENT_BOX,
    ChangeResource::MARKED_BOX,
    ChangeResource::OK_BUTTON,
    "list/List/other_resources",
    "RES_",
    {-4, -3, -2, -1, 0},
    "T698/T699",
    true,
    " [788] [3]",
    0,
    1,
    -1,
    qev::ATTRIBUTE_GENERAL_RESOURCE_ID,
    [] { return new qev::ShowGenResManagementDialogCmd(); },
    [](qev::AttributeManager* pManager, const qev::AttributeIndex& attribute, Qo_Int32 id) {
        return new qev::ShowGenResSelectorCmd(pManager, attribute, id);
    },
    [](qev::Workspace& workspace) -> qev::IDManager& { return *workspace.GetGenResIDM(); },
    [](qev::Workspace& workspace, const Qo_String& name, const Qo_String& file) {
        return workspace.GetGenResIDM()->AddResource(name, file, false, false);
    },
    [](qev::Workspace& workspace, const Qo_String& name) {
        qev::GeneralResourceProperties record;
        const bool bFound = workspace.GetGenResIDM()->GetResourceProperties(name, record);
        return RecordOf(bFound, record);
    },
    [](qev::Workspace& workspace, const Qo_String& name) {
        return workspace.GetGenResIDM()->AddSet(name, Qo_String());
    }};

using Sounds = qev::ManageSoundsDialog;
using NewSound = qev::NewSoundIDDialog;
using ChangeSound = qev::ChangeSoundIDDialog;

// The one kind with a play button. It has a single standard entry, so the first and the last
// standard entry are the same here, and it is the kind whose list still shows removed entries
// after a removal that included a standard one.
const Kind_t SOUNDS = {"sounds",
                       Sounds::DIALOG_ID,
                       Sounds::SET_COMBO,
                       Sounds::LIST,
                       Sounds::NEW_BUTTON,
                       Sounds::REMOVE_BUTTON,
                       Sounds::CHANGE_BUTTON,
                       Sounds::OK_BUTTON,
                       Sounds::CANCEL_BUTTON,
                       Sounds::PLAY_BUTTON,
                       NewSound::DIALOG_ID,
                       NewSound::ID_FIELD,
                       NewSound::FILE_FIELD,
                       NewSound::PERMANENT_BOX,
                       NewSound::MARKED_BOX,
                       NewSound::OK_BUTTON,
                       ChangeSound::DIALOG_ID,
                       ChangeSound::OLD_ID_FIELD,
                       ChangeSound::NEW_ID_FIELD,
                       ChangeSound::FILE_FIELD,
                       ChangeSound::PERMANENT_BOX,
                       ChangeSound::MARKED_BOX,
                       ChangeSound::OK_BUTTON,
                       "list/List/sounds",
                       "SND_",
                       {0},
                       "T700/T701",
                       false,
                       " [8] [9]",
                       0,
                       1,
                       -1,
                       qev::ATTRIBUTE_SOUND_ID,
                       [] { return new qev::ShowSoundManagementDialogCmd(); },
                       [](qev::AttributeManager* pManager, const qev::AttributeIndex& attribute, Qo_Int32 id) {
                           return new qev::ShowSoundSelectorCmd(pManager, attribute, id);
                       },
                       [](qev::Workspace& workspace) -> qev::IDManager& { return *workspace.GetSoundIDM(); },
                       [](qev::Workspace& workspace, const Qo_String& name, const Qo_String& file) {
                           return workspace.GetSoundIDM()->AddSound(name, file, false, false);
                       },
                       [](qev::Workspace& workspace, const Qo_String& name) {
                           qev::SoundResourceProperties record;
                           const bool bFound = workspace.GetSoundIDM()->GetSoundProperties(name, record);
                           return RecordOf(bFound, record);
                       },
                       [](qev::Workspace& workspace, const Qo_String& name) {
                           return workspace.GetSoundIDM()->AddSet(name, Qo_String());
                       }};

// The management dialog of one kind in the project "List", opened from the
// menu's command; the kind's folder and a folder outside the project exist.
class FileResourceManagersTest : public ResourceDialogTest, public ::testing::WithParamInterface<const Kind_t*>
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the folders made next belong to the environment it
        // prepares. They have to exist before a test body puts files into them.
        ResourceDialogTest::SetUp();
        MakeFolder(Kind().folder);
        MakeFolder("outside");
    }

    // Can be called only while a test runs, because GoogleTest has no parameter outside one. The
    // pointer leads to one of the constant tables, so the reference outlives the test.
    static const Kind_t& Kind() { return *GetParam(); }
    qev::IDManager& Ids() { return Kind().ids(Workspace()); }
    static std::string InFolder(const std::string& file) { return std::string(Kind().folder) + "/" + file; }
    // A project entry of a file in the kind's folder.
    int Add(const std::string& name, const std::string& file, const std::string& bytes = "data")
    {
        // Writes the file only if it is missing, so that two entries can share one. The bytes are
        // ignored for an existing file: adding a second entry for shared.bin leaves the first
        // contents alone.
        if (!std::filesystem::exists(PathOf(InFolder(file))))
            MakeFile(InFolder(file), bytes);
        const int id = Kind().add(Workspace(), Utf8Text(name), TextOf(InFolder(file)));
        // A non-fatal check, as a fatal one cannot be used in a function that returns a value.
        // After a failure the caller still receives the ID and goes on.
        EXPECT_GT(id, 0) << name;
        return id;
    }
    // Reads the active set anew at each call, so a result reflects what the dialogs have changed
    // since. A name without a record fails the test but still returns the default values.
    Record_t Record(const std::string& name)
    {
        const Record_t record = Kind().record(Workspace(), Utf8Text(name));
        EXPECT_TRUE(record.bFound) << name;
        return record;
    }
    std::string FileOf(const std::string& name) { return Record(name).file; }
    bool Has(const std::string& name) { return Ids().HasName(Utf8Text(name)); }

    // Executes the kind's command as the menu would and lets the GUI handle it before looking for
    // the window. The fatal check leaves just this helper, so a calling test goes on with its next
    // line even if the dialog did not open.
    void OpenManager()
    {
        Handler()->Execute(Command_t(Kind().manageCmd()));
        Run();
        ASSERT_TRUE(Shown(Kind().manage));
    }
    CGUIObject& Control(ObjectHandle_t id) { return In(Kind().manage, id); }
    // Looks the list up at each use, so no reference is carried over from one showing of the
    // dialog to the next.
    qev::ManageResourcesListBox& List() { return In<qev::ManageResourcesListBox>(Kind().manage, Kind().list); }
    std::string Label(Qo_Int32 dialogID, ObjectHandle_t button)
    {
        return ToUtf8(In<CGUIButton>(dialogID, button).GetLabel()->GetText());
    }
    // The filter hides entries instead of taking them out. Without the argument the result
    // therefore includes the hidden ones; with true it is what the user sees, in list order.
    std::vector<std::string> Entries(bool bShownOnly = false)
    {
        std::vector<std::string> names;
        for (Qo_UInt32 i = 0; i < List().GetNumberOfItems(); ++i)
            if (!bShownOnly || !List().GetItem(i)->IsInvisible())
                names.push_back(ToUtf8(List().GetItem(i)->GetLabel()->GetText()));
        return names;
    }
    // Drops as many shown entries from the front as the kind has standard ones. For sounds, with
    // one standard entry, a list of DUMMY_SOUND and ENTRY_A gives ENTRY_A. It counts and does not
    // compare, so it is meant for an unfiltered list, where the standard entries are all visible.
    std::vector<std::string> ProjectEntries()
    {
        const std::vector<std::string> all = Entries(true);
        // The smaller of the two numbers keeps the start within the list when fewer entries are
        // shown than the kind has standard ones; the result is then empty.
        const size_t standard = std::min(all.size(), Kind().standardIDs.size());
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(standard), all.end());
    }
    // Copies the names out of the list box's own linked list into a vector that can be compared in
    // one check. When several entries are selected the tests look at their number, not at their
    // order.
    std::vector<std::string> Selected()
    {
        Qo_TListDoubleLinked<Qo_String> selected;
        List().GetSelectedStrings(selected);
        std::vector<std::string> names;
        for (auto* pNode = selected.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            names.push_back(ToUtf8(pNode->m_Element));
        return names;
    }
    // Finds an entry by ID, not by its label, so it also serves the standard entries. Items of
    // another type are passed over.
    qev::ManageResourcesListItem& EntryOf(int id)
    {
        for (Qo_UInt32 i = 0; i < List().GetNumberOfItems(); ++i)
        {
            auto* pEntry = dynamic_cast<qev::ManageResourcesListItem*>(List().GetItem(i));
            if (pEntry != nullptr && pEntry->GetResourceID() == id)
            {
                // An entry may lie outside the visible part of the list; it is scrolled into view
                // so that a click on it can land.
                List().ScrollToObject(pEntry);
                return *pEntry;
            }
        }
        // Marks the test as failed with the ID that was sought, then leaves by an exception,
        // because there is no entry to return a reference to.
        ADD_FAILURE() << "no entry " << id;
        throw std::runtime_error("missing entry");
    }
    // Goes from name to ID through the manager and then from ID to list entry, so it needs the
    // name to be registered and the list to hold its entry.
    qev::ManageResourcesListItem& Entry(const std::string& name) { return EntryOf(Ids().GetID(Utf8Text(name), true)); }
    // The handle of the fonts dialog is used for all three kinds, which relies on the filter field
    // having the same ID in each manager.
    void Filter(const std::string& text) { SetFieldText(Kind().manage, qev::ManageFontsDialog::FILTER_FIELD, text); }
    // Looks only at whether the button is grayed out. Whether it is shown at all is a separate
    // check, as for the select button.
    bool Offered(ObjectHandle_t button) { return !Control(button).IsGrayedOut(); }

    // The new dialog from the manager's button, filled in and confirmed.
    void Register(const std::string& files, const std::string& ids, bool bMarked = false)
    {
        Click(Control(Kind().newButton));
        ASSERT_TRUE(Shown(Kind().create));
        SetFieldText(Kind().create, Kind().createFiles, files);
        SetFieldText(Kind().create, Kind().createIDs, ids);
        // Set in both cases, also to false, because the dialog keeps its ticks from the last time
        // and an earlier true would otherwise carry over.
        In<CGUIBaseCheckBox>(Kind().create, Kind().createMarked).SetSelected(bMarked);
        Click(In(Kind().create, Kind().createOk));
    }
    // The change dialog of the selected entry, the new file and name
    // entered and confirmed.
    void Change(const std::string& file, const std::string& name)
    {
        // Needs exactly one project entry selected, as the button is grayed out otherwise. The
        // flags stay as the dialog shows them; only file and name are typed.
        Click(Control(Kind().changeButton));
        ASSERT_TRUE(Shown(Kind().change));
        SetFieldText(Kind().change, Kind().changeFile, file);
        SetFieldText(Kind().change, Kind().changeNew, name);
        Click(In(Kind().change, Kind().changeOk));
    }
};

// GoogleTest appends the result to each test's name, which makes the kind readable in the report
// and usable in a filter.
std::string KindName(const ::testing::TestParamInfo<const Kind_t*>& info)
{
    return info.param->name;
}

TEST_P(FileResourceManagersTest, TheListShowsTheStandardEntriesLockedThenTheActiveSetByName)
{
    // Added in the order B, A, so that a list sorted by name differs from one in the order of
    // registration. Both share b.bin: the second call finds the file there and leaves it.
    Add(std::string(Kind().prefix) + "B", "b.bin");
    Add(std::string(Kind().prefix) + "A", "b.bin");
    OpenManager();
    // Managing: no select button, Cancel closes.
    EXPECT_FALSE(Visible(Kind().manage, Kind().okButton));
    // The same button has another label when the dialog is opened as a selector, where the text is
    // T3.
    EXPECT_EQ(Label(Kind().manage, Kind().cancelButton), "T7");
    // Fatal, because the loop below takes items by position and needs them to exist.
    ASSERT_EQ(List().GetNumberOfItems(), Kind().standardIDs.size() + 2u);
    for (Qo_UInt32 i = 0; i < Kind().standardIDs.size(); ++i)
    {
        // A cast to a reference throws if the item is of another type, which ends the test instead
        // of continuing with a null pointer.
        auto& entry = dynamic_cast<qev::ManageResourcesListItem&>(*List().GetItem(i));
        EXPECT_EQ(entry.GetResourceID(), Kind().standardIDs[i]);
        EXPECT_EQ(ToUtf8(entry.GetLabel()->GetText()), ToUtf8(Ids().GetIDName(Kind().standardIDs[i])));
        EXPECT_EQ(entry.GetNormalIcon(), 758u);
        EXPECT_EQ(entry.GetIconXPos(), 380.0f);
        EXPECT_EQ(entry.GetIconYPos(), 12.0f);
        EXPECT_EQ(entry.GetWidth(), 400.0f);
        EXPECT_EQ(entry.GetHeight(), 40.0f);
    }
    EXPECT_EQ(ProjectEntries(),
              (std::vector<std::string>{std::string(Kind().prefix) + "A", std::string(Kind().prefix) + "B"}));
    EXPECT_EQ(Selected(), std::vector<std::string>{});
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});

    // Insert opens the new dialog; Escape closes it, then the manager.
    Key(GK_INSERT);
    // The two Escapes that follow have to close one dialog each, the inner one first, so the
    // manager is checked to be still open in between.
    EXPECT_TRUE(Shown(Kind().create));
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Kind().create));
    EXPECT_TRUE(Shown(Kind().manage));
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Kind().manage));
}

TEST_P(FileResourceManagersTest, ChangeAndRemoveAreOfferedOnlyForWhatTheyCanWorkOn)
{
    Add("ENTRY_A", "a.bin");
    Add("ENTRY_B", "b.bin");
    OpenManager();
    // Opened, nothing is selected and nothing offered to act on it.
    EXPECT_EQ(Selected(), std::vector<std::string>{});
    // A kind without preview has 0 for its play button, and there is no control to look up for
    // that.
    for (const ObjectHandle_t button : {Kind().changeButton, Kind().playButton, Kind().removeButton})
        if (button != 0)
        {
            EXPECT_FALSE(Offered(button)) << button;
        }
    struct Case
    {
        const char* what;
        std::vector<int> picks;
        bool bChange;
        bool bRemove;
    };
    // The IDs are fetched at run time, as they are given out when the entries are registered.
    const int a = Ids().GetID(Utf8Text("ENTRY_A"), true);
    const int b = Ids().GetID(Utf8Text("ENTRY_B"), true);
    // Changing needs a single project entry, removing at least one project entry, and a standard
    // entry alone allows neither. The last two cases differ for fonts and general resources, whose
    // first standard entry is not 0.
    const Case cases[] = {
        {"one project entry", {a}, true, true},
        {"two project entries", {a, b}, false, true},
        {"a standard entry", {Kind().standardIDs.front()}, false, false},
        {"the last standard entry", {0}, false, false},
    };
    for (const Case& c : cases)
    {
        // A plain click replaces the selection left by the case before, and the clicks with
        // Control add to it. So each case starts from its own first pick.
        Click(EntryOf(c.picks.front()));
        for (size_t i = 1; i < c.picks.size(); ++i)
            Click(EntryOf(c.picks[i]), CGUIEvent::MOD_CONTROL);
        EXPECT_EQ(Selected().size(), c.picks.size()) << c.what;
        EXPECT_EQ(Offered(Kind().changeButton), c.bChange) << c.what;
        if (Kind().playButton != 0)
        {
            // Play follows the same rule as change: one project entry, neither several nor a
            // standard one.
            EXPECT_EQ(Offered(Kind().playButton), c.bChange) << c.what;
        }
        EXPECT_EQ(Offered(Kind().removeButton), c.bRemove) << c.what;
    }
    // The change dialog that a double click opens refuses a standard entry.
    DoubleClick(EntryOf(0));
    // The double click reaches past the grayed button, so the refusal has to come as a message,
    // and the dialog must not appear.
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Box(521, "T669", "T670")});
    EXPECT_FALSE(Shown(Kind().change));
}

TEST_P(FileResourceManagersTest, TheFilterMatchesNamesAndFilesAndSelectsTheFirstEntryShown)
{
    // One entry matches by its name, one merely by its file and one not at all, so the two ways of
    // matching are told apart.
    Add("ENTRY_LOGO", "a.bin");
    Add("ENTRY_X", "logo_big.bin");
    Add("ENTRY_Y", "y.bin");
    OpenManager();
    Filter("Logo");
    // The text is typed as Logo while the name has LOGO and the file logo, so this also checks
    // that upper and lower case are treated alike.
    EXPECT_EQ(Entries(true), (std::vector<std::string>{"ENTRY_LOGO", "ENTRY_X"}));
    EXPECT_EQ(Selected(), std::vector<std::string>{"ENTRY_LOGO"});
    EXPECT_TRUE(Offered(Kind().changeButton));

    // Nothing matches: nothing selected, nothing to change or remove.
    Filter("zzz");
    // The standard entries are filtered like the others, so the shown list becomes wholly empty.
    EXPECT_EQ(Entries(true), std::vector<std::string>{});
    EXPECT_EQ(Selected(), std::vector<std::string>{});
    EXPECT_FALSE(Offered(Kind().changeButton));
    EXPECT_FALSE(Offered(Kind().removeButton));

    // The filter stays in force when the dialog shows again; cleared, it
    // shows every entry.
    Filter("Y.BIN");
    Click(Control(Kind().cancelButton));
    EXPECT_FALSE(Shown(Kind().manage));
    OpenManager();
    // No text is typed after reopening: the single entry comes from the filter left in the field
    // before Cancel.
    EXPECT_EQ(Entries(true), std::vector<std::string>{"ENTRY_Y"});
    Filter("");
    // The standard entries plus the three added above.
    EXPECT_EQ(Entries(true).size(), Kind().standardIDs.size() + 3u);
    // Clearing the filter also selects the first entry shown, which is now a standard one, since
    // those lead the list.
    EXPECT_EQ(Selected(), std::vector<std::string>{Entries().front()});
}

TEST_P(FileResourceManagersTest, NewEntriesAreCopiedIntoTheFolderAndListedInTheirOrder)
{
    // The files have different contents, so a copy stored under the wrong name would be noticed.
    MakeFile("outside/b.bin", "bee");
    MakeFile("outside/c.bin", "sea");
    MakeFile(InFolder("d.bin"), "dee");
    OpenManager();
    // Two files and two names in one go: b.bin becomes ENTRY_B and c.bin becomes ENTRY_C, both
    // marked as used.
    Register(PathOf("outside/b.bin") + ";" + PathOf("outside/c.bin"), "ENTRY_B;ENTRY_C", true);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_FALSE(Shown(Kind().create));
    // The entry has to point to the copy in the project's folder and not to the file that was
    // typed.
    EXPECT_EQ(FileOf("ENTRY_B"), PathOf(InFolder("b.bin")));
    EXPECT_EQ(ReadFile(InFolder("c.bin")), "sea");
    EXPECT_TRUE(Record("ENTRY_C").bMarked);
    EXPECT_FALSE(Record("ENTRY_C").bPermanent);
    // The IDs have to rise in the order in which the names were typed, independently of the
    // sorting of the list.
    EXPECT_LT(Ids().GetID(Utf8Text("ENTRY_B"), true), Ids().GetID(Utf8Text("ENTRY_C"), true));
    EXPECT_EQ(ProjectEntries(), (std::vector<std::string>{"ENTRY_B", "ENTRY_C"}));

    // A file in the folder is used where it is; a file of the same name and
    // contents outside it uses the project's copy without a question.
    Register(PathOf(InFolder("d.bin")), "ENTRY_D");
    // The same three bytes as the file in the folder. Other contents would raise the question
    // about overwriting, which has a test of its own.
    MakeFile("outside/d.bin", "dee");
    Register(PathOf("outside/d.bin"), "ENTRY_E");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_EQ(FileOf("ENTRY_D"), PathOf(InFolder("d.bin")));
    // Both entries now share one file, and no second copy has been made for ENTRY_E.
    EXPECT_EQ(FileOf("ENTRY_E"), PathOf(InFolder("d.bin")));

    // The new dialog keeps what was typed and ticked.
    Click(Control(Kind().newButton));
    // The fields hold the last registration, although that one succeeded and closed the dialog.
    EXPECT_EQ(FieldText(Kind().create, Kind().createIDs), "ENTRY_E");
    EXPECT_EQ(FieldText(Kind().create, Kind().createFiles), PathOf("outside/d.bin"));
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Kind().create));
    EXPECT_TRUE(Shown(Kind().manage));
}

TEST_P(FileResourceManagersTest, RefusedInputIsToldInOneBoxAndRegistersNothing)
{
    Add("ENTRY_TAKEN", "taken.bin");
    MakeFile("outside/a.bin", "a");
    OpenManager();
    struct Case
    {
        const char* what;
        std::string files;
        std::string ids;
        std::string box;
    };
    // Missing names and missing files get the same message as numbers that do not match, here two
    // names for one file. A name in use and a name that is no C identifier have their own
    // messages, which quote the name.
    const Case cases[] = {
        {"no file", "", "ENTRY_A", Box(521, "T596", "T597")},
        {"no name", PathOf("outside/a.bin"), "", Box(521, "T596", "T597")},
        {"two names for one file", PathOf("outside/a.bin"), "ENTRY_A;ENTRY_B", Box(521, "T596", "T597")},
        {"a name in use", PathOf("outside/a.bin"), "ENTRY_TAKEN", Box(521, "T594", "T595 (ENTRY_TAKEN)")},
        {"no C name", PathOf("outside/a.bin"), "ENTRY A", Box(521, "T596", "T729 (ENTRY A)")},
    };
    for (const Case& c : cases)
    {
        Register(c.files, c.ids);
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{c.box}) << c.what;
        // Refusal leaves the dialog open so that the input can be corrected. Escape then closes
        // it, which gives the next case a fresh opening.
        EXPECT_TRUE(Shown(Kind().create)) << c.what;
        // With two names for one file, this makes sure that the first pair was not registered
        // before the mismatch was found.
        EXPECT_FALSE(Has("ENTRY_A")) << c.what;
        Key(GK_ESCAPE);
        EXPECT_FALSE(Shown(Kind().create)) << c.what;
    }
    // Refusal has to come before the copying, or a file without an entry would be left in the
    // project's folder.
    EXPECT_FALSE(std::filesystem::exists(PathOf(InFolder("a.bin"))));
}

TEST_P(FileResourceManagersTest, AnotherFileOfTheSameNameIsKeptOrOverwrittenAsAnswered)
{
    MakeFile(InFolder("c.bin"), "old");
    MakeFile("outside/c.bin", "new");
    OpenManager();
    // The question names the file outside the project. Its buttons are answered by position: 0
    // keeps the project's file, 1 overwrites it and 2 cancels.
    const std::string question = "box 523 T712/T786: \n\n" + PathOf("outside/c.bin") + "\n [787] [788] [3]";
    struct Case
    {
        int answer;
        const char* name;
        bool bRegistered;
        const char* contents;
    };
    // The order matters. Cancelling registers nothing, so ENTRY_C is still free for the next case;
    // keeping leaves the old contents in place; overwriting comes last because it destroys them,
    // and needs another name since ENTRY_C is then taken.
    const Case cases[] = {{2, "ENTRY_C", false, "old"}, {0, "ENTRY_C", true, "old"}, {1, "ENTRY_D", true, "new"}};
    for (const Case& c : cases)
    {
        // Set before the dialog is confirmed, because the question is raised and answered during
        // that click.
        m_iAnswer = c.answer;
        Register(PathOf("outside/c.bin"), c.name);
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{question}) << c.answer;
        EXPECT_EQ(Has(c.name), c.bRegistered) << c.answer;
        if (c.bRegistered)
        {
            // Whether kept or overwritten, the entry points to the file in the folder; the
            // contents checked next tell the two apart.
            EXPECT_EQ(FileOf(c.name), PathOf(InFolder("c.bin"))) << c.answer;
        }
        EXPECT_EQ(ReadFile(InFolder("c.bin")), c.contents) << c.answer;
        EXPECT_EQ(Shown(Kind().create), !c.bRegistered) << c.answer;
    }
}

TEST_P(FileResourceManagersTest, TheChangeDialogChangesFileAndFlagsAndRenames)
{
    // Kept to prove further down that renaming preserves the ID, on which stored attribute values
    // depend.
    const int id = Add("ENTRY_A", "a.bin");
    Add("ENTRY_B", "b.bin");
    MakeFile("outside/new.bin", "new");
    OpenManager();
    Click(Entry("ENTRY_A"));
    Click(Control(Kind().changeButton));
    ASSERT_TRUE(Shown(Kind().change));
    EXPECT_EQ(FieldText(Kind().change, Kind().changeFile), PathOf(InFolder("a.bin")));
    EXPECT_EQ(FieldText(Kind().change, Kind().changeOld), "ENTRY_A");
    EXPECT_TRUE(In(Kind().change, Kind().changeOld).IsGrayedOut());
    EXPECT_EQ(FieldText(Kind().change, Kind().changeNew), "ENTRY_A");
    EXPECT_FALSE(In<CGUIBaseCheckBox>(Kind().change, Kind().changeMarked).IsSelected());
    // Closing without OK must leave the entry as it was; the dialog is then opened again for the
    // same selection.
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Kind().change));

    // The same name changes file and flags and keeps the entry selected.
    Click(Control(Kind().changeButton));
    In<CGUIBaseCheckBox>(Kind().change, Kind().changeMarked).SetSelected(true);
    In<CGUIBaseCheckBox>(Kind().change, Kind().changePermanent).SetSelected(true);
    Click(In(Kind().change, Kind().changeOk));
    EXPECT_TRUE(Record("ENTRY_A").bMarked);
    EXPECT_TRUE(Record("ENTRY_A").bPermanent);
    // The selection has to survive the change, since the next change is made without clicking the
    // entry again.
    EXPECT_EQ(Selected(), std::vector<std::string>{"ENTRY_A"});

    // A new name and file: renamed, listed under the new name and selected.
    Change(PathOf("outside/new.bin"), "ENTRY_RENAMED");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_FALSE(Shown(Kind().change));
    // The new name leads to the old ID, so the entry was renamed and not replaced by a new one.
    EXPECT_EQ(Ids().GetID(Utf8Text("ENTRY_RENAMED"), false), id);
    EXPECT_EQ(FileOf("ENTRY_RENAMED"), PathOf(InFolder("new.bin")));
    EXPECT_EQ(ReadFile(InFolder("new.bin")), "new");
    // The entry had stood before ENTRY_B and now stands after it: the list is sorted again after a
    // rename.
    EXPECT_EQ(ProjectEntries(), (std::vector<std::string>{"ENTRY_B", "ENTRY_RENAMED"}));
    EXPECT_EQ(Selected(), std::vector<std::string>{"ENTRY_RENAMED"});

    // A name another entry has: both keep their names. A name that is no C
    // name: the file changes, the name not, and the dialog stays open.
    struct Case
    {
        const char* name;
        std::vector<std::string> boxes;
    };
    // The name in use is refused without a box and the dialog closes; the name with spaces brings
    // a box and leaves it open. The number of expected boxes therefore also tells whether the
    // dialog stays.
    const Case cases[] = {{"ENTRY_B", {}}, {"ENTRY WITH SPACE", {Box(521, "T832", "T729")}}};
    for (const Case& c : cases)
    {
        // Each case has a file of its own, already in the folder, so the check of the file shows
        // that this very case changed it and no question about copying comes up.
        MakeFile(InFolder(std::string(c.name) + ".bin"), c.name);
        Change(PathOf(InFolder(std::string(c.name) + ".bin")), c.name);
        EXPECT_EQ(TakeBoxes(), c.boxes) << c.name;
        EXPECT_EQ(Ids().GetID(Utf8Text("ENTRY_RENAMED"), false), id) << c.name;
        // ENTRY_B must not have taken over the ID of the entry that tried to get its name.
        EXPECT_NE(Ids().GetID(Utf8Text("ENTRY_B"), false), id) << c.name;
        EXPECT_EQ(FileOf("ENTRY_RENAMED"), PathOf(InFolder(std::string(c.name) + ".bin"))) << c.name;
        EXPECT_EQ(Selected(), std::vector<std::string>{"ENTRY_RENAMED"}) << c.name;
        EXPECT_EQ(Shown(Kind().change), !c.boxes.empty()) << c.name;
        // Pressed only if the dialog is still open; otherwise the key would close the manager,
        // which the last check needs.
        if (Shown(Kind().change))
            Key(GK_ESCAPE);
        EXPECT_FALSE(Shown(Kind().change)) << c.name;
        EXPECT_TRUE(Shown(Kind().manage)) << c.name;
    }
}

TEST_P(FileResourceManagersTest, AChangedFileMeetingAnotherOfItsNameIsOverwrittenKeptOrNothingChanges)
{
    Add("ENTRY_A", "a.bin");
    // Same name, other contents, and no entry for the one in the folder: the conflict depends on
    // the file alone, not on a registered entry.
    MakeFile(InFolder("c.bin"), "old");
    MakeFile("outside/c.bin", "new");
    OpenManager();
    Click(Entry("ENTRY_A"));
    // A yes-or-no pair answers a question of its own; the other answers
    // follow the statement that such files exist.
    const std::string buttons = Kind().changeConflictButtons;
    // The wording goes with the buttons, so it is chosen by comparing them. A kind given other
    // buttons in its table gets the general text here.
    const std::string message =
        buttons == " [8] [9]" ? ToUtf8(qev::EditorText(qev::EditorTextID::CHANGE_FILE_OVERWRITE_QUESTION)) : "T786";
    const std::string question = "box 523 T712/" + message + buttons;
    // The answers run from harmless to destructive: first nothing changes, then the project's file
    // is kept, and overwriting comes last, because the earlier steps still need the old contents.
    m_iAnswer = Kind().unchangedAnswer;
    Change(PathOf("outside/c.bin"), "ENTRY_A");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{question});
    // Declining leaves both the entry and the file alone. The dialog stays open, which is why
    // Escape follows.
    EXPECT_EQ(FileOf("ENTRY_A"), PathOf(InFolder("a.bin")));
    EXPECT_EQ(ReadFile(InFolder("c.bin")), "old");
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Kind().change));

    // Only the fonts offer this answer. The entry then moves to c.bin in the folder while the
    // contents stay old.
    if (Kind().keepAnswer >= 0)
    {
        m_iAnswer = Kind().keepAnswer;
        Change(PathOf("outside/c.bin"), "ENTRY_A");
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{question});
        EXPECT_EQ(FileOf("ENTRY_A"), PathOf(InFolder("c.bin")));
        EXPECT_EQ(ReadFile(InFolder("c.bin")), "old");
        EXPECT_FALSE(Shown(Kind().change));
    }

    // For fonts the entry already has c.bin from the step before, for the other kinds still a.bin.
    // The question comes in both cases, since the file outside still differs from the one in the
    // folder.
    m_iAnswer = Kind().overwriteAnswer;
    Change(PathOf("outside/c.bin"), "ENTRY_A");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{question});
    EXPECT_EQ(FileOf("ENTRY_A"), PathOf(InFolder("c.bin")));
    EXPECT_EQ(ReadFile(InFolder("c.bin")), "new");
    EXPECT_FALSE(Shown(Kind().change));
}

TEST_P(FileResourceManagersTest, RemovingDeletesTheProjectEntriesAndTheirFilesAndKeepsTheStandardOnes)
{
    Add("ENTRY_A", "a.bin");
    Add("ENTRY_B", "b.bin");
    Add("ENTRY_C", "c.bin");
    OpenManager();
    Click(Entry("ENTRY_A"));
    Click(Entry("ENTRY_B"), CGUIEvent::MOD_CONTROL);
    // Adds a standard entry to two project entries, so one removal has to handle both sorts.
    Click(EntryOf(0), CGUIEvent::MOD_CONTROL);
    ASSERT_EQ(Selected().size(), 3u);
    // The key's release goes to the box that its press opened.
    m_iAnswer = 1;
    // Only the press is sent, not the release, because the press already opens the question.
    Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_DELETE));
    // Two boxes in this order: the question, answered with 1 to confirm, and then the message
    // about the standard entry that was not removed.
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{"box 523 " + std::string(Kind().removeQuestion) + " [3] [6]",
                                                     Box(521, "T671", "T672")}));
    EXPECT_FALSE(Has("ENTRY_A"));
    EXPECT_FALSE(Has("ENTRY_B"));
    EXPECT_FALSE(std::filesystem::exists(PathOf(InFolder("a.bin"))));
    EXPECT_FALSE(std::filesystem::exists(PathOf(InFolder("b.bin"))));
    // The file of the entry that was not selected is untouched.
    EXPECT_TRUE(std::filesystem::exists(PathOf(InFolder("c.bin"))));
    // The entries are gone from the manager for every kind, but where the table says false the
    // list still shows their names until it is rebuilt.
    const std::vector<std::string> left = Kind().bStandardRemovalTakesEntries
                                              ? std::vector<std::string>{"ENTRY_C"}
                                              : std::vector<std::string>{"ENTRY_A", "ENTRY_B", "ENTRY_C"};
    EXPECT_EQ(ProjectEntries(), left);

    // Cancelled: nothing goes. Confirmed: the list is rebuilt.
    m_iAnswer = 0;
    Click(Entry("ENTRY_C"));
    Click(Control(Kind().removeButton));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"box 523 " + std::string(Kind().removeQuestion) + " [3] [6]"});
    EXPECT_TRUE(Has("ENTRY_C"));
    m_iAnswer = 1;
    Click(Control(Kind().removeButton));
    // The contents of this question were checked above; taking the boxes merely empties the
    // record.
    TakeBoxes();
    EXPECT_FALSE(Has("ENTRY_C"));
    // Only the standard entries are left, for sounds too, whose outdated names from the first
    // removal disappear with this rebuild.
    EXPECT_EQ(Entries().size(), Kind().standardIDs.size());
}

TEST_P(FileResourceManagersTest, ARemovedEntrysFileStaysWhileAnotherEntryHasItOrWhenItLiesOutsideTheProject)
{
    MakeFile(InFolder("shared.bin"), "s");
    Add("ENTRY_P", "shared.bin");
    Add("ENTRY_Q", "shared.bin");
    MakeFile("outside/own.bin", "o");
    // Registered directly, since the Add helper would put the file into the kind's folder, and
    // this entry needs one that lies elsewhere.
    ASSERT_GT(Kind().add(Workspace(), Utf8Text("ENTRY_OUT"), TextOf("outside/own.bin")), 0);
    OpenManager();
    m_iAnswer = 1;
    struct Case
    {
        const char* name;
        std::string file;
        bool bKept;
    };
    // The order carries the test. When ENTRY_P goes, ENTRY_Q still has shared.bin, so the file
    // stays; when ENTRY_Q goes, nothing has it any more and it is deleted. The file outside the
    // folder stays although no other entry has it.
    const Case cases[] = {
        {"ENTRY_P", InFolder("shared.bin"), true},
        {"ENTRY_Q", InFolder("shared.bin"), false},
        {"ENTRY_OUT", "outside/own.bin", true},
    };
    for (const Case& c : cases)
    {
        // Cleared for each case, so the count below covers this removal alone.
        m_Log.lines.clear();
        Click(Entry(c.name));
        Click(Control(Kind().removeButton));
        TakeBoxes();
        EXPECT_FALSE(Has(c.name)) << c.name;
        EXPECT_EQ(std::filesystem::exists(PathOf(c.file)), c.bKept) << c.name;
        int infos = 0;
        // A search that begins and must match at position 0 is a test of how the line starts.
        for (const std::string& line : m_Log.lines)
            infos += line.rfind("INFO: RemoveSelected", 0) == 0 ? 1 : 0;
        // A file that is kept has to be explained by exactly one line in the log, and a deleted
        // one by none.
        EXPECT_EQ(infos, c.bKept ? 1 : 0) << c.name;
    }
}

TEST_P(FileResourceManagersTest, TheSetComboSwitchesTheListedSet)
{
    Add("ENTRY_A", "a.bin");
    // Added while the default set stays active, which the first check of the combo confirms.
    ASSERT_TRUE(Kind().addEmptySet(Workspace(), Utf8Text("Night")));
    OpenManager();
    CGUIComboBox& sets = In<CGUIComboBox>(Kind().manage, Kind().setCombo);
    EXPECT_EQ(ToUtf8(sets.GetSelectionString()), "Default");
    sets.SetSelection(sets.GetItemIndex(Qo_String("Night")));
    // The switch takes effect when the GUI runs, so the active set is read only after this.
    Run();
    EXPECT_EQ(ToUtf8(Ids().GetActiveSetName()), "Night");
    // The set has the ID, but no file for it.
    EXPECT_EQ(ProjectEntries(), std::vector<std::string>{"ENTRY_A"});
    // The lookup itself succeeds in the second set: the record is found, but its file name is
    // empty. Had it not been found, the helper would have failed the test.
    EXPECT_EQ(FileOf("ENTRY_A"), "");
    sets.SetSelection(sets.GetItemIndex(Qo_String("Default")));
    Run();
    // Switching back shows that the first set kept its file all along.
    EXPECT_EQ(FileOf("ENTRY_A"), PathOf(InFolder("a.bin")));
    EXPECT_EQ(ProjectEntries(), std::vector<std::string>{"ENTRY_A"});
}

// The kind's selector over an object with an attribute of the kind.
TEST_P(FileResourceManagersTest, TheSelectorPreselectsTheAttributesEntryAndSelectWritesTheChosenOne)
{
    const int a = Add("ENTRY_A", "a.bin");
    const int b = Add("ENTRY_B", "b.bin");
    qev::AttributeManager& attributes = *m_pGui->GetQEVController()->GetAttributeManager();
    // The attribute holds an ID as text, here that of ENTRY_B. The object lives on the stack, so
    // it has to be deselected before the test ends.
    ScriptedObject object(
        "GUIButton", {qev::AttributeRecord{Qo_String("Pick"), Utf8Text(std::to_string(b)), Kind().attributeType, -1}});
    const qev::AttributeIndex attribute = SelectedAttribute(attributes, &object, "Pick");
    // Used for each opening of the selector. The fatal check leaves only the lambda, not the test.
    const auto openSelector = [&](Qo_Int32 given) {
        Handler()->Execute(Command_t(Kind().selectorCmd(&attributes, attribute, given)));
        Run();
        ASSERT_TRUE(Shown(Kind().manage));
    };
    // The given ID is 0, yet ENTRY_B must be selected: a readable value of the attribute takes
    // precedence over it.
    openSelector(0);
    EXPECT_EQ(Selected(), std::vector<std::string>{"ENTRY_B"});
    EXPECT_TRUE(Visible(Kind().manage, Kind().okButton));
    EXPECT_EQ(Label(Kind().manage, Kind().okButton), "T2");
    EXPECT_EQ(Label(Kind().manage, Kind().cancelButton), "T3");
    Click(Entry("ENTRY_A"));
    Click(Control(Kind().okButton));
    EXPECT_FALSE(Shown(Kind().manage));
    // The value is written as the ID's decimal text, not as the entry's name.
    EXPECT_EQ(SelectedAttributeValue(attributes, attribute), std::to_string(a));

    // Cancel changes nothing; a double click picks and closes.
    openSelector(0);
    EXPECT_EQ(Selected(), std::vector<std::string>{"ENTRY_A"});
    Click(Entry("ENTRY_B"));
    Click(Control(Kind().cancelButton));
    // ENTRY_B was selected when Cancel was pressed, so this shows that selecting alone writes
    // nothing.
    EXPECT_EQ(SelectedAttributeValue(attributes, attribute), std::to_string(a));
    openSelector(0);
    DoubleClick(Entry("ENTRY_B"));
    EXPECT_FALSE(Shown(Kind().manage));
    EXPECT_EQ(SelectedAttributeValue(attributes, attribute), std::to_string(b));
    // Looks at the object's own data as well, so the value has arrived there and not just in the
    // attribute manager.
    EXPECT_EQ(ToUtf8(object.m_Script.front().value), std::to_string(b));

    // Managing again: OK hidden, a double click opens the change dialog.
    OpenManager();
    // The same window serves both uses, so the traces of selecting have to be undone: the select
    // button is hidden again and a double click edits instead of picking.
    EXPECT_FALSE(Visible(Kind().manage, Kind().okButton));
    DoubleClick(Entry("ENTRY_A"));
    EXPECT_TRUE(Shown(Kind().change));
    EXPECT_EQ(FieldText(Kind().change, Kind().changeOld), "ENTRY_A");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    // Lets the manager drop its reference to the local object before that object is destroyed.
    attributes.SelectObject(nullptr);
}

TEST_P(FileResourceManagersTest, ASelectorOverAValueThatIsNoNumberSelectsTheGivenID)
{
    const int a = Add("ENTRY_A", "a.bin");
    qev::AttributeManager& attributes = *m_pGui->GetQEVController()->GetAttributeManager();
    ScriptedObject object("GUIButton",
                          {qev::AttributeRecord{Qo_String("Pick"), Qo_String("0"), Kind().attributeType, -1}});
    qev::AttributeIndex attribute = SelectedAttribute(attributes, &object, "Pick");
    // A reference whose index no attribute has keeps the ID given.
    attribute.index = 99;
    Handler()->Execute(Command_t(Kind().selectorCmd(&attributes, attribute, a)));
    Run();
    EXPECT_EQ(Selected(), std::vector<std::string>{"ENTRY_A"});
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Kind().manage));
    attributes.SelectObject(nullptr);
}

// The parameters are addresses of constants that live for the whole run. Each shared test thus
// runs three times, once per kind.
INSTANTIATE_TEST_SUITE_P(Kinds, FileResourceManagersTest, ::testing::Values(&FONTS, &GENERAL_RESOURCES, &SOUNDS),
                         KindName);

// What only fonts have: a size and an export format.
class FontManagerTest : public FileResourceManagersTest
{
protected:
    // Fetches the full font record, because the common Record_t has neither size nor export
    // format.
    qev::FontResourceProperties FontRecord(const std::string& name)
    {
        qev::FontResourceProperties record;
        EXPECT_TRUE(Workspace().GetFontIDM()->GetFontProperties(Utf8Text(name), record)) << name;
        return record;
    }
    CGUIComboBox& Formats(Qo_Int32 dialogID, ObjectHandle_t combo) { return In<CGUIComboBox>(dialogID, combo); }
    // Returns the command without taking it over; the button keeps it. It serves to check its type
    // and to compare it between two showings of the dialog.
    CGUICommand* ChooserCommand()
    {
        return In<CGUIBaseButton>(NewFont::DIALOG_ID, NewFont::CHOOSER_BUTTON).GetCommand();
    }
};

// The shared tests are bound to their own fixture, so deriving from it reuses the helpers without
// running those tests a second time.
TEST_P(FontManagerTest, ANewFontTakesTheSizeAndFormatTypedAndTheDialogKeepsThem)
{
    MakeFile("outside/a.ttf", "a");
    OpenManager();
    Click(Control(Fonts::NEW_BUTTON));
    ASSERT_TRUE(Shown(NewFont::DIALOG_ID));
    EXPECT_EQ(FieldText(NewFont::DIALOG_ID, NewFont::SIZE_FIELD), "10");
    auto* pSizes =
        dynamic_cast<CGUIIntValidator*>(In<CGUIBaseInputField>(NewFont::DIALOG_ID, NewFont::SIZE_FIELD).GetValidator());
    // Fatal, since the validator is used in the loop below. Sizes from 1 to 256 are accepted, both
    // ends included, so the four values lie on either side of each limit.
    ASSERT_NE(pSizes, nullptr);
    for (const auto& [text, bValid] : {std::pair{"0", false}, {"1", true}, {"256", true}, {"257", false}})
        EXPECT_EQ(pSizes->IsValid(Qo_String(text)), bValid) << text;
    CGUIComboBox& formats = Formats(NewFont::DIALOG_ID, NewFont::FORMAT_COMBO);
    // The expected names come from the export configuration and are joined by single blanks, the
    // form in which the helper gives the combo's texts. A new format therefore needs no change
    // here.
    std::string names;
    for (const Qo_String& name : qev::ExportConfiguration::GetFontExportFormatNames(true))
        names += (names.empty() ? "" : " ") + ToUtf8(name);
    EXPECT_EQ(ComboBoxItemTexts(formats), names);
    EXPECT_EQ(ToUtf8(formats.GetSelectionString()), "default");
    CGUICommand* pFirstChooser = ChooserCommand();
    EXPECT_NE(dynamic_cast<qev::ShowChooseFileDlgCmd*>(pFirstChooser), nullptr);

    SetFieldText(NewFont::DIALOG_ID, NewFont::FILE_FIELD, PathOf("outside/a.ttf"));
    SetFieldText(NewFont::DIALOG_ID, NewFont::ID_FIELD, "FNT_A");
    SetFieldText(NewFont::DIALOG_ID, NewFont::SIZE_FIELD, "14");
    formats.SetSelection(formats.GetItemIndex(Qo_String("RUNESET_A8")));
    Click(In(NewFont::DIALOG_ID, NewFont::OK_BUTTON));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_EQ(FontRecord("FNT_A").GetSize(), 14u);
    // The expected value is obtained by converting the name that was chosen, so no number of a
    // format is written down.
    EXPECT_EQ(FontRecord("FNT_A").GetOwnExportFormat(),
              qev::ExportConfiguration::FontExportFormatFromString(Qo_String("RUNESET_A8")));

    // Shown again: what was typed and chosen stays; the chooser is new.
    Click(Control(Fonts::NEW_BUTTON));
    // The size is now 14 instead of the initial 10, although the dialog was closed after a
    // successful registration.
    EXPECT_EQ(FieldText(NewFont::DIALOG_ID, NewFont::SIZE_FIELD), "14");
    EXPECT_EQ(ToUtf8(formats.GetSelectionString()), "RUNESET_A8");
    EXPECT_NE(ChooserCommand(), pFirstChooser);
    Click(In(NewFont::DIALOG_ID, NewFont::CANCEL_BUTTON));
    EXPECT_FALSE(Shown(NewFont::DIALOG_ID));
}

TEST_P(FontManagerTest, TheChangeDialogShowsAndChangesSizeAndFormat)
{
    Add("FNT_A", "a.ttf");
    OpenManager();
    Click(Entry("FNT_A"));
    Click(Control(Fonts::CHANGE_BUTTON));
    ASSERT_TRUE(Shown(ChangeFont::DIALOG_ID));
    // The size that the fonts table gives when it registers an entry.
    EXPECT_EQ(FieldText(ChangeFont::DIALOG_ID, ChangeFont::SIZE_FIELD), "12");
    CGUIComboBox& formats = Formats(ChangeFont::DIALOG_ID, ChangeFont::FORMAT_COMBO);
    EXPECT_EQ(ToUtf8(formats.GetSelectionString()), "default");
    SetFieldText(ChangeFont::DIALOG_ID, ChangeFont::SIZE_FIELD, "20");
    formats.SetSelection(formats.GetItemIndex(Qo_String("RUNESET_A4")));
    Click(In(ChangeFont::DIALOG_ID, ChangeFont::OK_BUTTON));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_FALSE(Shown(ChangeFont::DIALOG_ID));
    EXPECT_EQ(FontRecord("FNT_A").GetSize(), 20u);
    // The entry is still selected after the change, so the button works without another click; the
    // reopened dialog has to show the stored values.
    Click(Control(Fonts::CHANGE_BUTTON));
    EXPECT_EQ(FieldText(ChangeFont::DIALOG_ID, ChangeFont::SIZE_FIELD), "20");
    EXPECT_EQ(ToUtf8(formats.GetSelectionString()), "RUNESET_A4");
    Click(In(ChangeFont::DIALOG_ID, ChangeFont::CANCEL_BUTTON));
    EXPECT_FALSE(Shown(ChangeFont::DIALOG_ID));
}

// Only the fonts, as these tests use the handles of the font dialogs directly.
INSTANTIATE_TEST_SUITE_P(Kinds, FontManagerTest, ::testing::Values(&FONTS), KindName);

// The sound back end of the tests, noting what is played and stopped (not
// the stop that playing makes of its own).
class NotingSound : public CSndWrapWin
{
public:
    // The note is made before the back end tries to play, so it appears even for a sound that
    // cannot be played. It holds the ID and the flags, as in "play 5 2" for ID 5 with flags 2.
    bool Play(const unsigned& id, unsigned flags) override
    {
        notes.push_back("play " + std::to_string(id) + " " + std::to_string(flags));
        // Marks the time during which a stop comes from playing itself. Such a stop is still
        // carried out, but StopSnd makes no note of it.
        m_bPlaying = true;
        const bool bPlayed = CSndWrapWin::Play(id, flags);
        m_bPlaying = false;
        return bPlayed;
    }
    bool StopSnd(const unsigned& id) override
    {
        if (!m_bPlaying)
            notes.push_back("stop " + std::to_string(id));
        return CSndWrapWin::StopSnd(id);
    }
    // Filled in the order of the calls, which is what lets a test see that one sound is stopped
    // before the next is played.
    std::vector<std::string> notes;

private:
    bool m_bPlaying = false;
};

// A PCM WAV file of a few silent samples.
std::string Wav()
{
    // Writes the lowest byte first, as the WAV format wants its numbers: 8000 is 0x1F40 and
    // becomes the bytes 40 1F in two bytes, or 40 1F 00 00 in four.
    const auto word = [](unsigned value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i)
            text += static_cast<char>((value >> (8 * i)) & 0xFF);
        return text;
    };
    // In unsigned 8-bit samples the middle value 0x80 is silence; zero would be the lowest level.
    const std::string samples(64, static_cast<char>(0x80));
    // One channel at 8000 samples a second with 8 bits each, so 8000 bytes a second and one byte
    // per frame. The first size counts all that follows it: 4 bytes for WAVE, 24 for the format
    // chunk, 8 for the head of the data chunk and the 64 samples, 100 in all.
    return "RIFF" + word(36 + static_cast<unsigned>(samples.size()), 4) + "WAVEfmt " + word(16, 4) + word(1, 2) +
           word(1, 2) + word(8000, 4) + word(8000, 4) + word(1, 2) + word(8, 2) + "data" +
           word(static_cast<unsigned>(samples.size()), 4) + samples;
}

// The sound previews, played through a noting back end.
class SoundManagerTest : public FileResourceManagersTest
{
protected:
    void SetUp() override
    {
        FileResourceManagersTest::SetUp();
        // The editor ends the back end it is given.
        CGUIComponentRegistry::GetInstance()->DeleteSndWrap();
        // The registry owns the back end, and the pointer kept here merely reads its notes. The
        // former one is ended first, so two never exist side by side.
        CGUIComponentRegistry::GetInstance()->SetSndWrap(m_pSounds = new NotingSound());
    }
    void TearDown() override
    {
        // The previews are static, so they would outlast the test. They are ended while the back
        // end is still there, before the base fixture takes the environment down.
        qev::SoundPreview::StopFile();
        qev::SoundPreview::StopSound();
        FileResourceManagersTest::TearDown();
    }
    // Hands out the notes and leaves an empty list behind, so the next check sees only what
    // happened since. It needs a back end to be in place.
    std::vector<std::string> TakeNotes()
    {
        std::vector<std::string> notes;
        notes.swap(m_pSounds->notes);
        return notes;
    }
    // The play button of the new or the change dialog: it has no ID.
    static CGUIObject* PlayButtonIn(CGUIObject& object)
    {
        // Recognizes the button by the type of its command. The object itself is tried first, then
        // its children one after the other, each with everything below it; the first match wins
        // and null means there is none.
        auto* pButton = dynamic_cast<CGUIBaseButton*>(&object);
        if (pButton != nullptr && dynamic_cast<qev::PlaySoundPreviewCmd*>(pButton->GetCommand()) != nullptr)
            return pButton;
        auto* pComposite = dynamic_cast<CGUICompositeObject*>(&object);
        if (pComposite != nullptr)
            for (CGUIObject* pChild : pComposite->GetChildrenInOrder())
                if (CGUIObject* pFound = PlayButtonIn(*pChild))
                    return pFound;
        return nullptr;
    }
    bool HasLogged(const std::string& text) const
    {
        for (const std::string& line : m_Log.lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Not owned. It has to be set to null or replaced whenever the registry deletes its back end.
    NotingSound* m_pSounds = nullptr;
};

TEST_P(SoundManagerTest, ThePlayButtonPlaysTheSelectedSoundAndClosingTheManagerStopsIt)
{
    const int a = Add("SND_A", "a.wav", Wav());
    const int b = Add("SND_B", "b.wav", Wav());
    // The bytes are no WAV file, so the project has an entry and a file, but the back end has
    // nothing to play.
    const int silent = Add("SND_SILENT", "silent.wav", "no wav");
    OpenManager();
    Click(Entry("SND_A"));
    Click(Control(Sounds::PLAY_BUTTON));
    // An entry is played under its own ID in the project.
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"play " + std::to_string(a) + " 2"});
    EXPECT_EQ(qev::SoundPreview::GetPreviewSoundID(), a);

    // The next one stops the one before.
    Click(Entry("SND_B"));
    Click(Control(Sounds::PLAY_BUTTON));
    // The order is part of the check: the sound before is stopped first, then the new one starts.
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"stop " + std::to_string(a), "play " + std::to_string(b) + " 2"}));

    // A sound the back end has not loaded is not previewed.
    m_Log.lines.clear();
    Click(Entry("SND_SILENT"));
    Click(Control(Sounds::PLAY_BUTTON));
    // The attempt is noted although it fails, and the previous sound has been stopped by then. The
    // log line and the preview ID of 0 below show that nothing is playing.
    EXPECT_EQ(TakeNotes(),
              (std::vector<std::string>{"stop " + std::to_string(b), "play " + std::to_string(silent) + " 2"}));
    EXPECT_TRUE(HasLogged("CSndWrapWin::Play: Sound with ID " + std::to_string(silent) + " not loaded.\n"));
    EXPECT_EQ(qev::SoundPreview::GetPreviewSoundID(), 0);

    // Escape presses Cancel, which ends the preview.
    Click(Entry("SND_A"));
    Click(Control(Sounds::PLAY_BUTTON));
    // Drops the note of the start, so the check after Escape sees the stop alone.
    TakeNotes();
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Sounds::DIALOG_ID));
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"stop " + std::to_string(a)});
    EXPECT_EQ(qev::SoundPreview::GetPreviewSoundID(), 0);
}

TEST_P(SoundManagerTest, APreviewThatPlaysNothingSaysWhyInTheStatusLine)
{
    const int silent = Add("SND_SILENT", "silent.wav", "no wav");
    OpenManager();
    qev::SelectionPane& pane = *m_pGui->GetQEVController()->GetWorkspaceController()->GetSelectionPane();
    // Reads the line at the time of each call, which matters because it is compared twice with
    // different texts.
    const auto status = [&] { return ToUtf8(pane.GetStatus()); };
    // The back end has the sound's file but could not load it.
    Click(Entry("SND_SILENT"));
    Click(Control(Sounds::PLAY_BUTTON));
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"play " + std::to_string(silent) + " 2"});
    EXPECT_EQ(status(), ToUtf8(qev::EditorText(qev::EditorTextID::SOUND_NOT_PLAYED)));
    // Without a sound back end nothing can be heard at all.
    pane.SetStatus(Qo_String());
    // This destroys the noting back end, so the fixture's pointer to it is cleared straight away.
    // The entry is still selected, and the play button can be pressed again.
    CGUIComponentRegistry::GetInstance()->DeleteSndWrap();
    m_pSounds = nullptr;
    Click(Control(Sounds::PLAY_BUTTON));
    EXPECT_EQ(status(), ToUtf8(qev::EditorText(qev::EditorTextID::SOUND_NO_DEVICE)));
    // Puts a back end in place again before the fixture ends the previews and takes the
    // environment down.
    CGUIComponentRegistry::GetInstance()->SetSndWrap(m_pSounds = new NotingSound());
}

TEST_P(SoundManagerTest, TheNewAndTheChangeDialogPreviewTheirFileInTheReservedSlot)
{
    MakeFile("outside/a.wav", Wav());
    Add("SND_B", "b.wav", Wav());
    OpenManager();
    struct Case
    {
        const char* what;
        ObjectHandle_t opener;
        Qo_Int32 dialogID;
        ObjectHandle_t fileField;
        ObjectHandle_t closer;
    };
    // The two dialogs behave alike here and differ only in their handles, including the button of
    // the manager that opens them.
    const Case cases[] = {
        {"new dialog", Sounds::NEW_BUTTON, NewSound::DIALOG_ID, NewSound::FILE_FIELD, NewSound::CANCEL_BUTTON},
        {"change dialog", Sounds::CHANGE_BUTTON, ChangeSound::DIALOG_ID, ChangeSound::FILE_FIELD,
         ChangeSound::CANCEL_BUTTON},
    };
    // Needed for the second case, as changing requires a selected entry. The new dialog does not
    // depend on it.
    Click(Entry("SND_B"));
    for (const Case& c : cases)
    {
        Click(Control(c.opener));
        ASSERT_TRUE(Shown(c.dialogID)) << c.what;
        CGUIObject* pPlay = PlayButtonIn(WindowOf(c.dialogID));
        // Fatal, because the pointer is used for the clicks that follow.
        ASSERT_NE(pPlay, nullptr) << c.what;
        SetFieldText(c.dialogID, c.fileField, PathOf("outside/a.wav"));
        Click(*pPlay);
        // The file is played under ID 1, whichever dialog it comes from, and not under the ID of
        // the selected entry.
        EXPECT_EQ(TakeNotes(), std::vector<std::string>{"play 1 2"}) << c.what;
        EXPECT_TRUE(qev::SoundPreview::IsFilePreviewed()) << c.what;
        // A file that does not load counts as previewed all the same; an
        // empty field only ends the preview.
        SetFieldText(c.dialogID, c.fileField, PathOf("outside/none.wav"));
        Click(*pPlay);
        EXPECT_TRUE(qev::SoundPreview::IsFilePreviewed()) << c.what;
        SetFieldText(c.dialogID, c.fileField, "");
        Click(*pPlay);
        EXPECT_FALSE(qev::SoundPreview::IsFilePreviewed()) << c.what;
        // Starts a preview again after the empty field ended it, so that closing the dialog has
        // something to end.
        SetFieldText(c.dialogID, c.fileField, PathOf("outside/a.wav"));
        Click(*pPlay);
        TakeNotes();
        Click(In(c.dialogID, c.closer));
        EXPECT_FALSE(Shown(c.dialogID)) << c.what;
        EXPECT_FALSE(qev::SoundPreview::IsFilePreviewed()) << c.what;
        EXPECT_TRUE(Shown(Sounds::DIALOG_ID)) << c.what;
    }
    // The project's sounds keep their own slots.
    EXPECT_EQ(FileOf("SND_B"), PathOf(InFolder("b.wav")));
}

TEST_P(SoundManagerTest, TheSelectorsSelectButtonEndsTheListPreview)
{
    const int a = Add("SND_A", "a.wav", Wav());
    qev::AttributeManager& attributes = *m_pGui->GetQEVController()->GetAttributeManager();
    ScriptedObject object("GUIButton",
                          {qev::AttributeRecord{Qo_String("SoundID"), Qo_String("0"), qev::ATTRIBUTE_SOUND_ID, -1}});
    const qev::AttributeIndex attribute = SelectedAttribute(attributes, &object, "SoundID");
    Handler()->Execute(Command_t(new qev::ShowSoundSelectorCmd(&attributes, attribute, Sounds::NO_SOUND)));
    Run();
    ASSERT_TRUE(Shown(Sounds::DIALOG_ID));
    // The attribute holds 0, the ID of the one standard sound, whose name this is.
    EXPECT_EQ(Selected(), std::vector<std::string>{"DUMMY_SOUND"});
    Click(Entry("SND_A"));
    Click(Control(Sounds::PLAY_BUTTON));
    TakeNotes();
    Click(Control(Sounds::OK_BUTTON));
    EXPECT_FALSE(Shown(Sounds::DIALOG_ID));
    // Choosing an entry closes the dialog by another way than Cancel, and the preview has to end
    // there as well, before the test looks at the value written.
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"stop " + std::to_string(a)});
    EXPECT_EQ(SelectedAttributeValue(attributes, attribute), std::to_string(a));
    attributes.SelectObject(nullptr);
}

// Only the sounds, since these tests use the sound dialogs' handles and need the play button.
INSTANTIATE_TEST_SUITE_P(Kinds, SoundManagerTest, ::testing::Values(&SOUNDS), KindName);

} // namespace file_resource_managers_test
