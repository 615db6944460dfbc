/*
 * Tests the qev helpers that move a child within its parent's list or insert one at an index. Each
 * case builds a fresh Family whose children carry one-letter tag names, so that an order of
 * children can be written and compared as a string such as ACBD. A move is checked by its return
 * value, by the child list and by the painting list; an insertion by its result and the child
 * list.
 */
#include "CGUICompositeObject.h"
#include "Qo_TIterator.h"
#include "ZOrderHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorder_helpers_test
{

// A parent with the children A, B, C, D (or fewer), each named by its
// class-name string.
struct Family
{
    explicit Family(const std::string& names)
    {
        for (char name : names)
        {
            // The parent goes in as the first argument and no other call attaches the child, so
            // the order of the letters becomes the order of the list.
            auto* pChild = new CGUICompositeObject(&parent, 0.0f, 0.0f, 10.0f, 10.0f, 0);
            pChild->SetTagName(Qo_String(std::string(1, name).c_str()));
        }
    }
    // The first match wins, so the letters of one family must differ. A letter that no child
    // carries yields nullptr.
    CGUIObject* Child(char name)
    {
        for (Qo_UInt32 i = 0; i < parent.GetChildCount(); ++i)
            if (parent.GetChild(i)->GetTagName() == Qo_String(std::string(1, name).c_str()))
                return parent.GetChild(i);
        return nullptr;
    }
    std::string Order() const
    {
        std::string order;
        for (Qo_UInt32 i = 0; i < parent.GetChildCount(); ++i)
            order += static_cast<char>(parent.GetChild(i)->GetTagName().GetBuffer()[0]);
        return order;
    }
    // The painting order, back first.
    std::string ZOrder() const
    {
        std::string order;
        Qo_TIterator<CGUIObject*> it;
        for (it.IterateFromBegin(parent.GetZOrderList()); it.IsValid(); it.Next())
            order += static_cast<char>(it.GetElement()->GetTagName().GetBuffer()[0]);
        return order;
    }

    CGUICompositeObject parent{nullptr, 0.0f, 0.0f, 100.0f, 100.0f, 0};
};

TEST(ZOrderHelpersTest, MovesAChildWithinItsParentsList)
{
    struct Case
    {
        const char* name;
        // The end of the list is the front. A step forward swaps neighbours, so B in ABCD gives
        // ACBD, while moving A to the front takes it past all the others to BCDA.
        bool (*move)(CGUIObject*);
        std::string children;
        char moved;
        // False means that the child already stood at the end it was to move towards; the order
        // must then be unchanged.
        bool result;
        std::string expected;
    } cases[] = {
        {"forward B", &qev::MoveObjectForward, "ABCD", 'B', true, "ACBD"},
        {"backward C", &qev::MoveObjectBackward, "ABCD", 'C', true, "ACBD"},
        {"front A", &qev::MoveObjectToFront, "ABCD", 'A', true, "BCDA"},
        {"back D", &qev::MoveObjectToBack, "ABCD", 'D', true, "DABC"},
        {"front of the last", &qev::MoveObjectToFront, "ABCD", 'D', false, "ABCD"},
        {"back of the first", &qev::MoveObjectToBack, "ABCD", 'A', false, "ABCD"},
        {"forward of the last", &qev::MoveObjectForward, "ABCD", 'D', false, "ABCD"},
        {"backward of the first", &qev::MoveObjectBackward, "ABCD", 'A', false, "ABCD"},
        {"front of an only child", &qev::MoveObjectToFront, "A", 'A', false, "A"},
        {"back of an only child", &qev::MoveObjectToBack, "A", 'A', false, "A"},
        {"forward of an only child", &qev::MoveObjectForward, "A", 'A', false, "A"},
        {"backward of an only child", &qev::MoveObjectBackward, "A", 'A', false, "A"},
    };
    for (const Case& c : cases)
    {
        Family family(c.children);
        EXPECT_EQ(c.move(family.Child(c.moved)), c.result) << c.name;
        EXPECT_EQ(family.Order(), c.expected) << c.name;
        // Re-added children go to the end of the painting order too, so
        // both lists keep one order.
        EXPECT_EQ(family.ZOrder(), c.expected) << c.name;
    }
}

TEST(ZOrderHelpersTest, RefusesObjectsWithoutParent)
{
    CGUICompositeObject orphan(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0);
    // A null pointer and an object without a parent both have to be answered with false, as
    // neither has a list to move in.
    for (bool (*move)(CGUIObject*) :
         {&qev::MoveObjectToFront, &qev::MoveObjectToBack, &qev::MoveObjectForward, &qev::MoveObjectBackward})
    {
        EXPECT_FALSE(move(&orphan));
        EXPECT_FALSE(move(nullptr));
    }
}

TEST(ZOrderHelpersTest, InsertChildAtPlacesOrAppends)
{
    struct Case
    {
        // Index 1 puts X before the child that stood there, B. Index 3 equals the child count and
        // appends; 7 lies beyond it and appends too instead of failing.
        Qo_UInt32 index;
        std::string expected;
    } cases[] = {{0, "XABC"}, {1, "AXBC"}, {3, "ABCX"}, {7, "ABCX"}};
    for (const Case& c : cases)
    {
        Family family("ABC");
        // Created without a parent, so that InsertChildAt alone attaches it.
        auto* pNew = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0);
        pNew->SetTagName(Qo_String("X"));
        EXPECT_TRUE(qev::InsertChildAt(&family.parent, pNew, c.index)) << c.index;
        EXPECT_EQ(family.Order(), c.expected) << c.index;
    }
}

} // namespace zorder_helpers_test
