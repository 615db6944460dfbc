/*
 * Checks how the editor's controllers find their parents and how the attribute manager and the
 * clipboard keep their observers, on objects each test builds for itself. The controller tests
 * link parents by hand or through Init and then look upwards from the lower ones. The observer
 * tests register two observers along with a duplicate and a null, then check who is listed or
 * called and in what order. The clipboard test also writes the system clipboard, which it reaches
 * through the component registry.
 */
#include "AttributeManager.h"
#include "CGUIComponentRegistry.h"
#include "CGUIClipboard.h"
#include "CGUICompositeObject.h"
#include "Clipboard.h"
#include "ClipboardObserver.h"
#include "DialogListController.h"
#include "EditorAppTestSupport.h"
#include "QEVBaseController.h"
#include "QEVController.h"
#include "Qo_TestClock.h"
#include "WorkspaceController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(ControllersTest, EveryControllerFindsTheTopOfItsTree)
{
    qev::QEVBaseController top;
    qev::QEVBaseController middle;
    qev::QEVBaseController leaf;
    // A controller without a parent is its own top, which is where the climb from leaf over middle
    // ends.
    EXPECT_EQ(top.GetTopController(), &top);
    middle.SetParentController(&top);
    leaf.SetParentController(&middle);
    EXPECT_EQ(leaf.GetTopController(), &top);
    EXPECT_EQ(middle.GetTopController(), &top);
    EXPECT_EQ(leaf.GetParentController(), &middle);
}

TEST(ControllersTest, TheTopControllerParentsItsSubControllersWhenItStarts)
{
    qev::QEVController controller;
    qev::DialogListController* pDialogList = controller.GetDialogListController();
    qev::WorkspaceController* pWorkspace = controller.GetWorkspaceController();
    EXPECT_EQ(pDialogList->GetTopController(), pDialogList) << "no parent before the start";
    // The sub-controllers exist before Init, which only then links them: the pointers fetched
    // above stay valid across it.
    controller.Init();
    EXPECT_EQ(pDialogList->GetParentController(), &controller);
    EXPECT_EQ(pWorkspace->GetParentController(), &controller);
    EXPECT_EQ(pWorkspace->GetTopController(), &controller);
    EXPECT_NE(pWorkspace->GetClipboard(), nullptr);
    EXPECT_EQ(pDialogList->GetCurrentDialog(), nullptr);
    controller.DeInit();
}

TEST(ControllersTest, TheWorkspaceControllerShowsEachObjectOnceAndForgetsDeletedOnes)
{
    qev::WorkspaceController controller;
    EXPECT_EQ(controller.GetCurrentDialog(), nullptr);
    auto* pDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, ObjectHandle_t(0));
    EXPECT_TRUE(controller.SetCurrentDialog(pDialog, true));
    // The result tells whether the current dialog changed, so the same dialog again gives false,
    // even with the other flag.
    EXPECT_FALSE(controller.SetCurrentDialog(pDialog, false));
    EXPECT_EQ(controller.GetCurrentDialog(), pDialog);
    // The test owns the parentless dialog and deletes it without telling the controller, which
    // must drop its pointer by itself.
    delete pDialog;
    EXPECT_EQ(controller.GetCurrentDialog(), nullptr);
    EXPECT_FALSE(controller.SetCurrentDialog(nullptr, true));
}

// Notes what it is told.
class RecordingAttributeObserver : public qev::AttributeObserver
{
public:
    // Empty because the test compares only the observers' addresses.
    void OnAttributeChanged(CGUIObject*) override {}
};

TEST(ControllersTest, TheAttributeModelListsEachObserverOnce)
{
    qev::AttributeManager manager;
    RecordingAttributeObserver first;
    RecordingAttributeObserver second;
    manager.AddAttributeObserver(&first);
    manager.AddAttributeObserver(nullptr);
    manager.AddAttributeObserver(&second);
    manager.AddAttributeObserver(&first);
    // The order is that of first registration: null is left out, and adding the first again
    // neither repeats nor moves it.
    EXPECT_EQ(manager.GetAttributeObservers(), (std::vector<qev::AttributeObserver*>{&first, &second}));
}

// Several observers share one log, so it shows their order too; the log and the name must outlive
// them.
class RecordingClipboardObserver : public qev::ClipboardObserver
{
public:
    RecordingClipboardObserver(std::vector<std::string>& log, const char* pName) : m_Log(log), m_pName(pName) {}
    void OnClipboardChanged(bool bHasContent) override
    {
        m_Log.push_back(std::string(m_pName) + (bHasContent ? " content" : " empty"));
    }

private:
    std::vector<std::string>& m_Log;
    const char* m_pName;
};

TEST(ControllersTest, TheClipboardTellsItsObserversWhetherThereIsTextToPaste)
{
    // Setting the system clipboard waits; the test clock takes the wait.
    Qo_TestClock clock;
    CGUIClipboard* pSystem = CGUIComponentRegistry::GetInstance()->GetClipboard();
    std::vector<std::string> log;
    RecordingClipboardObserver menu(log, "menu");
    RecordingClipboardObserver toolbar(log, "toolbar");
    // Declared after the observers, so it is destroyed before them.
    qev::Clipboard clipboard;
    EXPECT_EQ(clipboard.GetParent(), nullptr);
    clipboard.NotifyObservers(); // nobody to tell
    clipboard.AddObserver(&menu);
    clipboard.AddObserver(&toolbar);
    clipboard.AddObserver(&menu);
    clipboard.AddObserver(nullptr);

    struct Case
    {
        const char* text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"<Object/>", {"menu content", "toolbar content"}},
        {"", {"menu empty", "toolbar empty"}},
    };
    for (const Case& c : cases)
    {
        pSystem->SetText(Qo_String(c.text));
        // Cleared after SetText, so that only the calls made by NotifyObservers are compared.
        log.clear();
        clipboard.NotifyObservers();
        EXPECT_EQ(log, c.expected) << c.text;
    }
}

} // namespace
