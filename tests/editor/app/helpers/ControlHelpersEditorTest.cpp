/*
 * Checks the control helpers that depend on the editor's own application object, qev::MyGUI, which
 * Start() supplies: its docking manager, its scroll bar step and its hotkeys behaviour. Each test
 * starts the application, calls a helper and reads the result back from the control or the
 * application.
 */
#include "MyGUITestSupport.h"

#include "CGUIHotkeysBehaviour.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILocalisationHandler.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUISlider.h"
#include "ControlHelpers.h"
#include "DockableWindow.h"
#include "DockingManager.h"
#include "QEVHotkeysBehaviour.h"
#include "QEVMenuItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The helpers inside the editor's own application object.
class ControlHelpersEditorTest : public MyGUITest
{
};

TEST_F(ControlHelpersEditorTest, ADockableWindowAlwaysLandsInTheDockingManagerInvisible)
{
    qev::MyGUI& gui = Start();
    Registry()->GetLocalisationHandler()->SetText(270, Qo_String("Controls"), false);
    // Passed as the parent, yet expected to stay without children: the window goes under the
    // docking manager instead.
    auto* pElsewhere = new CGUICompositeObject(&gui, 0, 0, 100, 100, 0);
    qev::DockableWindow* pWindow =
        ControlHelpers::CreateDockableWindow(pElsewhere, 5, 6, 200, 300, 270, 2001, 0x371u);
    EXPECT_EQ(pWindow->GetParent(), gui.GetDockingManager());
    EXPECT_EQ(pElsewhere->GetChildCount(), 0u);
    EXPECT_EQ(ToUtf8(pWindow->GetTitle()), "Controls");
    EXPECT_EQ(pWindow->GetObjectID(), 2001);
    EXPECT_EQ(pWindow->GetFlags(), 0x371u);
    EXPECT_TRUE(pWindow->IsInvisible());
    EXPECT_TRUE(pWindow->IsFocusBoundary());
}

TEST_F(ControlHelpersEditorTest, SkinnedScrollBarsStepByTheApplicationsScrollStep)
{
    qev::MyGUI& gui = Start();
    // Asserted first, so that the 30 expected of both sliders is known to be the application's
    // step.
    ASSERT_EQ(gui.GetScrollBarStep(), 30);
    auto* pView = new CGUIScrollView(&gui, 0, 0, 200, 150, 0);
    ControlHelpers::SkinScrollView(pView);
    EXPECT_EQ(pView->GetVerticalScrollBar()->GetSlider()->GetAnimationSpeed(), 30);
    EXPECT_EQ(pView->GetHorizontalScrollBar()->GetSlider()->GetAnimationSpeed(), 30);
}

TEST_F(ControlHelpersEditorTest, MenuHotKeysJoinTheEditorsHotKeys)
{
    qev::MyGUI& gui = Start();
    CGUIHotkeysBehaviour* pHotkeys = gui.GetHotkeysBehaviour();
    ASSERT_NE(pHotkeys, nullptr);
    // The editor may have mappings of its own, so the test counts from here and then looks at the
    // last one.
    const auto uiBefore = pHotkeys->GetKeyMappings().GetCount();
    std::unique_ptr<qev::QEVMenuItem> pItem(ControlHelpers::CreateMenuItem(
        0, 0, 0, 0, 0, 0, 0, CGUIEvent::MOD_CONTROL, GK_S, NSmartPtr::SharedPtr<CGUICommand>(), 2002, 0));
    ASSERT_EQ(pHotkeys->GetKeyMappings().GetCount(), uiBefore + 1);
    EXPECT_EQ(pHotkeys->GetKeyMappings().GetLast().mappedObjectID, 2002);
}

} // namespace
