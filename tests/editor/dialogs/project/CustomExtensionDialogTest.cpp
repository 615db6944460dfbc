// The custom-extension window as its menu entry opens it: the kind chosen in
// its combo box, the names typed, OK and Cancel pressed through the event
// handler, and the skeleton files the editor's own templates fill in the
// player sources.

#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUIComboBox.h"
#include "CGUIListBox.h"
#include "CGUIText.h"
#include "CustomExtensionEventHdlCmd.h"
#include "EditorWindowTest.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace custom_extension_dialog_test
{

using Cmd = qev::CustomExtensionEventHdlCmd;
constexpr Qo_Int32 WINDOW = 810;
const std::vector<ObjectHandle_t> PAGES = {812, 815, 818, 821, 824};

// A project whose "SimulatorSourcePath" is the folder "player" with its two
// extension folders.
class CustomExtensionDialogTest : public EditorWindowTest
{
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        MakeFolder("player/Include/CustomExtension");
        MakeFolder("player/Source/CustomExtension");
        Workspace().GetSettings()->SetSimulatorSourcePath(TextOf("player"));
        m_Log.lines.clear();
    }
    void Open()
    {
        Driver().Execute(new Cmd(WINDOW, Cmd::NEW_EXTENSION), 10);
        ASSERT_TRUE(Driver().IsOpen(WINDOW));
    }
    CGUIBaseInputField& Field(ObjectHandle_t id) { return *Driver().Control<CGUIBaseInputField>(WINDOW, id); }
    std::string Text(ObjectHandle_t id) { return ToUtf8(Field(id).GetText()); }
    std::vector<ObjectHandle_t> VisiblePages()
    {
        std::vector<ObjectHandle_t> visible;
        for (ObjectHandle_t page : PAGES)
            if (!Driver().Control<CGUIObject>(WINDOW, page)->IsInvisible())
                visible.push_back(page);
        return visible;
    }
    Qo_Int32 OkEvent()
    {
        auto* pOk = dynamic_cast<const Cmd*>(Driver().Control<CGUIBaseButton>(WINDOW, 828)->GetCommand());
        return pOk != nullptr ? pOk->GetEventKind() : -1;
    }
    // The user picks the kind from the combo box's open list.
    void ChooseKind(int iIndex)
    {
        CGUIComboBox& kinds = *Driver().Control<CGUIComboBox>(WINDOW, 811);
        Driver().ClickObject(kinds);
        Driver().Run();
        ASSERT_TRUE(kinds.IsOpen());
        Driver().ClickObject(*kinds.GetListBox()->GetItem(static_cast<Qo_UInt32>(iIndex)));
        Driver().Run();
    }
    // The names typed, then OK.
    void Add(const std::string& className, const std::string& idName, ObjectHandle_t nameField)
    {
        Field(nameField).SetText(Utf8Text(className));
        Field(nameField + 1).SetText(Utf8Text(idName));
        Driver().Click(WINDOW, 828);
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_Dir / name); }
    static std::string Box(int iTitle, int iMessage)
    {
        return "INFO: " + (iTitle == 0 ? std::string() : "T" + std::to_string(iTitle)) + ": T" +
               std::to_string(iMessage) + "\n";
    }
};

// Opened, the window shows the command page with empty fields, also when
// another page was visible and filled before; the kind combo box switches
// pages and gives OK the kind of the visible page.
TEST_F(CustomExtensionDialogTest, TheWindowOpensOnTheCommandPageAndTheComboSwitchesPages)
{
    Open();
    EXPECT_EQ(VisiblePages(), std::vector<ObjectHandle_t>{812});
    EXPECT_EQ(OkEvent(), Cmd::ADD_COMMAND);
    EXPECT_EQ(Label(Driver().Control<CGUIObject>(WINDOW, 827)), "T635\n" + PathOf("player"));
    EXPECT_FALSE(Driver().Control<CGUIObject>(WINDOW, 828)->IsGrayedOut());
    ObjectHandle_t cancelID = 0;
    EXPECT_EQ(TabOrderAround(Driver().Control<CGUIObject>(WINDOW, 811), cancelID),
              (std::vector<ObjectHandle_t>{811, 813, 814, 816, 817, 819, 820, 822, 823, 825, 826, 828, 829}));
    EXPECT_EQ(cancelID, 829);

    // Typing a class name fills its ID field with the C identifier.
    Field(813).SetText(Utf8Text("CMyWidget-2"));
    EXPECT_EQ(Text(814), "CMYWIDGET_2");

    ChooseKind(3);
    EXPECT_EQ(VisiblePages(), std::vector<ObjectHandle_t>{821});
    EXPECT_EQ(OkEvent(), Cmd::ADD_CONTROL);
    Field(822).SetText(Utf8Text("CGauge"));
    Driver().Click(WINDOW, 829);
    EXPECT_FALSE(Driver().IsOpen(WINDOW));

    Open();
    EXPECT_EQ(VisiblePages(), std::vector<ObjectHandle_t>{812});
    EXPECT_EQ(OkEvent(), Cmd::ADD_COMMAND);
    for (ObjectHandle_t field : {813, 814, 822, 823})
        EXPECT_EQ(Text(field), "") << field;
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

// OK writes the header and the source of the class; the same class again is
// refused and overwrites nothing, also when only its source is left.
TEST_F(CustomExtensionDialogTest, OkWritesTheSkeletonOnceAndNeverOverwrites)
{
    Open();
    Add("CMyCmd", "MYCMD_ID", 813);
    EXPECT_TRUE(Exists("player/Include/CustomExtension/CMyCmd.h"));
    EXPECT_TRUE(Exists("player/Source/CustomExtension/CMyCmd.cpp"));
    EXPECT_FALSE(Driver().IsOpen(WINDOW));
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{Box(0, 639)});

    std::filesystem::remove(m_Dir / "player/Include/CustomExtension/CMyCmd.h");
    m_Log.lines.clear();
    Open();
    Add("CMyCmd", "MYCMD_ID", 813);
    EXPECT_FALSE(Exists("player/Include/CustomExtension/CMyCmd.h"));
    EXPECT_TRUE(Driver().IsOpen(WINDOW));
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{Box(750, 637)});

    // Another kind writes its own files.
    m_Log.lines.clear();
    ChooseKind(2);
    Add("CBlink", "BLINK", 819);
    EXPECT_TRUE(Exists("player/Include/CustomExtension/CBlink.h"));
    EXPECT_TRUE(Exists("player/Source/CustomExtension/CBlink.cpp"));
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{Box(0, 639)});
}

// Empty names, names that are no C identifiers and an ID name equal to the
// class name are refused with one message; the window stays open.
TEST_F(CustomExtensionDialogTest, NamesThatAreNoIdentifiersAreRefused)
{
    struct Case
    {
        const char* className;
        const char* idName;
    } const cases[] = {{"", "MYCMD"}, {"CMyCmd", ""}, {"9Cmd", "_9CMD"}, {"CMyCmd", "MY CMD"}, {"MYCMD", "MYCMD"}};
    Open();
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        Add(c.className, c.idName, 813);
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{Box(751, 636)}) << c.className << "/" << c.idName;
        EXPECT_TRUE(Driver().IsOpen(WINDOW));
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_Dir / "player/Include/CustomExtension"));
}

// Without "SimulatorSourcePath" OK is greyed out; Escape still closes.
TEST_F(CustomExtensionDialogTest, WithoutPlayerSourcesOkIsGreyedOutAndEscapeCloses)
{
    Workspace().GetSettings()->SetSimulatorSourcePath(Qo_String());
    Open();
    EXPECT_EQ(Label(Driver().Control<CGUIObject>(WINDOW, 827)), "T635\n<NOT SET>");
    EXPECT_TRUE(Driver().Control<CGUIObject>(WINDOW, 828)->IsGrayedOut());
    Driver().Key(WINDOW, GK_ESCAPE);
    EXPECT_FALSE(Driver().IsOpen(WINDOW));
}

} // namespace custom_extension_dialog_test
