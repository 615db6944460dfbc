/*
 * Checks the journal that lets an interrupted project save be finished or dropped. The first test
 * feeds texts to Parse and turns the accepted ones back with Compose; the others lay out a folder
 * as a broken save would leave it, run Recover and look at the result code, the remaining names
 * and the contents. A journal counts once its end line is complete: then its steps are carried
 * out, otherwise the old files stay and the staged ones go.
 */
#include "EditorFolderTest.h"

#include "ProjectSaveJournal.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

using qev::ProjectSaveJournal;

class ProjectSaveJournalTest : public EditorFolderTest
{
protected:
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        // Lists the folder itself without descending. Staged files and the journal are included,
        // so comparing the set also proves that recovery cleaned up after itself.
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir / "p"))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(ProjectSaveJournalTest, OnlyAWholeJournalOfTheFoldersOwnFilesIsRead)
{
    struct Case
    {
        const char* what;
        std::string text;
        bool bRead;
    };
    // A journal is a head line, steps with tab-separated fields and a closing "end" line. The
    // fourth text lacks nothing but the final line break and is still refused, since a write may
    // have been cut there.
    const Case cases[] = {
        {"a whole journal", "QEV save journal 1\nrename\t.qev_staged_1_0\tA.xml\nremove\tB.xml\nend\n", true},
        {"no entries", "QEV save journal 1\nend\n", true},
        {"cut before its end", "QEV save journal 1\nrename\t.qev_staged_1_0\tA.xml\n", false},
        {"cut in its last line", "QEV save journal 1\nend", false},
        {"another head", "QEV save journal 2\nend\n", false},
        {"a file of another folder", "QEV save journal 1\nremove\t../A.xml\nend\n", false},
        {"a path", "QEV save journal 1\nrename\t.qev_staged_1_0\tsub/A.xml\nend\n", false},
        {"a staged file of no save", "QEV save journal 1\nrename\tA.tmp\tA.xml\nend\n", false},
        {"the journal itself", "QEV save journal 1\nremove\t.qev_save_journal\nend\n", false},
        {"an unknown step", "QEV save journal 1\ncopy\tA.xml\tB.xml\nend\n", false},
        {"lines after the end", "QEV save journal 1\nend\nremove\tA.xml\n", false},
    };
    for (const Case& c : cases)
    {
        std::vector<ProjectSaveJournal::Entry_t> entries;
        EXPECT_EQ(ProjectSaveJournal::Parse(c.text, entries), c.bRead) << c.what;
        if (c.bRead)
        {
            // Compose has to give back the very text that was parsed, byte for byte, so the two
            // cannot drift apart in format.
            EXPECT_EQ(ProjectSaveJournal::Compose(entries), c.text) << c.what;
        }
    }
}

TEST_F(ProjectSaveJournalTest, AnUnreadableJournalKeepsTheFilesAndDropsTheStagedOnes)
{
    MakeFolder("p");
    MakeFile("p/A.xml", "old");
    MakeFile("p/.qev_staged_9_0", "new");
    // The end line is missing, so the rename must not be carried out even though its staged file
    // is there: A.xml keeps "old".
    MakeFile("p/.qev_save_journal", "QEV save journal 1\nrename\t.qev_staged_9_0\tA.xml\n");
    EXPECT_EQ(ProjectSaveJournal::Recover(TextOf("p")), ProjectSaveJournal::RECOVERY_UNREADABLE);
    EXPECT_EQ(Names(), std::set<std::string>{"A.xml"});
    EXPECT_EQ(ReadFile("p/A.xml"), "old");
}

TEST_F(ProjectSaveJournalTest, AJournalIsFinishedAndStraysOfASaveWithoutOneGo)
{
    MakeFolder("p");
    MakeFile("p/A.xml", "old");
    MakeFile("p/B.xml", "gone");
    // A.xml was put in place already; C.xml is still to be.
    MakeFile("p/C.xml", "old");
    MakeFile("p/.qev_staged_9_1", "new C");
    // The first rename has no staged file any more, which must count as done and not as a failure.
    // Recovery then goes on with C.xml and removes B.xml.
    MakeFile("p/.qev_save_journal", "QEV save journal 1\nrename\t.qev_staged_9_0\tA.xml\nrename\t.qev_staged_9_1\t"
                                    "C.xml\nremove\tB.xml\nend\n");
    EXPECT_EQ(ProjectSaveJournal::Recover(TextOf("p")), ProjectSaveJournal::RECOVERY_FINISHED);
    EXPECT_EQ(Names(), (std::set<std::string>{"A.xml", "C.xml"}));
    EXPECT_EQ(ReadFile("p/C.xml"), "new C");

    // With no journal left, a staged file belongs to a save that never got that far, so it is
    // dropped. The next call finds nothing to do, which shows that recovery can be repeated.
    MakeFile("p/.qev_staged_9_2", "half");
    EXPECT_EQ(ProjectSaveJournal::Recover(TextOf("p")), ProjectSaveJournal::RECOVERY_DROPPED);
    EXPECT_EQ(ProjectSaveJournal::Recover(TextOf("p")), ProjectSaveJournal::RECOVERY_NONE);
    EXPECT_EQ(Names(), (std::set<std::string>{"A.xml", "C.xml"}));
}

} // namespace
