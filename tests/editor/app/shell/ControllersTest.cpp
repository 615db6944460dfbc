/*
 * Checks how the editor's controllers form a tree, what starting, stopping and deleting the top
 * controller does to its members, and how the attribute model and the clipboard keep and tell
 * their observers. Recording subclasses append lines to one shared ControllersEvents, so a test
 * compares a whole sequence at once. Their destructors ask the top controller which members are
 * left. The recorder gets the top controller's address only after that object is built, so this
 * must happen before Init. Tests that read the trace use a fixture whose log observes it from
 * SetUp to TearDown.
 */
#include "AttributeManager.h"
#include "CGUIComponentRegistry.h"
#include "CGUIClipboard.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "Clipboard.h"
#include "ClipboardObserver.h"
#include "DialogListController.h"
#include "EditorAppTestSupport.h"
#include "ExtensionManager.h"
#include "LogCapture.h"
#include "QEVBaseController.h"
#include "QEVController.h"
#include "Qo_TestClock.h"
#include "WorkspaceController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A controller without a parent is its own top, which the first check pins before anything is
// linked. The leaf then has to climb two levels, so returning the direct parent would not be
// enough to pass.
TEST(ControllersTest, EveryControllerFindsTheTopOfItsTree)
{
    qev::QEVBaseController top;
    qev::QEVBaseController middle;
    qev::QEVBaseController leaf;
    EXPECT_EQ(top.GetTopController(), &top);
    middle.SetParentController(&top);
    leaf.SetParentController(&middle);
    EXPECT_EQ(leaf.GetTopController(), &top);
    EXPECT_EQ(middle.GetTopController(), &top);
    EXPECT_EQ(leaf.GetParentController(), &middle);
}

// Before Init the dialog list is its own top, so the link must come from Init and not from the
// constructor. The parent checks stand after the expected exception: parenting has to be done
// before the extension manager starts and throws, and DeInit has to cope with a start that stopped
// halfway.
TEST(ControllersTest, TheTopControllerParentsItsSubControllersWhenItStarts)
{
    qev::QEVController controller;
    qev::DialogListController* pDialogList = controller.GetDialogListController();
    qev::WorkspaceController* pWorkspace = controller.GetWorkspaceController();
    EXPECT_EQ(pDialogList->GetTopController(), pDialogList) << "no parent before the start";
    // The extension manager starts last and, without the editor's windows,
    // finds no controls window.
    EXPECT_THROW(controller.Init(), CGUIException);
    EXPECT_EQ(pDialogList->GetParentController(), &controller);
    EXPECT_EQ(pWorkspace->GetParentController(), &controller);
    EXPECT_EQ(pWorkspace->GetTopController(), &controller);
    EXPECT_NE(pWorkspace->GetClipboard(), nullptr);
    EXPECT_EQ(pDialogList->GetCurrentDialog(), nullptr);
    controller.DeInit();
}

TEST(ControllersTest, AWorkspaceControllerWithoutDialogListShowsNothing)
{
    // Only the current dialog of the dialog list, or what lies inside it,
    // can be shown; a controller outside the controller tree has none.
    qev::WorkspaceController controller;
    EXPECT_EQ(controller.GetCurrentDialog(), nullptr);
    // The dialog has no parent and belongs to the test, which deletes it through the unique_ptr. A
    // refused SetCurrentDialog must therefore leave both the current dialog and the dialog's own
    // parent at null.
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, ObjectHandle_t(0));
    EXPECT_FALSE(controller.SetCurrentDialog(pDialog.get(), true));
    EXPECT_EQ(controller.GetCurrentDialog(), nullptr);
    EXPECT_EQ(pDialog->GetParent(), nullptr);
    EXPECT_FALSE(controller.SetCurrentDialog(nullptr, true));
}

// Records the trace's lines while it lives.
class ControllersLogTest : public ::testing::Test
{
protected:
    void SetUp() override { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log); }
    // The trace is reached through the registry and keeps the address of m_Log, a member of the
    // fixture. It has to be taken out here, before the fixture and its log are destroyed.
    void TearDown() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log); }

    LogCapture m_Log;
};

// A top controller over members that the test makes.
class ControllersTestTop : public qev::QEVController
{
public:
    // Any of the pointers may be null, which is how a test leaves out a member. The extension
    // manager is built over a null attribute model here, so its presence does not depend on
    // pAttributes.
    ControllersTestTop(std::unique_ptr<qev::AttributeManager> pAttributes,
                       std::unique_ptr<qev::DialogListController> pDialogList,
                       std::unique_ptr<qev::WorkspaceController> pWorkspace, bool bWithExtensions)
        : QEVController(std::move(pAttributes), std::move(pDialogList), std::move(pWorkspace),
                        bWithExtensions ? std::make_unique<ExtensionManager>(nullptr) : nullptr)
    {
    }
};

// The members of the top controller that are still there, in the order of
// the accessors; a missing one logs, which the snapshot takes as its answer.
std::string ControllersPresentMembers(const qev::QEVController& top)
{
    // Each name begins with a space, so the found ones join without a separator and the spaces
    // count the members: with the dialogs missing the result is " extensions attributes
    // workspace", three spaces.
    const std::pair<const char*, std::function<void()>> accessors[] = {
        {" extensions", [&top] { top.GetExtensionManager(); }},
        {" attributes", [&top] { top.GetAttributeManager(); }},
        {" dialogs", [&top] { top.GetDialogListController(); }},
        {" workspace", [&top] { top.GetWorkspaceController(); }},
    };
    std::string present;
    for (const auto& accessor : accessors)
    {
        // Only CGUIException counts as "missing"; another exception type would leave the function.
        // Destructors rely on this catch, because an exception escaping from one would end the
        // test program.
        try
        {
            accessor.second();
            present += accessor.first;
        }
        catch (const CGUIException&)
        {
        }
    }
    return present;
}

// Each member notes its start, its shut-down and, as it is deleted, which
// members of the top controller are left.
struct ControllersEvents
{
    std::vector<std::string> lines;
    // Null until ControllersRecordingTop fills it in. While it is null, a deletion is noted with
    // nothing after "left:", and no start can be noted as "below top".
    const qev::QEVController* pTop = nullptr;

    void Deleted(const char* pName)
    {
        lines.push_back(std::string(pName) + " deleted, left:" + (pTop ? ControllersPresentMembers(*pTop) : ""));
    }
};

class ControllersRecordingAttributes : public qev::AttributeManager
{
public:
    // Keeps a reference, so the events must outlive the recorder. The tests get this by declaring
    // the events before the top controller.
    explicit ControllersRecordingAttributes(ControllersEvents& events) : m_Events(events) {}
    ~ControllersRecordingAttributes() override { m_Events.Deleted("attributes"); }

private:
    ControllersEvents& m_Events;
};

// A sub-controller that notes its start (and whether it hangs below the top
// controller by then), its shut-down and its deletion.
template <typename TController>
class ControllersRecordingController : public TController
{
public:
    // The name is kept as a bare pointer, so it has to be a string that lives as long as the
    // controller; the callers pass literals.
    ControllersRecordingController(ControllersEvents& events, const char* pName) : m_Events(events), m_pName(pName) {}
    ~ControllersRecordingController() override { m_Events.Deleted(m_pName); }
    void Init() override
    {
        // Noted before the base class starts, so the line is there even if that start throws, and
        // the suffix tells whether the parent was set before this call. The "this->" is needed
        // because the base class depends on the template parameter.
        m_Events.lines.push_back(std::string(m_pName) + " start" +
                                 (this->GetTopController() == m_Events.pTop ? " below top" : ""));
        TController::Init();
    }
    void DeInit() override
    {
        m_Events.lines.push_back(std::string(m_pName) + " stop");
        TController::DeInit();
    }

private:
    ControllersEvents& m_Events;
    const char* m_pName;
};

std::unique_ptr<ControllersTestTop> ControllersRecordingTop(ControllersEvents& events)
{
    auto pTop = std::make_unique<ControllersTestTop>(
        std::make_unique<ControllersRecordingAttributes>(events),
        std::make_unique<ControllersRecordingController<qev::DialogListController>>(events, "dialogs"),
        std::make_unique<ControllersRecordingController<qev::WorkspaceController>>(events, "workspace"), true);
    // Set after construction because the members are built first and the top controller has no
    // address to give them yet. Without it the start lines would lack " below top".
    events.pTop = pTop.get();
    return pTop;
}

TEST(ControllersTest, TheExtensionManagerIsBuiltOverTheTopControllersAttributeModel)
{
    qev::QEVController controller;
    EXPECT_EQ(controller.GetExtensionManager()->GetAttributeManager(), controller.GetAttributeManager());
}

TEST_F(ControllersLogTest, AnAccessorOfAMissingMemberLogsItsOwnLineAndThrows)
{
    struct Case
    {
        const char* missing;
        const char* message;
    };
    const Case cases[] = {
        {"extensions", "ERROR: QEVController::GetExtensionManager: NULL.\n"},
        {"attributes", "ERROR: QEVController::GetAttributeManager: NULL.\n"},
        {"dialogs", "ERROR: QEVController::GetDialogListController: NULL.\n"},
        {"workspace", "ERROR: QEVController::GetWorkspaceController: NULL.\n"},
    };
    for (const Case& c : cases)
    {
        // A std::string makes the comparisons below compare characters; comparing the two char
        // pointers would compare addresses.
        const std::string missing = c.missing;
        ControllersTestTop top(missing == "attributes" ? nullptr : std::make_unique<qev::AttributeManager>(),
                               missing == "dialogs" ? nullptr : std::make_unique<qev::DialogListController>(),
                               missing == "workspace" ? nullptr : std::make_unique<qev::WorkspaceController>(),
                               missing != "extensions");
        // Drops whatever building the top controller wrote to the trace, so that the four accessor
        // calls must produce exactly one line, the one of the missing member.
        m_Log.lines.clear();
        const std::string present = ControllersPresentMembers(top);
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.message}) << c.missing;
        EXPECT_EQ(present.find(c.missing), std::string::npos) << c.missing << ":" << present;
        EXPECT_EQ(std::count(present.begin(), present.end(), ' '), 3) << c.missing << ":" << present;
    }
}

TEST_F(ControllersLogTest, StartingParentsTheSubControllersAndStoppingReachesTheDialogListFirst)
{
    ControllersEvents events;
    auto pTop = ControllersRecordingTop(events);
    // The extension manager starts after the sub-controllers and, without
    // the editor's windows, finds no controls window.
    EXPECT_THROW(pTop->Init(), CGUIException);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"dialogs start below top", "workspace start below top"}));
    events.lines.clear();
    pTop->DeInit();
    EXPECT_EQ(events.lines, (std::vector<std::string>{"dialogs stop", "workspace stop"}));
    events.lines.clear();
    // Deletes the members while the recorders still look at the top controller. A member being
    // deleted no longer counts as present: the attributes report " dialogs workspace", the dialogs
    // only " workspace" and the workspace nothing. The extension manager is already gone at the
    // first line.
    pTop.reset();
    EXPECT_EQ(events.lines, (std::vector<std::string>{"attributes deleted, left: dialogs workspace",
                                                      "dialogs deleted, left: workspace", "workspace deleted, left:"}));
}

// Notes what it is told.
class RecordingAttributeObserver : public qev::AttributeObserver
{
public:
    // Does nothing, because the test compares only the addresses in the observer list.
    void OnAttributeChanged(CGUIObject*) override {}
};

// Four calls leave two entries: null is dropped, and adding the first observer again neither
// repeats it nor moves it behind the second.
TEST(ControllersTest, TheAttributeModelListsEachObserverOnce)
{
    qev::AttributeManager manager;
    RecordingAttributeObserver first;
    RecordingAttributeObserver second;
    manager.AddAttributeObserver(&first);
    manager.AddAttributeObserver(nullptr);
    manager.AddAttributeObserver(&second);
    manager.AddAttributeObserver(&first);
    EXPECT_EQ(manager.GetAttributeObservers(), (std::vector<qev::AttributeObserver*>{&first, &second}));
}

class RecordingClipboardObserver : public qev::ClipboardObserver
{
public:
    // Both observers write to the same log, so the order in which they are told shows in it.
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
        // Cleared after the text is set, so only the explicit NotifyObservers call counts. Four
        // AddObserver calls lead to two lines per round, menu before toolbar, since the repeated
        // and the null observer add nothing.
        log.clear();
        clipboard.NotifyObservers();
        EXPECT_EQ(log, c.expected) << c.text;
    }
}

} // namespace
