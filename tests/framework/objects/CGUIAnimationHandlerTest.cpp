/*
 * Tests the animation handler as the registry and owner of animations and chains, and then the
 * file it writes and reads them with. The first fixture makes registered probe animations with a
 * recording observer and lists the registered IDs in list order. The second builds on it with a
 * resource path, a probe factory and a reader that shows which file it was given. Block builders
 * produce the file text, which serves as expected output for the writer and as input for the
 * reader. The handler isn't passed a reader or writer, so one has to exist before the file calls
 * are made.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AnimationTestSupport.h"
#include "CGUIAnimationChain.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "PartStreamTestSupport.h"

namespace
{

class CGUIAnimationHandlerTest : public AnimationTestBase
{
protected:
    // Constructing the probe registers it with the handler, which gives it an ID; tests call this
    // without using the result when only the registration matters.
    CProbeAnimation* Make(unsigned uiDuration = 100, unsigned uiStepTime = 20)
    {
        auto* pAnimation = new CProbeAnimation(nullptr, uiDuration, uiStepTime);
        pAnimation->AddObserver(&m_Observer);
        return pAnimation;
    }
    // The registered IDs in list order, blank-separated.
    static std::string AnimationIDs()
    {
        std::string text;
        for (auto* pNode = Handler().GetAnimationList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            text += (text.empty() ? "" : " ") + std::to_string(pNode->m_Element->GetAnimationID());
        return text;
    }
    static std::string ChainIDs()
    {
        std::string text;
        for (auto* pNode = Handler().GetAnimationChainList().GetFirstNode(); pNode != nullptr;
             pNode = pNode->m_pNext)
            text += (text.empty() ? "" : " ") + std::to_string(pNode->m_Element->GetChainID());
        return text;
    }

    CRecordingAnimationObserver m_Observer{"obs", m_Journal};
};

TEST_F(CGUIAnimationHandlerTest, ANewAnimationGetsTheFirstFreeIDFromTheLastOneUp)
{
    struct Case
    {
        std::vector<int> ids; // the IDs of the registered animations, in list order
        int expected;
    };
    // The first candidate is one more than the ID of the last animation in the list, not one more
    // than the highest: 5, 1, 2 gives 3 and not 6. An empty list starts at 1.
    const Case cases[] = {
        {{}, 1},
        {{1, 2, 5}, 6},
        {{5, 1, 2}, 3},
        {{3, 4, 1}, 2},
        {{7}, 8},
    };
    for (const Case& c : cases)
    {
        Handler().DeleteAll();
        // Overwrites the IDs that the handler has just given. For 5, 1, 2 the new animations first
        // get 1, 6 and 2 and keep their places in the list when the IDs change.
        for (int iID : c.ids)
            Make()->SetAnimationID(iID);
        CProbeAnimation* pNew = Make();
        EXPECT_EQ(pNew->GetAnimationID(), c.expected) << AnimationIDs();
        EXPECT_EQ(Handler().GetAnimation(c.expected), pNew);
    }
}

TEST_F(CGUIAnimationHandlerTest, RegistrationRefusesACollisionAndKeepsTheSameAnimationOnce)
{
    CProbeAnimation* pFirst = Make();
    CProbeAnimation* pSecond = Make();
    EXPECT_EQ(Handler().AddAnimation(nullptr), 0u);
    // Adding the same animation again under its own ID is no collision: the list stays as it is
    // and nothing is logged.
    Handler().AddAnimationInternal(pFirst);
    EXPECT_EQ(AnimationIDs(), "1 2");
    EXPECT_TRUE(m_Trace.Lines().empty());

    // An animation that is not registered (yet) under the ID another holds.
    Handler().RemoveAnimation(pSecond);
    // Set while the animation is out of the list, so the collision comes up only when it is added
    // again.
    pSecond->SetAnimationID(1);
    Handler().AddAnimationInternal(pSecond);
    EXPECT_EQ(AnimationIDs(), "1");
    EXPECT_EQ(m_Trace.Lines(), std::vector<std::string>{"ERROR: CGUIAnimationHandler::AddAnimationInternal: The "
                                                        "animation id 1 already exists. The animation will not "
                                                        "be added.\n"});
    // Removed before and then refused, the animation isn't in the handler's list and is left to
    // the test to delete.
    delete pSecond;
}

TEST_F(CGUIAnimationHandlerTest, AFreeIDCanBeAssignedWithoutRegistering)
{
    CProbeAnimation* pAnimation = Make();
    // The animation itself is the last in the list with ID 1, so it gets 2. The lookup below finds
    // it under the new ID, and the list still holds it once.
    Handler().AssignFreeAnimationID(pAnimation);
    EXPECT_EQ(pAnimation->GetAnimationID(), 2);
    EXPECT_EQ(Handler().GetAnimation(2), pAnimation);
    EXPECT_EQ(Handler().GetAnimationList().GetCount(), 1u);
}

TEST_F(CGUIAnimationHandlerTest, DeletionByPointerOrIDOnlyOfRegisteredAnimations)
{
    CProbeAnimation* pFirst = Make();
    Make();
    EXPECT_TRUE(Handler().DeleteAnimation(2));
    EXPECT_FALSE(Handler().DeleteAnimation(2));
    // Takes the animation off the list without deleting it. The handler then refuses to delete it
    // by pointer, and it is left to the test.
    Handler().RemoveAnimation(pFirst);
    EXPECT_FALSE(Handler().DeleteAnimation(pFirst));
    EXPECT_FALSE(Handler().DeleteAnimation(nullptr));
    // Only the deletion by ID reached an animation; the refused calls notified nobody.
    EXPECT_EQ(m_Journal, Journal{"obs deleted 2"});
    delete pFirst;
}

TEST_F(CGUIAnimationHandlerTest, RemovingAnObserverTakesItOffEveryAnimation)
{
    CProbeAnimation* pFirst = Make();
    CProbeAnimation* pSecond = Make();
    Handler().RemoveObserver(&m_Observer);
    EXPECT_FALSE(pFirst->HasObserver(&m_Observer));
    EXPECT_FALSE(pSecond->HasObserver(&m_Observer));
}

TEST_F(CGUIAnimationHandlerTest, ChainsGetTheirOwnIDsAndRefuseCollisions)
{
    auto* pFirst = new CGUIAnimationChain();
    auto* pSecond = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
    EXPECT_EQ(ChainIDs(), "1 2");
    EXPECT_EQ(pSecond->GetChainType(), CGUIAnimationChain::TIMELINE_ANIMATION);
    EXPECT_TRUE(pSecond->IsCyclic());
    EXPECT_EQ(Handler().GetAnimationChain(2), pSecond);

    // Other than with animations, adding a registered chain a second time is logged, though the
    // list stays unchanged here too.
    Handler().AddAnimationChainInternal(pFirst);
    EXPECT_EQ(ChainIDs(), "1 2");
    EXPECT_EQ(m_Trace.Lines().size(), 1u);

    m_Trace.Clear();
    // ID 1 belongs to pFirst, so the call is refused and logged, and the chain keeps 2. Setting
    // the ID it already has, as the next call does, passes without a message.
    Handler().SetID(pSecond, 1);
    EXPECT_EQ(pSecond->GetChainID(), 2);
    Handler().SetID(pSecond, 2);
    Handler().SetID(pSecond, 5);
    EXPECT_EQ(pSecond->GetChainID(), 5);
    EXPECT_EQ(Handler().GetAnimationChain(5), pSecond);
    EXPECT_EQ(m_Trace.Lines(), std::vector<std::string>{
                                   "ERROR: CGUIAnimationHandler::SetID: Can't change ID of AnimationChain: collision!\n"});

    auto* pThird = new CGUIAnimationChain();
    // Chains count on from the last one in the list as well: after 5 comes 6.
    EXPECT_EQ(pThird->GetChainID(), 6);
    Handler().AssignFreeAnimationChainID(pFirst);
    // The count goes on from the last chain in the list, pThird with 6, and not from pFirst's own
    // 1.
    EXPECT_EQ(pFirst->GetChainID(), 7);
}

TEST_F(CGUIAnimationHandlerTest, AChainDeletesItsAnimationsAndDeleteAllTakesAnimationsFirst)
{
    auto* pChain = new CGUIAnimationChain();
    pChain->AddAnimation(Make(), 0);
    pChain->AddAnimation(Make(), 100);
    // A null animation makes no entry, so the count below is 2.
    pChain->AddAnimation(nullptr, 5);
    // Registered but in no chain; it has to survive the deletion of the chain.
    Make();
    EXPECT_EQ(pChain->GetEntries().GetCount(), 2u);
    delete pChain;
    EXPECT_EQ(m_Journal, (Journal{"obs deleted 1", "obs deleted 2"}));
    EXPECT_EQ(AnimationIDs(), "3");
    EXPECT_EQ(ChainIDs(), "");

    m_Journal.clear();
    auto* pOther = new CGUIAnimationChain();
    pOther->AddAnimation(Handler().GetAnimation(3), 0);
    Handler().DeleteAll();
    // Animation 3 is known to both the handler and the chain and yet is deleted once. With the
    // animations going first, the chain has lost its entry by the time it is deleted itself.
    EXPECT_EQ(m_Journal, Journal{"obs deleted 3"});
    EXPECT_EQ(AnimationIDs(), "");
    EXPECT_EQ(ChainIDs(), "");
}

TEST_F(CGUIAnimationHandlerTest, TimelineEntriesAreSortedByOffsetInTheOrderOfAdding)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
    // The two entries at 300 check that equal offsets keep the order of adding: animation 1 stays
    // before 3, while 2 and 4 move ahead of both.
    const unsigned offsets[] = {300, 0, 300, 100};
    for (unsigned uiOffset : offsets)
        pChain->AddAnimation(Make(), uiOffset);
    std::string order;
    for (auto* pNode = pChain->GetEntries().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        order += std::to_string(pNode->m_Element.pAnimation->GetAnimationID()) + "@" +
                 std::to_string(pNode->m_Element.uiOffset) + " ";
    EXPECT_EQ(order, "2@0 4@100 1@300 3@300 ");
}

// --- the animations file -------------------------------------------------------------------------

// Exposes the file the reader is given, so that a test can check what became
// of it.
class CInspectingReader : public CGUIStreamReaderXML
{
public:
    // The reader holds the file only while the handler reads, so the pointer is noted during a
    // read call. The null check keeps the last known file when nothing is attached.
    int32_t ReadInt(const char* tag) override
    {
        if (m_pStreamingFile != nullptr)
            m_pLastFile = m_pStreamingFile;
        return CGUIStreamReaderXML::ReadInt(tag);
    }
    Qo_File* CurrentFile() const { return m_pStreamingFile; }
    // Outlives the file it points to. The tests only compare it or hand it to Close, where false
    // shows that the handler had closed the file already.
    Qo_File* m_pLastFile = nullptr;
};

class AnimationsFileTest : public CGUIAnimationHandlerTest
{
protected:
    AnimationsFileTest()
    {
        // Reading passes the bare file name, which is looked up under this path; writing passes
        // the full path.
        FileHandler()->SetResourcePath(Qo_String(::testing::TempDir().c_str()));
        // Starts with a new factory manager, so that the probe factory is the only one added to
        // it.
        Registry()->DeleteFactoryManager();
        Registry()->GetFactoryManager()->AddFactory(new CProbeAnimationFactory(), true);
    }
    // The file handler and the registry are shared with the tests that follow in this process, so
    // the path and the factories are taken back here.
    ~AnimationsFileTest() override
    {
        std::remove(Path().c_str());
        FileHandler()->SetResourcePath(Qo_String());
        Registry()->DeleteFactoryManager();
    }

    static CGUIResourceFileHandler* FileHandler() { return Registry()->GetResourceFileHandler(); }
    // One file per test: the tests may run in parallel processes.
    static std::string Name()
    {
        return std::string("animations_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
               ".xml";
    }
    static std::string Path() { return ::testing::TempDir() + "/" + Name(); }
    void WriteFile(const std::string& text)
    {
        // Binary, so that line ends stay "\n" on each platform and the text compares exactly.
        std::ofstream file(Path(), std::ios::binary);
        file << text;
    }
    static std::string FileText()
    {
        std::ifstream file(Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    bool Write()
    {
        // Not passed to the handler, but it has to be alive during the call.
        CGUIStreamWriterXML writer;
        return Handler().WriteAnimationsToFile(Qo_String(Path().c_str()));
    }
    bool Read()
    {
        return Handler().ReadAnimationsFromFile(Qo_String(Name().c_str()));
    }

    // Lives as long as the test, so that the tests can still ask it after Read what became of the
    // file.
    CInspectingReader m_Reader;
};

// The block of a probe from Make, whose default step time of 20 is repeated here. 77 is the class
// ID that the probe factory knows; another one makes the read fail.
std::string ProbeAnimationBlock(int iID, int iDuration)
{
    return "<GUIProbeAnimation>\n<AnimationClassID>77</AnimationClassID>\n<ClassVersion>1</ClassVersion>\n"
           "<ClassVersion>2</ClassVersion>\n<GUIAnimation>\n<AnimationID>" +
           std::to_string(iID) + "</AnimationID>\n<StepTime>20</StepTime>\n<Duration>" + std::to_string(iDuration) +
           "</Duration>\n<AnimatedObject>0</AnimatedObject>\n<DeleteAfterFinish>false</DeleteAfterFinish>\n"
           "</GUIAnimation>\n</GUIProbeAnimation>\n";
}

// The flag is passed as a whole element, so that "" leaves it out for version 1. The entry count
// is taken from the list and always agrees with the blocks written.
std::string ChainBlock(int iVersion, int iType, int iID, const std::vector<std::pair<int, int>>& entries,
                       const char* cyclic = "<CyclicAnimation>true</CyclicAnimation>\n")
{
    std::string text = "<AnimationChain>\n<ClassVersion>" + std::to_string(iVersion) + "</ClassVersion>\n<ChainType>" +
                       std::to_string(iType) + "</ChainType>\n<AnimationChainID>" + std::to_string(iID) +
                       "</AnimationChainID>\n" + cyclic + "<NofAnimations>" + std::to_string(entries.size()) +
                       "</NofAnimations>\n";
    for (const auto& entry : entries)
        text += "<Animation>\n<AnimationID>" + std::to_string(entry.first) + "</AnimationID>\n<AnimationOffset>" +
                std::to_string(entry.second) + "</AnimationOffset>\n</Animation>\n";
    return text + "</AnimationChain>\n";
}

// Animations come before the chains, because a chain refers to them by ID and must find them
// registered when it is read.
std::string AnimationsFile(const std::vector<std::string>& animations, const std::vector<std::string>& chains)
{
    std::string text = "<Animations>\n<FileVersion>1</FileVersion>\n<AnimationCount>" +
                       std::to_string(animations.size()) + "</AnimationCount>\n";
    for (const std::string& block : animations)
        text += block;
    text += "<AnimationChainCount>" + std::to_string(chains.size()) + "</AnimationChainCount>\n";
    for (const std::string& block : chains)
        text += block;
    return text + "</Animations>\n";
}

TEST_F(AnimationsFileTest, WritingNothingReturnsFalseAndMakesNoFile)
{
    // No animation or chain is registered, and the handler returns false without creating the
    // file.
    EXPECT_FALSE(Write());
    EXPECT_FALSE(std::ifstream(Path()).good());
}

TEST_F(AnimationsFileTest, WritesEveryAnimationAndChainInListOrder)
{
    Make(300);
    Make(500);
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
    pChain->AddAnimation(Handler().GetAnimation(2), 40);
    pChain->AddAnimation(Handler().GetAnimation(1), 0);
    ASSERT_TRUE(Write());
    // Animations stand in the order of their registration, but the entries of the timeline go by
    // offset: animation 1 at 0 comes first although it was added second. The type 0 is
    // TIMELINE_ANIMATION.
    EXPECT_EQ(FileText(), AnimationsFile({ProbeAnimationBlock(1, 300), ProbeAnimationBlock(2, 500)},
                                         {ChainBlock(2, 0, 1, {{1, 0}, {2, 40}})}));
}

TEST_F(AnimationsFileTest, AFileThatCannotBeOpenedForWritingThrows)
{
    Make();
    CGUIStreamWriterXML writer;
    EXPECT_THROW(Handler().WriteAnimationsToFile(Qo_String("/nonexistent-dir/animations.xml")), CGUIException);
    // The failed opening is logged first, then the failed writing as a whole, before the exception
    // reaches the caller.
    EXPECT_EQ(m_Trace.Lines(),
              (std::vector<std::string>{
                  "ERROR: CGUIAnimationHandler::WriteAnimationsToFile: Could not open file "
                  "'/nonexistent-dir/animations.xml'.\n",
                  "ERROR: CGUIAnimationHandler::WriteAnimationsToFile: Could not write animations file "
                  "'/nonexistent-dir/animations.xml'.\n"}));
}

TEST_F(AnimationsFileTest, ReadsWhatWasWrittenAndLinksTheChainsToTheAnimations)
{
    Make(300);
    Make(500);
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
    pChain->AddAnimation(Handler().GetAnimation(2), 40);
    ASSERT_TRUE(Write());
    // Makes sure that what is found after Read comes from the file, and that the IDs in it are
    // free again.
    Handler().DeleteAll();

    ASSERT_TRUE(Read());
    EXPECT_EQ(AnimationIDs(), "1 2");
    EXPECT_EQ(Handler().GetAnimation(2)->GetDuration(), 500u);
    EXPECT_EQ(ChainIDs(), "1");
    const CGUIAnimationChain* pRead = Handler().GetAnimationChain(1);
    EXPECT_EQ(pRead->GetChainType(), CGUIAnimationChain::TIMELINE_ANIMATION);
    EXPECT_TRUE(pRead->IsCyclic());
    ASSERT_EQ(pRead->GetEntries().GetCount(), 1u);
    // The file holds only the ID 2; the same pointer shows that the chain was linked to the
    // animation just read.
    EXPECT_EQ(pRead->GetEntries().GetFirst().pAnimation, Handler().GetAnimation(2));
    EXPECT_EQ(pRead->GetEntries().GetFirst().uiOffset, 40u);
    // A chain has to observe its animations, or it wouldn't hear that they stop or are deleted.
    EXPECT_TRUE(Handler().GetAnimation(2)->HasObserver(pRead));
    EXPECT_TRUE(m_Trace.Lines().empty());
    EXPECT_EQ(m_Reader.CurrentFile(), nullptr);
    // Close refuses a file that is closed already, so false means that the handler has closed it.
    EXPECT_FALSE(FileHandler()->Close(m_Reader.m_pLastFile));
}

TEST_F(AnimationsFileTest, AReadIDThatAnotherAnimationHoldsIsLoggedAndBothStay)
{
    Make();
    WriteFile(AnimationsFile({ProbeAnimationBlock(1, 300)}, {}));
    ASSERT_TRUE(Read());
    // The message refuses the adding, yet the list holds both: the read animation was in it
    // already when the ID 1 from its block collided.
    EXPECT_EQ(AnimationIDs(), "1 1");
    EXPECT_EQ(m_Trace.Lines(), std::vector<std::string>{"ERROR: CGUIAnimationHandler::AddAnimationInternal: The "
                                                        "animation id 1 already exists. The animation will not "
                                                        "be added.\n"});
}

TEST_F(AnimationsFileTest, AnEmptyAnimationBlockIsSkipped)
{
    // The class ID 0 marks a block without an animation. It counts in AnimationCount, so the
    // reader has to consume it and go on to the next block.
    WriteFile(AnimationsFile({"<GUIAnimation>\n<AnimationClassID>0</AnimationClassID>\n</GUIAnimation>\n",
                              ProbeAnimationBlock(3, 300)},
                             {}));
    ASSERT_TRUE(Read());
    EXPECT_EQ(AnimationIDs(), "3");
    EXPECT_TRUE(m_Trace.Lines().empty());
}

TEST_F(AnimationsFileTest, ChainBlocksOfOlderAndBrokenForms)
{
    struct Case
    {
        const char* name;
        std::string chain;
        int iType;
        bool bCyclic;
        unsigned uiEntries;
        std::vector<std::string> log;
    };
    // A version 1 block has no cyclic flag and gives a chain that isn't cyclic. The type 7 turns
    // into 1, CHAINED_ANIMATION, with a message, while the entry for the unregistered ID 9 is
    // dropped silently.
    const Case cases[] = {
        {"version 1 has no cyclic flag", ChainBlock(1, 0, 4, {{1, 10}}, ""), 0, false, 1, {}},
        {"an unknown type runs chained",
         ChainBlock(2, 7, 4, {{1, 10}}),
         1,
         true,
         1,
         {"ERROR: CGUIAnimationChain::ReadFromStream: Read invalid chain type. Using CHAINED_ANIMATION as default\n"}},
        {"an unknown animation ID is left out", ChainBlock(2, 1, 4, {{9, 10}, {1, 20}}), 1, true, 1, {}},
    };
    for (const Case& c : cases)
    {
        // The cases reuse animation ID 1 and chain ID 4, which would collide with those of the
        // case before.
        Handler().DeleteAll();
        m_Trace.Clear();
        WriteFile(AnimationsFile({ProbeAnimationBlock(1, 300)}, {c.chain}));
        ASSERT_TRUE(Read()) << c.name;
        const CGUIAnimationChain* pChain = Handler().GetAnimationChain(4);
        ASSERT_NE(pChain, nullptr) << c.name;
        EXPECT_EQ(pChain->GetChainType(), c.iType) << c.name;
        EXPECT_EQ(pChain->IsCyclic(), c.bCyclic) << c.name;
        EXPECT_EQ(pChain->GetEntries().GetCount(), c.uiEntries) << c.name;
        EXPECT_EQ(m_Trace.Lines(), c.log) << c.name;
    }
}

TEST_F(AnimationsFileTest, AMissingFileIsReportedAndNothingIsRead)
{
    EXPECT_FALSE(Read());
    ASSERT_FALSE(m_Trace.Lines().empty());
    // Compares only the last line, since the attempt to open the file may log lines of its own
    // before it.
    EXPECT_EQ(m_Trace.Lines().back(),
              "ERROR: CGUIAnimationHandler::ReadAnimationsFromFile: Could not load file '" + Name() + "'.\n");
}

TEST_F(AnimationsFileTest, AStreamingErrorDetachesAndClosesTheFile)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::string lastLog;
    };
    // A valid file, of which the first case uses the front half, so that the text breaks off
    // before its closing tags.
    const std::string good = AnimationsFile({ProbeAnimationBlock(1, 300)}, {ChainBlock(2, 1, 1, {{1, 0}})});
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2),
         "ERROR: CGUIAnimationHandler::ReadAnimationsFromFile: Caught a streaming exception."},
        {"unknown animation class",
         AnimationsFile({"<GUIProbeAnimation>\n<AnimationClassID>12</AnimationClassID>\n</GUIProbeAnimation>\n"},
                        {}),
         "ERROR: CGUIAnimationHandler::ReadAnimationsFromFile: Caught a streaming exception."},
        {"newer chain version", AnimationsFile({}, {ChainBlock(3, 1, 1, {})}),
         "ERROR: CGUIAnimationHandler::ReadAnimationsFromFile: Caught a streaming exception."},
    };
    for (const Case& c : cases)
    {
        Handler().DeleteAll();
        m_Trace.Clear();
        // Forgets the previous case's file, so that the check for null below proves that this
        // case's file reached the reader.
        m_Reader.m_pLastFile = nullptr;
        WriteFile(c.text);
        EXPECT_FALSE(Read()) << c.name;
        ASSERT_FALSE(m_Trace.Lines().empty()) << c.name;
        // Only the start of the line is fixed; the details of the exception follow it, and the
        // next check looks for the file name among them.
        EXPECT_EQ(m_Trace.Lines().back().substr(0, c.lastLog.size()), c.lastLog) << c.name;
        EXPECT_NE(m_Trace.Lines().back().find(Name()), std::string::npos) << c.name;
        EXPECT_EQ(m_Reader.CurrentFile(), nullptr) << c.name;
        ASSERT_NE(m_Reader.m_pLastFile, nullptr) << c.name;
        EXPECT_FALSE(FileHandler()->Close(m_Reader.m_pLastFile)) << c.name;
    }
}

TEST_F(AnimationsFileTest, OtherErrorsAreReportedAndTheFileIsClosedToo)
{
    // A factory manager without factories fails with a plain framework
    // exception once the block names a class.
    Registry()->DeleteFactoryManager();
    WriteFile(AnimationsFile({ProbeAnimationBlock(1, 300)}, {}));
    // The exception is caught inside the handler, so the caller sees only false, as after a
    // streaming error.
    EXPECT_FALSE(Read());
    ASSERT_FALSE(m_Trace.Lines().empty());
    // A message other than the one for streaming errors, so it shows which way the failure took.
    // Detaching and closing the file must happen on this way as well.
    EXPECT_EQ(m_Trace.Lines().back(),
              "ERROR: CGUIAnimationHandler::ReadAnimationsFromFile: Error while streaming the animation file.\n");
    EXPECT_EQ(m_Reader.CurrentFile(), nullptr);
    EXPECT_FALSE(FileHandler()->Close(m_Reader.m_pLastFile));
}

} // namespace
