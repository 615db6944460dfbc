/*
 * Checks what closing a workspace clears away and which window title closing, creating and opening
 * leave behind. The fixture builds the editor on a back end that records titles, then creates a
 * project named Demo, so a test starts with an open workspace and an empty log. One test plants
 * objects and command extensions before it closes the project; the other closes, reopens and
 * creates projects and reads the last recorded title.
 */
#include "OpenEditorTestSupport.h"

#include "CGUIAnimationBlinking.h"
#include "CGUIAnimationHandler.h"
#include "CGUICompositeObject.h"
#include "CommandAttributeManager.h"
#include "AttributeManager.h"
#include "CustomExtensionFactory.h"
#include "QEVController.h"
#include "Qo_TArray.h"
#include "RecordingGfxWrap.h"
#include "WorkspaceController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The back end notes every main window title it is given.
class WorkspaceCloseTitleGfxWrap : public RecordingGfxWrap
{
public:
    void SetWindowTitle(const Qo_String& title) override { titles.push_back(ToUtf8(title)); }

    std::vector<std::string> titles;
};

class WorkspaceCloseTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        // Calls the folder fixture's SetUp directly, because the editor built below needs the
        // recording back end. The order counts: the editor comes before the GUI, and both before
        // the project is created.
        EditorFolderTest::SetUp();
        m_pTitles = new WorkspaceCloseTitleGfxWrap();
        m_pEditor = std::make_unique<HeadlessEditor>(m_pTitles);
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        MakeFolder("base");
        Workspace().Create(TextOf("base"), Utf8Text("Demo"));
        // Drops what the setup logged, so a test can compare the log with an empty list.
        m_Log.lines.clear();
    }

    qev::QEVController& Top() { return *m_pGui->GetQEVController(); }

    // Owned by the registry.
    WorkspaceCloseTitleGfxWrap* m_pTitles = nullptr;
};

TEST_F(WorkspaceCloseTest, CloseLeavesNothingOfTheProjectBehind)
{
    CGUIAnimationHandler* pAnimations = CGUIComponentRegistry::GetInstance()->GetAnimationHandler();
    // The pointer is not kept: the new animation enters itself in the handler's list, as the next
    // check confirms, and Close has to empty that list.
    new CGUIAnimationBlinking();
    ASSERT_NE(pAnimations->GetAnimationList().GetCount(), 0u);
    qev::CommandAttributeManager* pCommands = Top().GetAttributeManager()->GetCommandAttributeManager();
    // The extension is entered in two places, the command manager here and the extension factory
    // below. Close has to clear both.
    pCommands->AddExtension(12, Qo_String("PluggedCmd"), nullptr, false);
    CustomExtensionFactory::GetInstance()->AddCommandEntry({12, "PluggedCmd", nullptr});
    CGUICompositeObject* pHolder = Top().GetWorkspaceController()->GetHolder();
    ASSERT_NE(pHolder, nullptr);
    // Attached to the holder through the parent argument, so the holder has a child that Close
    // must remove.
    new CGUIObject(pHolder, 0.0f, 0.0f, 1.0f, 1.0f, ObjectHandle_t(0));
    m_pTitles->titles.clear();

    Workspace().Close(false);

    EXPECT_TRUE(Workspace().IsUninitialized());
    // Has to stop the test, since back() on an empty vector is undefined. The list was cleared
    // just before Close, so the last title comes from Close.
    ASSERT_FALSE(m_pTitles->titles.empty());
    EXPECT_EQ(m_pTitles->titles.back(), "QEV 2.6") << "the title names no project";
    EXPECT_EQ(pAnimations->GetAnimationList().GetCount(), 0u);
    std::vector<Qo_String> names;
    pCommands->GetNames(names);
    EXPECT_EQ(std::count(names.begin(), names.end(), Qo_String("PluggedCmd")), 0);
    EXPECT_FALSE(names.empty()) << "the built-in commands stay";
    Qo_TArray<CustomExtensionFactory::CommandEntry_t> entries;
    CustomExtensionFactory::GetInstance()->GetCommandEntries(entries);
    EXPECT_EQ(entries.GetSize(), 0u);
    EXPECT_EQ(pHolder->GetChildCount(), 0u);
    EXPECT_EQ(Top().GetWorkspaceController()->GetCurrentDialog(), nullptr);
    EXPECT_EQ(Workspace().GetOpenStep(), 0);

    // Closing an empty workspace works the same and logs nothing.
    Workspace().Close(false);
    EXPECT_TRUE(Workspace().IsUninitialized());
    // The log was last cleared in SetUp, so this covers the first Close as well as the second.
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

TEST_F(WorkspaceCloseTest, CreateAndAFinishedOpenNameTheProjectInTheTitle)
{
    const std::string expected = " (ExportConfig: Default) - QEV 2.6";
    Workspace().Close(false);
    m_pTitles->titles.clear();
    // Open works in steps and returns true while more remain, so it is called with the same
    // arguments until it returns false. The title is checked after the last step.
    while (Workspace().Open(TextOf("base/Demo"), Utf8Text("Demo"), false))
    {
    }
    ASSERT_FALSE(Workspace().IsUninitialized());
    ASSERT_FALSE(m_pTitles->titles.empty());
    EXPECT_EQ(m_pTitles->titles.back(), "Demo" + expected);

    Workspace().Close(false);
    MakeFolder("other");
    m_pTitles->titles.clear();
    // Create does its work in a single call, so no loop is needed before the title is read.
    Workspace().Create(TextOf("other"), Utf8Text("Fresh"));
    ASSERT_FALSE(m_pTitles->titles.empty());
    EXPECT_EQ(m_pTitles->titles.back(), "Fresh" + expected);
}

} // namespace
