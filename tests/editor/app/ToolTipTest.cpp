/*
 * Exercises which object the tool tip regards as hovered. The fixture places two plain objects and
 * the tool tip in a window-less GUI, and simulated mouse moves set the object under the pointer.
 * The tool tip's target can then be given explicitly, taken from the pointer or forgotten.
 */
#include "ToolTip.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIMouseEvent.h"
#include "HeadlessEditorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class ToolTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pEditor.reset(new HeadlessEditor());
        m_pGui.reset(new CGUI(0.0f, 0.0f, 320.0f, 240.0f, 1));
        m_pObject = new CGUIObject(m_pGui.get(), 10, 10, 20, 20, 42);
        m_pOther = new CGUIObject(m_pGui.get(), 100, 10, 20, 20, 43);
        m_pToolTip = new qev::ToolTip(m_pGui.get(), 0, 0, 60, 22);
    }
    void TearDown() override
    {
        // The GUI goes before the start-up it was built on. The three raw pointers have the GUI as
        // parent, and the test never deletes them itself.
        m_pGui.reset();
        m_pEditor.reset();
    }

    void PointAt(int iX, int iY)
    {
        // One turn lays the tree out first, so that the move is matched against current positions.
        m_pGui->RunOnce();
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, iX, iY, false, false);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&move);
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<CGUI> m_pGui;
    CGUIObject* m_pObject = nullptr;
    CGUIObject* m_pOther = nullptr;
    qev::ToolTip* m_pToolTip = nullptr;
};

TEST_F(ToolTipTest, StartsHiddenWithItsOwnObjectID)
{
    EXPECT_EQ(m_pToolTip->GetObjectID(), 867);
    EXPECT_TRUE(m_pToolTip->IsInvisible());
    EXPECT_EQ(m_pToolTip->GetDelay(), 1000u);
    EXPECT_EQ(m_pToolTip->GetHoveredObject(), nullptr);
}

TEST_F(ToolTipTest, FollowsTheHoveredObject)
{
    // The point lies in m_pObject, which spans 10 to 30 both ways. The hidden tool tip covers it
    // too (0 to 60 by 0 to 22) but is not picked.
    PointAt(15, 15);
    // The delay is stored and the tool tip takes the object under the pointer.
    m_pToolTip->SetDelay(250);
    EXPECT_EQ(m_pToolTip->GetDelay(), 250u);
    EXPECT_EQ(m_pToolTip->GetHoveredObject(), m_pObject);
    EXPECT_EQ(m_pToolTip->GetHoveredObjectID(), 42);

    struct Case
    {
        const char* name;
        CGUIObject* pGiven;
        CGUIObject* pExpected;
    };
    // The order matters: the second case expects the target left by the first, and the third
    // returns to m_pObject, which the checks after the loop need.
    const Case cases[] = {
        {"another object", m_pOther, m_pOther},
        {"itself is ignored", m_pToolTip, m_pOther},
        {"null stands for the object under the pointer", nullptr, m_pObject},
    };
    for (const Case& c : cases)
    {
        m_pToolTip->SetHoveredObject(c.pGiven);
        EXPECT_EQ(m_pToolTip->GetHoveredObject(), c.pExpected) << c.name;
        EXPECT_TRUE(m_pToolTip->IsInvisible()) << c.name;
    }

    m_pToolTip->ForgetObject(m_pOther);
    EXPECT_EQ(m_pToolTip->GetHoveredObject(), m_pObject) << "only the hovered object is forgotten";
    m_pToolTip->ForgetObject(m_pObject);
    EXPECT_EQ(m_pToolTip->GetHoveredObject(), nullptr);
    // Forgetting clears the pointer but keeps the last ID.
    EXPECT_EQ(m_pToolTip->GetHoveredObjectID(), 42);
}

} // namespace
