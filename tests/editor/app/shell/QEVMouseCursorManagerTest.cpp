/*
 * Tests the mouse cursor manager against a test double that supplies cursor handles and records
 * which cursors were shown. Constructing a manager fills a table of handles shared by all
 * managers, while the current index belongs to each manager. For that reason the tests set up the
 * double, including its missing cursors, before they construct a manager.
 */
#include "QEVMouseCursorManager.h"
#include "Qo_TestCursors.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Manager = qev::QEVMouseCursorManager;

TEST(QEVMouseCursorManagerTest, TheSystemHearsOfRealChangesOnly)
{
    struct Case
    {
        const char* name;
        std::vector<int> calls; // an index to SetCursor, -100 for ResetCursor
        std::vector<int> shown;
        int current;
    };
    // Must differ from every index in the cases, including the invalid -1.
    constexpr int RESET = -100;
    // Index 7 is accepted and 8 is not. A refused index changes nothing: after 2 and then -1, only
    // 2 was shown and 2 stays current. With 6 and a reset, the list is 6, 0, as the reset shows
    // the arrow.
    const Case cases[] = {
        {"reset right after construction", {RESET}, {}, 0},
        {"the arrow is current already", {0}, {}, 0},
        {"a new cursor", {7}, {7}, 7},
        {"the current one again", {3, 3, 3}, {3}, 3},
        {"index 8", {8}, {}, 0},
        {"a negative index", {2, -1}, {2}, 2},
        {"back and forth", {1, 5, 1}, {1, 5, 1}, 1},
        {"reset after a change", {6, RESET}, {6, 0}, 0},
        {"reset twice", {4, RESET, RESET}, {4, 0}, 0},
    };
    for (const Case& c : cases)
    {
        Qo_TestCursors cursors;
        Manager manager;
        for (int call : c.calls)
        {
            if (call == RESET)
                manager.ResetCursor();
            else
                manager.SetCursor(call);
        }
        EXPECT_EQ(cursors.GetShown(), c.shown) << c.name;
        EXPECT_EQ(manager.GetCurrentCursor(), c.current) << c.name;
    }
}

TEST(QEVMouseCursorManagerTest, UnloadedCursorsAreIgnored)
{
    Qo_TestCursors cursors;
    cursors.SetMissing(Manager::CURSOR_HAND);
    cursors.SetMissing(Manager::CURSOR_ARROW);
    Manager manager;
    EXPECT_EQ(Manager::GetCursorHandle(Manager::CURSOR_HAND), nullptr);
    EXPECT_EQ(Manager::GetCursorHandle(Manager::CURSOR_NO), cursors.GetHandle(Manager::CURSOR_NO));
    EXPECT_EQ(Manager::GetCursorHandle(8), nullptr);

    // The handle is null, so the request is dropped and the initial arrow index stays, although
    // the arrow has no handle either.
    manager.SetCursor(Manager::CURSOR_HAND);
    EXPECT_EQ(manager.GetCurrentCursor(), Manager::CURSOR_ARROW);
    manager.SetCursor(Manager::CURSOR_NO);
    // Without an arrow the cursor cannot go back.
    manager.ResetCursor();
    // The failed reset keeps the old index, so it still names the cursor that was last shown.
    EXPECT_EQ(manager.GetCurrentCursor(), Manager::CURSOR_NO);
    EXPECT_EQ(cursors.GetShown(), std::vector<int>{Manager::CURSOR_NO});
}

TEST(QEVMouseCursorManagerTest, EveryConstructionRefillsTheSharedTable)
{
    {
        // The inner scope ends this double and its manager before the next pair is built, which
        // has no missing cursor.
        Qo_TestCursors cursors;
        cursors.SetMissing(Manager::CURSOR_SIZE_ALL);
        Manager first;
        EXPECT_EQ(Manager::GetCursorHandle(Manager::CURSOR_SIZE_ALL), nullptr);
    }
    Qo_TestCursors cursors;
    Manager second;
    EXPECT_EQ(Manager::GetCursorHandle(Manager::CURSOR_SIZE_ALL), cursors.GetHandle(Manager::CURSOR_SIZE_ALL));
    // A manager keeps its own current index; the table stays after it.
    {
        Manager third;
        third.SetCursor(Manager::CURSOR_SIZE_NS);
    }
    // The third manager's change to another cursor must not reach the index of the second.
    EXPECT_EQ(second.GetCurrentCursor(), Manager::CURSOR_ARROW);
    EXPECT_NE(Manager::GetCursorHandle(Manager::CURSOR_SIZE_NS), nullptr);
}

} // namespace
