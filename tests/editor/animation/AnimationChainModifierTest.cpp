/*
 * Checks how a chain modifier keeps a framework chain in step with the animation modifiers it
 * holds, and how chains and single animations survive being written as XML and pasted back. The
 * fixture binds one modifier to each animation, adds them to the chain modifier and rebuilds the
 * framework chain from them. The tests then move, rewrite or copy those modifiers and compare the
 * framework chain's entries as text, or the events an observer has logged. Expected IDs are asked
 * of the animations themselves, so no test depends on fixed ID numbers.
 */
#include "AnimationChainModifier.h"
#include "AnimationChainModifierCache.h"
#include "AnimationChainModifierObserver.h"
#include "AnimationModifier.h"
#include "AnimationModifierCache.h"
#include "AnimationEditorTestSupport.h"
#include "CGUIAnimationChain.h"
#include "XmlCopyCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace animation_chain_modifier_test
{

// Logs each event with the number of modifiers at that moment, which shows both the order of the
// calls and whether the modifiers are still there when the end is announced.
class ChainLog : public qev::AnimationChainModifierObserver
{
public:
    void OnChainChanged(qev::AnimationChainModifier* pChain) override
    {
        log.push_back("changed " + std::to_string(pChain->GetNumberOfModifiers()));
    }
    void OnChainModifierDeleted(qev::AnimationChainModifier* pChain) override
    {
        log.push_back("deleted " + std::to_string(pChain->GetNumberOfModifiers()));
    }

    std::vector<std::string> log;
};

// The chain's entries as "animation ID@offset", in order.
std::string EntriesOf(const CGUIAnimationChain& chain)
{
    std::string text;
    // Follows the nodes as they are linked, without sorting, so the text shows the order the chain
    // really keeps. An empty chain gives an empty text.
    for (auto* pNode = chain.GetEntries().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        text += (text.empty() ? "" : " ") + std::to_string(pNode->m_Element.pAnimation->GetAnimationID()) + "@" +
                std::to_string(pNode->m_Element.uiOffset);
    }
    return text;
}

// A time-line chain of three animations, at 0-1000, 500-1500 and
// 2000-2600, named "First", "Second", "Third".
class AnimationChainModifierTest : public AnimationEditorTest
{
protected:
    void SetUp() override
    {
        m_pFrameworkChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
        m_pChain = std::make_unique<qev::AnimationChainModifier>(m_pFrameworkChain->GetChainID());
        m_pChain->SetAnimationChain(m_pFrameworkChain);
        const struct
        {
            const char* name;
            unsigned start;
            unsigned finish;
        } spans[] = {{"First", 0, 1000}, {"Second", 500, 1500}, {"Third", 2000, 2600}};
        for (const auto& span : spans)
        {
            // The move gets the length of the span, not its end: 2600 - 2000 = 600 for "Third".
            CGUIAnimationMove* pMove = MoveOf(0, span.finish - span.start, 0);
            m_Animations.push_back(pMove);
            std::unique_ptr<qev::AnimationModifier> pModifier = BoundTo(pMove, span.start, span.finish);
            pModifier->SetName(Qo_String(span.name));
            // The unique_ptr must let go here, or it would delete a modifier that the chain
            // modifier still uses.
            m_pChain->AddModifier(pModifier.release());
        }
        m_pChain->RebuildChain();
    }
    // The index is the order of creation, not the place in the chain: Id(0) stays "First" even
    // after a rebuild has put it last.
    std::string Id(unsigned uiIndex) const { return std::to_string(m_Animations[uiIndex]->GetAnimationID()); }

    CGUIAnimationChain* m_pFrameworkChain = nullptr;
    std::unique_ptr<qev::AnimationChainModifier> m_pChain;
    std::vector<CGUIAnimation*> m_Animations;
};

TEST_F(AnimationChainModifierTest, AFinishedMoveGivesTheAnimationsEntryItsNewStartInPlace)
{
    ASSERT_EQ(EntriesOf(*m_pFrameworkChain), Id(0) + "@0 " + Id(1) + "@500 " + Id(2) + "@2000");
    qev::AnimationModifier* pFirst = m_pChain->GetModifier(0);
    // Moves only the modifier, from 0 to 3000. The entry keeps offset 0 until the change is
    // announced, as during a drag that has not ended.
    ASSERT_TRUE(pFirst->MoveBy(3000));
    EXPECT_EQ(EntriesOf(*m_pFrameworkChain), Id(0) + "@0 " + Id(1) + "@500 " + Id(2) + "@2000");
    // Writes the new offset into the existing entry without sorting, so 3000 now stands before
    // 500.
    pFirst->NotifyTimingChanged();
    EXPECT_EQ(EntriesOf(*m_pFrameworkChain), Id(0) + "@3000 " + Id(1) + "@500 " + Id(2) + "@2000");
    // New values and a reloaded animation rebuild the chain in time order.
    pFirst->ApplyStartValues();
    // The animation is not yet set to object 77, and this call leaves the entries unsorted.
    EXPECT_EQ(EntriesOf(*m_pFrameworkChain), Id(0) + "@3000 " + Id(1) + "@500 " + Id(2) + "@2000");
    CGUIObject* pObject = Object(77);
    static_cast<CGUIAnimation*>(m_Animations[0])->SetAnimatedObjectID(77);
    pFirst->ApplyStartValues();
    // With the object present, the start value is taken from its x position, and the chain is
    // rebuilt by offset: 500, 2000, 3000.
    EXPECT_FLOAT_EQ(m_Animations[0]->GetAnimatedAttribute(0).GetStartValue(), pObject->GetXPos());
    EXPECT_EQ(EntriesOf(*m_pFrameworkChain), Id(1) + "@500 " + Id(2) + "@2000 " + Id(0) + "@3000");
}

TEST_F(AnimationChainModifierTest, ObserversHearOfChangesAndOfTheEndFirst)
{
    ChainLog log;
    {
        // The inner block ends the chain modifier while the log still lives, so that its last
        // event can be received.
        qev::AnimationChainModifier chain(0);
        chain.AddObserver(&log);
        chain.AddModifier(new qev::AnimationModifier(nullptr));
        chain.NotifyChainChanged();
    }
    // A single "changed" shows that AddModifier reports nothing by itself. "deleted 1" shows that
    // observers are told while the modifier is still held.
    EXPECT_EQ(log.log, (std::vector<std::string>{"changed 1", "deleted 1"}));
    m_pChain->AddObserver(&log);
    m_pChain->RemoveObserver(&log);
    m_pChain->NotifyChainChanged();
    EXPECT_EQ(log.log.size(), 2u);
}

TEST_F(AnimationChainModifierTest, TheObjectFormCarriesTheChainWithoutItsModifiers)
{
    // A backward search from position 0 can match only at the start, so this tests for a prefix.
    const std::string text = WrittenXml([&] { m_pChain->WriteToStream(true); });
    EXPECT_EQ(text.rfind("<GUIObject>\n<ControlClassID>-22</ControlClassID>\n<ClassVersion>2</ClassVersion>\n"
                         "<AnimationChain>\n",
                         0),
              0u)
        << text;
    EXPECT_EQ(text.find("AnimationModifier"), std::string::npos);
    qev::AnimationChainModifier loose(3);
    EXPECT_EQ(WrittenXml([&] { loose.WriteToStream(true); }),
              "<GUIObject>\n<ControlClassID>-22</ControlClassID>\n<ClassVersion>2</ClassVersion>\n</GUIObject>\n");

    // Read back into another chain: the chain's ID becomes the modifier's.
    auto* pOther = new CGUIAnimationChain(CGUIAnimationChain::CHAINED_ANIMATION, false);
    // Starts with ID 0 and a chain of the other type, so the ID and type checked below can only
    // come from the text read.
    qev::AnimationChainModifier reader(0);
    reader.SetAnimationChain(pOther);
    ChainLog log;
    reader.AddObserver(&log);
    const std::string plain = WrittenXml([&] { m_pChain->WriteToStream(false); });
    ReadXml(plain, [&reader](CGUIStreamReader&) { reader.ReadFromStream(); });
    EXPECT_EQ(reader.GetChainID(), m_pFrameworkChain->GetChainID());
    EXPECT_EQ(pOther->GetChainType(), CGUIAnimationChain::TIMELINE_ANIMATION);
    EXPECT_EQ(log.log, (std::vector<std::string>{"changed 0"}));
    // The log is declared after the reader and so is destroyed first. Without this call the
    // reader's destructor would report its end to a dead observer.
    reader.RemoveObserver(&log);
}

TEST_F(AnimationChainModifierTest, APastedChainHasItsOwnChainAndAnimations)
{
    qev::AnimationChainModifierCache cache;
    EXPECT_EQ(cache.CreateChainModifier(), nullptr);
    cache.Duplicate(Qo_String("ANI_3"), m_pChain.get());
    EXPECT_EQ(ToUtf8(cache.GetName()), "ANI_3");
    // Pasting twice shows that the cache keeps its content and that each paste gets a chain of its
    // own.
    for (int paste = 0; paste < 2; ++paste)
    {
        std::unique_ptr<qev::AnimationChainModifier> pCopy(cache.CreateChainModifier());
        ASSERT_NE(pCopy, nullptr) << paste << ::testing::PrintToString(m_Log.lines);
        CGUIAnimationChain* pFramework = pCopy->GetAnimationChain();
        ASSERT_NE(pFramework, nullptr) << paste;
        EXPECT_NE(pFramework, m_pFrameworkChain) << paste;
        EXPECT_NE(pFramework->GetChainID(), m_pFrameworkChain->GetChainID()) << paste;
        EXPECT_EQ(pCopy->GetChainID(), pFramework->GetChainID()) << paste;
        EXPECT_EQ(Handler().GetAnimationChain(pFramework->GetChainID()), pFramework) << paste;
        EXPECT_EQ(pFramework->GetChainType(), CGUIAnimationChain::TIMELINE_ANIMATION) << paste;
        ASSERT_EQ(pCopy->GetNumberOfModifiers(), 3u) << paste;
        std::string entries;
        for (unsigned i = 0; i < 3; ++i)
        {
            const qev::AnimationModifier* pOriginal = m_pChain->GetModifier(i);
            const qev::AnimationModifier* pPasted = pCopy->GetModifier(i);
            ASSERT_NE(pPasted->GetAnimation(), nullptr) << paste << i;
            // Compares with all three originals, since a pasted animation must not take the ID of
            // any of them.
            for (CGUIAnimation* pAnimation : m_Animations)
                EXPECT_NE(pPasted->GetAnimationID(), pAnimation->GetAnimationID()) << paste << i;
            EXPECT_EQ(Handler().GetAnimation(pPasted->GetAnimationID()), pPasted->GetAnimation()) << paste << i;
            EXPECT_EQ(ToUtf8(pPasted->GetName()), ToUtf8(pOriginal->GetName())) << paste << i;
            EXPECT_EQ(pPasted->GetStartTime(), pOriginal->GetStartTime()) << paste << i;
            EXPECT_EQ(pPasted->GetFinishTime(), pOriginal->GetFinishTime()) << paste << i;
            entries += (i == 0 ? "" : " ") + std::to_string(pPasted->GetAnimationID()) + "@" +
                       std::to_string(pPasted->GetStartTime());
        }
        // The copy's chain plays its own animations only.
        EXPECT_EQ(EntriesOf(*pFramework), entries) << paste;
        // Deleting the copy's chain leaves the original's animations.
        for (unsigned i = 0; i < 3; ++i)
            pCopy->RemoveModifier(pCopy->GetModifier(0));
        // The loop above removes index 0 three times because the rest move up, so the copy holds
        // no modifiers when its chain goes.
        delete pFramework;
        for (CGUIAnimation* pAnimation : m_Animations)
            EXPECT_EQ(Handler().GetAnimation(pAnimation->GetAnimationID()), pAnimation) << paste;
        EXPECT_EQ(EntriesOf(*m_pFrameworkChain), Id(0) + "@0 " + Id(1) + "@500 " + Id(2) + "@2000") << paste;
    }
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);
}

TEST_F(AnimationChainModifierTest, AChainModifierWithoutChainCopiesAsInvalid)
{
    qev::AnimationChainModifier loose(5);
    loose.AddModifier(new qev::AnimationModifier(nullptr));
    EXPECT_EQ(WrittenXml([&] { loose.WriteWithAnimations(); }), "<IsValid>false</IsValid>\n");
    qev::AnimationChainModifierCache cache;
    cache.Duplicate(Qo_String("LOOSE"), &loose);
    std::unique_ptr<qev::AnimationChainModifier> pCopy(cache.CreateChainModifier());
    // A copy of a chainless modifier still pastes as an object, unlike an empty cache, which gives
    // null. The modifier added above is not carried over.
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetAnimationChain(), nullptr);
    EXPECT_EQ(pCopy->GetNumberOfModifiers(), 0u);
}

TEST_F(AnimationChainModifierTest, APastedAnimationIsANewOneEveryTime)
{
    qev::AnimationModifierCache cache;
    EXPECT_EQ(cache.CreateModifier(), nullptr);
    qev::AnimationModifier* pSecond = m_pChain->GetModifier(1);
    cache.Duplicate(pSecond);
    std::vector<int> ids;
    for (int paste = 0; paste < 2; ++paste)
    {
        std::unique_ptr<qev::AnimationModifier> pCopy(cache.CreateModifier());
        ASSERT_NE(pCopy, nullptr);
        ASSERT_NE(pCopy->GetAnimation(), nullptr);
        EXPECT_NE(pCopy->GetAnimation(), pSecond->GetAnimation());
        EXPECT_EQ(ToUtf8(pCopy->GetName()), "Second");
        EXPECT_EQ(pCopy->GetStartTime(), 500u);
        EXPECT_EQ(pCopy->GetFinishTime(), 1500u);
        ids.push_back(pCopy->GetAnimationID());
    }
    // The first pasted modifier is already destroyed when the second is made, and the ID is still
    // a new one.
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[0], pSecond->GetAnimationID());
}

// The estimate for the first record is 2 x 4 for "Name", 13 for "New Animation" and 6 more, 27 in
// all.
TEST_F(AnimationChainModifierTest, ACopyLongerThanItsEstimateIsKeptWhole)
{
    // A record counts its tag twice, its value and six bytes.
    EXPECT_EQ(qev::XmlCopyCache::EstimateTextSize({{Qo_String("Name"), Qo_String("New Animation"), 9, -1}}), 27u);

    // 300 characters that the XML escapes to four times as many: far more
    // than the records count, and longer than a line read at a time.
    std::string name(300, '<');
    // Marks the end of the name, so a copy cut short would show. Escaped, the name takes 300 x 4 +
    // 8 = 1208 characters.
    name += "&end";
    qev::AnimationModifier* pThird = m_pChain->GetModifier(2);
    pThird->SetName(Qo_String(name.c_str()));
    qev::AnimationModifierCache cache;
    cache.Duplicate(pThird);
    // Makes sure that the text really outgrows the estimate, without which the test would prove
    // nothing.
    EXPECT_LT(qev::XmlCopyCache::EstimateTextSize(cache.GetRecords()), cache.GetText().size());
    std::unique_ptr<qev::AnimationModifier> pCopy(cache.CreateModifier());
    ASSERT_NE(pCopy, nullptr);
    ASSERT_NE(pCopy->GetAnimation(), nullptr);
    EXPECT_EQ(ToUtf8(pCopy->GetName()), name);
    EXPECT_EQ(pCopy->GetFinishTime(), 2600u);
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);
}

} // namespace animation_chain_modifier_test
