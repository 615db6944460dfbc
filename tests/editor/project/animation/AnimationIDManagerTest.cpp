/*
 * Checks how the animation ID manager names, lists, removes, writes and reads animation chains,
 * and how its IDs stay in step with the chain IDs of the framework's animation handler. Helper
 * functions build animation files line by line, so a test can feed in IDs with gaps, chainless
 * entries, an older version or a damaged file. The fixture owns one manager and works on the
 * handler of the component registry; a chain modifier in the manager points to a chain in that
 * handler. For this reason the manager is emptied or replaced before the handler's chains are
 * deleted, both between reads and at the end of a test.
 */
#include "AnimationIDManager.h"

#include "AnimationChainModifier.h"
#include "AnimationModifier.h"
#include "AnimationView.h"
#include "CGUIAnimationChain.h"
#include "CGUIAnimationHandler.h"
#include "CGUIAnimationMove.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "ControlTestSupport.h"
#include "../../resources/IDManagerTestSupport.h"
#include "IDNotFoundException.h"
#include "IllegalResourceIDException.h"
#include "InvalidIDException.h"
#include "MemFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace animation_id_manager_test
{

// Handed to both WriteIDs and ReadIDs. In the written file it appears as the first line, inside
// the angle brackets of an XML comment.
const Qo_String ANIMATION_FILE_COMMENT("!-- QEV workspace file. Do not modify. --");

// The lines of an animation file from its class version on, for chains
// given as name, chain ID and the modifier blocks' lines.
struct ChainEntry
{
    // A chainID of 0 stands for an ID without a chain; its modifier lines are then left out of the
    // file.
    std::string name;
    int chainID;
    std::vector<std::string> modifiers;
};

// One modifier block is exactly six lines. AnimationFile divides by six to get the number of
// modifiers, so a line added here must be matched there.
std::vector<std::string> ModifierLines(const std::string& name, int animationID, int start, int finish)
{
    return {"<AnimationModifier>",
            "<Name>" + name + "</Name>",
            "<AnimationID>" + std::to_string(animationID) + "</AnimationID>",
            "<StartTime>" + std::to_string(start) + "</StartTime>",
            "<FinishTime>" + std::to_string(finish) + "</FinishTime>",
            "</AnimationModifier>"};
}

// The block that fixes the order of the chain list. The names need not match the IDs of the file,
// which is how tests list a name twice or name an unknown one.
std::vector<std::string> SortedLines(const std::vector<std::string>& names)
{
    std::vector<std::string> lines = {"<SortedChains>",
                                      "<NumberOfChains>" + std::to_string(names.size()) + "</NumberOfChains>"};
    for (const std::string& name : names)
        lines.push_back("<ID>" + name + "</ID>");
    lines.push_back("</SortedChains>");
    return lines;
}

// An "Animations" block with chains of the IDs and no animations.
std::vector<std::string> AnimationsLines(const std::vector<int>& chainIDs)
{
    std::vector<std::string> lines = {"<Animations>", "<FileVersion>1</FileVersion>", "<AnimationCount>0</AnimationCount>",
                                      "<AnimationChainCount>" + std::to_string(chainIDs.size()) +
                                          "</AnimationChainCount>"};
    for (int id : chainIDs)
    {
        // These are the framework's own chains, which carry a number and no name. A chain entry of
        // the ID list finds its partner here by the same AnimationChainID.
        const std::vector<std::string> chain = {
            "<AnimationChain>", "<ClassVersion>2</ClassVersion>", "<ChainType>0</ChainType>",
            "<AnimationChainID>" + std::to_string(id) + "</AnimationChainID>",
            "<CyclicAnimation>false</CyclicAnimation>", "<NofAnimations>0</NofAnimations>", "</AnimationChain>"};
        lines.insert(lines.end(), chain.begin(), chain.end());
    }
    lines.push_back("</Animations>");
    return lines;
}

// A file of one set "Default"; version 23 carries the "Animations" block
// at its end, older ones right after the file version.
std::string AnimationFile(const std::vector<ChainEntry>& chains, const std::vector<std::string>& sorted,
                          const std::vector<int>& frameworkChains, int version = 23)
{
    // Built once and placed by version: into the lead below version 23, into the tail from 23 on.
    const std::vector<std::string> animations = AnimationsLines(frameworkChains);
    std::vector<std::string> lead;
    if (version < 23)
        lead = animations;
    lead.push_back("<AnimationResourcePropertiesClassVersion>0</AnimationResourcePropertiesClassVersion>");
    const std::vector<std::string> sets = SetLines({"Default"});
    lead.insert(lead.end(), sets.begin(), sets.end());
    std::vector<IDFileEntry> entries;
    for (const ChainEntry& chain : chains)
    {
        IDFileEntry entry{chain.name, {"<AnimationChainID>" + std::to_string(chain.chainID) + "</AnimationChainID>"}};
        // An entry without a chain consists of the zero ID line alone, the same form in which the
        // manager writes it.
        if (chain.chainID != 0)
        {
            // Six lines make one modifier, so the result of one ModifierLines call gives 6 / 6 =
            // 1.
            entry.content.push_back("<NumberOfAnimations>" + std::to_string(chain.modifiers.size() / 6) +
                                    "</NumberOfAnimations>");
            entry.content.insert(entry.content.end(), chain.modifiers.begin(), chain.modifiers.end());
        }
        entries.push_back(entry);
    }
    std::string text = IDFile("AnimationProperties", version, lead, entries);
    // The trailing blocks stand before the closing root tag.
    const std::string closing = "</AnimationProperties>\n";
    // Cuts the closing tag off by its length, which works because the text from IDFile ends with
    // exactly this tag and a newline. It is put back after the tail.
    text.erase(text.size() - closing.size());
    std::vector<std::string> tail = SortedLines(sorted);
    if (version >= 23)
        tail.insert(tail.end(), animations.begin(), animations.end());
    return text + JoinedLines(tail) + closing;
}

class AnimationIDManagerTest : public ControlTest
{
protected:
    // The body runs before the members and the base class are destroyed. Left to the member's own
    // destruction, the manager would go only after DeleteAll() had taken the chains its modifiers
    // point to.
    ~AnimationIDManagerTest() override
    {
        // The chain modifiers go before the framework's chains they point to.
        m_pAnimations.reset();
        Handler().DeleteAll();
    }

    CGUIAnimationHandler& Handler() { return *Registry()->GetAnimationHandler(); }
    qev::AnimationIDManager& Animations() { return *m_pAnimations; }

    // A framework chain of the ID with its chain modifier.
    qev::AnimationChainModifier* NewChain(int id)
    {
        // The handler knows the framework chain under the given ID, and the modifier gets the same
        // ID. The returned modifier belongs to the caller until AddAnimationChain accepts it; a
        // test that does not add it has to delete it.
        auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
        Handler().SetID(pChain, id);
        auto* pModifier = new qev::AnimationChainModifier(id);
        pModifier->SetAnimationChain(pChain);
        return pModifier;
    }
    std::vector<std::string> ListedNames()
    {
        std::vector<std::string> names;
        // Looks the name up by the framework chain's ID where there is a chain, and by the
        // modifier's own ID otherwise. The entries are dereferenced unchecked, so a test that puts
        // a null into the list must take it out before calling this.
        for (const qev::AnimationChainModifier* pChain : Animations().GetSortedChains())
            names.push_back(ToUtf8(Animations().GetIDName(pChain->GetAnimationChain() != nullptr
                                                              ? pChain->GetAnimationChain()->GetChainID()
                                                              : pChain->GetChainID())));
        return names;
    }
    std::vector<std::string> WrittenLines()
    {
        qev::MemFile file(Qo_String("AnimationProperties.xml"));
        CGUIStreamWriterXML writer;
        Animations().WriteIDs(&file, Qo_String("AnimationProperties"), ANIMATION_FILE_COMMENT);
        return FileLines(file);
    }
    void ReadText(const std::string& text)
    {
        qev::MemFile file(Qo_String("AnimationProperties.xml"));
        file.Write(text.data(), static_cast<unsigned>(text.size()));
        CGUIStreamReaderXML reader;
        Animations().ReadIDs(&file, Qo_String("AnimationProperties"), ANIMATION_FILE_COMMENT);
    }
    // Saves, forgets the manager and the framework's animations as closing
    // the project does, and reads the file into a fresh manager.
    std::vector<std::string> SaveAndReopen()
    {
        // The text has to be taken first, as the next lines throw away everything it is made from.
        const std::vector<std::string> lines = WrittenLines();
        // The assignment destroys the old manager, and with it the modifiers, before DeleteAll()
        // removes the chains they point to. Pointers and references a test took from the old
        // manager are invalid from here on.
        m_pAnimations = std::make_unique<qev::AnimationIDManager>();
        Handler().DeleteAll();
        ReadText(JoinedLines(lines));
        return lines;
    }
    // Gives the lines from the first match of "from" up to the next "to", both included. Without a
    // "from" line the result is empty; without a "to" line it runs to the end.
    static std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& from,
                                            const std::string& to)
    {
        std::vector<std::string> part;
        bool bIn = false;
        for (const std::string& line : lines)
        {
            if (line == from)
                bIn = true;
            if (bIn)
                part.push_back(line);
            if (bIn && line == to)
                break;
        }
        return part;
    }
    // Collects from the whole file in file order. A chain appears once in the ID list and once in
    // the "Animations" block, so two chains give four lines.
    static std::vector<std::string> ChainIDLines(const std::vector<std::string>& lines)
    {
        std::vector<std::string> found;
        // rfind with position 0 can match at the start of the line only, which makes it a prefix
        // test.
        for (const std::string& line : lines)
            if (line.rfind("<AnimationChainID>", 0) == 0)
                found.push_back(line);
        return found;
    }

    // googletest builds a new fixture object for each test, so each starts with a fresh manager.
    std::unique_ptr<qev::AnimationIDManager> m_pAnimations = std::make_unique<qev::AnimationIDManager>();
};

// The dummy has ID 0 and is not counted: the file says zero IDs although the name can be looked
// up, and user IDs start at 1.
TEST_F(AnimationIDManagerTest, ANewManagerHasTheDummyIDAndWritesAnEmptyList)
{
    EXPECT_EQ(ToUtf8(Animations().GetIDName(0)), "DUMMY_ANIMATION");
    EXPECT_EQ(Animations().GetKind(), qev::KIND_ANIMATION);
    EXPECT_EQ(Animations().GetFirstUserID(), 1);
    EXPECT_EQ(Animations().GetSetNames(), std::vector<Qo_String>{Qo_String("Default")});
    EXPECT_EQ(Animations().GetNumberOfChains(), 0u);
    // The complete file pins down the order of the blocks: sets, IDs, sorted chains, then the
    // framework's animations. AnimationFile rebuilds this layout by hand for version 23, so a
    // change of the format touches both places.
    const std::vector<std::string> expected = {
        "<!-- QEV workspace file. Do not modify. -->",
        "<AnimationProperties>",
        "<FileVersion>23</FileVersion>",
        "<AnimationResourcePropertiesClassVersion>0</AnimationResourcePropertiesClassVersion>",
        "<NumberOfSets>1</NumberOfSets>",
        "<ResourcePropertySet>",
        "<SetName>Default</SetName>",
        "</ResourcePropertySet>",
        "<IDManagerClassVersion>1</IDManagerClassVersion>",
        "<NumberOfIDs>0</NumberOfIDs>",
        "<IDnames>",
        "</IDnames>",
        "<SortedChains>",
        "<NumberOfChains>0</NumberOfChains>",
        "</SortedChains>",
        "<Animations>",
        "<FileVersion>1</FileVersion>",
        "<AnimationCount>0</AnimationCount>",
        "<AnimationChainCount>0</AnimationChainCount>",
        "</Animations>",
        "</AnimationProperties>",
    };
    EXPECT_EQ(WrittenLines(), expected);
}

// A name is made of the prefix, ANI when none is given, and the chain's ID: ID 3 with FADE gives
// FADE_3. If the name is taken, the number is raised until a free one is found.
TEST_F(AnimationIDManagerTest, NewChainsAreNamedFromTheirIDsAndListedInOrder)
{
    struct Case
    {
        int id;
        const char* prefix;
        const char* expectedName;
        const char* renameTo;
    };
    // ANI_4 is taken when the chain of ID 4 comes, so it counts on.
    const Case cases[] = {{1, "", "ANI_1", nullptr},
                          {2, "", "ANI_2", nullptr},
                          {3, "FADE", "FADE_3", nullptr},
                          {7, "", "ANI_7", "ANI_4"},
                          {4, "", "ANI_5", nullptr}};
    for (const Case& c : cases)
    {
        Animations().AddAnimationChain(NewChain(c.id), Qo_String(c.prefix));
        EXPECT_EQ(ToUtf8(Animations().GetIDName(c.id)), c.expectedName) << c.id;
        if (c.renameTo != nullptr)
        {
            // Changes the name and leaves the ID at 7, so that ANI_4 is in use while ID 4 is still
            // free.
            ASSERT_TRUE(Animations().RenameID(c.id, Qo_String(c.renameTo)));
        }
    }
    // The list keeps the order of adding, not that of the IDs: the renamed chain of ID 7 stands
    // before the chain of ID 4.
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"ANI_1", "ANI_2", "FADE_3", "ANI_4", "ANI_5"}));
    // Null is ignored.
    Animations().AddAnimationChain(nullptr, Qo_String());
    EXPECT_EQ(Animations().GetNumberOfChains(), 5u);
}

// The second modifier carries no framework chain; its ID alone is enough for the refusal.
TEST_F(AnimationIDManagerTest, AnIDThatHasAChainRefusesASecondOne)
{
    Animations().AddAnimationChain(NewChain(1), Qo_String());
    auto* pThird = new qev::AnimationChainModifier(1);
    // Setting up may have logged something, and the comparison below is with the complete log.
    m_Log.lines.clear();
    EXPECT_THROW(Animations().AddAnimationChain(pThird, Qo_String()), qev::IllegalResourceIDException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: AnimationIDManager::AddAnimationChain: ID 1 already exists.\n"});
    EXPECT_EQ(Animations().GetNumberOfChains(), 1u);
    // A refused modifier does not pass to the manager, so the test still owns it.
    delete pThird;
}

// What bars a new chain is a chain modifier under the ID, not the ID itself. Here ANI_1 is known
// with ID 1 but has none, so the new chain fills the gap and no second ID is made.
TEST_F(AnimationIDManagerTest, AnIDReadWithoutAChainTakesTheNextChainOfItsID)
{
    ReadText(AnimationFile({{"ANI_1", 0, {}}}, {}, {}));
    ASSERT_EQ(ToUtf8(Animations().GetIDName(1)), "ANI_1");
    EXPECT_EQ(Animations().GetIDProperties(Qo_String("ANI_1")).GetChainModifier(), nullptr);
    qev::AnimationChainModifier* pChain = NewChain(1);
    Animations().AddAnimationChain(pChain, Qo_String());
    EXPECT_EQ(Animations().GetIDProperties(Qo_String("ANI_1")).GetChainModifier(), pChain);
    EXPECT_EQ(Animations().GetNumberOfChains(), 1u);
}

TEST_F(AnimationIDManagerTest, RemovingAChainTakesOutItsIDAndItsFirstListEntry)
{
    qev::AnimationChainModifier* pFirst = NewChain(1);
    qev::AnimationChainModifier* pSecond = NewChain(2);
    Animations().AddAnimationChain(pFirst, Qo_String());
    Animations().AddAnimationChain(pSecond, Qo_String());
    // The list is now first, second, first. Removal takes out the entry at the front and leaves
    // the one at the end, which shows that it stops after one match.
    Animations().GetSortedChains().push_back(pFirst);
    // Removing gives the modifier back without deleting it, so the test takes it over here.
    std::unique_ptr<qev::AnimationChainModifier> pRemoved(pFirst);
    Animations().RemoveAnimationChain(pFirst);
    EXPECT_FALSE(Animations().HasName(Qo_String("ANI_1")));
    EXPECT_EQ(Animations().GetPropertyMap(Qo_String("Default")).count(Qo_String("ANI_1")), 0u);
    EXPECT_EQ(Animations().GetSortedChains(), (std::vector<qev::AnimationChainModifier*>{pSecond, pFirst}));
    // The leftover entry has to go before pRemoved frees the modifier at the end of the test; the
    // manager lives longer and would keep a dangling pointer.
    Animations().GetSortedChains().pop_back();

    // A chain the manager does not have changes nothing.
    std::unique_ptr<qev::AnimationChainModifier> pStranger(NewChain(5));
    m_Log.lines.clear();
    EXPECT_THROW(Animations().RemoveAnimationChain(pStranger.get()), qev::IDNotFoundException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: IDManager::RemoveID: No ID  found.\n"});
    EXPECT_EQ(Animations().GetSortedChains(), std::vector<qev::AnimationChainModifier*>{pSecond});
}

// Goes through a full save and reopen, with the list order turned round and one real animation in
// a chain. It checks both that the modifier's data comes back and that the modifier is tied to its
// animation again.
TEST_F(AnimationIDManagerTest, TheFileKeepsTheListOrderAndTheAnimations)
{
    auto* pMove = new CGUIAnimationMove();
    qev::AnimationChainModifier* pFirst = NewChain(1);
    auto* pModifier = new qev::AnimationModifier(nullptr);
    pModifier->SetName(Qo_String("Slide"));
    // The modifier names its animation by ID, the link that also stands in the file and lets the
    // reader join the two again.
    pModifier->SetAnimationID(pMove->GetAnimationID());
    pModifier->SetStartAndFinishTime(40, 240);
    pFirst->AddModifier(pModifier);
    pFirst->RebuildChain();
    Animations().AddAnimationChain(pFirst, Qo_String());
    Animations().AddAnimationChain(NewChain(2), Qo_String());
    // The animation window reverses its rows.
    std::vector<qev::AnimationChainModifier*>& sorted = Animations().GetSortedChains();
    std::swap(sorted[0], sorted[1]);

    // After this call "sorted", pFirst and pModifier belong to the destroyed manager. The checks
    // below fetch the chain afresh by its name.
    const std::vector<std::string> lines = SaveAndReopen();
    EXPECT_EQ(Between(lines, "<SortedChains>", "</SortedChains>"),
              SortedLines({"ANI_2", "ANI_1"}));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"ANI_2", "ANI_1"}));
    const qev::AnimationChainModifier* pRead = Animations().GetIDProperties(Qo_String("ANI_1")).GetChainModifier();
    ASSERT_NE(pRead, nullptr);
    ASSERT_NE(pRead->GetAnimationChain(), nullptr);
    EXPECT_EQ(pRead->GetAnimationChain()->GetChainID(), 1);
    ASSERT_EQ(pRead->GetNumberOfModifiers(), 1u);
    const qev::AnimationModifier* pReadModifier = pRead->GetModifier(0);
    EXPECT_EQ(ToUtf8(pReadModifier->GetName()), "Slide");
    EXPECT_EQ(pReadModifier->GetStartTime(), 40u);
    EXPECT_EQ(pReadModifier->GetFinishTime(), 240u);
    ASSERT_NE(pReadModifier->GetAnimation(), nullptr);
    // The duration follows from the times: 240 - 40 = 200.
    EXPECT_EQ(pReadModifier->GetAnimation()->GetDuration(), 200u);
    EXPECT_EQ(pRead->GetAnimationChain()->GetEntries().GetCount(), 1u);
}

// Reading gives out IDs by position, so ANI_4 and ANI_9 get 1 and 2, while the framework chains
// keep 4 and 9 from the file. The two numberings differ until the next write brings them together.
TEST_F(AnimationIDManagerTest, ChainsReadDenselyFindTheirChainsAndAreRenumberedOnTheNextSave)
{
    const std::string text = AnimationFile({{"ANI_4", 4, {}}, {"ANI_9", 9, {}}}, {"ANI_4", "ANI_9"}, {4, 9});
    ReadText(text);
    EXPECT_EQ(Animations().GetID(Qo_String("ANI_4"), true), 1);
    EXPECT_EQ(Animations().GetID(Qo_String("ANI_9"), true), 2);
    // A copy of the list, but its pointers lead to the same modifiers, so the changes made by the
    // write can be seen through it.
    const std::vector<qev::AnimationChainModifier*> sorted = Animations().GetSortedChains();
    ASSERT_EQ(sorted.size(), 2u);
    ASSERT_NE(sorted[0]->GetAnimationChain(), nullptr);
    ASSERT_NE(sorted[1]->GetAnimationChain(), nullptr);
    EXPECT_EQ(sorted[0]->GetAnimationChain()->GetChainID(), 4);
    EXPECT_EQ(sorted[1]->GetAnimationChain()->GetChainID(), 9);
    const std::vector<std::string> lines = WrittenLines();
    // The first pair comes from the ID entries, the second from the "Animations" block. They must
    // agree, or the next read could not join entries and chains.
    EXPECT_EQ(ChainIDLines(lines), (std::vector<std::string>{"<AnimationChainID>1</AnimationChainID>",
                                                             "<AnimationChainID>2</AnimationChainID>",
                                                             "<AnimationChainID>1</AnimationChainID>",
                                                             "<AnimationChainID>2</AnimationChainID>"}));
    // Writing renumbers the chains in memory too, and not just the text.
    EXPECT_EQ(sorted[0]->GetAnimationChain()->GetChainID(), 1);
    EXPECT_EQ(sorted[1]->GetAnimationChain()->GetChainID(), 2);
}

// Between reading and saving, ANI_9 has ID 2 in the manager while its framework chain still says
// 9. A removal that went by the chain's number would find no ID 9, so it has to find the entry by
// its modifier.
TEST_F(AnimationIDManagerTest, AChainIsRemovedByItsRecordBeforeTheSaveRenumbersIt)
{
    ReadText(AnimationFile({{"ANI_4", 4, {}}, {"ANI_9", 9, {}}}, {"ANI_4", "ANI_9"}, {4, 9}));
    // Second in the list is ANI_9. The test takes the modifier over because removal leaves it
    // undeleted.
    std::unique_ptr<qev::AnimationChainModifier> pNine(Animations().GetSortedChains()[1]);
    Animations().RemoveAnimationChain(pNine.get());
    EXPECT_FALSE(Animations().HasName(Qo_String("ANI_9")));
    EXPECT_TRUE(Animations().HasName(Qo_String("ANI_4")));
    EXPECT_EQ(Animations().GetNumberOfChains(), 1u);
}

// In version 22 the framework's chains are read before the ID entries, so they are there to be
// renumbered as the entries come in. No save is needed: ANI_9 has chain ID 2 and ANI_4 has 1
// straight after reading.
TEST_F(AnimationIDManagerTest, OlderFilesCarryTheAnimationsFirstAndRenumberWhileReading)
{
    ReadText(AnimationFile({{"ANI_4", 4, {}}, {"ANI_9", 9, {}}}, {"ANI_9", "ANI_4"}, {4, 9}, 22));
    const std::vector<qev::AnimationChainModifier*> sorted = Animations().GetSortedChains();
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0]->GetAnimationChain()->GetChainID(), 2);
    EXPECT_EQ(sorted[1]->GetAnimationChain()->GetChainID(), 1);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"ANI_9", "ANI_4"}));
}

// ANI_1 is an ID without a chain although the sorted list names it. Reading must leave it out of
// the list without failing, and writing must keep the ID itself.
TEST_F(AnimationIDManagerTest, AChainlessIDIsWrittenAsNoChainAndLeftOutOfTheList)
{
    ReadText(AnimationFile({{"ANI_1", 0, {}}, {"ANI_2", 2, {}}}, {"ANI_1", "ANI_2"}, {2}));
    // The listed name without a chain is not in the list.
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"ANI_2"});
    // A null entry makes the writer log its two errors. It goes on all the same and leaves the
    // entry out of both the names and the count.
    Animations().GetSortedChains().push_back(nullptr);
    m_Log.lines.clear();
    const std::vector<std::string> lines = WrittenLines();
    // Taken out again at once, as other code that walks the list would dereference it.
    Animations().GetSortedChains().pop_back();
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: AnimationIDManager::WriteSubclassSpecificData: Invalid Data!\n",
                                                     "ERROR: inconsistent data!\n"}));
    EXPECT_EQ(Between(lines, "<ID>ANI_1</ID>", "</IDContent>"),
              (std::vector<std::string>{"<ID>ANI_1</ID>", "<IDContent>", "<AnimationChainID>0</AnimationChainID>",
                                        "</IDContent>"}));
    EXPECT_EQ(Between(lines, "<SortedChains>", "</SortedChains>"), SortedLines({"ANI_2"}));
}

// Whatever stops the reading, chains that were read completely must end up in the manager's list,
// also when the sorted list does not name them or names them wrongly.
TEST_F(AnimationIDManagerTest, BadFilesAreRefusedAndEveryChainReadStaysOwned)
{
    const std::vector<std::string> modifier = ModifierLines("Slide", 3, 0, 10);
    const std::string whole = AnimationFile({{"ANI_1", 1, modifier}, {"ANI_2", 2, {}}}, {"ANI_1"}, {1, 2});
    struct Case
    {
        const char* name;
        std::string text;
        int expectedListed;
        // The framework chain of the last chain in the list; 0: none.
        int lastFrameworkChain;
    };
    // The first StartTime stands in the modifier of ANI_1, so the text ends in the middle of that
    // entry, before the sorted list and the framework chains. No chain is complete, hence the
    // expected 0.
    const std::string truncated = whole.substr(0, whole.find("<StartTime>"));
    const Case cases[] = {
        // A chain the list misses follows the listed ones.
        {"unlisted chain", whole, 2, 2},
        {"name listed twice", AnimationFile({{"ANI_1", 1, {}}}, {"ANI_1", "ANI_1"}, {1}), 1, 1},
        {"cut in a modifier", truncated, 0, 0},
        {"unknown listed name", AnimationFile({{"ANI_1", 1, {}}}, {"ANI_7"}, {1}), 1, 1},
    };
    for (const Case& c : cases)
    {
        // Manager first, then the handler, so that no modifier outlives its chain. Without both
        // steps the chains of the case before would be counted or found again.
        m_pAnimations = std::make_unique<qev::AnimationIDManager>();
        Handler().DeleteAll();
        // Neither exception is demanded of a case; what counts is the state afterwards. An
        // exception of another type fails the test.
        try
        {
            ReadText(c.text);
        }
        catch (CGUIStreamingException& e)
        {
            EXPECT_EQ(ToUtf8(e.GetFileName()), "AnimationProperties.xml") << c.name;
        }
        catch (qev::InvalidIDException&)
        {
            // The unknown name, after its log line.
        }
        ASSERT_EQ(Animations().GetNumberOfChains(), static_cast<unsigned>(c.expectedListed)) << c.name;
        // back() on an empty list is undefined, so the cut file stops at the count.
        if (c.expectedListed > 0)
        {
            const CGUIAnimationChain* pChain = Animations().GetSortedChains().back()->GetAnimationChain();
            EXPECT_EQ(pChain != nullptr ? pChain->GetChainID() : 0, c.lastFrameworkChain) << c.name;
        }
    }
}

// The view holds a pointer to the selected chain, and Reset deletes that chain. The view must
// therefore be deselected in the same call, or it would be left with a dangling pointer.
TEST_F(AnimationIDManagerTest, ResetSelectsNoChainAndDropsTheChains)
{
    auto* pView = new qev::AnimationView(Root(), 0.0f, 0.0f, 100.0f, 50.0f, qev::AnimationView::VIEW_ID);
    qev::AnimationChainModifier* pChain = NewChain(1);
    Animations().AddAnimationChain(pChain, Qo_String());
    pView->SelectAnimationChain(pChain);
    std::vector<RecordingIDObserver::Heard_t> heard;
    RecordingIDObserver observer("observer", heard);
    Animations().AddObserver(&observer);
    Animations().Reset();
    EXPECT_EQ(pView->GetCurrentChain(), nullptr);
    EXPECT_TRUE(pView->GetSelectedChains().empty());
    EXPECT_EQ(Animations().GetNumberOfChains(), 0u);
    EXPECT_EQ(Animations().GetNumberOfUserIDs(), 0u);
    EXPECT_TRUE(Animations().HasName(Qo_String("DUMMY_ANIMATION")));
    EXPECT_EQ(Animations().GetSetNames(), std::vector<Qo_String>{Qo_String("Default")});
    // One removal is reported for the reset of a manager with one chain.
    EXPECT_EQ(heard, (std::vector<RecordingIDObserver::Heard_t>{{"observer", qev::KIND_ANIMATION, qev::CHANGE_ID_REMOVED}}));
    // The observer is a local object and dies before the manager, which must not keep a pointer to
    // it.
    Animations().RemoveObserver(&observer);
    // The framework's chain stays.
    EXPECT_NE(Handler().GetAnimationChain(1), nullptr);
}

// The view is looked for by its ID, and an ID says nothing about the type. A plain object under
// that ID must be left alone, and the chains must still go.
TEST_F(AnimationIDManagerTest, ResetLeavesAnObjectOfTheViewsIDThatIsNoView)
{
    auto* pOther = new CGUIObject(Root(), 0.0f, 0.0f, 10.0f, 10.0f, qev::AnimationView::VIEW_ID);
    Animations().AddAnimationChain(NewChain(1), Qo_String());
    Animations().Reset();
    EXPECT_EQ(Root()->GetObjectByID(qev::AnimationView::VIEW_ID, false), pOther);
    EXPECT_EQ(Animations().GetNumberOfChains(), 0u);
}

} // namespace animation_id_manager_test
