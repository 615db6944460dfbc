#include "AnimationChainControl.h"
#include "AnimationChainModifier.h"
#include "AnimationIDManager.h"
#include "CGUIAnimationChain.h"
#include "CGUIBaseTextField.h"
#include "CGUIText.h"
#include "NewProjectEditorTest.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <string>

namespace animation_chain_control_test
{

// The editor with a project whose animation ID manager holds one chain,
// named "ANI_INTRO".
class AnimationChainControlTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
        auto* pFrameworkChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
        m_iChainID = pFrameworkChain->GetChainID();
        m_pChain = new qev::AnimationChainModifier(m_iChainID);
        m_pChain->SetAnimationChain(pFrameworkChain);
        Animations().AddAnimationChain(m_pChain, Qo_String("INTRO"));
        ASSERT_TRUE(Animations().RenameID(m_iChainID, Qo_String("ANI_INTRO")));
    }

    qev::AnimationIDManager& Animations() { return *Workspace().GetAnimationIDM(); }
    static std::string NameOf(const qev::AnimationChainControl& row)
    {
        return ToUtf8(row.GetNameField()->GetLabel()->GetText());
    }

    int m_iChainID = 0;
    // Owned by the animation ID manager.
    qev::AnimationChainModifier* m_pChain = nullptr;
};

TEST_F(AnimationChainControlTest, TheNameFieldShowsTheNameOfTheChainsID)
{
    qev::AnimationChainControl row(nullptr, m_pChain, m_pGui.get(), 0.0f, 0.0f, 200.0f, 50.0f, 0);
    EXPECT_EQ(row.GetChainModifier(), m_pChain);
    EXPECT_EQ(NameOf(row), "ANI_INTRO");
    // The ID manager tells the row of a rename.
    ASSERT_TRUE(Animations().RenameID(m_iChainID, Qo_String("ANI_OUTRO")));
    EXPECT_EQ(NameOf(row), "ANI_OUTRO");

    // Without a chain, or before the chain has its framework chain, the
    // field stays empty.
    qev::AnimationChainModifier unattached(m_iChainID);
    for (qev::AnimationChainModifier* pChain : {static_cast<qev::AnimationChainModifier*>(nullptr), &unattached})
    {
        qev::AnimationChainControl other(nullptr, pChain, m_pGui.get(), 0.0f, 50.0f, 200.0f, 50.0f, 0);
        other.UpdateName();
        EXPECT_EQ(NameOf(other), "") << (pChain == nullptr ? "no chain" : "no framework chain");
    }
}

TEST_F(AnimationChainControlTest, TheNameFieldLiesBetweenTheIconsInTheChainFont)
{
    qev::AnimationChainControl row(nullptr, m_pChain, m_pGui.get(), 0.0f, 0.0f, 200.0f, 50.0f, 0);
    CGUIBaseTextField* pName = row.GetNameField();
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->GetParent(), &row);
    const CGUIRect rect = pName->GetRect();
    // x 28, y 4, width 200 - 2 x 28 - 18, height 24.
    EXPECT_EQ(RecordingGfxWrap::Join({rect.x1, rect.y1, rect.x2 - rect.x1, rect.y2 - rect.y1}), "28,4,126,24");
    EXPECT_EQ(pName->GetLabel()->GetFont(), 5);
    // It follows the row's width.
    row.SetWidth(300.0f);
    m_pGui->UpdateGeometryRecursive();
    EXPECT_FLOAT_EQ(pName->GetWidth(), 226.0f);
}

} // namespace animation_chain_control_test
