/*
 * Exercises qev::MyGUI through the events and calls a running program would give it: nested dialog
 * loads, the Control+F9 container export, mouse buttons around the context menu, and the tooltip's
 * hovered object. The fixture overrides the factory methods of its base so that the GUI under test
 * notes its dialog loads and draws on planes a screenshot can be taken from. Tests that depend on
 * what lies under the pointer build a small object tree, call PointAt, and only then send the
 * event. The export tests look for their output in a temporary working folder.
 */
#include "MyGUITestSupport.h"

#include "CGUIBitmapPlane.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIKeyboardEvent.h"
#include "ContextMenu.h"
#include "RemoteConnection.h"
#include "TempWorkingFolder.h"
#include "ToolTip.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Loads the dialogs named in its script: loading "A" loads "B", then "A"
// again, then "B"; the names it was asked for are noted.
class NestingGUI : public qev::MyGUI
{
public:
    using qev::MyGUI::MyGUI;

    std::vector<std::string> loads;
    // One entry per nested load, added once that load has returned; false stands for a null
    // dialog.
    std::vector<bool> results;

protected:
    CGUICompositeObject* LoadProjectDialog(const Qo_String& name, int& iOutPreview) override
    {
        loads.push_back(ToUtf8(name));
        // An arbitrary marker: the caller starts with -1, so reading 7 back shows that this value
        // travelled out through LoadDialog.
        iOutPreview = 7;
        if (name == Qo_String("A"))
        {
            // The middle "A" is requested while the outer "A" is still loading. LoadDialog refuses
            // it without calling this method again, so it leaves a false in results but no entry
            // in loads.
            for (const char* pInner : {"B", "A", "B"})
            {
                bool bFlag = false;
                int iNumber = -1;
                CGUICompositeObject* pInner2 = LoadDialog(Qo_String(pInner), bFlag, iNumber);
                results.push_back(pInner2 != nullptr);
                // Null for the refused load, which delete accepts.
                delete pInner2;
            }
        }
        return new CGUICompositeObject(nullptr, 0, 0, 10, 10, 0);
    }
};

// A back end whose planes hold four bytes per pixel, so a screenshot of an
// object can be written.
class PlaneGfx : public RecordingGfxWrap
{
    class Plane : public CGUIBitmapPlane
    {
    public:
        Plane(Qo_UInt32 uiID, CGUIObject* pObject, float fWidth, float fHeight)
            : CGUIBitmapPlane(uiID, pObject, fWidth, fHeight)
        {
            // Set in the body because a member of the base class can't appear in this
            // constructor's initialiser list.
            m_ubBytesPerPixel = 4;
        }
    };

public:
    CGUIBitmapPlane* NewBitmapPlane(Qo_UInt32 uiID, CGUIObject* pObject, const float& fWidth,
                                    const float& fHeight) override
    {
        return new Plane(uiID, pObject, fWidth, fHeight);
    }
};

class MyGUIEventsTest : public MyGUITest
{
protected:
    RecordingGfxWrap* NewGfx() override { return new PlaneGfx(); }

    qev::MyGUI* Make(qev::CommandLineHandler* pHandler) override
    {
        return new NestingGUI(0.0f, 0.0f, 320.0f, 240.0f, 1, pHandler);
    }

    // The cast holds only while m_pGui is the object built by Make; a test that puts a plain
    // qev::MyGUI there must not call this.
    NestingGUI& Gui() { return static_cast<NestingGUI&>(*m_pGui); }

    static CGUIKeyboardEvent KeyDown(int iKey, int iModifiers)
    {
        return CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, iModifiers, 0, iKey);
    }

    // Directory iteration has no specified order, so callers should rely on the number of names
    // and not on their sequence.
    static std::vector<std::string> Screenshots(const TempWorkingFolder& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder.PathOf(""))))
        {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (name.rfind("AnnotatedScreenshot_", 0) == 0)
                names.push_back(name);
        }
        return names;
    }
};

TEST_F(MyGUIEventsTest, ARecursiveDialogLoadYieldsNullOnceAndEachLoadRemovesItsOwnName)
{
    Start();
    bool bFlag = false;
    int iNumber = -1;
    CGUICompositeObject* pDialog = Gui().LoadDialog(Qo_String("A"), bFlag, iNumber);
    ASSERT_NE(pDialog, nullptr);
    delete pDialog;
    // Both variables began with other values, false and -1, so these checks show that the load
    // wrote them.
    EXPECT_TRUE(bFlag);
    EXPECT_EQ(iNumber, 7);
    // "B" twice: its first load ended and took only its own name out.
    EXPECT_EQ(Gui().loads, (std::vector<std::string>{"A", "B", "B"}));
    EXPECT_EQ(Gui().results, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(std::count(m_Log.lines.begin(), m_Log.lines.end(), "ERROR: recursion detected.\n"), 1);

    // Nothing is left being loaded.
    Gui().loads.clear();
    // If "B" were still marked as being loaded, this call would be refused and loads would stay
    // empty.
    delete Gui().LoadDialog(Qo_String("B"), bFlag, iNumber);
    EXPECT_EQ(Gui().loads, std::vector<std::string>{"B"});
}

TEST_F(MyGUIEventsTest, TheApplicationsOwnDialogLoadFindsNothingWithoutAProject)
{
    // The GUI is given a raw pointer to the handler, so the old GUI goes before its handler is
    // replaced. A plain qev::MyGUI takes its place because NestingGUI's override returns a dialog
    // for whatever name it is asked for.
    m_pGui.reset();
    m_pHandler.reset(new qev::CommandLineHandler());
    m_pGui.reset(new qev::MyGUI(0.0f, 0.0f, 320.0f, 240.0f, 1, m_pHandler.get()));
    bool bFlag = false;
    int iNumber = -1;
    EXPECT_EQ(m_pGui->LoadDialog(Qo_String("Main"), bFlag, iNumber), nullptr);
    EXPECT_TRUE(bFlag);
    EXPECT_EQ(iNumber, 0);
}

TEST_F(MyGUIEventsTest, BrowseContainerExportWritesTheContainerAndEndsTheRemoteConnection)
{
    TempWorkingFolder folder;
    qev::MyGUI& gui = Start({"remote"});
    // Positions are relative to the parent and add up: object 503 starts at x = 0+10+10+5 = 25 and
    // y = 40+10+10+5 = 65, so the pointer at 26, 66 is just inside it. Likewise 505 starts at 255,
    // 45 and is hit at 256, 46.
    auto* pWindow = new qev::Window(&gui, 0, 40, 200, 150, Qo_String("Window"), 0, 500);
    auto* pGroup = new CGUICompositeObject(pWindow, 10, 10, 100, 100, 501);
    auto* pInner = new CGUICompositeObject(pGroup, 10, 10, 50, 50, 502);
    new CGUIObject(pInner, 5, 5, 10, 10, 503);
    auto* pLoose = new CGUICompositeObject(&gui, 250, 40, 60, 60, 504);
    new CGUIObject(pLoose, 5, 5, 10, 10, 505);

    struct Case
    {
        const char* name;
        int x;
        int y;
        int modifiers;
        const char* exportedID;
    };
    // Control is held in every case; Alt climbs to the editor window or,
    // outside one, to the top of the tree.
    const Case cases[] = {
        {"the parent of the object under the pointer", 26, 66, CGUIEvent::MOD_CONTROL, "\"ObjectID\": 502"},
        {"with Alt the enclosing window", 26, 66, CGUIEvent::MOD_CONTROL | CGUIEvent::MOD_ALT,
         "\"ObjectID\": 500"},
        {"with Shift, without annotations", 26, 66, CGUIEvent::MOD_CONTROL | CGUIEvent::MOD_SHIFT,
         "\"ObjectID\": 502"},
        {"with Alt outside a window the top of the tree", 256, 46, CGUIEvent::MOD_CONTROL | CGUIEvent::MOD_ALT,
         "\"ObjectID\": 1"},
    };
    size_t shots = 0;
    for (const Case& c : cases)
    {
        // Removed so that a file left by the previous case can't satisfy the checks of this one.
        std::filesystem::remove(folder.PathOf("BrowseContainerExport.json"));
        PointAt(c.x, c.y);
        CGUIKeyboardEvent key = KeyDown(GK_F9, c.modifiers);
        EXPECT_FALSE(gui.DoUserEvent(key)) << c.name;
        const std::string json = folder.Read("BrowseContainerExport.json");
        // Stops the test before the substr calls below: with fewer than two characters, size() - 2
        // would wrap round and substr would throw. Four is also the least that holds both the
        // opening and the closing pair.
        ASSERT_GE(json.size(), 4u) << c.name;
        EXPECT_EQ(json.substr(0, 2), "{\n") << c.name;
        EXPECT_EQ(json.substr(json.size() - 2), "\n}") << c.name;
        EXPECT_NE(json.find(c.exportedID), std::string::npos) << c.name << ":\n" << json.substr(0, 400);
        // Screenshots pile up over the cases, unlike the JSON file, so a new one shows as a higher
        // count than before.
        EXPECT_GT(Screenshots(folder).size(), shots) << c.name;
        shots = Screenshots(folder).size();
        // The connection is opened once, before the loop; the later cases show that the export
        // also works after it has ended.
        EXPECT_EQ(gui.GetRemoteConnection(), nullptr) << c.name;
    }
}

TEST_F(MyGUIEventsTest, BrowseContainerExportLeavesWhatWasTypedIntoAPasswordFieldOut)
{
    TempWorkingFolder folder;
    qev::MyGUI& gui = Start({"remote"});
    auto* pGroup = new CGUICompositeObject(&gui, 250, 40, 60, 60, 504);
    auto* pEdit = new CGUIEdit(pGroup, 5, 5, 40, 20, Qo_String(""), CGUIEdit::AC_ALL, 505);
    pEdit->GetEditableText()->SetPasswordMode(true);
    pEdit->GetEditableText()->InsertText(Qo_String("hunter2"));

    PointAt(256, 46);
    CGUIKeyboardEvent key = KeyDown(GK_F9, CGUIEvent::MOD_CONTROL);
    gui.DoUserEvent(key);
    const std::string json = folder.Read("BrowseContainerExport.json");
    // Proves that the field itself was exported, so the missing text below isn't due to a missing
    // object.
    EXPECT_NE(json.find("\"ObjectID\": 505"), std::string::npos) << json.substr(0, 400);
    EXPECT_NE(json.find("PasswordMode"), std::string::npos);
    EXPECT_EQ(json.find("hunter2"), std::string::npos);
    // The text is left out of the export only; the field still holds it.
    EXPECT_EQ(ToUtf8(pEdit->GetEditableText()->GetEditText()), "hunter2");
}

TEST_F(MyGUIEventsTest, BrowseContainerExportWithNothingUnderThePointerStillEndsTheRemoteConnection)
{
    TempWorkingFolder folder;
    qev::MyGUI& gui = Start({"remote"});
    ASSERT_NE(gui.GetRemoteConnection(), nullptr);
    ASSERT_EQ(Registry()->GetEventHandler()->GetObjectUnderPointer(), nullptr);
    // F9 alone has to come first, since the export that follows ends the connection this check
    // needs.
    CGUIKeyboardEvent withoutControl = KeyDown(GK_F9, 0);
    gui.DoUserEvent(withoutControl);
    EXPECT_NE(gui.GetRemoteConnection(), nullptr) << "F9 alone is no export";
    CGUIKeyboardEvent key = KeyDown(GK_F9, CGUIEvent::MOD_CONTROL);
    gui.DoUserEvent(key);
    EXPECT_EQ(gui.GetRemoteConnection(), nullptr);
    EXPECT_FALSE(folder.Exists("BrowseContainerExport.json"));
    EXPECT_TRUE(Screenshots(folder).empty());
}

TEST_F(MyGUIEventsTest, ButtonsOpenAndCloseTheContextMenu)
{
    qev::MyGUI& gui = Start();
    qev::ContextMenu* pMenu = gui.GetContextMenu();
    new CGUIObject(&gui, 10, 10, 20, 20, 600);
    // The menu lies to the right, clear of the object.
    pMenu->SetXPos(200);
    pMenu->SetYPos(100);
    pMenu->SetWidth(100);
    pMenu->SetHeight(100);
    // Covers 210 to 230 across and 110 to 130 down, so 215, 115 hits this entry, while 250, 180 is
    // within the menu's area but off the entry.
    new CGUIObject(pMenu, 10, 10, 20, 20, 601);

    struct Case
    {
        const char* name;
        int type;
        int x;
        int y;
        // What DoUserEvent is expected to return; open is whether the menu is still visible
        // afterwards.
        bool handled;
        bool open;
    };
    // The menu is opened before each case.
    const Case cases[] = {
        {"right click inside the menu is consumed", CGUIEvent::RBUTTON_UP, 215, 115, true, true},
        // The bar lets clicks through where it has no entry: there the
        // click reaches what lies below it.
        {"right click through the menu's bar acts below it", CGUIEvent::RBUTTON_UP, 250, 180, false, false},
        {"right click elsewhere shows no menu and closes it", CGUIEvent::RBUTTON_UP, 15, 15, false, false},
        {"left press inside the menu keeps it", CGUIEvent::LBUTTON_DOWN, 215, 115, false, true},
        {"left press on another object closes it", CGUIEvent::LBUTTON_DOWN, 15, 15, false, false},
        {"left press on the background closes it", CGUIEvent::LBUTTON_DOWN, 100, 200, false, false},
    };
    for (const Case& c : cases)
    {
        // The third case closes the menu, for example, and the fourth could not show that a press
        // keeps it open without this.
        pMenu->SetInvisible(false);
        PointAt(c.x, c.y);
        CGUIMouseEvent event(c.type, 0, c.x, c.y, false, false);
        EXPECT_EQ(gui.DoUserEvent(event), c.handled) << c.name;
        EXPECT_EQ(!pMenu->IsInvisible(), c.open) << c.name;
    }
}

TEST_F(MyGUIEventsTest, TheToolTipFollowsThePointerAndForgetsDeletedObjects)
{
    qev::MyGUI& gui = Start();
    CGUIObject* pObject = new CGUIObject(&gui, 10, 10, 20, 20, 700);
    PointAt(15, 15);
    // Makes sure the pointer has found the object before the tooltip is asked to pick it up.
    ASSERT_EQ(Registry()->GetEventHandler()->GetObjectUnderPointer(), pObject);
    EXPECT_FALSE(gui.DoMouseEnter(15, 15));
    EXPECT_EQ(gui.GetToolTip()->GetHoveredObject(), pObject);
    EXPECT_EQ(gui.GetToolTip()->GetHoveredObjectID(), 700);
    // While the main loop runs, a deleted object is forgotten.
    ASSERT_TRUE(CGUI::IsRunning());
    delete pObject;
    EXPECT_EQ(gui.GetToolTip()->GetHoveredObject(), nullptr);
}

} // namespace
