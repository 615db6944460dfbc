#include "ResourceDialogTestSupport.h"

#include "CGUIBaseCheckBox.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "ComboBoxItemTexts.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "ImageIDManager.h"
#include "ManageSetsDialog.h"
#include "ShowManageSetsCmd.h"
#include "SwitchSetCmd.h"
#include "TextIDManager.h"
#include "Window.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace manage_sets_dialog_test
{

using Sets = qev::ManageSetsDialog;
constexpr Qo_Int32 IMAGES = 698;
constexpr Qo_Int32 TEXTS = 592;

// The set dialog 254 opened for a kind through its show command, as the
// kind dialogs' set buttons do.
class ManageSetsDialogTest : public ResourceDialogTest
{
protected:
    void Open(Qo_Int32 kind)
    {
        Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowManageSetsCmd(kind)));
        Run();
        ASSERT_TRUE(Shown(Sets::DIALOG_ID));
    }
    CGUIObject& Control(ObjectHandle_t id) { return In(Sets::DIALOG_ID, id); }
    CGUIComboBox& Combo() { return In<CGUIComboBox>(Sets::DIALOG_ID, Sets::SET_COMBO); }
    std::string Name() { return FieldText(Sets::DIALOG_ID, Sets::NAME_FIELD); }
    void TypeName(const std::string& name) { SetFieldText(Sets::DIALOG_ID, Sets::NAME_FIELD, name); }
    // Chooses a set in the combo, as a click on its entry does.
    void Choose(const std::string& set)
    {
        Combo().SetSelection(Combo().GetItemIndex(Utf8Text(set)));
        Run();
    }
    std::string Listed() { return ComboBoxItemTexts(Combo()); }
    // The set list's entries, the selected one in brackets.
    std::string SetList()
    {
        auto& list = In<CGUIListBox>(Sets::DIALOG_ID, Sets::SET_LIST);
        std::string text;
        for (Qo_UInt32 i = 0; i < list.GetNumberOfItems(); ++i)
        {
            const std::string name = ToUtf8(list.GetItem(i)->GetLabel()->GetText());
            text += (text.empty() ? "" : " ") + (list.GetItem(i)->IsSelected() ? "[" + name + "]" : name);
        }
        return text;
    }

    qev::ImageIDManager& Images() { return *Workspace().GetImageIDM(); }
    static std::vector<std::string> Names(const std::vector<Qo_String>& names)
    {
        std::vector<std::string> texts;
        for (const Qo_String& name : names)
            texts.push_back(ToUtf8(name));
        return texts;
    }
    std::vector<std::string> ImageSets() { return Names(Images().GetSetNames()); }
    std::string ActiveImageSet() { return ToUtf8(Images().GetActiveSetName()); }
    // The names of the visible controls of the modes, in their ID order.
    std::vector<ObjectHandle_t> VisibleModeControls()
    {
        std::vector<ObjectHandle_t> visible;
        for (ObjectHandle_t id = 255; id <= 269; ++id)
            if (id != Sets::NEW_SET_BUTTON && id != Sets::REMOVE_SET_BUTTON && id != Sets::RENAME_SET_BUTTON &&
                Visible(Sets::DIALOG_ID, id))
                visible.push_back(id);
        return visible;
    }
    qev::ExportConfiguration& Config() { return Workspace().GetSettings()->GetActiveExportConfiguration(); }
};

TEST_F(ManageSetsDialogTest, ShowingListsTheKindsSetsAndNamesTheActiveOne)
{
    ASSERT_TRUE(Images().AddSet(Utf8Text("Night"), Qo_String()));
    Open(IMAGES);
    EXPECT_TRUE(Registered().IsModal(Sets::DIALOG_ID));
    EXPECT_EQ(ToUtf8(static_cast<qev::Window&>(WindowOf(Sets::DIALOG_ID)).GetTitle()), "T180");
    EXPECT_EQ(Listed(), "Default Night");
    EXPECT_EQ(ToUtf8(Combo().GetHeaderString()), "Default");
    EXPECT_EQ(Name(), "Default");
    // Neutral mode: the left column and the list of the kind's sets, the
    // active one selected.
    EXPECT_EQ(VisibleModeControls(), std::vector<ObjectHandle_t>{Sets::SET_LIST});
    EXPECT_EQ(SetList(), "[Default] Night");
    for (ObjectHandle_t id : {Sets::NEW_SET_BUTTON, Sets::REMOVE_SET_BUTTON, Sets::RENAME_SET_BUTTON, Sets::CLOSE_BUTTON})
        EXPECT_TRUE(Visible(Sets::DIALOG_ID, id)) << id;

    // The languages' title for the texts.
    Click(Control(Sets::CLOSE_BUTTON));
    ASSERT_TRUE(Workspace().GetTextIDM()->AddSet(Utf8Text("German"), Qo_String()));
    Workspace().GetTextIDM()->SelectSet(Utf8Text("German"));
    Open(TEXTS);
    EXPECT_EQ(ToUtf8(static_cast<qev::Window&>(WindowOf(Sets::DIALOG_ID)).GetTitle()), "T184");
    EXPECT_EQ(SetList(), "Default [German]");
}

TEST_F(ManageSetsDialogTest, TheModeButtonsShowTheirModesControlsAndCloseEndsInTheNeutralMode)
{
    Open(IMAGES);
    struct Case
    {
        ObjectHandle_t button;
        std::vector<ObjectHandle_t> visible;
    };
    const Case cases[] = {
        {Sets::NEW_SET_BUTTON, {255, 257, 262, 269}},
        {Sets::REMOVE_SET_BUTTON, {264, 266, 268}},
        {Sets::RENAME_SET_BUTTON, {256, 257, 263, 267, 268}},
    };
    for (const Case& c : cases)
    {
        Click(Control(c.button));
        EXPECT_EQ(VisibleModeControls(), c.visible) << c.button;
    }
    // Ticking the copy box in create mode shows the source combo and its
    // caption; the next create mode starts unticked again.
    Click(Control(Sets::NEW_SET_BUTTON));
    Click(Control(Sets::COPY_CHECK_BOX));
    EXPECT_EQ(VisibleModeControls(), (std::vector<ObjectHandle_t>{255, 257, 262, 265, 268, 269}));
    Click(Control(Sets::NEW_SET_BUTTON));
    EXPECT_FALSE(In<CGUIBaseCheckBox>(Sets::DIALOG_ID, Sets::COPY_CHECK_BOX).IsSelected());
    EXPECT_EQ(VisibleModeControls(), (std::vector<ObjectHandle_t>{255, 257, 262, 269}));

    // Escape presses close: the dialog goes, and opens again neutral.
    Control(Sets::NAME_FIELD).RequestFocusRecursive();
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Sets::DIALOG_ID));
    Open(IMAGES);
    EXPECT_EQ(VisibleModeControls(), std::vector<ObjectHandle_t>{Sets::SET_LIST});
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
}

TEST_F(ManageSetsDialogTest, CreatingMakesTheNewSetActiveEmptyOrAsACopy)
{
    // The image of the "Default" set, to tell a copy from an empty set.
    MakeFolder("list/List/images");
    MakeFile("list/List/images/a.png", "a");
    const int id = Images().AddImage(Utf8Text("IMG_A"), TextOf("list/List/images/a.png"), false, true, 0);
    ASSERT_GT(id, 0);
    Open(IMAGES);
    Click(Control(Sets::NEW_SET_BUTTON));
    TypeName("Night");
    Click(Control(Sets::CREATE_BUTTON));
    EXPECT_EQ(ImageSets(), (std::vector<std::string>{"Default", "Night"}));
    EXPECT_EQ(ActiveImageSet(), "Night");
    EXPECT_EQ(ToUtf8(Images().GetIDProperties(Utf8Text("IMG_A")).GetFileName()), "") << "an empty set";
    // The dialog was shown again in create mode with the new set.
    EXPECT_EQ(Listed(), "Default Night");
    EXPECT_EQ(SetList(), "Default [Night]");
    EXPECT_EQ(Name(), "Night");
    EXPECT_EQ(VisibleModeControls(), (std::vector<ObjectHandle_t>{255, 257, 262, 269}));

    // A copy of the set chosen in the combo; choosing it overwrites the
    // typed name, so the name comes after the choice.
    Click(Control(Sets::COPY_CHECK_BOX));
    Choose("Default");
    EXPECT_EQ(Name(), "Default");
    TypeName("Day");
    Click(Control(Sets::CREATE_BUTTON));
    EXPECT_EQ(ActiveImageSet(), "Day");
    EXPECT_EQ(ToUtf8(Images().GetIDProperties(Utf8Text("IMG_A")).GetFileName()), PathOf("list/List/images/a.png"));
    EXPECT_TRUE(Images().GetIDProperties(Utf8Text("IMG_A")).IsMarkedAsUsed());

    // Ticked without a choice in the combo: an empty set, not a copy.
    Click(Control(Sets::NEW_SET_BUTTON));
    Click(Control(Sets::COPY_CHECK_BOX));
    Combo().RemoveAllItems();
    TypeName("Dusk");
    Click(Control(Sets::CREATE_BUTTON));
    EXPECT_EQ(ActiveImageSet(), "Dusk");
    EXPECT_EQ(ToUtf8(Images().GetIDProperties(Utf8Text("IMG_A")).GetFileName()), "");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
}

TEST_F(ManageSetsDialogTest, ARefusedNameIsToldInOneBoxAndChangesNothing)
{
    Workspace().GetTextIDM()->AddSet(Utf8Text("German"), Qo_String());
    struct Case
    {
        const char* what;
        Qo_Int32 kind;
        ObjectHandle_t mode;
        ObjectHandle_t confirm;
        const char* name;
        std::string box;
    };
    const Case cases[] = {
        {"an empty name to create", IMAGES, Sets::NEW_SET_BUTTON, Sets::CREATE_BUTTON, "", Box(521, "", "T195")},
        {"a taken name to create", IMAGES, Sets::NEW_SET_BUTTON, Sets::CREATE_BUTTON, "Default",
         Box(521, "", "'Default' T196")},
        {"an empty new name", IMAGES, Sets::RENAME_SET_BUTTON, Sets::RENAME_BUTTON, "", Box(521, "", "T195")},
        {"a set renamed to its own name", IMAGES, Sets::RENAME_SET_BUTTON, Sets::RENAME_BUTTON, "Default",
         Box(521, "", "'Default' T196")},
        {"a language of that name", TEXTS, Sets::NEW_SET_BUTTON, Sets::CREATE_BUTTON, "German",
         Box(521, "", "'German' T197")},
    };
    for (const Case& c : cases)
    {
        Open(c.kind);
        Click(Control(c.mode));
        Choose("Default");
        TypeName(c.name);
        Click(Control(c.confirm));
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{c.box}) << c.what;
        EXPECT_EQ(ImageSets(), std::vector<std::string>{"Default"}) << c.what;
        EXPECT_EQ(Names(Workspace().GetTextIDM()->GetSetNames()), (std::vector<std::string>{"Default", "German"}))
            << c.what;
        // The dialog stays open with what was typed.
        EXPECT_TRUE(Shown(Sets::DIALOG_ID)) << c.what;
        EXPECT_EQ(Name(), c.name) << c.what;
        Click(Control(Sets::CLOSE_BUTTON));
    }

    // The last set cannot go.
    Open(IMAGES);
    Click(Control(Sets::REMOVE_SET_BUTTON));
    Click(Control(Sets::REMOVE_BUTTON));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Box(521, "T191", "T187")});
    EXPECT_EQ(ImageSets(), std::vector<std::string>{"Default"});
}

TEST_F(ManageSetsDialogTest, RemovingAndRenamingKeepTheActiveSetAndTheExportConfigurationsInStep)
{
    for (const char* set : {"Day", "Night"})
        ASSERT_TRUE(Images().AddSet(Utf8Text(set), Qo_String()));
    Workspace().GetSettings()->SynchronizeAllExportConfigurations(Qo_String(), Qo_String());
    for (const char* set : {"Day", "Default", "Night"})
        Config().SetSetExported(qev::EXPORT_SET_IMAGES, Utf8Text(set), true);
    Images().SelectSet(Utf8Text("Day"));

    // Removing the active set: the first other set in name order becomes
    // active and is chosen in the combo.
    Open(IMAGES);
    Click(Control(Sets::REMOVE_SET_BUTTON));
    Choose("Day");
    Click(Control(Sets::REMOVE_BUTTON));
    EXPECT_EQ(ImageSets(), (std::vector<std::string>{"Default", "Night"}));
    EXPECT_EQ(ActiveImageSet(), "Default");
    EXPECT_EQ(ToUtf8(Combo().GetHeaderString()), "Default");
    EXPECT_EQ(Listed(), "Default Night");
    EXPECT_EQ(Names(Config().GetExportedSetNames(qev::EXPORT_SET_IMAGES)),
              (std::vector<std::string>{"Default", "Night"}));

    // A rename: the configurations follow it, keeping the set exported
    // (a plain synchronisation would list the new name as a new set, not
    // exported).
    Click(Control(Sets::RENAME_SET_BUTTON));
    Choose("Night");
    TypeName("Evening");
    Click(Control(Sets::RENAME_BUTTON));
    EXPECT_EQ(ImageSets(), (std::vector<std::string>{"Default", "Evening"}));
    EXPECT_EQ(ActiveImageSet(), "Default");
    EXPECT_TRUE(Config().IsSetExported(qev::EXPORT_SET_IMAGES, Utf8Text("Evening")));
    EXPECT_EQ(Listed(), "Default Evening");
    // Renaming the active set keeps it active under its new name.
    Choose("Default");
    TypeName("Base");
    Click(Control(Sets::RENAME_BUTTON));
    EXPECT_EQ(ActiveImageSet(), "Base");
    EXPECT_TRUE(Config().IsSetExported(qev::EXPORT_SET_IMAGES, Utf8Text("Base")));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
}

TEST_F(ManageSetsDialogTest, AKindDialogsSetComboSwitchesTheActiveSet)
{
    qev::FontIDManager& fonts = *Workspace().GetFontIDM();
    ASSERT_TRUE(fonts.AddSet(Utf8Text("Large"), Qo_String()));
    // A stand-in for the font dialog's set combo, bound as the dialog binds
    // its own.
    CGUIComboBox* pCombo = new CGUIComboBox(m_pGui.get(), 0.0f, 0.0f, 100.0f, 20.0f, 20.0f, 612);
    pCombo->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new qev::SwitchSetCmd(612)));
    for (const char* set : {"Default", "Large", "Missing"})
        pCombo->AddItem(Utf8Text(set), false);
    struct Case
    {
        const char* choice;
        const char* active;
    };
    const Case cases[] = {{"Large", "Large"}, {"Large", "Large"}, {"Missing", "Large"}, {"Default", "Default"}};
    for (const Case& c : cases)
    {
        pCombo->SetSelection(pCombo->GetItemIndex(Utf8Text(c.choice)));
        Run();
        EXPECT_EQ(ToUtf8(fonts.GetActiveSetName()), c.active) << c.choice;
    }
    delete pCombo;
}

} // namespace manage_sets_dialog_test
