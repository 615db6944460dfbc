#include "ControlTestSupport.h"

#include "CGUISplitContainer.h"
#include "CGUIStreamReaderXML.h"
#include "DockSplitBehaviour.h"
#include "DockTreeText.h"
#include "DockableWindow.h"
#include "DockingManager.h"
#include "MemoryStreamFiles.h"
#include "QEVMouseCursorManager.h"
#include "WindowBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The manager at (20, 10), 280 x 200, in the 320 x 240 root; the tool
// windows float at 100 x 80. A split container of the whole area puts its
// 5-pixel splitter across the middle: side by side the panes are 0..137
// and 142..280 wide, stacked 0..97 and 102..200 high.
//
// Guides while the whole area or a window filling it is the target (centre
// 160, 110 absolute): centre at (144, 94), left (112, 94), right (176, 94),
// above (144, 62), below (144, 126); the area's edges left (20, 94), right
// (268, 94), top (144, 10), bottom (144, 178); all 32 x 32.
class DockingManagerTest : public ControlTest
{
protected:
    DockingManagerTest()
    {
        // The guide images, 16 x 16.
        for (ImageResource_t id = 760; id <= 764; ++id)
            AddImage(id, 16, 16);
        m_pManager = new qev::DockingManager(Root(), 20, 10, 280, 200, 0);
    }

    qev::DockableWindow* NewWindow(ObjectHandle_t objectID)
    {
        return new qev::DockableWindow(m_pManager, 30, 30, 100, 80, 0, qev::DockableWindow::FLOATING_FLAGS, objectID);
    }

    // The drop hint at an absolute point as a drag shows it: the first
    // update finds the target, the drawing places its guides, the second
    // update finds the guide under the point.
    void HintAt(float fX, float fY)
    {
        m_pManager->UpdateDropHint(true, fX, fY);
        Draw(*m_pManager);
        m_pManager->UpdateDropHint(true, fX, fY);
    }
    // A drop at the point, as the end of a dock drag does it.
    bool DropAt(qev::DockableWindow* pWindow, float fX, float fY)
    {
        HintAt(fX, fY);
        m_pManager->UpdateDropHint(false, fX, fY);
        const bool bDocked = m_pManager->Dock(pWindow);
        if (bDocked)
            pWindow->SetDocked(true);
        Refresh();
        return bDocked;
    }

    static std::string Geometry(const CGUIObject* pObject)
    {
        return RecordingGfxWrap::Join(
            {pObject->GetXPos(), pObject->GetYPos(), pObject->GetWidth(), pObject->GetHeight()});
    }

    std::string Tree(const CGUIObject* pObject) const { return DockTreeText(*m_pManager, pObject); }
    // The docked part of the manager: the root container's tree, else the
    // docked windows and placeholders among its children; "" when empty.
    std::string Docked() const
    {
        if (const CGUISplitContainer* pRoot = m_pManager->GetRootContainer())
            return Tree(pRoot);
        std::string text;
        for (Qo_UInt32 i = 0; i < m_pManager->GetChildCount(); ++i)
        {
            const CGUIObject* pChild = m_pManager->GetChild(i);
            const auto* pWindow = dynamic_cast<const qev::DockableWindow*>(pChild);
            if ((pWindow != nullptr && pWindow->IsDocked()) || m_pManager->IsPlaceholder(pChild))
                text += (text.empty() ? "" : ",") + Tree(pChild);
        }
        return text;
    }
    // The leaves, smallest first, as "ID" or "_".
    std::string Targets() const
    {
        std::string text;
        const auto& targets = m_pManager->GetDockTargets();
        for (auto* pNode = targets.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            text += (text.empty() ? "" : ",") + Tree(pNode->m_Element);
        return text;
    }
    Qo_UInt32 ContainerCount() const
    {
        Qo_UInt32 count = 0;
        for (Qo_UInt32 i = 0; i < m_pManager->GetChildCount(); ++i)
            count += dynamic_cast<CGUISplitContainer*>(m_pManager->GetChild(i)) != nullptr ? 1 : 0;
        return count;
    }

    qev::DockingManager* m_pManager;
};

TEST_F(DockingManagerTest, TheFirstWindowOnTheCentreOfTheEmptyAreaFillsItWithoutAContainer)
{
    qev::DockableWindow* pFirst = NewWindow(371);
    qev::DockableWindow* pSecond = NewWindow(345);
    HintAt(160, 110);
    EXPECT_EQ(m_pManager->GetTarget(), m_pManager);
    EXPECT_EQ(m_pManager->GetDockCode(), qev::DockingManager::DOCK_CENTER);

    ASSERT_TRUE(DropAt(pFirst, 160, 110));
    EXPECT_EQ(pFirst->GetParent(), m_pManager);
    EXPECT_EQ(Geometry(pFirst), "0,0,280,200");
    EXPECT_EQ(ContainerCount(), 0u);
    EXPECT_EQ(Targets(), "371");
    EXPECT_EQ(m_pManager->GetZOrderList().GetFirstNode()->m_Element, pFirst);
    EXPECT_EQ(pFirst->GetFlags(), qev::DockableWindow::DOCKED_FLAGS);

    // The centre of a docked window is no place for another one: the
    // second window stays floating where it was.
    EXPECT_FALSE(DropAt(pSecond, 160, 110));
    EXPECT_EQ(m_pManager->GetTarget(), pFirst);
    EXPECT_EQ(pSecond->GetParent(), m_pManager);
    EXPECT_EQ(Geometry(pSecond), "30,30,100,80");
    EXPECT_EQ(Targets(), "371");
}

TEST_F(DockingManagerTest, BesideALoneDockedWindowASplitContainerHoldsBoth)
{
    struct Case
    {
        const char* name;
        float x, y;
        const char* docked;
        const char* newWindow; // geometry of the dropped window
        const char* oldWindow;
    };
    // Beside the window (codes 1 to 4) and along the area's edges (5 to 8)
    // give the same tree while only one window is docked.
    const Case cases[] = {
        {"left of it", 120, 110, "V(345,371)", "0,0,137,200", "142,0,138,200"},
        {"right of it", 190, 110, "V(371,345)", "142,0,138,200", "0,0,137,200"},
        {"above it", 160, 75, "H(345,371)", "0,0,280,97", "0,102,280,98"},
        {"below it", 160, 140, "H(371,345)", "0,102,280,98", "0,0,280,97"},
        {"the left edge", 30, 110, "V(345,371)", "0,0,137,200", "142,0,138,200"},
        {"the right edge", 290, 110, "V(371,345)", "142,0,138,200", "0,0,137,200"},
        {"the top edge", 160, 20, "H(345,371)", "0,0,280,97", "0,102,280,98"},
        {"the bottom edge", 160, 200, "H(371,345)", "0,102,280,98", "0,0,280,97"},
    };
    for (const Case& c : cases)
    {
        qev::DockableWindow* pOld = NewWindow(371);
        qev::DockableWindow* pNew = NewWindow(345);
        ASSERT_TRUE(DropAt(pOld, 160, 110)) << c.name;
        ASSERT_TRUE(DropAt(pNew, c.x, c.y)) << c.name;
        EXPECT_EQ(Docked(), c.docked) << c.name;
        EXPECT_EQ(ContainerCount(), 1u) << c.name;
        EXPECT_EQ(Geometry(m_pManager->GetRootContainer()), "0,0,280,200") << c.name;
        EXPECT_EQ(Geometry(pNew), c.newWindow) << c.name;
        EXPECT_EQ(Geometry(pOld), c.oldWindow) << c.name;
        m_pManager->UndockAll();
        EXPECT_EQ(Docked(), "") << c.name;
        delete pOld;
        delete pNew;
    }
}

TEST_F(DockingManagerTest, AThirdWindowAtTheLeftEdgeWrapsTheWholeTree)
{
    qev::DockableWindow* pFirst = NewWindow(371);
    qev::DockableWindow* pSecond = NewWindow(345);
    qev::DockableWindow* pThird = NewWindow(761);
    ASSERT_TRUE(DropAt(pFirst, 160, 110));
    ASSERT_TRUE(DropAt(pSecond, 190, 110));
    CGUISplitContainer* pOldRoot = m_pManager->GetRootContainer();
    ASSERT_TRUE(DropAt(pThird, 30, 110));
    EXPECT_EQ(Docked(), "V(761,V(371,345))");
    EXPECT_EQ(ContainerCount(), 1u);
    CGUISplitContainer* pRoot = m_pManager->GetRootContainer();
    EXPECT_EQ(pRoot->GetSecondPane(), pOldRoot);
    EXPECT_EQ(Geometry(pRoot), "0,0,280,200");
    EXPECT_EQ(Geometry(pOldRoot), "142,0,138,200");
    // Smallest first: the new window has half the area, the others a
    // quarter each.
    EXPECT_EQ(Targets().substr(8), "761");
}

TEST_F(DockingManagerTest, BesideAWindowInAContainerTheNewContainerTakesItsPane)
{
    struct Case
    {
        const char* name;
        float x, y; // in the left (first) or the right (second) pane
        const char* docked;
    };
    // The left pane is 137 wide (centre 88.5, 110), the right one 138
    // (centre 231, 110); the guides lie around those centres.
    const Case cases[] = {
        {"below the first pane's window", 88, 140, "V(H(371,761),345)"},
        {"above the first pane's window", 88, 75, "V(H(761,371),345)"},
        {"left of the second pane's window", 190, 110, "V(371,V(761,345))"},
        {"right of the second pane's window", 260, 110, "V(371,V(345,761))"},
    };
    for (const Case& c : cases)
    {
        qev::DockableWindow* pFirst = NewWindow(371);
        qev::DockableWindow* pSecond = NewWindow(345);
        qev::DockableWindow* pThird = NewWindow(761);
        ASSERT_TRUE(DropAt(pFirst, 160, 110)) << c.name;
        ASSERT_TRUE(DropAt(pSecond, 190, 110)) << c.name;
        ASSERT_TRUE(DropAt(pThird, c.x, c.y)) << c.name;
        EXPECT_EQ(Docked(), c.docked) << c.name;
        EXPECT_EQ(Targets().size(), 11u) << c.name;
        m_pManager->UndockAll();
        EXPECT_EQ(Docked(), "") << c.name;
        EXPECT_EQ(Targets(), "") << c.name;
        delete pFirst;
        delete pSecond;
        delete pThird;
    }
}

TEST_F(DockingManagerTest, UndockingCollapsesTheContainerOfTheWindow)
{
    struct Case
    {
        const char* name;
        ObjectHandle_t undocked;
        const char* docked;
        const char* targets;
    };
    // From V(H(371,761),345).
    const Case cases[] = {
        {"the lower window of the nested pane", 761, "V(371,345)", "371,345"},
        {"the upper window of the nested pane", 371, "V(761,345)", "761,345"},
        {"the window of the other pane", 345, "H(371,761)", "371,761"},
    };
    for (const Case& c : cases)
    {
        qev::DockableWindow* pWindows[] = {NewWindow(371), NewWindow(345), NewWindow(761)};
        ASSERT_TRUE(DropAt(pWindows[0], 160, 110)) << c.name;
        ASSERT_TRUE(DropAt(pWindows[1], 190, 110)) << c.name;
        ASSERT_TRUE(DropAt(pWindows[2], 88, 140)) << c.name;
        qev::DockableWindow* pUndocked = nullptr;
        for (qev::DockableWindow* pWindow : pWindows)
            pUndocked = pWindow->GetObjectID() == c.undocked ? pWindow : pUndocked;
        pUndocked->SetLocked(true);
        m_pManager->Undock(pUndocked);
        EXPECT_EQ(Docked(), c.docked) << c.name;
        EXPECT_EQ(ContainerCount(), 1u) << c.name;
        EXPECT_EQ(Geometry(m_pManager->GetRootContainer()), "0,0,280,200") << c.name;
        // The two leaves left have half the area each.
        std::string targets = Targets();
        EXPECT_TRUE(targets == c.targets || targets == std::string(c.targets).substr(4) + "," +
                                                          std::string(c.targets).substr(0, 3))
            << c.name << ": " << targets;
        EXPECT_EQ(pUndocked->GetParent(), m_pManager) << c.name;
        EXPECT_EQ(m_pManager->GetZOrderList().GetLastNode()->m_Element, pUndocked) << c.name;
        EXPECT_FALSE(pUndocked->IsDocked()) << c.name;
        EXPECT_FALSE(pUndocked->IsLocked()) << c.name;
        EXPECT_EQ(pUndocked->GetFlags(), qev::DockableWindow::FLOATING_FLAGS) << c.name;
        m_pManager->UndockAll();
        for (qev::DockableWindow* pWindow : pWindows)
            delete pWindow;
    }
}

TEST_F(DockingManagerTest, TheLastWindowOfTheTreeFillsTheAreaAndAnEmptyPaneAtTheTopVanishes)
{
    qev::DockableWindow* pFirst = NewWindow(371);
    qev::DockableWindow* pSecond = NewWindow(345);
    ASSERT_TRUE(DropAt(pFirst, 160, 110));
    ASSERT_TRUE(DropAt(pSecond, 190, 110));
    m_pManager->Undock(pSecond);
    EXPECT_EQ(Docked(), "371");
    EXPECT_EQ(ContainerCount(), 0u);
    EXPECT_EQ(Geometry(pFirst), "0,0,280,200");
    EXPECT_EQ(Targets(), "371");
    m_pManager->Undock(pFirst);
    EXPECT_EQ(Docked(), "");
    EXPECT_EQ(Targets(), "");

    // Beside the empty area the other pane is an empty placeholder; the
    // window leaving it leaves nothing behind.
    ASSERT_TRUE(DropAt(pFirst, 120, 110));
    EXPECT_EQ(Docked(), "V(371,_)");
    EXPECT_EQ(Targets(), "371,_");
    m_pManager->Undock(pFirst);
    EXPECT_EQ(Docked(), "");
    EXPECT_EQ(Targets(), "");
    EXPECT_EQ(m_pManager->GetChildCount(), 2u);
}

TEST_F(DockingManagerTest, AWindowDroppedOnTheCentreOfAnEmptyPaneTakesIt)
{
    qev::DockableWindow* pFirst = NewWindow(371);
    qev::DockableWindow* pSecond = NewWindow(345);
    qev::DockableWindow* pThird = NewWindow(761);
    ASSERT_TRUE(DropAt(pFirst, 120, 110)); // V(371,_): the placeholder is the second pane
    ASSERT_TRUE(DropAt(pSecond, 231, 110));
    EXPECT_EQ(Docked(), "V(371,345)");
    EXPECT_EQ(Geometry(pSecond), "142,0,138,200");
    EXPECT_EQ(Targets().find('_'), std::string::npos);

    // The same for a placeholder as the first pane; beside a placeholder
    // a new one takes the other pane.
    m_pManager->UndockAll();
    ASSERT_TRUE(DropAt(pFirst, 190, 110)); // V(_,371)
    ASSERT_TRUE(DropAt(pThird, 88, 75));   // above the placeholder
    EXPECT_EQ(Docked(), "V(H(761,_),371)");
    ASSERT_TRUE(DropAt(pSecond, 88, 160)); // centre of the lower half
    EXPECT_EQ(Docked(), "V(H(761,345),371)");
    EXPECT_EQ(Targets().find('_'), std::string::npos);
}

TEST_F(DockingManagerTest, TheTargetIsTheSmallestLeafUnderThePointer)
{
    struct Case
    {
        const char* name;
        float x, y;
        ObjectHandle_t target; // 0: none, 1: the manager
    };
    qev::DockableWindow* pFirst = NewWindow(371);
    qev::DockableWindow* pSecond = NewWindow(345);
    qev::DockableWindow* pThird = NewWindow(761);

    const Case emptyCases[] = {
        {"inside the empty area", 100, 100, 1},
        {"its top-left corner", 20, 10, 1},
        {"just past its bottom-right corner", 300, 210, 0},
        {"outside", 5, 5, 0},
    };
    for (const Case& c : emptyCases)
    {
        const CGUICompositeObject* pTarget = m_pManager->FindDockTarget(c.x, c.y);
        EXPECT_EQ(pTarget == nullptr ? 0 : pTarget == m_pManager ? 1 : pTarget->GetObjectID(), c.target) << c.name;
    }

    ASSERT_TRUE(DropAt(pFirst, 160, 110));
    ASSERT_TRUE(DropAt(pSecond, 190, 110));
    ASSERT_TRUE(DropAt(pThird, 88, 140));
    const Case treeCases[] = {
        {"the upper left window", 30, 20, 371},
        {"the lower left window", 30, 200, 761},
        {"the right window", 250, 100, 345},
        {"the splitter between left and right", 160, 100, 0},
        {"outside the area", 310, 100, 0},
    };
    for (const Case& c : treeCases)
    {
        const CGUICompositeObject* pTarget = m_pManager->FindDockTarget(c.x, c.y);
        EXPECT_EQ(pTarget == nullptr ? 0 : pTarget == m_pManager ? 1 : pTarget->GetObjectID(), c.target) << c.name;
    }
    // The list is kept smallest first.
    const auto& targets = m_pManager->GetDockTargets();
    float fArea = 0.0f;
    for (auto* pNode = targets.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const float fThis = pNode->m_Element->GetWidth() * pNode->m_Element->GetHeight();
        EXPECT_LE(fArea, fThis);
        fArea = fThis;
    }
    EXPECT_EQ(Targets().substr(8), "345");
}

TEST_F(DockingManagerTest, TheGuidesCountOnlyWhereTheyWereDrawn)
{
    struct Case
    {
        const char* name;
        float x, y;
        Qo_Int32 code;
    };
    // Over the empty area; the guide squares take their top-left edges.
    const Case cases[] = {
        {"the centre guide", 160, 110, 0},  {"the left guide", 112, 94, 1},      {"the right guide", 207, 125, 2},
        {"the upper guide", 160, 62, 3},    {"the lower guide", 160, 157, 4},    {"the left edge", 20, 110, 5},
        {"the right edge", 299, 110, 6},    {"the top edge", 160, 41, 7},        {"the bottom edge", 160, 209, 8},
        {"between the guides", 60, 60, -1}, {"just right of the right guide", 208, 110, -1},
    };
    for (const Case& c : cases)
    {
        HintAt(c.x, c.y);
        EXPECT_EQ(m_pManager->GetDockCode(), c.code) << c.name;
        EXPECT_TRUE(m_pManager->IsHintActive()) << c.name;
    }
    // Hiding the hint keeps the target and the code for the drop.
    HintAt(112, 94);
    m_pManager->UpdateDropHint(false, 0, 0);
    EXPECT_FALSE(m_pManager->IsHintActive());
    EXPECT_EQ(m_pManager->GetDockCode(), 1);
    EXPECT_EQ(m_pManager->GetTarget(), m_pManager);

    // Away from everything the guides around the last target no longer
    // count, the edges still do.
    m_pManager->UpdateDropHint(true, 5, 5);
    EXPECT_EQ(m_pManager->GetTarget(), nullptr);
    EXPECT_EQ(m_pManager->GetDockCode(), -1);
    m_pManager->UpdateDropHint(true, 160, 110);
    EXPECT_EQ(m_pManager->GetDockCode(), 0);
}

TEST_F(DockingManagerTest, TheHintDrawsThePreviewAndTheGuidesOverTheWindows)
{
    Draw(*m_pManager);
    EXPECT_EQ(m_Gfx.Drawing(), std::vector<std::string>{});

    struct Case
    {
        const char* name;
        float x, y;
        const char* preview; // the filled box, "" for none
    };
    const Case cases[] = {
        {"the whole area", 160, 110, "FilledRect 20,10,300,210"},
        {"its left half", 120, 110, "FilledRect 20,10,160,210"},
        {"its right half", 190, 110, "FilledRect 160,10,300,210"},
        {"its upper half", 160, 75, "FilledRect 20,10,300,110"},
        {"its lower half", 160, 140, "FilledRect 20,110,300,210"},
        {"the left quarter", 30, 110, "FilledRect 20,10,90,210"},
        {"the right quarter", 290, 110, "FilledRect 230,10,300,210"},
        {"the top quarter", 160, 20, "FilledRect 20,10,300,60"},
        {"the bottom quarter", 160, 200, "FilledRect 20,160,300,210"},
        {"nothing", 60, 60, ""},
    };
    for (const Case& c : cases)
    {
        HintAt(c.x, c.y);
        Draw(*m_pManager);
        std::vector<std::string> expected;
        if (c.preview[0] != '\0')
        {
            expected.push_back("Color 88009aff");
            expected.push_back(c.preview);
        }
        // The 16 x 16 guide images are stretched to 32 x 32.
        const char* guides[] = {
            "Blit 764,0,0,16,16,144,94,32,32,255,0,0.5,0.5", "Blit 762,0,0,16,16,112,94,32,32,255,0,0.5,0.5",
            "Blit 763,0,0,16,16,176,94,32,32,255,0,0.5,0.5", "Blit 760,0,0,16,16,144,62,32,32,255,0,0.5,0.5",
            "Blit 761,0,0,16,16,144,126,32,32,255,0,0.5,0.5", "Blit 762,0,0,16,16,20,94,32,32,255,0,0.5,0.5",
            "Blit 763,0,0,16,16,268,94,32,32,255,0,0.5,0.5",  "Blit 760,0,0,16,16,144,10,32,32,255,0,0.5,0.5",
            "Blit 761,0,0,16,16,144,178,32,32,255,0,0.5,0.5"};
        expected.insert(expected.end(), std::begin(guides), std::end(guides));
        std::vector<std::string> drawn;
        for (const std::string& call : m_Gfx.Drawing())
        {
            if (call.compare(0, 5, "Blit ") == 0 || call.compare(0, 10, "FilledRect") == 0 ||
                call.compare(0, 6, "Color ") == 0)
                drawn.push_back(call);
        }
        EXPECT_EQ(drawn, expected) << c.name;
    }

    // Without a target only the edges' guides show.
    HintAt(5, 5);
    Draw(*m_pManager);
    std::vector<std::string> blits;
    for (const std::string& call : m_Gfx.Drawing())
        if (call.compare(0, 5, "Blit ") == 0)
            blits.push_back(call.substr(0, 9));
    EXPECT_EQ(blits, (std::vector<std::string>{"Blit 762,", "Blit 763,", "Blit 760,", "Blit 761,"}));
    m_pManager->UpdateDropHint(false, 5, 5);
    Draw(*m_pManager);
    EXPECT_EQ(m_Gfx.Drawing(), std::vector<std::string>{});
}

TEST_F(DockingManagerTest, ABarDragBeyondTenPixelsUndocksTheWindowAtThePointer)
{
    struct Case
    {
        const char* name;
        int dx, dy;
        bool undocked;
        const char* geometry;
    };
    // The docked window's bar spans (21, 11) to (156, 36); the press is at
    // (80, 20). Undocked at the pointer, the window is 100 x 80 and centred
    // on it by its bar, then moves with the pointer: x = floor(80 + dx - 20
    // - 50) + dx, y = floor(20 + dy - 10 - 12.5) + dy. The bar's release
    // then pulls a window whose top lies within 30 pixels of the screen's
    // top to y 0 (-3, 19 and -25 all do).
    const Case cases[] = {
        {"ten pixels both ways", 10, 10, false, "0,0,137,200"},
        {"ten pixels back and up", -10, -10, false, "0,0,137,200"},
        {"eleven pixels right", 11, 0, true, "32,0,100,80"},
        {"eleven pixels down", 0, 11, true, "10,0,100,80"},
        {"eleven pixels up", 0, -11, true, "10,0,100,80"},
    };
    for (const Case& c : cases)
    {
        qev::DockableWindow* pWindow = NewWindow(371);
        qev::DockableWindow* pOther = NewWindow(345);
        ASSERT_TRUE(DropAt(pWindow, 160, 110)) << c.name;
        ASSERT_TRUE(DropAt(pOther, 190, 110)) << c.name;
        m_Clock.Advance(2000);
        Press(80, 20);
        MoveTo(80 + c.dx, 20 + c.dy);
        EXPECT_EQ(pWindow->IsDockDragActive(), c.undocked) << c.name;
        Release(80 + c.dx, 20 + c.dy);
        EXPECT_FALSE(pWindow->IsDockDragActive()) << c.name;
        EXPECT_EQ(pWindow->IsDocked(), !c.undocked) << c.name;
        EXPECT_EQ(Geometry(pWindow), c.geometry) << c.name;
        // The drop was on no guide.
        EXPECT_EQ(Docked(), c.undocked ? "345" : "V(371,345)") << c.name;
        EXPECT_FALSE(m_pManager->IsHintActive()) << c.name;
        m_pManager->UndockAll();
        delete pWindow;
        delete pOther;
    }
}

TEST_F(DockingManagerTest, AFloatingWindowDraggedByItsBarDocksWhereItIsDropped)
{
    qev::DockableWindow* pWindow = NewWindow(371);
    Refresh();
    // The floating bar lies inside the resizable frame: (56, 46) to (142, 71).
    m_Clock.Advance(2000);
    Press(60, 50);
    MoveTo(65, 55);
    EXPECT_EQ(Geometry(pWindow), "30,30,100,80");
    MoveTo(100, 80);
    EXPECT_TRUE(pWindow->IsDockDragActive());
    EXPECT_EQ(Geometry(pWindow), "65,55,100,80");
    EXPECT_TRUE(m_pManager->IsHintActive());
    // The guides appear with the next redraw; the drop lands on the left
    // one of the empty area.
    Draw(*Root());
    MoveTo(120, 110);
    EXPECT_EQ(m_pManager->GetDockCode(), qev::DockingManager::DOCK_LEFT);
    Release(120, 110);
    EXPECT_TRUE(pWindow->IsDocked());
    EXPECT_EQ(pWindow->GetFlags(), qev::DockableWindow::DOCKED_FLAGS);
    EXPECT_EQ(Docked(), "V(371,_)");
    EXPECT_EQ(Geometry(pWindow), "0,0,137,200");
    EXPECT_FALSE(m_pManager->IsHintActive());
}

TEST_F(DockingManagerTest, ADockedWindowKeepsToItsPane)
{
    qev::DockableWindow* pWindow = NewWindow(371);
    qev::DockableWindow* pOther = NewWindow(345);
    pWindow->SetMinWidth(200);
    pWindow->SetMinHeight(250);
    ASSERT_TRUE(DropAt(pWindow, 160, 110));
    ASSERT_TRUE(DropAt(pOther, 190, 110));
    // As wide and high as the pane, which the splitter widened to the
    // window's minimum width; the area is lower than its minimum height.
    EXPECT_EQ(Geometry(pWindow), "0,0,200,200");

    pWindow->Minimize();
    pWindow->Maximize();
    EXPECT_EQ(pWindow->GetSizeState(), qev::Window::SIZE_NORMAL);
    EXPECT_EQ(Geometry(pWindow), "0,0,200,200");
    // A border drag is taken and changes nothing.
    EXPECT_TRUE(pWindow->DoDrag(5, 0, 157, 100));
    EXPECT_EQ(Geometry(pWindow), "0,0,200,200");
    EXPECT_EQ(pWindow->GetResizeMode(), qev::Window::ZONE_NONE);

    // Floating again it keeps its minimums.
    m_pManager->Undock(pWindow);
    pWindow->SetWidth(100);
    EXPECT_EQ(pWindow->GetWidth(), 200.0f);
}

TEST_F(DockingManagerTest, ClosingADockedWindowUndocksItAtItsFloatingSizeFirst)
{
    qev::DockableWindow* pWindow = NewWindow(371);
    qev::DockableWindow* pOther = NewWindow(345);
    ASSERT_TRUE(DropAt(pWindow, 160, 110));
    ASSERT_TRUE(DropAt(pOther, 190, 110));
    pWindow->Close();
    // Undocked at its top centre (88.5, 10): x = floor(88.5 - 20 - 50),
    // y = floor(10 - 10 - 12.5).
    EXPECT_FALSE(pWindow->IsDocked());
    EXPECT_EQ(pWindow->GetParent(), m_pManager);
    EXPECT_EQ(Geometry(pWindow), "18,-13,100,80");
    EXPECT_EQ(Docked(), "345");

    // A floating window is not moved by closing.
    pWindow->Close();
    EXPECT_EQ(Geometry(pWindow), "18,-13,100,80");
}

TEST_F(DockingManagerTest, DockingSplittersShowTheResizeCursorOverTheirSplitter)
{
    struct Case
    {
        const char* name;
        Qo_Int32 orientation;
        float x, y;
        Qo_Int32 cursor;
    };
    // The container fills the manager: the splitter is 157..162 across x
    // (side by side) or 107..112 across y (stacked), absolute.
    const Case cases[] = {
        {"side by side, on the splitter", CGUISplitContainer::VERTICAL, 159, 100, 2},
        {"side by side, beside it", CGUISplitContainer::VERTICAL, 150, 100, 0},
        {"stacked, on the splitter", CGUISplitContainer::HORIZONTAL, 100, 110, 3},
        {"stacked, below it", CGUISplitContainer::HORIZONTAL, 100, 112, 0},
    };
    CGUISplitContainer* pContainer = m_pManager->CreateSplitContainer(m_pManager);
    ASSERT_NE(pContainer, nullptr);
    EXPECT_EQ(Geometry(pContainer), "0,0,280,200");
    EXPECT_EQ(pContainer->GetSplitterSize(), 5.0f);
    EXPECT_EQ(pContainer->GetColor(CGUISplitContainer::SPLITTER_COLOR), 0xFF888888u);
    EXPECT_EQ(pContainer->GetColor(CGUISplitContainer::SPLITTER_COLOR_HIGHLIGHTED), 0xFFCCCCCCu);
    auto* pBehaviour = dynamic_cast<qev::DockSplitBehaviour*>(pContainer->GetBehaviour());
    ASSERT_NE(pBehaviour, nullptr);
    for (const Case& c : cases)
    {
        pContainer->SetOrientation(c.orientation);
        pContainer->CenterSplitter();
        EXPECT_EQ(pBehaviour->GetCursorAt(c.x, c.y), c.cursor) << c.name;
        // Never consumed: the container drags its splitter itself.
        EXPECT_FALSE(pBehaviour->DoButtonDown(c.x, c.y)) << c.name;
        EXPECT_FALSE(pBehaviour->DoMouseEnter(c.x, c.y)) << c.name;
        EXPECT_FALSE(pBehaviour->DoDrag(1, 1, c.x, c.y)) << c.name;
    }
}

TEST_F(DockingManagerTest, AStoredLayoutNeverReachesPastTheManager)
{
    // One floating window beside the root container: the manager has two
    // children when the tree is complete, and the records after it still
    // land in the manager. Without the editor's dialog registry every
    // window record becomes an empty pane.
    qev::DockableWindow* pFloating = NewWindow(761);
    const std::string record = "<Type>1</Type>\n<Orientation>0</Orientation>\n<Position>0</Position>\n<Title></Title>\n";
    CInputFile input("<DockingManager>\n<UndockedWindows>\n<Count>0</Count>\n</UndockedWindows>\n<DockedWindows>\n"
                     "<ContainerCount>4</ContainerCount>\n<Type>0</Type>\n<Orientation>1</Orientation>\n"
                     "<Position>60</Position>\n<Title></Title>\n" +
                     record + "<Type>2</Type>\n<Orientation>0</Orientation>\n<Position>0</Position>\n"
                              "<Title>Controls</Title>\n" +
                     record + "</DockedWindows>\n</DockingManager>\n");
    CGUIStreamReaderXML reader;
    reader.SetStreamingFile(input.Get());
    m_pManager->ReadFromStream();
    m_pManager->BuildDockLayout();
    EXPECT_EQ(Docked(), "V(_,_)");
    EXPECT_EQ(m_pManager->GetRootContainer()->GetSplitterPosition(), 60.0f);
    EXPECT_EQ(Root()->GetChildCount(), 1u);
    EXPECT_EQ(m_pManager->GetChildCount(), 3u);
    EXPECT_TRUE(m_pManager->IsPlaceholder(m_pManager->GetChild(2)));
    EXPECT_EQ(pFloating->GetParent(), m_pManager);
    EXPECT_EQ(Targets(), "_,_,_");
}

} // namespace
