// The window that creates, copies, renames and removes the project's export
// configurations, opened from the settings window: its action buttons, the
// forms they reveal, the copy box that reveals the configuration to copy,
// and the configurations the saved project holds afterwards.

#include "ExportConfiguration.h"
#include "../settings/SettingsDialogTestSupport.h"
#include "Window.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace manage_export_configurations_dialog_test
{

// The window's ID, handed to the inherited helpers so that they look for a control in this window.
constexpr Qo_Int32 MANAGER = 271;

class ManageExportConfigurationsDialogTest : public SettingsDialogTest
{
protected:
    void SetUp() override
    {
        // The base class comes first, because Project() needs its workspace. The active name is
        // read from the project before a window opens, so later checks compare the controls with
        // the project's own state.
        SettingsDialogTest::SetUp();
        m_Active = ToUtf8(Project().GetActiveExportConfigurationName());
        OpenSettings();
        ShowPage(511);
        Press(511);
        // A fatal failure in SetUp keeps the test body from running, so the tests may take the
        // window to be open.
        ASSERT_TRUE(IsOpen(MANAGER));
    }
    // The settings are fetched anew on each call and not kept, since one test closes the workspace
    // and opens it again.
    qev::WorkspaceSettings& Project() { return *Workspace().GetSettings(); }
    // The manager's controls that show, of all its controls with an ID.
    std::set<ObjectHandle_t> Shown()
    {
        std::set<ObjectHandle_t> shown;
        // A control that is not in this list goes unnoticed by the comparisons below, so a new
        // control of the window has to be added here.
        for (const ObjectHandle_t id : {276, 278, 277, 287, 272, 273, 274, 282, 283, 284, 285, 286, 279, 281, 280})
        {
            CGUIObject* pObject = Object(id, MANAGER);
            // Not a fatal assertion, which a function returning a value cannot use. The missing ID
            // is reported and the loop goes on with the rest.
            EXPECT_NE(pObject, nullptr) << id;
            if (pObject != nullptr && !pObject->IsInvisible())
                shown.insert(id);
        }
        return shown;
    }
    void Do(ObjectHandle_t buttonID) { Press(buttonID, MANAGER, 5); }
    // In the order of their names.
    std::vector<std::string> Configurations()
    {
        std::vector<std::string> names;
        for (const Qo_String& name : Project().GetExportConfigurationNames())
            names.push_back(ToUtf8(name));
        return names;
    }
    // The place of m_Active among the other names depends on the project, so expected lists are
    // sorted here instead of being written down in order.
    std::vector<std::string> Sorted(std::vector<std::string> names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }
    CGUIRect Place(ObjectHandle_t id)
    {
        const CGUIRect client = static_cast<qev::Window&>(Window(MANAGER)).GetClientArea()->GetAbsRect();
        const CGUIRect rect = Object(id, MANAGER)->GetAbsRect();
        // Subtracting the client area's corner makes the result independent of where the window
        // stands. With the client area at (200, 150), a button from (210, 190) to (305, 212) gives
        // (10, 40) to (105, 62).
        return CGUIRect(rect.x1 - client.x1, rect.y1 - client.y1, rect.x2 - client.x1, rect.y2 - client.y1);
    }

    std::string m_Active;
};

using Shown_t = std::set<ObjectHandle_t>;

TEST_F(ManageExportConfigurationsDialogTest, OpeningShowsOnlyTheActionButtonsInTheirColumn)
{
    EXPECT_EQ(Shown(), (Shown_t{276, 278, 277, 287}));
    const struct
    {
        ObjectHandle_t id;
        float fY;
    } column[] = {{276, 10.0f}, {278, 40.0f}, {277, 70.0f}, {287, 190.0f}};
    for (const auto& button : column)
    {
        const CGUIRect rect = Place(button.id);
        EXPECT_EQ(rect.x1, 10.0f) << button.id;
        EXPECT_EQ(rect.y1, button.fY) << button.id;
        EXPECT_EQ(rect.x2 - rect.x1, 95.0f) << button.id;
        EXPECT_EQ(rect.y2 - rect.y1, 22.0f) << button.id;
    }
    // The name field and the configuration list are still hidden here, yet they already hold their
    // starting values.
    EXPECT_EQ(Text(274, MANAGER), "");
    EXPECT_EQ(Text(285, MANAGER), m_Active);
}

TEST_F(ManageExportConfigurationsDialogTest, TheCopyBoxRevealsTheConfigurationToCopyAndEachFormHidesTheOther)
{
    Do(276);
    EXPECT_EQ(Shown(), (Shown_t{276, 278, 277, 287, 272, 274, 286, 279}));
    EXPECT_FALSE(Checked(286, MANAGER));
    Do(286);
    EXPECT_TRUE(Checked(286, MANAGER));
    EXPECT_EQ(Shown(), (Shown_t{276, 278, 277, 287, 272, 274, 286, 279, 282, 285}));
    Do(286);
    EXPECT_EQ(Shown(), (Shown_t{276, 278, 277, 287, 272, 274, 286, 279}));
    // The box is left ticked on purpose, so that the check after the return to the create form
    // shows a real reset.
    Do(286);
    Do(277);
    // The list 285 is shared: it names the configuration to copy, to rename or to remove. Here it
    // shows without the copy box 286.
    EXPECT_EQ(Shown(), (Shown_t{276, 278, 277, 287, 273, 274, 284, 285, 280}));
    Do(278);
    EXPECT_EQ(Shown(), (Shown_t{276, 278, 277, 287, 283, 285, 281}));
    // The create form starts with the box cleared again.
    Do(276);
    EXPECT_FALSE(Checked(286, MANAGER));
    EXPECT_EQ(Shown(), (Shown_t{276, 278, 277, 287, 272, 274, 286, 279}));
}

TEST_F(ManageExportConfigurationsDialogTest, ConfigurationsAreCreatedCopiedRenamedAndRemovedAndTheSavedProjectHoldsThem)
{
    // An odd width marks the active configuration, so that its copy can be told from a
    // configuration with default values.
    Project().GetActiveExportConfiguration().SetScreenWidth(321);
    Do(276);
    Type(274, "Night", MANAGER);
    Do(279);
    EXPECT_TRUE(IsOpen(MANAGER));
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(m_Boxes.empty()) << m_Boxes.front();
    EXPECT_EQ(Configurations(), Sorted({m_Active, "Night"}));
    // Creating empties the name field, ready for the next name.
    EXPECT_EQ(Text(274, MANAGER), "");
    // The list 429 outside this window follows at once, and its selection stays on the active
    // configuration.
    EXPECT_EQ(Items(429), Configurations());
    EXPECT_EQ(Text(429), m_Active);

    Do(276);
    Type(274, "Copy", MANAGER);
    Do(286);
    // The source is chosen after the box is ticked, since the list shows in the create form only
    // then.
    Choose(285, m_Active, MANAGER);
    Do(279);
    ASSERT_TRUE(Project().HasExportConfiguration(Utf8Text("Copy")));
    EXPECT_EQ(Project().GetExportConfiguration(Utf8Text("Copy")).GetScreenWidth(), 321);

    Do(277);
    Choose(285, "Night", MANAGER);
    // Choosing a configuration in the rename form puts its name into the field, where the next
    // line replaces it.
    EXPECT_EQ(Text(274, MANAGER), "Night");
    Type(274, "Evening", MANAGER);
    Do(280);
    EXPECT_EQ(Configurations(), Sorted({m_Active, "Copy", "Evening"}));

    Do(278);
    Choose(285, "Evening", MANAGER);
    Do(281);
    EXPECT_EQ(Configurations(), Sorted({m_Active, "Copy"}));
    EXPECT_EQ(Items(429), Configurations());
    EXPECT_TRUE(m_Boxes.empty()) << m_Boxes.front();

    Do(287);
    EXPECT_FALSE(IsOpen(MANAGER));
    Press(388);
    // Taken before the close, because the opening below needs the folder.
    const Qo_String folder = Workspace().GetWorkspaceDirectory();
    Workspace().Save(Qo_String(), Qo_String());
    Workspace().Close(false);
    // Each step of the opening runs in a turn of its own; the question
    // whether to trust the project's folder is answered with its first
    // button.
    for (int i = 0; i < 1000 && Workspace().Open(folder, Utf8Text("List"), false); ++i)
        Run(1);
    // The loop ends when Open returns false or after 1000 turns. This stops the test before
    // Project() is used on a workspace that did not open.
    ASSERT_FALSE(Workspace().IsUninitialized());
    EXPECT_EQ(Configurations(), Sorted({m_Active, "Copy"}));
    EXPECT_EQ(Project().GetExportConfiguration(Utf8Text("Copy")).GetScreenWidth(), 321);
}

TEST_F(ManageExportConfigurationsDialogTest, CloseAndEscapeHideTheWindowAndReopeningShowsAnEmptyName)
{
    Do(277);
    // The name is typed but not applied, so the empty field after reopening shows that the
    // leftover text is dropped.
    Type(274, "typed", MANAGER);
    Do(287);
    EXPECT_FALSE(IsOpen(MANAGER));
    EXPECT_TRUE(IsOpen(SETTINGS));
    Press(511);
    ASSERT_TRUE(IsOpen(MANAGER));
    EXPECT_EQ(Shown(), (Shown_t{276, 278, 277, 287}));
    EXPECT_EQ(Text(274, MANAGER), "");
    EXPECT_EQ(Text(285, MANAGER), m_Active);
    // Escape ends just the inner window; the settings window below it stays open.
    Key(GK_ESCAPE, MANAGER);
    EXPECT_FALSE(IsOpen(MANAGER));
    EXPECT_TRUE(IsOpen(SETTINGS));
}

} // namespace manage_export_configurations_dialog_test
