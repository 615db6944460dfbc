#include "AnimationChainModifier.h"
#include "AnimationModifier.h"
#include "AnimationModifierObserver.h"

#include "CGUIAnimationChain.h"
#include "CGUIAnimationHandler.h"
#include "CGUIAnimationMove.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "ControlTestSupport.h"
#include "MappingNotAvailableException.h"
#include "MemFile.h"
#include "NewProjectEditorTest.h"
#include "ObjectIDManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace animation_modifier_test
{

std::string ModifierBlock(const std::string& name, const std::string& id, const std::string& start,
                          const std::string& finish)
{
    return "<AnimationModifier>\n<Name>" + name + "</Name>\n<AnimationID>" + id + "</AnimationID>\n<StartTime>" +
           start + "</StartTime>\n<FinishTime>" + finish + "</FinishTime>\n</AnimationModifier>\n";
}

class AnimationModifierTest : public ControlTest
{
protected:
    CGUIAnimationHandler& Handler() { return *Registry()->GetAnimationHandler(); }

    std::string Written(qev::AnimationModifier& modifier)
    {
        qev::MemFile file(Qo_String("modifier.xml"));
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(&file);
        modifier.WriteModifierBlock();
        writer.SetStreamingFile(nullptr);
        return std::string(static_cast<const char*>(file.GetDataPtr()), file.GetFileSize());
    }
    void Read(qev::AnimationModifier& modifier, const std::string& text)
    {
        qev::MemFile file(Qo_String("modifier.xml"));
        file.Write(text.data(), static_cast<unsigned>(text.size()));
        file.Rewind();
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(&file);
        try
        {
            modifier.ReadModifierBlock();
        }
        catch (...)
        {
            reader.ClearStreamingFile();
            throw;
        }
        reader.ClearStreamingFile();
    }
};

TEST_F(AnimationModifierTest, ANewModifierIsAnUnboundEmptySpan)
{
    qev::AnimationModifier modifier(nullptr);
    EXPECT_EQ(ToUtf8(modifier.GetName()), "New Animation");
    EXPECT_EQ(modifier.GetStartTime(), 0u);
    EXPECT_EQ(modifier.GetFinishTime(), 0u);
    EXPECT_EQ(modifier.GetAnimationID(), 0);
    EXPECT_EQ(modifier.GetAnimation(), nullptr);
    EXPECT_EQ(modifier.GetObjectID(), 0);
}

TEST_F(AnimationModifierTest, ReadingBindsToTheAnimationOfTheIDAndKeepsAMissingOne)
{
    auto* pAnimation = new CGUIAnimationMove();
    const int id = pAnimation->GetAnimationID();
    struct Case
    {
        const char* name;
        int readID;
        const char* start;
        const char* finish;
        bool bBound;
        unsigned expectedStart;
        unsigned expectedFinish;
    };
    const Case cases[] = {
        {"bound span", id, "100", "350", true, 100, 350},
        {"missing animation", id + 40, "0", "20", false, 0, 20},
        // A span that ends before it starts is ignored; the times stay.
        {"reversed span", id, "500", "200", true, 7, 9},
    };
    for (const Case& c : cases)
    {
        qev::AnimationModifier modifier(nullptr);
        modifier.SetStartAndFinishTime(7, 9);
        Read(modifier, ModifierBlock(c.name, std::to_string(c.readID), c.start, c.finish));
        EXPECT_EQ(ToUtf8(modifier.GetName()), c.name);
        EXPECT_EQ(modifier.GetAnimationID(), c.readID) << c.name;
        EXPECT_EQ(modifier.GetAnimation() != nullptr, c.bBound) << c.name;
        EXPECT_EQ(modifier.GetStartTime(), c.expectedStart) << c.name;
        EXPECT_EQ(modifier.GetFinishTime(), c.expectedFinish) << c.name;
    }
    // The bound span gave the animation its duration.
    EXPECT_EQ(pAnimation->GetDuration(), 250u);
}

TEST_F(AnimationModifierTest, WritingGivesTheBoundAnimationsIDOrTheStoredOne)
{
    auto* pAnimation = new CGUIAnimationMove();
    qev::AnimationModifier bound(nullptr);
    bound.SetName(Qo_String("Fade <in>"));
    bound.SetAnimationID(pAnimation->GetAnimationID());
    bound.SetStartAndFinishTime(10, 30);
    EXPECT_EQ(Written(bound), ModifierBlock("Fade &lt;in&gt;", std::to_string(pAnimation->GetAnimationID()), "10", "30"));

    qev::AnimationModifier unbound(nullptr);
    unbound.SetAnimationID(pAnimation->GetAnimationID() + 5);
    EXPECT_EQ(Written(unbound),
              ModifierBlock("New Animation", std::to_string(pAnimation->GetAnimationID() + 5), "0", "0"));
    // Once the animation is there, writing finds it.
    auto* pLater = new CGUIAnimationMove();
    pLater->SetAnimationID(pAnimation->GetAnimationID() + 5);
    Written(unbound);
    EXPECT_EQ(unbound.GetAnimation(), pLater);
}

TEST_F(AnimationModifierTest, ADeletedAnimationUnbindsTheModifier)
{
    auto* pAnimation = new CGUIAnimationMove();
    qev::AnimationModifier modifier(nullptr);
    modifier.SetAnimationID(pAnimation->GetAnimationID());
    ASSERT_EQ(modifier.GetAnimation(), pAnimation);
    Handler().DeleteAnimation(pAnimation);
    EXPECT_EQ(modifier.GetAnimation(), nullptr);
    EXPECT_TRUE(modifier.SetStartAndFinishTime(1, 2));
}

TEST_F(AnimationModifierTest, ABrokenBlockThrowsTheStreamingError)
{
    qev::AnimationModifier modifier(nullptr);
    EXPECT_THROW(Read(modifier, "<AnimationModifier>\n<Name>x</Name>\n<StartTime>1</StartTime>\n"),
                 CGUIStreamingException);
}

// Notes its name when told of a timing change, then does its one errand.
class ErrandObserver : public qev::AnimationModifierObserver
{
public:
    ErrandObserver(const char* pcName, std::vector<std::string>& log) : m_Name(pcName), m_Log(log) {}
    void OnTimingChanged(qev::AnimationModifier* /*pModifier*/) override
    {
        m_Log.push_back(m_Name);
        std::function<void()> errand;
        errand.swap(m_Errand);
        if (errand)
            errand();
    }
    void Give(std::function<void()> errand) { m_Errand = std::move(errand); }

private:
    std::string m_Name;
    std::vector<std::string>& m_Log;
    std::function<void()> m_Errand;
};

TEST_F(AnimationModifierTest, ObserversThatComeOrGoDuringANotificationStaySound)
{
    qev::AnimationModifier modifier(nullptr);
    std::vector<std::string> log;
    ErrandObserver first("first", log);
    ErrandObserver second("second", log);
    ErrandObserver third("third", log);
    ErrandObserver late("late", log);
    for (ErrandObserver* pObserver : {&first, &second, &third})
        modifier.AddObserver(pObserver);
    // The first takes the second out and brings a late one in; the third
    // leaves by itself.
    first.Give([&] {
        modifier.RemoveObserver(&second);
        modifier.AddObserver(&late);
    });
    third.Give([&] { modifier.RemoveObserver(&third); });
    struct Case
    {
        const char* name;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"during the changes", {"first", "third"}},
        {"afterwards", {"first", "late"}},
    };
    for (const Case& c : cases)
    {
        log.clear();
        modifier.NotifyTimingChanged();
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

// --- the chain modifier ------------------------------------------------------

TEST_F(AnimationModifierTest, TheChainModifierFindsItsModifiersByPosition)
{
    qev::AnimationChainModifier chain(4);
    EXPECT_EQ(chain.GetChainID(), 4);
    EXPECT_EQ(chain.GetAnimationChain(), nullptr);
    auto* pFirst = new qev::AnimationModifier(nullptr);
    auto* pSecond = new qev::AnimationModifier(nullptr);
    chain.AddModifier(pFirst);
    chain.AddModifier(pSecond);
    qev::AnimationModifier stranger(nullptr);
    struct Case
    {
        const char* name;
        unsigned index;
        qev::AnimationModifier* pExpected;
    };
    const Case cases[] = {{"first", 0, pFirst}, {"second", 1, pSecond}, {"past the end", 2, nullptr}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(chain.GetModifier(c.index), c.pExpected) << c.name;
        if (c.pExpected != nullptr)
        {
            EXPECT_EQ(chain.IndexOf(c.pExpected), c.index) << c.name;
        }
    }
    EXPECT_EQ(chain.IndexOf(&stranger), 2u);
    // A modifier of another chain is neither taken out nor deleted.
    chain.RemoveModifier(&stranger);
    EXPECT_EQ(chain.GetNumberOfModifiers(), 2u);
    chain.RemoveModifier(pFirst);
    EXPECT_EQ(chain.GetNumberOfModifiers(), 1u);
    EXPECT_EQ(chain.GetModifier(0), pSecond);
}

TEST_F(AnimationModifierTest, RebuildingTheChainAddsTheBoundAnimationsInModifierOrder)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
    auto* pEarly = new CGUIAnimationMove();
    auto* pLate = new CGUIAnimationMove();
    qev::AnimationChainModifier chain(pChain->GetChainID());
    chain.SetAnimationChain(pChain);
    const struct
    {
        CGUIAnimation* pAnimation;
        unsigned start;
    } spans[] = {{pLate, 300}, {nullptr, 50}, {pEarly, 100}};
    for (const auto& span : spans)
    {
        auto* pModifier = new qev::AnimationModifier(nullptr);
        if (span.pAnimation != nullptr)
            pModifier->SetAnimationID(span.pAnimation->GetAnimationID());
        else
            pModifier->SetAnimationID(9999);
        pModifier->SetStartAndFinishTime(span.start, span.start + 10);
        chain.AddModifier(pModifier);
    }
    // The unbound modifier adds nothing; a time line keeps its entries by
    // offset.
    EXPECT_EQ(chain.RebuildChain(), 3u);
    ASSERT_EQ(pChain->GetEntries().GetCount(), 2u);
    EXPECT_EQ(pChain->GetEntries().GetFirstNode()->m_Element.pAnimation, pEarly);
    EXPECT_EQ(pChain->GetEntries().GetFirstNode()->m_Element.uiOffset, 100u);
    EXPECT_EQ(pChain->GetEntries().GetFirstNode()->m_pNext->m_Element.pAnimation, pLate);
    // Without a chain nothing is rebuilt.
    qev::AnimationChainModifier loose(0);
    EXPECT_EQ(loose.RebuildChain(), 0u);
}

// The editor with a project, whose object IDs and attribute vocabulary name
// what an animation animates.
class AnimationModifierInfoTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
        Workspace().GetObjectIDM()->AddObjectID(Qo_String("OBJ_BALL"), 905, true);
    }
    // A move of object 905 bound to a modifier of the span.
    void Bind(qev::AnimationModifier& modifier, int iEasingX, int iEasingY, unsigned uiStart, unsigned uiFinish)
    {
        auto* pMove = new CGUIAnimationMove(nullptr, iEasingX, iEasingY, 10.0f, 20.5f, -30.0f, 40.0f, 0, false, 0);
        pMove->SetAnimatedObjectID(905);
        modifier.SetAnimationID(pMove->GetAnimationID());
        ASSERT_TRUE(modifier.SetStartAndFinishTime(uiStart, uiFinish));
    }
};

TEST_F(AnimationModifierInfoTest, TheInfoTextNamesDurationObjectAndEachAttributesEasing)
{
    qev::AnimationModifier modifier(nullptr);
    EXPECT_EQ(ToUtf8(modifier.GetInfoText()), "") << "unbound";
    Bind(modifier, 1, 41, 250, 1250);
    EXPECT_EQ(ToUtf8(modifier.GetInfoText()), "Duration: 1000ms\nAnimatedObject: OBJ_BALL\n"
                                               "X-Position: EASE_LINEAR (10.000000, -30.000000)\n"
                                               "Y-Position: EASE_OUT_IN_BOUNCE (20.500000, 40.000000)");
    // An object without a name, and no attributes.
    modifier.GetAnimation()->SetAnimatedObjectID(906);
    modifier.GetAnimation()->ClearAnimatedAttributes();
    EXPECT_EQ(ToUtf8(modifier.GetInfoText()), "Duration: 1000ms\nAnimatedObject: ");
}

TEST_F(AnimationModifierInfoTest, AnEasingTheVocabularyLacksThrows)
{
    qev::AnimationModifier modifier(nullptr);
    Bind(modifier, 1, 42, 0, 100);
    EXPECT_THROW(modifier.GetInfoText(), qev::MappingNotAvailableException);
}

} // namespace animation_modifier_test
