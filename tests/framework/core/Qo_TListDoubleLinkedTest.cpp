/*
 * Exercises the doubly linked list through its contents, its raw links and the iterators that walk
 * it while it changes. MakeList builds a list, a test alters it, and Contents or Tags reads the
 * result back. The recurring subject is the tie between a Qo_TSafeIterator and its list: when a
 * node goes, iterators standing on it lose the node but can still step to its neighbour. The tests
 * run from plain adding and removing through changes during a walk to lifetime, copying, sorting
 * and cyclic steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Qo_TListDoubleLinked.h"

namespace
{

using IntList = Qo_TListDoubleLinked<int>;
using IntIterator = Qo_TSafeIterator<int>;

// Returns the list by value, so a test binds its iterators to the list it receives and not to the
// local one here.
IntList MakeList(std::initializer_list<int> values)
{
    IntList list;
    for (int v : values)
        list.AddAtEnd(v);
    return list;
}

// Reads with Qo_TIterator, not with the Qo_TSafeIterator that the removal tests check, so a failed
// repair shows in the walk under test and not in this reading.
std::vector<int> Contents(const IntList& list)
{
    std::vector<int> result;
    Qo_TIterator<int> it;
    for (it.IterateFromBegin(list); it.IsValid(); it.Next())
        result.push_back(*it);
    return result;
}

} // namespace

TEST(Qo_TListDoubleLinked, AddAtEndAndBeginKeepLinksInBothDirections)
{
    IntList list;
    list.AddAtEnd(2);
    // Adding before a non-empty head has to relink the old head: 2 alone, then 1 before it, then 3
    // behind it gives 1, 2, 3.
    list.AddAtBegin(1);
    list.AddAtEnd(3);
    EXPECT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.GetFirst(), 1);
    EXPECT_EQ(list.GetLast(), 3);
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2, 3}));

    // The forward walk follows only the next links; a wrong previous link shows only when walking
    // from the end.
    std::vector<int> backward;
    Qo_TIterator<int> it;
    for (it.IterateFromEnd(list); it.IsValid(); it.Previous())
        backward.push_back(*it);
    EXPECT_EQ(backward, (std::vector<int>{3, 2, 1}));
}

TEST(Qo_TListDoubleLinked, RemoveTakesTheFirstEqualElementFromTheHead)
{
    struct Case
    {
        const char* name;
        std::initializer_list<int> start;
        int value;
        bool removed;
        std::vector<int> expected;
    };
    // The rows cover the head, the tail and the sole node, where the first and last pointers have
    // to change. In {1, 2, 1, 3} only the leading 1 goes, which leaves {2, 1, 3}.
    const Case cases[] = {
        {"first of duplicates", {1, 2, 1, 3}, 1, true, {2, 1, 3}},
        {"last element", {1, 2, 3}, 3, true, {1, 2}},
        {"only element", {7}, 7, true, {}},
        {"absent value", {1, 2}, 9, false, {1, 2}},
        {"empty list", {}, 1, false, {}},
    };
    for (const Case& c : cases)
    {
        IntList list = MakeList(c.start);
        EXPECT_EQ(list.Remove(c.value), c.removed) << c.name;
        EXPECT_EQ(Contents(list), c.expected) << c.name;
        EXPECT_EQ(list.GetCount(), c.expected.size()) << c.name;
        // GetFirst and GetLast throw on an empty list, so they are asked only when something is
        // left.
        if (!c.expected.empty())
        {
            EXPECT_EQ(list.GetFirst(), c.expected.front()) << c.name;
            EXPECT_EQ(list.GetLast(), c.expected.back()) << c.name;
        }
    }
}

TEST(Qo_TListDoubleLinked, RemovalsThatFindNothingReturnFalse)
{
    IntList empty;
    EXPECT_FALSE(empty.RemoveNode(nullptr));
    IntList list = MakeList({1});
    EXPECT_FALSE(list.RemoveNode(nullptr));

    // Bound to the list but not yet placed, so it stands on no node and there is nothing to
    // unlink.
    IntIterator onNothing(list);
    EXPECT_FALSE(list.RemoveAt(onNothing));

    // An iterator of another list never unlinks a node here.
    IntList other = MakeList({5});
    IntIterator foreign(other);
    foreign.IterateFromBegin();
    EXPECT_FALSE(list.RemoveAt(foreign));
    // Both lists are compared, because wrongly accepting the foreign iterator could damage either
    // one.
    EXPECT_EQ(Contents(list), std::vector<int>{1});
    EXPECT_EQ(Contents(other), std::vector<int>{5});
}

TEST(Qo_TListDoubleLinked, EmptyListAndIteratorOnNoNodeThrowIntZero)
{
    IntList list;
    EXPECT_THROW(list.GetFirst(), int);
    EXPECT_THROW(list.GetLast(), int);
    IntIterator it(list);
    it.IterateFromBegin();
    EXPECT_FALSE(it.IsValid());
    // EXPECT_THROW compares only the type; the thrown value 0 needs a try block, and FAIL covers
    // the case that nothing is thrown.
    try
    {
        (void)*it;
        FAIL() << "no exception";
    }
    catch (int value)
    {
        EXPECT_EQ(value, 0);
    }
}

// A walk in which the current entry removes itself (an observer that
// unregisters during its notification) visits every other entry exactly once.
TEST(Qo_TListDoubleLinked, WalkWhoseCurrentEntryRemovesItselfVisitsEveryOtherOnce)
{
    // Values equal positions here, so 1 removes the head, 2 to 4 an inner node and 5 the tail.
    for (int remover = 1; remover <= 5; ++remover)
    {
        IntList list = MakeList({1, 2, 3, 4, 5});
        std::vector<int> visited;
        IntIterator it(list);
        for (it.IterateFromBegin(); it.IsValid(); it.Next())
        {
            // Read before the removal: afterwards the iterator stands on no node and *it would
            // throw.
            visited.push_back(*it);
            if (*it == remover)
            {
                EXPECT_TRUE(list.RemoveAt(it)) << "remover " << remover;
            }
        }
        EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5})) << "remover " << remover;
        std::vector<int> left = {1, 2, 3, 4, 5};
        // Value v sits at index v - 1, so remover 3 erases index 2 and leaves 1, 2, 4, 5.
        left.erase(left.begin() + remover - 1);
        EXPECT_EQ(Contents(list), left) << "remover " << remover;
    }
}

TEST(Qo_TListDoubleLinked, WalkThatRemovesOtherEntriesSkipsThem)
{
    struct Case
    {
        const char* name;
        int at;      // the entry during whose visit...
        int removed; // ...this one is removed
        std::vector<int> visited;
    };
    // Removing 3 during the visit of 2 links 2 to 4, so the walk gives 1, 2, 4, 5. Removing an
    // entry behind the iterator changes only what was already visited, so all five still appear.
    const Case cases[] = {
        {"the next one", 2, 3, {1, 2, 4, 5}},
        {"the last one", 1, 5, {1, 2, 3, 4}},
        {"one already visited", 3, 1, {1, 2, 3, 4, 5}},
        {"the previous one", 3, 2, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases)
    {
        IntList list = MakeList({1, 2, 3, 4, 5});
        std::vector<int> visited;
        IntIterator it(list);
        for (it.IterateFromBegin(); it.IsValid(); it.Next())
        {
            visited.push_back(*it);
            if (*it == c.at)
            {
                EXPECT_TRUE(list.Remove(c.removed)) << c.name;
            }
        }
        EXPECT_EQ(visited, c.visited) << c.name;
    }
}

TEST(Qo_TListDoubleLinked, BackwardWalkSurvivesRemovalOfItsCurrentEntry)
{
    IntList list = MakeList({1, 2, 3, 4});
    std::vector<int> visited;
    IntIterator it(list);
    // At 4 the walk removes 3, the node it would step to next, and so goes on to 2. At 1 it
    // removes its own entry, the head, and the following Previous has to end the walk although 2
    // and 4 are still there.
    for (it.IterateFromEnd(); it.IsValid(); it.Previous())
    {
        visited.push_back(*it);
        if (*it % 2 == 1)
            list.RemoveAt(it);
        else if (*it == 4)
            list.Remove(3);
    }
    EXPECT_EQ(visited, (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(Contents(list), (std::vector<int>{2, 4}));
}

TEST(Qo_TListDoubleLinked, WalkReachesEntriesAppendedDuringIt)
{
    IntList list = MakeList({1, 2});
    std::vector<int> visited;
    IntIterator it(list);
    for (it.IterateFromBegin(); it.IsValid(); it.Next())
    {
        visited.push_back(*it);
        // Visiting 1, 2 and 3 appends 3, 4 and 5. The limit ends the growth: without it each visit
        // would add another entry and the walk would not end.
        if (*it < 4)
            list.AddAtEnd(*it + 2);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Qo_TListDoubleLinked, EntryInsertedRightAfterTheCurrentOneIsVisitedNext)
{
    // Backward walk on the head: the new head lies right "after" the current
    // entry in the walk's direction.
    IntList list = MakeList({2, 3});
    std::vector<int> visited;
    IntIterator it(list);
    for (it.IterateFromEnd(); it.IsValid(); it.Previous())
    {
        visited.push_back(*it);
        if (*it == 2)
            list.AddAtBegin(1);
    }
    EXPECT_EQ(visited, (std::vector<int>{3, 2, 1}));

    // Entries added at the head behind a forward walk are not visited.
    IntList forward = MakeList({2, 3});
    visited.clear();
    IntIterator fit(forward);
    for (fit.IterateFromBegin(); fit.IsValid(); fit.Next())
    {
        visited.push_back(*fit);
        // Runs once for each of the two visited entries, which explains the two zeros at the head
        // afterwards.
        forward.AddAtBegin(0);
    }
    EXPECT_EQ(visited, (std::vector<int>{2, 3}));
    EXPECT_EQ(Contents(forward), (std::vector<int>{0, 0, 2, 3}));
}

TEST(Qo_TListDoubleLinked, IteratorValidityAfterItsNodeWasRemoved)
{
    struct Case
    {
        const char* name;
        int removed;
        bool valid;
        int nextVisited; // 0: none
    };
    // Removing the head leaves a next node and no previous one: still valid.
    // In the middle or at the end the iterator stands between nodes.
    const Case cases[] = {
        {"head", 1, true, 2},
        {"middle", 2, false, 3},
        {"tail", 3, false, 0},
    };
    for (const Case& c : cases)
    {
        IntList list = MakeList({1, 2, 3});
        IntIterator it(list);
        // The loop needs no IsValid check, because the value looked for is in the list and stops
        // it before the end.
        for (it.IterateFromBegin(); *it != c.removed; it.Next())
        {
        }
        ASSERT_TRUE(list.RemoveAt(it)) << c.name;
        EXPECT_EQ(it.GetNode(), nullptr) << c.name;
        EXPECT_EQ(it.IsValid(), c.valid) << c.name;
        // IsValid does not promise an element: after removing the head it returns true, yet *it
        // throws until the iterator has moved to a node.
        EXPECT_THROW((void)*it, int) << c.name;
        it.Next();
        if (c.nextVisited == 0)
        {
            EXPECT_FALSE(it.IsValid()) << c.name;
        }
        else
        {
            EXPECT_EQ(*it, c.nextVisited) << c.name;
        }
    }
}

TEST(Qo_TListDoubleLinked, RemoveAllDuringAWalkEndsIt)
{
    IntList list = MakeList({1, 2, 3});
    std::vector<int> visited;
    IntIterator it(list);
    // A second iterator on another node shows that RemoveAll clears the other iterators of the
    // list too, not just the one that is walking.
    IntIterator other(list);
    other.IterateFromEnd();
    // After the first visit the list is empty, and the Next that follows has to leave the iterator
    // invalid, or the loop would go on.
    for (it.IterateFromBegin(); it.IsValid(); it.Next())
    {
        visited.push_back(*it);
        list.RemoveAll();
        EXPECT_FALSE(it.IsValid());
        EXPECT_FALSE(other.IsValid());
    }
    EXPECT_EQ(visited, std::vector<int>{1});
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetFirstNode(), nullptr);
    EXPECT_EQ(list.GetLastNode(), nullptr);
    // Stepping an iterator whose list was emptied does nothing harmful and does not make it valid
    // again.
    other.Previous();
    EXPECT_FALSE(other.IsValid());

    // The list is usable again and its iterators still registered.
    list.AddAtEnd(9);
    it.IterateFromBegin();
    EXPECT_EQ(*it, 9);
}

TEST(Qo_TListDoubleLinked, DestroyedListLeavesItsIteratorsOnNoList)
{
    // Declared outside the block so that they outlive the list. Its destructor has to detach them,
    // or they would keep a pointer to a destroyed list.
    IntIterator first;
    IntIterator second;
    {
        IntList list = MakeList({1, 2});
        first.SetList(&list);
        second.SetList(&list);
        first.IterateFromBegin();
        second.IterateFromEnd();
    }
    EXPECT_EQ(first.GetList(), nullptr);
    EXPECT_EQ(second.GetList(), nullptr);
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(second.IsValid());
    // On no list, a step and a fresh start both have no effect.
    first.Next();
    second.IterateFromBegin();
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(second.IsValid());
}

TEST(Qo_TListDoubleLinked, IteratorMovesBetweenListsAndCopiesAreRepairedToo)
{
    IntList a = MakeList({1, 2});
    IntList b = MakeList({3, 4});
    IntIterator it(a);
    it.IterateFromBegin();
    // Starting on another list moves the registration: from here on changes of b repair the
    // iterator and changes of a do not.
    it.IterateFromBegin(b);
    EXPECT_EQ(it.GetList(), &b);
    EXPECT_EQ(*it, 3);
    a.RemoveAll(); // no longer registered with a: it keeps its place in b
    EXPECT_EQ(*it, 3);

    // The copy is registered in its own right. Removing 3 through the original clears the node of
    // the copy as well, and the copy's next step reaches 4.
    IntIterator copy(it);
    b.RemoveAt(it);
    EXPECT_EQ(copy.GetNode(), nullptr);
    copy.Next();
    EXPECT_EQ(*copy, 4);

    it.SetList(nullptr);
    EXPECT_EQ(it.GetList(), nullptr);
    EXPECT_FALSE(it.IsValid());
}

TEST(Qo_TListDoubleLinked, ManyIteratorsAreAllRepaired)
{
    // More iterators than one step of the iterator table holds.
    IntList list = MakeList({1, 2, 3});
    // Default-constructed iterators belong to no list; IterateFromBegin(list) registers each of
    // them.
    std::vector<IntIterator> iterators(12);
    for (IntIterator& it : iterators)
        it.IterateFromBegin(list);
    list.Remove(1);
    for (IntIterator& it : iterators)
    {
        it.Next();
        EXPECT_EQ(*it, 2);
    }
    // Erasing from a vector assigns the last five iterators to the front places and destroys seven
    // at the end. The assignment therefore has to keep the list's registrations right, or the next
    // removal would miss an iterator or touch a destroyed one.
    iterators.erase(iterators.begin(), iterators.begin() + 7);
    list.Remove(2);
    for (IntIterator& it : iterators)
    {
        it.Next();
        EXPECT_EQ(*it, 3);
    }
}

TEST(Qo_TListDoubleLinked, CopyHoldsCopiesOfTheElementsButNoIterators)
{
    Qo_TListDoubleLinked<std::string> source;
    source.AddAtEnd("a");
    source.AddAtEnd("b");
    Qo_TSafeIterator<std::string> it(source);
    it.IterateFromBegin();

    Qo_TListDoubleLinked<std::string> copy(source);
    // GetFirst gives a reference into the copy's own node, so the source still has to read "a"
    // afterwards.
    copy.GetFirst() = "changed";
    copy.RemoveAll();
    EXPECT_EQ(*it, "a");
    EXPECT_EQ(source.GetCount(), 2u);
    EXPECT_EQ(source.GetLast(), "b");
}

namespace
{

// An element whose tag takes no part in comparisons. Entries with equal keys count as equal while
// the tag still tells them apart, which makes their relative order visible after a sort.
struct Keyed
{
    int key;
    char tag;
    bool operator>(const Keyed& other) const { return key > other.key; }
    bool operator==(const Keyed& other) const { return key == other.key; }
};

// Returning true for the larger first argument puts the larger keys first.
bool KeyedDescending(const Keyed& a, const Keyed& b)
{
    return a.key > b.key;
}

// Joins the tags in list order and checks on the way that each node's successor points back to it.
// Sorting relinks nodes or moves elements, and reading forward alone would not notice a stale
// previous link.
std::string Tags(const Qo_TListDoubleLinked<Keyed>& list)
{
    std::string tags;
    for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        tags += pNode->m_Element.tag;
        if (pNode->m_pNext != nullptr)
        {
            EXPECT_EQ(pNode->m_pNext->m_pPrevious, pNode);
        }
    }
    if (list.GetLastNode() != nullptr)
    {
        // The last node must end the chain, otherwise a walk would run on past it.
        EXPECT_EQ(list.GetLastNode()->m_pNext, nullptr);
    }
    return tags;
}

} // namespace

TEST(Qo_TListDoubleLinked, MergeSortIsStable)
{
    struct Case
    {
        const char* name;
        bool (*compare)(const Keyed&, const Keyed&);
        const char* expected;
    };
    // The keys arrive as a2 b1 c3 d1 e2 f2. Ascending gives b d, a e f, c and descending c, a e f,
    // b d: within one key the tags keep their order of arrival.
    const Case cases[] = {
        {"own ordering", nullptr, "bdaefc"},
        {"comparison function", KeyedDescending, "caefbd"},
    };
    for (const Case& c : cases)
    {
        Qo_TListDoubleLinked<Keyed> list;
        for (Keyed k : {Keyed{2, 'a'}, Keyed{1, 'b'}, Keyed{3, 'c'}, Keyed{1, 'd'}, Keyed{2, 'e'}, Keyed{2, 'f'}})
            list.AddAtEnd(k);
        list.Sort(false, c.compare);
        EXPECT_EQ(Tags(list), c.expected) << c.name;
        EXPECT_EQ(list.GetFirst().tag, c.expected[0]) << c.name;
        // The first and last pointers have to follow the sort; index 5 is the last of the six
        // tags.
        EXPECT_EQ(list.GetLast().tag, c.expected[5]) << c.name;
    }
}

TEST(Qo_TListDoubleLinked, QuickSortOrders)
{
    // Reversed, sorted, repeated and all-equal inputs, which are uneven or degenerate cases for a
    // partition, beside a mixed one with negative values.
    const std::vector<std::vector<int>> inputs = {
        {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, {3, 1, 3, 1, 3, 2}, {2, 1}, {7, 7, 7}, {9, -1, 4, 0, 12, 4, -8, 3},
    };
    for (const auto& input : inputs)
    {
        IntList list;
        for (int v : input)
            list.AddAtEnd(v);
        list.Sort(true);
        std::vector<int> expected = input;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Contents(list), expected) << "input of " << input.size();
        EXPECT_EQ(list.GetLast(), expected.back());
    }
}

TEST(Qo_TListDoubleLinked, QuickSortWithANonsenseComparisonStaysInsideTheList)
{
    IntList list = MakeList({4, 1, 3, 2, 5});
    // Calling everything smaller than everything else breaks the contract of an ordering, so a
    // scan that relies on the comparison to stop would leave the list.
    list.Sort(true, [](const int&, const int&) { return true; });
    EXPECT_EQ(list.GetCount(), 5u);
    // The resulting order is not defined, so the contents are sorted first; only loss or
    // duplication of an element can fail the test.
    std::vector<int> contents = Contents(list);
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Qo_TListDoubleLinked, SortEndsAWalkAndShortListsAreLeftAlone)
{
    IntList list = MakeList({2, 1});
    IntIterator it(list);
    it.IterateFromBegin();
    list.Sort(false);
    EXPECT_FALSE(it.IsValid());
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2}));

    // With a single element there is nothing to sort, and the iterator keeps its place, unlike the
    // one above.
    IntList single = MakeList({1});
    IntIterator onSingle(single);
    onSingle.IterateFromBegin();
    single.Sort(true);
    EXPECT_TRUE(onSingle.IsValid());
}

TEST(Qo_TListDoubleLinked, PositionsAndNodesFindEachOther)
{
    IntList list = MakeList({10, 20, 30});
    // Holds the same value as the first list's head, so that a search by value instead of by node
    // would wrongly succeed.
    IntList other = MakeList({10});
    for (unsigned i = 0; i < 3; ++i)
    {
        unsigned index = 99;
        ASSERT_TRUE(list.GetIndexOfNode(list.GetNodeAt(i), index)) << i;
        EXPECT_EQ(index, i);
        EXPECT_EQ(list.GetNodeAt(i)->m_Element, static_cast<int>(10 * (i + 1)));
    }
    EXPECT_EQ(list.GetNodeAt(3), nullptr);
    unsigned index = 99;
    EXPECT_FALSE(list.GetIndexOfNode(nullptr, index));
    EXPECT_FALSE(list.GetIndexOfNode(other.GetFirstNode(), index));
    // Neither failed search may write the output argument, so the 99 set before them is still
    // there.
    EXPECT_EQ(index, 99u);
}

TEST(Qo_TListDoubleLinked, CyclicStepsWrapAtBothEnds)
{
    struct Case
    {
        const char* name;
        unsigned start;
        bool forward;
        int element;
        bool wrapped;
    };
    // The return value tells of the wrap, not of success: from 30 forward gives 10 and true, from
    // 10 forward gives 20 and false.
    const Case cases[] = {
        {"forward inside", 0, true, 20, false},
        {"forward from the last", 2, true, 10, true},
        {"backward inside", 2, false, 20, false},
        {"backward from the first", 0, false, 30, true},
    };
    IntList list = MakeList({10, 20, 30});
    for (const Case& c : cases)
    {
        IntIterator it(list);
        it.IterateFrom(list.GetNodeAt(c.start));
        EXPECT_EQ(c.forward ? it.NextCyclic() : it.PreviousCyclic(), c.wrapped) << c.name;
        EXPECT_EQ(*it, c.element) << c.name;
    }
    // An iterator on no node stays on none.
    IntIterator none(list);
    EXPECT_FALSE(none.NextCyclic());
    EXPECT_FALSE(none.PreviousCyclic());
    EXPECT_EQ(none.GetNode(), nullptr);
}
