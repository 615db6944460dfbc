#include <gtest/gtest.h>

#include "NSmartPtrCGUIRefCntPtr.h"

namespace
{

// Any class, not derived from RefCounted.
class Plain
{
public:
    explicit Plain(int& deletions) : m_rDeletions(deletions) {}
    virtual ~Plain() { ++m_rDeletions; }
    int m_iValue = 42;

private:
    int& m_rDeletions;
};

class DerivedPlain : public Plain
{
public:
    DerivedPlain(int& deletions, bool& derivedDestroyed) : Plain(deletions), m_rDerivedDestroyed(derivedDestroyed) {}
    ~DerivedPlain() override { m_rDerivedDestroyed = true; }

private:
    bool& m_rDerivedDestroyed;
};

} // namespace

TEST(NSmartPtrCGUIRefCntPtr, HolderDeletesTheObjectWithTheLastReference)
{
    int deletions = 0;
    bool derivedDestroyed = false;
    NSmartPtr::CGUIRefCntPtr<Plain> first(new DerivedPlain(deletions, derivedDestroyed));
    EXPECT_EQ(first->m_iValue, 42);
    {
        NSmartPtr::CGUIRefCntPtr<Plain> second(first);
        NSmartPtr::CGUIRefCntPtr<Plain> third;
        third = second;
        third = third;
        first.Reset();
        EXPECT_TRUE(first.IsNull());
        EXPECT_EQ(deletions, 0);
        EXPECT_EQ((*third).m_iValue, 42);
    }
    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(derivedDestroyed);
}

TEST(NSmartPtrCGUIRefCntPtr, EmptyPointersHoldNothing)
{
    NSmartPtr::CGUIRefCntPtr<Plain> empty;
    EXPECT_FALSE(empty);
    NSmartPtr::CGUIRefCntPtr<Plain> fromNull(nullptr);
    EXPECT_EQ(fromNull.Get(), nullptr);
    fromNull = empty;
    fromNull.Reset();
}
