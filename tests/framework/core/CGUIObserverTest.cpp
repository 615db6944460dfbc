/*
 * Checks the lifetime rules between observers and the subjects they are registered with, whichever
 * side is destroyed first. Recording observers write notifications, subject removals and their own
 * destruction into a shared journal, and the tests compare its content and order. Some observers
 * are built to delete themselves when their last subject leaves, so the journal, not the pointer,
 * shows whether they still exist.
 */
#include "CGUIObserver.h"

#include "CGUISubject.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Journal = std::vector<std::string>;

// Looks for a whole entry, not a part of one.
bool Contains(const Journal& journal, const std::string& entry)
{
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

TEST(CGUIObserverTest, DestroyedObserverLeavesAllItsSubjects)
{
    // Declared before the observers, because they still write to it from their destructors.
    Journal journal;
    RecordingObserver stays("stays", journal);
    CGUISubject first;
    CGUISubject second;
    {
        RecordingObserver goes("goes", journal);
        first.AddObserver(&goes);
        second.AddObserver(&goes);
        second.AddObserver(&stays);
    }
    // Removes what was recorded while "goes" was destroyed, so that only the two notifications
    // below count.
    journal.clear();
    first.NotifyObservers();
    second.NotifyObservers();
    // Neither subject reaches the destroyed observer, and neither calls it
    // back when it ends.
    EXPECT_EQ(journal, (Journal{"stays plain"}));
}

TEST(CGUIObserverTest, DestroyedDuringANotificationIsSkippedSafely)
{
    Journal journal;
    CGUISubject subject;
    RecordingObserver first("first", journal);
    auto* pVictim = new RecordingObserver("victim", journal);
    RecordingObserver last("last", journal);
    subject.AddObserver(&first);
    subject.AddObserver(pVictim);
    subject.AddObserver(&last);
    // The first observer deletes the next one in the list while the subject is still walking that
    // list. The subject must neither call the deleted observer nor lose its place before "last".
    first.action = [pVictim] { delete pVictim; };
    subject.NotifyObservers();
    // The captured pointer is dangling by now; another notification would delete it a second time.
    first.action = nullptr;
    EXPECT_EQ(journal, (Journal{"first plain", "victim destroyed", "last plain"}));
}

TEST(CGUIObserverTest, DeleteWhenUnobserved)
{
    struct Case
    {
        const char* name;
        int subjects;           // the observer is registered with this many
        int removeBy;           // 0: RemoveObserver, 1: destroying the subject
        int removed;            // of the subjects this many go
        bool deletedAfterwards;
    };
    const Case cases[] = {
        {"one subject, RemoveObserver", 1, 0, 1, true},
        {"one subject, subject destroyed", 1, 1, 1, true},
        {"two subjects, first RemoveObserver", 2, 0, 1, false},
        {"two subjects, first destroyed", 2, 1, 1, false},
        {"two subjects, both RemoveObserver", 2, 0, 2, true},
        {"two subjects, both destroyed", 2, 1, 2, true},
    };
    for (const Case& c : cases)
    {
        Journal journal;
        // Held by pointer so that single subjects can be destroyed while the others live on.
        std::vector<std::unique_ptr<CGUISubject>> subjects;
        // Must come from the heap, since with the last argument true it deletes itself.
        auto* pObserver = new RecordingObserver("self", journal, true);
        for (int i = 0; i < c.subjects; ++i)
        {
            subjects.push_back(std::make_unique<CGUISubject>());
            subjects.back()->AddObserver(pObserver);
        }
        for (int i = 0; i < c.removed; ++i)
        {
            if (c.removeBy == 0)
                subjects[i]->RemoveObserver(pObserver);
            else
                subjects[i].reset();
        }
        // The pointer may be dangling here, so the journal is asked instead. With two subjects and
        // one removed, a registration is left and the observer lives; removing the second one
        // triggers the deletion.
        EXPECT_EQ(Contains(journal, "self destroyed"), c.deletedAfterwards) << c.name;
        if (!c.deletedAfterwards)
        {
            // A surviving observer is still registered with one subject and has to be deleted by
            // the test.
            delete pObserver;
            EXPECT_TRUE(Contains(journal, "self destroyed")) << c.name;
        }
    }
}

TEST(CGUIObserverTest, DeleteWhenUnobservedAlsoWhenTheSubjectWasNotListed)
{
    Journal journal;
    CGUISubject stranger;
    auto* pObserver = new RecordingObserver("self", journal, true);
    // The observer was not added to this subject, yet it is told to remove it. Having no subjects
    // left, it deletes itself, so no delete follows here.
    stranger.RemoveObserver(pObserver);
    EXPECT_EQ(journal, (Journal{"self RemoveSubject", "self destroyed"}));
}

TEST(CGUIObserverTest, PlainObserverLivesOnWithoutSubjects)
{
    Journal journal;
    RecordingObserver observer("plain", journal);
    {
        CGUISubject subject;
        subject.AddObserver(&observer);
    }
    CGUISubject next;
    next.AddObserver(&observer);
    next.NotifyObservers();
    // The ended subject signed itself off, and the observer could then join another one. In "plain
    // plain" the first word is the observer's name and the second the kind of notification.
    EXPECT_EQ(journal, (Journal{"plain RemoveSubject", "plain plain"}));
}

} // namespace
