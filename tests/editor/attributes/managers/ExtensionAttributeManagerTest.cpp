/*
 * Checks how the attribute managers turn a prototype object into the default records of a class
 * ID, and how those records are found, listed, removed and merged. A prototype streams itself into
 * the current CGUIStreamWriter, and the manager keeps the collected records under the ID. Expected
 * records come from ScriptedPrototype, which writes what a test hands it, or from StreamedRecords,
 * which streams a real object outside the manager. Counted and CountedCommand raise a flag on
 * destruction, which shows who owns a prototype after registration. The captured log serves for
 * expected lines and for expected silence.
 */
#include "AnimationAttributeManager.h"
#include "AttributeTestSupport.h"
#include "BehaviourAttributeManager.h"
#include "CGUIAnimationMove.h"
#include "CGUIBehaviourDecorator.h"
#include "CGUIException.h"
#include "CGUILayouterAnchor.h"
#include "CGUIObject.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CommandAttributeManager.h"
#include "ControlAttributeManager.h"
#include "EditorStreamWriter.h"
#include "IllegalExtensionIDException.h"
#include "IllegalExtensionNameException.h"
#include "LayouterAttributeManager.h"
#include "TextAttributeManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace
{

using ExtensionAttributeManagerTest = AttributeTest;

// Writes the given records back as integers and comment tags, so a test can
// say exactly what a prototype streams.
class ScriptedPrototype : public CGUIStreamableObject
{
public:
    explicit ScriptedPrototype(qev::AttributeVector records) : m_Records(std::move(records)) {}

    // The type only decides between the two writer calls. The value of a comment tag and the index
    // of a record are not written, so records read back carry the index of fresh ones.
    void WriteToStream(const bool&) override
    {
        // The writer is looked up at the time of streaming, so this works only while some stream
        // writer exists; without one GetInstance throws.
        CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
        for (const qev::AttributeRecord& record : m_Records)
        {
            // The Latin-1 copy belongs to the caller. Holding it in a unique_ptr frees it after
            // the write, also when the write throws.
            const std::unique_ptr<char[]> pTag(record.tag.ToLatin1Copy());
            if (record.type == qev::ATTRIBUTE_COMMENT_TAG)
                pWriter->WriteCommentTag(record.tag);
            else
                pWriter->WriteString(record.value, pTag.get());
        }
        // Throws only after all records are written, so the manager already has a partial result
        // in hand when the failure reaches it.
        if (m_bThrow)
            throw std::runtime_error("prototype failed");
    }

    bool m_bThrow = false;

private:
    qev::AttributeVector m_Records;
};

// The records the object writes without its class ID.
qev::AttributeVector StreamedRecords(CGUIStreamableObject& object)
{
    // The streamer collects the records and has to outlive the writer that feeds it. Both are
    // locals, so the writer is gone again on return and does not stay behind as the current one.
    qev::ExtensionAttributeManager::AttributeVectorStreamer streamer;
    qev::EditorStreamWriter writer(&streamer);
    object.WriteToStream(false);
    return streamer.GetAttributeVector();
}

// A prototype remembers its own deletion, so a test can tell who freed it.
template <class T>
class Counted : public T
{
public:
    // The flag comes first and everything after it goes to the constructor of T. The flag must
    // outlive the object, since the destructor writes to it.
    template <class... Args>
    explicit Counted(bool* pDeleted, Args&&... args) : T(std::forward<Args>(args)...), m_pDeleted(pDeleted)
    {
    }
    // The base destructor is virtual, so a delete through a base pointer inside a manager reaches
    // this one as well.
    ~Counted() override { *m_pDeleted = true; }

private:
    bool* m_pDeleted;
};

// The same deletion flag for commands, with a Do that has no effect because the tests only stream
// the command and watch its lifetime.
class CountedCommand : public CGUICommand
{
public:
    explicit CountedCommand(bool* pDeleted) : CGUICommand(0, 0, true), m_pDeleted(pDeleted) {}
    ~CountedCommand() override { *m_pDeleted = true; }
    void Do() override {}

private:
    bool* m_pDeleted;
};

TEST_F(ExtensionAttributeManagerTest, APrototypeGivesTheClassItsDefaultRecords)
{
    qev::ExtensionAttributeManager manager;
    ScriptedPrototype prototype({Record("ClassVersion", "1", 9), Record("GUIThing", "", 17), Record("Size", "3", 9),
                                 Record("/GUIThing", "", 17)});
    EXPECT_TRUE(manager.AddExtension(-1, Qo_String("THING"), &prototype, false));
    // A null prototype is a valid registration. The class then has an empty record list, which
    // differs from an unregistered ID, for which GetAttributeVector throws.
    EXPECT_TRUE(manager.AddExtension(0, Qo_String("DUMMY_THING"), nullptr, false));
    const qev::AttributeVector expected{Record("ClassVersion", "1", 9), Record("GUIThing", "", 17),
                                        Record("Size", "3", 9), Record("/GUIThing", "", 17)};
    EXPECT_EQ(manager.GetAttributeVector(-1), expected);
    EXPECT_TRUE(manager.GetAttributeVector(0).empty()) << "registered without prototype";
    EXPECT_TRUE(TakeLog().empty());
}

// A class ID keeps its first entry; only a caller that asks hears about it.
TEST_F(ExtensionAttributeManagerTest, ASecondRegistrationOfAnIDChangesNothing)
{
    // Goes through both ways in: AddLayouter, which takes the prototype over and stays silent
    // about the duplicate, and AddExtension with its last argument true, which logs and returns
    // false.
    qev::LayouterAttributeManager manager;
    bool bDeleted = false;
    ASSERT_TRUE(manager.AddLayouter(-1, Qo_String("LAYOUTER_ANCHOR"), new CGUILayouterAnchor()));
    const qev::AttributeVector first = manager.GetAttributeVector(-1);
    ASSERT_FALSE(first.empty());

    EXPECT_TRUE(manager.AddLayouter(-1, Qo_String("OTHER"), new Counted<CGUILayouterAnchor>(&bDeleted)));
    EXPECT_TRUE(bDeleted) << "the refused prototype is deleted all the same";
    EXPECT_TRUE(TakeLog().empty());
    // This prototype lives on the stack, which is fine because AddExtension does not delete what
    // it is given.
    ScriptedPrototype other({Record("Other", "1", 9)});
    EXPECT_FALSE(manager.AddExtension(-1, Qo_String("OTHER"), &other, true));
    EXPECT_EQ(TakeLog(), std::vector<std::string>{
                             "ERROR: ExtensionAttributeManager::AddExtension: ID already exists. (0xFFFFFFFF OTHER)\n"});

    // Both refused names must be missing from the list, and the records must still be those of the
    // first anchor layouter, not the single "Other" record.
    std::vector<Qo_String> names;
    manager.GetNames(names);
    EXPECT_EQ(Utf8List(names), std::vector<std::string>{"LAYOUTER_ANCHOR"});
    EXPECT_EQ(manager.GetAttributeVector(-1), first);
}

TEST_F(ExtensionAttributeManagerTest, TheDuplicateLineShowsTheIDInHexadecimal)
{
    struct Case
    {
        int id;
        const char* log;
    };
    // The ID is printed as an unsigned 32-bit number without leading zeros: -11 becomes 2^32 - 11
    // = 0xFFFFFFF5, and 300 = 256 + 32 + 12 becomes 0x12C.
    const Case cases[] = {
        {-11, "ERROR: ExtensionAttributeManager::AddExtension: ID already exists. (0xFFFFFFF5 N)\n"},
        {0, "ERROR: ExtensionAttributeManager::AddExtension: ID already exists. (0x0 N)\n"},
        {300, "ERROR: ExtensionAttributeManager::AddExtension: ID already exists. (0x12C N)\n"},
    };
    qev::ControlAttributeManager manager;
    for (const Case& c : cases)
    {
        // The first call must succeed without a line. The second one logs its own name N and not
        // FIRST, the name that is already stored.
        EXPECT_TRUE(manager.AddControl(c.id, Qo_String("FIRST"), nullptr, true)) << c.id;
        EXPECT_FALSE(manager.AddControl(c.id, Qo_String("N"), nullptr, true)) << c.id;
        EXPECT_EQ(TakeLog(), std::vector<std::string>{c.log}) << c.id;
    }
}

// Lists run by class ID; the choice list puts the "none" entry first and
// sorts the others.
TEST_F(ExtensionAttributeManagerTest, NamesComeInIDOrderOrSortedForAChoice)
{
    qev::LayouterAttributeManager manager;
    // Registered from the highest ID to the lowest, so the ascending order expected below cannot
    // come from the order of registration.
    manager.AddLayouter(0, Qo_String("DUMMY_LAYOUTER"), nullptr);
    manager.AddLayouter(-1, Qo_String("LAYOUTER_ANCHOR"), nullptr);
    manager.AddLayouter(-2, Qo_String("LAYOUTER_REPOSITION"), nullptr);
    std::vector<Qo_String> names;
    manager.GetNames(names);
    EXPECT_EQ(Utf8List(names), (std::vector<std::string>{"LAYOUTER_REPOSITION", "LAYOUTER_ANCHOR", "DUMMY_LAYOUTER"}));
    // The vector is reused; emptying it keeps the comparison independent of whether the call
    // appends or replaces.
    names.clear();
    manager.GetSortedNames(names);
    EXPECT_EQ(Utf8List(names), (std::vector<std::string>{"DUMMY_LAYOUTER", "LAYOUTER_ANCHOR", "LAYOUTER_REPOSITION"}));

    // "ZZZ_NONE" would sort last; as the "none" entry it heads the list.
    qev::CommandAttributeManager commands;
    // Order of registration, order of IDs and order of names all differ here. CMD has the lowest
    // ID and is a prefix of CMD_A, so it comes first among the sorted names, right behind the
    // entry with ID 0.
    commands.AddCommand(3, Qo_String("CMD_B"), NSmartPtr::SharedPtr<CGUICommand>());
    commands.AddCommand(0, Qo_String("ZZZ_NONE"), NSmartPtr::SharedPtr<CGUICommand>());
    commands.AddCommand(-4, Qo_String("CMD_A"), NSmartPtr::SharedPtr<CGUICommand>());
    commands.AddCommand(-5, Qo_String("CMD"), NSmartPtr::SharedPtr<CGUICommand>());
    names.clear();
    commands.GetSortedNames(names);
    EXPECT_EQ(Utf8List(names), (std::vector<std::string>{"ZZZ_NONE", "CMD", "CMD_A", "CMD_B"}));

    // Without a class of ID 0 there is no entry to put in front, and the whole list is simply
    // sorted.
    qev::TextAttributeManager withoutNone;
    withoutNone.AddText(-2, Qo_String("B"), nullptr);
    withoutNone.AddText(-1, Qo_String("A"), nullptr);
    names.clear();
    withoutNone.GetSortedNames(names);
    EXPECT_EQ(Utf8List(names), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ExtensionAttributeManagerTest, ClassesAreFoundByNameAndByIDText)
{
    // The two lookups run in opposite directions: GetName takes a name and returns the class ID,
    // while FindName takes the ID as text and fills in the name.
    qev::CommandAttributeManager manager;
    manager.AddCommand(0, Qo_String("DUMMY_COMMAND"), NSmartPtr::SharedPtr<CGUICommand>());
    manager.AddCommand(-11, Qo_String("CMD_CALLAPI"), NSmartPtr::SharedPtr<CGUICommand>());
    // The twin with the higher ID is registered first, so finding -3 shows that the lowest ID wins
    // and not the earliest registration.
    manager.AddCommand(5, Qo_String("CMD_TWIN"), NSmartPtr::SharedPtr<CGUICommand>());
    manager.AddCommand(-3, Qo_String("CMD_TWIN"), NSmartPtr::SharedPtr<CGUICommand>());
    EXPECT_EQ(manager.GetName(Qo_String("CMD_CALLAPI")), -11);
    EXPECT_EQ(manager.GetName(Qo_String("CMD_TWIN")), -3) << "the lower class ID";
    struct Case
    {
        const char* idText;
        bool found;
        const char* name;
    };
    // Text that is no number, such as "abc" or the empty text, counts as 0 and so finds the class
    // with ID 0. "7" is a proper number without a class: the result is false and the output string
    // keeps its old content.
    const Case cases[] = {
        {"-11", true, "CMD_CALLAPI"}, {"abc", true, "DUMMY_COMMAND"}, {"", true, "DUMMY_COMMAND"},
        {"5", true, "CMD_TWIN"},      {"7", false, "unchanged"},
    };
    for (const Case& c : cases)
    {
        // Set anew for each case, so that a name found by an earlier case cannot pass for a result
        // of this one.
        Qo_String name("unchanged");
        EXPECT_EQ(manager.FindName(Qo_String(c.idText), name), c.found) << "'" << c.idText << "'";
        EXPECT_EQ(ToUtf8(name), c.name) << "'" << c.idText << "'";
    }
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ExtensionAttributeManagerTest, UnknownIDsAndNamesLogAndThrow)
{
    // Unlike FindName, these two lookups report a miss by a log line and an exception. The ID is
    // logged in decimal here, not in hexadecimal as in the line about duplicates.
    qev::BehaviourAttributeManager manager;
    manager.AddBehaviour(-1, Qo_String("BEHAVIOUR_A"), nullptr);
    EXPECT_THROW(manager.GetAttributeVector(-12), qev::IllegalExtensionIDException);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{
                             "ERROR: ExtensionAttributeManager::GetAttributeVector: ID -12 not registered.\n"});
    // Names are compared with regard to case, so the lower-case spelling does not find
    // BEHAVIOUR_A.
    EXPECT_THROW(manager.GetName(Qo_String("behaviour_a")), qev::IllegalExtensionNameException);
    EXPECT_EQ(TakeLog(),
              std::vector<std::string>{"ERROR: ExtensionAttributeManager::GetName: Name behaviour_a not found.\n"});
}

TEST_F(ExtensionAttributeManagerTest, RemovingCustomExtensionsKeepsNoneAndFrameworkClasses)
{
    qev::ControlAttributeManager manager;
    // Each class is named after its own ID, so the list of names tells directly which IDs survive:
    // 1, 2 and 1000 are above 0 and go, while -30, -1 and 0 stay.
    for (int id : {2, -1, 0, 1, -30, 1000})
        manager.AddControl(id, Qo_String(id), nullptr, false);
    manager.RemoveCustomExtensions();
    std::vector<Qo_String> names;
    manager.GetNames(names);
    EXPECT_EQ(Utf8List(names), (std::vector<std::string>{"-30", "-1", "0"}));
    // Clear also takes the entries that RemoveCustomExtensions spares, ID 0 included, after which
    // looking up 0 throws like any unknown ID.
    manager.Clear();
    names.clear();
    manager.GetNames(names);
    EXPECT_TRUE(names.empty());
    EXPECT_THROW(manager.GetAttributeVector(0), qev::IllegalExtensionIDException);
}

// A failing prototype leaves its class registered without records, and the
// writer it streamed into is gone.
TEST_F(ExtensionAttributeManagerTest, AFailingPrototypeLeavesAnEmptyEntry)
{
    qev::ExtensionAttributeManager manager;
    ScriptedPrototype prototype({Record("Size", "3", 9)});
    prototype.m_bThrow = true;
    EXPECT_THROW(manager.AddExtension(-1, Qo_String("BROKEN"), &prototype, false), std::runtime_error);
    // No exception here means that the class is registered; the empty list means that the record
    // written before the failure was thrown away.
    EXPECT_TRUE(manager.GetAttributeVector(-1).empty());
    // GetInstance throws when there is no current writer. A writer left over from the failed
    // streaming would be returned here and would receive the output of later objects.
    EXPECT_THROW(CGUIStreamWriter::GetInstance(), CGUIException);
    TakeLog();
}

// Each kind's adder streams the prototype and then deletes it, releases it
// or leaves it to the caller.
TEST_F(ExtensionAttributeManagerTest, EachKindDisposesOfItsPrototypeItsOwnWay)
{
    bool bLayouterDeleted = false;
    qev::LayouterAttributeManager layouters;
    auto* pLayouter = new Counted<CGUILayouterAnchor>(&bLayouterDeleted);
    pLayouter->SetAnchors(true, false, true, false);
    // Has to be taken before AddLayouter, which deletes the object. The anchors are set before
    // both streamings, so the two lists describe the same state.
    const qev::AttributeVector layouterRecords = StreamedRecords(*pLayouter);
    layouters.AddLayouter(-1, Qo_String("LAYOUTER_ANCHOR"), pLayouter);
    EXPECT_TRUE(bLayouterDeleted);
    EXPECT_EQ(layouters.GetAttributeVector(-1), layouterRecords);

    bool bBehaviourDeleted = false;
    qev::BehaviourAttributeManager behaviours;
    auto* pBehaviour = new Counted<CGUIBehaviourDecorator>(&bBehaviourDeleted);
    const qev::AttributeVector behaviourRecords = StreamedRecords(*pBehaviour);
    behaviours.AddBehaviour(-1, Qo_String("BEHAVIOUR"), pBehaviour);
    EXPECT_TRUE(bBehaviourDeleted);
    EXPECT_EQ(behaviours.GetAttributeVector(-1), behaviourRecords);

    // The adder's own reference goes; the caller's keeps the command alive.
    bool bCommandDeleted = false;
    qev::CommandAttributeManager commands;
    NSmartPtr::SharedPtr<CGUICommand> pCommand(new CountedCommand(&bCommandDeleted));
    const qev::AttributeVector commandRecords = StreamedRecords(*pCommand);
    commands.AddCommand(-1, Qo_String("CMD"), pCommand);
    EXPECT_FALSE(bCommandDeleted);
    EXPECT_EQ(commands.GetAttributeVector(-1), commandRecords);
    // Only now does the count reach zero. Had the manager kept a reference of its own, the flag
    // would still be false afterwards.
    pCommand.Reset();
    EXPECT_TRUE(bCommandDeleted) << "the last reference was the caller's";

    bool bControlDeleted = false;
    qev::ControlAttributeManager controls;
    // A stack object, which the manager must not delete. It is still alive after the registration,
    // so it can be streamed for the comparison afterwards; the animation below is handled alike.
    Counted<CGUIObject> control(&bControlDeleted, nullptr, 1.0f, 2.0f, 3.0f, 4.0f, 5);
    controls.AddControl(-1, Qo_String("GUIObject"), &control, false);
    EXPECT_FALSE(bControlDeleted);
    EXPECT_EQ(controls.GetAttributeVector(-1), StreamedRecords(control));

    bool bAnimationDeleted = false;
    qev::AnimationAttributeManager animations;
    Counted<CGUIAnimationMove> animation(&bAnimationDeleted);
    animations.AddAnimation(-1, Qo_String("ANIMATION_MOVE"), &animation);
    EXPECT_FALSE(bAnimationDeleted);
    EXPECT_EQ(animations.GetAttributeVector(-1), StreamedRecords(animation));

    bool bTextDeleted = false;
    qev::TextAttributeManager texts;
    auto* pText = new Counted<CGUIText>(&bTextDeleted, nullptr, Qo_String("Label"), 0.0f, 0.0f, true);
    const qev::AttributeVector textRecords = StreamedRecords(*pText);
    // Two empty lists would compare equal, so this makes sure that the final comparison has
    // something to compare.
    ASSERT_FALSE(textRecords.empty());
    texts.AddText(-1, Qo_String("TEXT"), pText);
    EXPECT_TRUE(bTextDeleted);
    EXPECT_EQ(texts.GetAttributeVector(-1), textRecords);
}

// Changing an animation's class keeps its common block: the new class's
// records with the block taken from the current ones, record for record.
TEST_F(ExtensionAttributeManagerTest, AnAnimationKeepsItsCommonBlockAcrossClasses)
{
    qev::AnimationAttributeManager manager;
    // The common block is what stands between GUIAnimation and /GUIAnimation. Here it takes
    // positions 1 to 4 of seven records, counted from 0, and the traces of the cases below rest on
    // these positions.
    ScriptedPrototype prototype({Record("ClassVersion", "1", 9), Record("GUIAnimation", "", 17),
                                 Record("AnimationID", "0", 9), Record("StepTime", "40", 9),
                                 Record("/GUIAnimation", "", 17), Record("GUIAnimationSize", "", 17),
                                 Record("/GUIAnimationSize", "", 17)});
    manager.AddExtension(-2, Qo_String("ANIMATION_SIZE"), &prototype, false);
    // A class without the block has no place to copy to, so its defaults must come back unchanged.
    ScriptedPrototype noBlock({Record("ClassVersion", "1", 9)});
    manager.AddExtension(-3, Qo_String("ANIMATION_BARE"), &noBlock, false);
    const qev::AttributeVector defaults = manager.GetAttributeVector(-2);

    struct Case
    {
        const char* name;
        int id;
        qev::AttributeVector current;
        qev::AttributeVector expected;
    };
    // The current records overwrite the new ones from the opening tag on, up to the closing tag or
    // the end of either list; nothing is inserted or removed. Three current records fill positions
    // 1 to 3, so the default closing tag at 4 remains and appears twice. An unclosed block of two
    // fills 1 and 2 and leaves StepTime at 40. An unclosed one of eight fills positions 1 to 6,
    // which drops F and G. Copied records keep their index, the others have -1.
    const Case cases[] = {
        {"the block is replaced",
         -2,
         {Record("ClassVersion", "2", 9, 0), Record("GUIAnimation", "", 17, 1), Record("AnimationID", "7", 9, 2),
          Record("StepTime", "20", 9, 3), Record("/GUIAnimation", "", 17, 4), Record("GUIAnimationMove", "", 17, 5)},
         {Record("ClassVersion", "1", 9), Record("GUIAnimation", "", 17, 1), Record("AnimationID", "7", 9, 2),
          Record("StepTime", "20", 9, 3), Record("/GUIAnimation", "", 17, 4), Record("GUIAnimationSize", "", 17),
          Record("/GUIAnimationSize", "", 17)}},
        {"no block in the current records", -2, {Record("AnimationID", "7", 9)}, defaults},
        {"no block in the new class", -3, {Record("GUIAnimation", "", 17), Record("AnimationID", "7", 9)},
         {Record("ClassVersion", "1", 9)}},
        {"a shorter current block ends the copy",
         -2,
         {Record("GUIAnimation", "", 17), Record("AnimationID", "7", 9), Record("/GUIAnimation", "", 17)},
         {Record("ClassVersion", "1", 9), Record("GUIAnimation", "", 17), Record("AnimationID", "7", 9),
          Record("/GUIAnimation", "", 17), Record("/GUIAnimation", "", 17), Record("GUIAnimationSize", "", 17),
          Record("/GUIAnimationSize", "", 17)}},
        {"an unclosed current block stops at the end of the current records",
         -2,
         {Record("GUIAnimation", "", 17), Record("AnimationID", "7", 9)},
         {Record("ClassVersion", "1", 9), Record("GUIAnimation", "", 17), Record("AnimationID", "7", 9),
          Record("StepTime", "40", 9), Record("/GUIAnimation", "", 17), Record("GUIAnimationSize", "", 17),
          Record("/GUIAnimationSize", "", 17)}},
        {"a long unclosed current block stops at the end of the new records",
         -2,
         {Record("GUIAnimation", "", 17), Record("A", "1", 9), Record("B", "2", 9), Record("C", "3", 9),
          Record("D", "4", 9), Record("E", "5", 9), Record("F", "6", 9), Record("G", "7", 9)},
         {Record("ClassVersion", "1", 9), Record("GUIAnimation", "", 17), Record("A", "1", 9), Record("B", "2", 9),
          Record("C", "3", 9), Record("D", "4", 9), Record("E", "5", 9)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager.GetAttributeVector(c.id, c.current), c.expected) << c.name;
    // The merge has to work on a copy. If it wrote into the stored records, each case would start
    // from the result of the one before.
    EXPECT_EQ(manager.GetAttributeVector(-2), defaults) << "the prototype stays as it was";
    EXPECT_THROW(manager.GetAttributeVector(-9, defaults), qev::IllegalExtensionIDException);
    TakeLog();
}

} // namespace
