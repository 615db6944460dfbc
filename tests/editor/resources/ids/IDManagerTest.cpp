/*
 * Runs the behaviour that the ID managers share through several concrete kinds: number ranges,
 * notification, gap counting, removal, renaming, name listing and record versions. A recording
 * observer writes what it hears to a journal; where it is registered after the setup, the journal
 * holds only what the tested calls caused. Tests that expect refusals use the fixture, whose m_Log
 * holds the logged lines. IDs below a kind's first project number are standard ones: they can be
 * held, but are not counted, removed or reset like the project's own.
 */
#include "AnimationIDManager.h"
#include "ColorIDManager.h"
#include "DataPoolIDManager.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "ObjectIDManager.h"
#include "PropertyIDManager.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "EditorFolderTest.h"
#include "IDManagerTestSupport.h"
#include "IDNotFoundException.h"
#include "IllegalResourceIDException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Each kind's number ranges: its kind number, the value the highest-ID query
// gives while the project holds no ID, and the first ID that belongs to the
// project.
TEST(IDManager, EachKindKnowsItsNumberRanges)
{
    struct Case
    {
        const char* manager;
        // Each row owns its manager through the base type, so one loop can ask them all the same
        // questions.
        std::unique_ptr<qev::IDManager> pManager;
        qev::IDManagerKind_t kind;
        int highestWhileEmpty;
        int firstUserID;
    };
    const Case cases[] = {
        {"font", std::make_unique<qev::FontIDManager>(), qev::KIND_FONT, -3, 8},
        {"image", std::make_unique<qev::ImageIDManager>(), qev::KIND_IMAGE, -78, 766},
        {"object", std::make_unique<qev::ObjectIDManager>(), qev::KIND_OBJECT, -9, 905},
        {"sound", std::make_unique<qev::SoundIDManager>(), qev::KIND_SOUND, -1, 3},
        {"general resource", std::make_unique<qev::GeneralResourceIDManager>(), qev::KIND_GENERAL_RESOURCE, -5, 14},
        // The text kind holds its standard IDs -1 and 0 from the start.
        {"text", std::make_unique<qev::TextIDManager>(), qev::KIND_TEXT, 0, 927},
        {"property", std::make_unique<qev::PropertyIDManager>(), qev::KIND_PROPERTY, -19, 59},
        // So does the data-pool kind with 0 and 1.
        {"data pool", std::make_unique<qev::DataPoolIDManager>(), qev::KIND_DATAPOOL, 1, 2},
        {"colour", std::make_unique<qev::ColorIDManager>(), qev::KIND_COLOR, -1, 202},
        // And the animation kind with its dummy ID 0.
        {"animation", std::make_unique<qev::AnimationIDManager>(), qev::KIND_ANIMATION, 0, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.pManager->GetKind(), c.kind) << c.manager;
        // Where no ID is held the answer is a negative number of the kind's own, such as -78 for
        // images. A kind that starts with IDs gives the highest of those, so the data-pool kind
        // with 0 and 1 gives 1.
        EXPECT_EQ(c.pManager->GetHighestID(), c.highestWhileEmpty) << c.manager;
        EXPECT_EQ(c.pManager->GetFirstUserID(), c.firstUserID) << c.manager;
    }
}

using Heard = RecordingIDObserver::Heard_t;
using IDManagerTest = EditorFolderTest;

// The order is kept, so a comparison of the result also fails when the names come in the wrong
// order.
std::vector<std::string> Utf8Names(const std::vector<Qo_String>& names)
{
    std::vector<std::string> result;
    for (const Qo_String& name : names)
        result.push_back(ToUtf8(name));
    return result;
}

// The fallback -78 holds only until the first ID comes: one held ID, even the standard 0, makes
// the highest ID 0. The last argument of AddID decides whether observers are told, so the first
// addition stays silent and the second is heard once.
TEST(IDManager, AHeldIDIsTheHighestAndAQuietAdditionTellsNobody)
{
    std::vector<Heard> journal;
    RecordingIDObserver observer("o", journal);
    qev::ImageIDManager images;
    images.AddObserver(&observer);
    EXPECT_EQ(images.GetHighestID(), -78);
    EXPECT_EQ(images.GetFirstUserID(), 766);
    images.AddID(0, Qo_String("DUMMY_IMAGE"), false);
    EXPECT_EQ(images.GetHighestID(), 0);
    // 0 lies below the first project number 766, so it is held but not counted.
    EXPECT_EQ(images.GetNumberOfUserIDs(), 0u);
    EXPECT_TRUE(journal.empty());
    images.AddID(766, Qo_String("IMG_A"), true);
    EXPECT_EQ(images.GetNumberOfUserIDs(), 1u);
    EXPECT_EQ(journal, (std::vector<Heard>{{"o", qev::KIND_IMAGE, qev::CHANGE_ID_ADDED}}));
}

TEST(IDManager, ObserversAreRegisteredOnceAndTheNewestIsToldFirst)
{
    std::vector<Heard> journal;
    RecordingIDObserver first("first", journal);
    RecordingIDObserver second("second", journal);
    qev::FontIDManager fonts;
    fonts.AddObserver(&first);
    fonts.AddObserver(&second);
    // A repeated registration adds no second entry and does not move the observer to the front;
    // otherwise "first" would be heard twice or before "second".
    fonts.AddObserver(&first);
    fonts.AddID(8, Qo_String("FNT_A"), true);
    EXPECT_EQ(journal, (std::vector<Heard>{{"second", qev::KIND_FONT, qev::CHANGE_ID_ADDED},
                                           {"first", qev::KIND_FONT, qev::CHANGE_ID_ADDED}}));
    journal.clear();
    fonts.RemoveObserver(&second);
    fonts.RemoveID(Qo_String("FNT_A"), true);
    EXPECT_EQ(journal, (std::vector<Heard>{{"first", qev::KIND_FONT, qev::CHANGE_ID_REMOVED}}));
}

// The count takes the unheld numbers from 766 up to and including the asked one. With 766, 768 and
// 771 held, 771 gives 3 (767, 769, 770) and 780 gives 12, those three and 772 to 780. Subtracting
// the count and GetUserStartTagID() closes the gaps: 768 - 1 - 765 is 2 and 771 - 3 - 765 is 3.
TEST(IDManager, UnusedNumbersBelowAnIDCountTheGapsFromTheFirstProjectID)
{
    qev::ImageIDManager images;
    // Nothing held yet: past the highest ID seen every number is a gap.
    EXPECT_EQ(images.GetNumberOfUnusedIDsBelow(770), 5);
    for (const int id : {766, 768, 771})
        images.AddID(id, Qo_String("IMG_") + Qo_String(id), false);
    struct Case
    {
        int id;
        int unused;
    };
    const Case cases[] = {
        {766, 0}, {768, 1}, {771, 3},
        // Outside the range of project IDs seen.
        {765, 0}, {-5, 0}, {772, 4}, {780, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(images.GetNumberOfUnusedIDsBelow(c.id), c.unused) << c.id;
    // The exported numbers are dense.
    for (const int id : {766, 768, 771})
        EXPECT_EQ(id - images.GetNumberOfUnusedIDsBelow(id) - images.GetUserStartTagID(), 1 + (id > 766) + (id > 768))
            << id;

    // A removal leaves its number unused and the highest ID seen where it
    // was; a reset starts the numbers again.
    images.RemoveID(Qo_String("IMG_771"), false);
    // 771 is now a gap itself, so 767, 769, 770 and 771 make 4.
    EXPECT_EQ(images.GetNumberOfUnusedIDsBelow(771), 4);
    images.AddID(767, Qo_String("IMG_767"), false);
    EXPECT_EQ(images.GetNumberOfUnusedIDsBelow(768), 0);
    images.Reset();
    // No project ID is held after the reset, so 766 counts as a gap itself.
    EXPECT_EQ(images.GetNumberOfUnusedIDsBelow(766), 1);
}

// The sound kind's project IDs start at 3, so 2 is a standard ID and may not be removed. Both
// refusals are logged and thrown, and although the calls ask for notification the journal stays
// empty.
TEST_F(IDManagerTest, OnlyProjectIDsAreRemovedAndAResetKeepsTheStandardOnes)
{
    std::vector<Heard> journal;
    RecordingIDObserver observer("o", journal);
    qev::SoundIDManager sounds;
    sounds.AddID(0, Qo_String("DUMMY_SOUND"), false);
    sounds.AddID(2, Qo_String("SND_STANDARD"), false);
    sounds.AddID(3, Qo_String("SND_A"), false);
    sounds.AddObserver(&observer);

    EXPECT_THROW(sounds.RemoveID(Qo_String("SND_STANDARD"), true), qev::IllegalResourceIDException);
    EXPECT_THROW(sounds.RemoveID(Qo_String("SND_NONE"), true), qev::IDNotFoundException);
    EXPECT_EQ(m_Log.lines,
              (std::vector<std::string>{"ERROR: IDManager::RemoveID: ID SND_STANDARD is not an application ID.\n",
                                        "ERROR: IDManager::RemoveID: No ID SND_NONE found.\n"}));
    EXPECT_TRUE(sounds.HasName(Qo_String("SND_STANDARD")));
    EXPECT_TRUE(journal.empty());

    // The call gives back the number that was freed, and with false it tells no observer.
    EXPECT_EQ(sounds.RemoveID(Qo_String("SND_A"), false), 3);
    EXPECT_FALSE(sounds.HasID(3));
    EXPECT_FALSE(sounds.HasName(Qo_String("SND_A")));
    EXPECT_TRUE(journal.empty());

    // The first Reset takes SND_B away, the second finds no project ID; the two standard IDs
    // outlast both.
    sounds.AddID(4, Qo_String("SND_B"), false);
    sounds.Reset();
    sounds.Reset();
    std::vector<Qo_String> names;
    sounds.GetIDNamesByID(names);
    EXPECT_EQ(Utf8Names(names), (std::vector<std::string>{"DUMMY_SOUND", "SND_STANDARD"}));
    // Told even when there was nothing to remove.
    EXPECT_EQ(journal, (std::vector<Heard>{{"o", qev::KIND_SOUND, qev::CHANGE_ID_REMOVED},
                                           {"o", qev::KIND_SOUND, qev::CHANGE_ID_REMOVED}}));
}

// A refused rename returns false, logs the reason at INFO level and leaves the names and the
// observers alone. A bad identifier does not end the checks: 5X for the missing ID 5 is logged
// both for its leading digit and for the ID. The ID's own name is refused as well, since it is
// already taken.
TEST_F(IDManagerTest, ARenameTakesANewFreeCIdentifier)
{
    struct Case
    {
        const char* what;
        int id;
        Qo_String newName;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"missing ID, digit first",
         5,
         Qo_String("5X"),
         {"INFO: IDManager::RenameID: ID 5X is not a valid C Identifier!\n",
          "INFO: IDManager::RenameID: ID 5 does not exist.\n"}},
        {"own name", 8, Qo_String("FNT_A"), {"INFO: IDManager::RenameID: ID FNT_A already exists.\n"}},
        {"other's name", 8, Qo_String("FNT_B"), {"INFO: IDManager::RenameID: ID FNT_B already exists.\n"}},
        {"beyond ASCII",
         8,
         Qo_String(u"FNT_\u00C4"),
         {"INFO: IDManager::RenameID: ID FNT_\u00C4 is not a valid C Identifier!\n"}},
        {"empty", 8, Qo_String(""), {"INFO: IDManager::RenameID: ID  is not a valid C Identifier!\n"}},
    };
    std::vector<Heard> journal;
    RecordingIDObserver observer("o", journal);
    qev::FontIDManager fonts;
    // Font IDs keep a record in every set, which a rename moves along.
    fonts.AddID(8, Qo_String("FNT_A"), qev::FontResourceProperties());
    fonts.AddID(9, Qo_String("FNT_B"), qev::FontResourceProperties());
    fonts.AddObserver(&observer);
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_FALSE(fonts.RenameID(c.id, c.newName)) << c.what;
        EXPECT_EQ(m_Log.lines, c.log) << c.what;
        EXPECT_EQ(ToUtf8(fonts.GetIDName(8)), "FNT_A") << c.what;
    }
    EXPECT_TRUE(journal.empty());

    m_Log.lines.clear();
    // The count is raised to 1 first so that its return to 0 by the rename shows; the number 8
    // itself stays.
    fonts.IncrementReferenceCount(8);
    EXPECT_TRUE(fonts.RenameID(8, Qo_String("_fnt_Title2")));
    EXPECT_TRUE(m_Log.lines.empty());
    EXPECT_EQ(ToUtf8(fonts.GetIDName(8)), "_fnt_Title2");
    EXPECT_EQ(fonts.GetID(Qo_String("_fnt_Title2"), true), 8);
    EXPECT_FALSE(fonts.HasName(Qo_String("FNT_A")));
    EXPECT_EQ(fonts.GetReferenceCount(8), 0);
    EXPECT_EQ(journal, (std::vector<Heard>{{"o", qev::KIND_FONT, qev::CHANGE_ID_MODIFIED}}));
}

// GetAllIDNames adds to the vector it is given: the project names and the earlier elements are
// sorted together, and the name of ID 0 stands in front of them. Without an ID 0 the front element
// is an empty string, so the front place is filled either way.
TEST(IDManager, AllNamesPutTheDummyFirstAndSortTheRest)
{
    struct Case
    {
        const char* what;
        bool bWithDummy;
        std::vector<std::string> before;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"dummy first", true, {}, {"DUMMY_FONT", "FNT_ALPHA", "FNT_ZETA"}},
        {"no ID 0", false, {}, {"", "FNT_ALPHA", "FNT_ZETA"}},
        {"earlier elements sorted with the rest", true, {"FNT_MID", "A"}, {"DUMMY_FONT", "A", "FNT_ALPHA", "FNT_MID", "FNT_ZETA"}},
        // Upper case sorts before lower case; a prefix before its longer form.
        {"framework order", true, {"fnt_alpha", "FNT_ALPHA2"}, {"DUMMY_FONT", "FNT_ALPHA", "FNT_ALPHA2", "FNT_ZETA", "fnt_alpha"}},
    };
    for (const Case& c : cases)
    {
        // A new manager for each row, because the rows differ in whether ID 0 is held.
        qev::FontIDManager fonts;
        if (c.bWithDummy)
            fonts.AddID(0, Qo_String("DUMMY_FONT"), false);
        fonts.AddID(8, Qo_String("FNT_ZETA"), false);
        fonts.AddID(9, Qo_String("FNT_ALPHA"), false);
        std::vector<Qo_String> names;
        for (const std::string& name : c.before)
            names.push_back(Qo_String(name.c_str()));
        fonts.GetAllIDNames(names);
        EXPECT_EQ(Utf8Names(names), c.expected) << c.what;
    }
}

// A freshly made manager can answer without holding a project ID, so the version belongs to the
// kind and not to its contents. The six kinds in the loop share version 1.
TEST(IDManager, TheKindsKnowTheirRecordClassVersions)
{
    EXPECT_EQ(qev::FontIDManager().GetPropertiesClassVersion(), 3);
    EXPECT_EQ(qev::ImageIDManager().GetPropertiesClassVersion(), 3);
    EXPECT_EQ(qev::SoundIDManager().GetPropertiesClassVersion(), 2);
    EXPECT_EQ(qev::GeneralResourceIDManager().GetPropertiesClassVersion(), 2);
    for (const int version :
         {qev::ObjectIDManager().GetPropertiesClassVersion(), qev::TextIDManager().GetPropertiesClassVersion(),
          qev::PropertyIDManager().GetPropertiesClassVersion(), qev::DataPoolIDManager().GetPropertiesClassVersion(),
          qev::ColorIDManager().GetPropertiesClassVersion(), qev::AnimationIDManager().GetPropertiesClassVersion()})
        EXPECT_EQ(version, 1);
}

} // namespace
