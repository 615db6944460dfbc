#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "NSmartPtrSharedPtr.h"

namespace
{

// Counts deletions through a flag the test owns.
class Counted : public NSmartPtr::RefCounted
{
public:
    explicit Counted(int& deletions) : m_rDeletions(deletions) {}
    ~Counted() override { ++m_rDeletions; }

private:
    int& m_rDeletions;
};

class FirstBase
{
public:
    virtual ~FirstBase() = default;
    int m_iPadding = 0;
};

// The counted base is the second base, as for commands.
class Command : public FirstBase, public NSmartPtr::RefCounted
{
public:
    explicit Command(int& deletions) : m_rDeletions(deletions) {}
    ~Command() override { ++m_rDeletions; }

private:
    int& m_rDeletions;
};

class DerivedCommand : public Command
{
public:
    DerivedCommand(int& deletions, bool& derivedDestroyed) : Command(deletions), m_rDerivedDestroyed(derivedDestroyed) {}
    ~DerivedCommand() override { m_rDerivedDestroyed = true; }

private:
    bool& m_rDerivedDestroyed;
};

} // namespace

TEST(NSmartPtrSharedPtr, ObjectLivesUntilTheLastPointerIsReleased)
{
    int deletions = 0;
    auto* pObject = new Counted(deletions);
    NSmartPtr::SharedPtr<Counted> first(pObject);
    {
        NSmartPtr::SharedPtr<Counted> second(first);
        first.Reset();
        EXPECT_EQ(deletions, 0);
        EXPECT_TRUE(first.IsNull());
        EXPECT_EQ(second.Get(), pObject);
    }
    EXPECT_EQ(deletions, 1);
}

TEST(NSmartPtrSharedPtr, AssignmentRaisesTheNewTargetBeforeReleasingTheOld)
{
    int deletions = 0;
    NSmartPtr::SharedPtr<Counted> p(new Counted(deletions));
    NSmartPtr::SharedPtr<Counted>& alias = p;
    p = alias;
    EXPECT_EQ(deletions, 0);
    EXPECT_TRUE(p);

    NSmartPtr::SharedPtr<Counted> other(new Counted(deletions));
    p = other;
    EXPECT_EQ(deletions, 1);
    other.Reset();
    EXPECT_EQ(deletions, 1);
    p.Reset(p.Get()); // the same object again
    EXPECT_EQ(deletions, 1);
    p.Reset();
    EXPECT_EQ(deletions, 2);
}

TEST(NSmartPtrSharedPtr, EmptyPointersReleaseNothing)
{
    NSmartPtr::SharedPtr<Counted> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.Get(), nullptr);
    empty.Reset();
    NSmartPtr::SharedPtr<Counted> copy(empty);
    copy = empty;
    NSmartPtr::SharedPtr<Counted> fromNull(nullptr);
    EXPECT_TRUE(fromNull.IsNull());
}

TEST(NSmartPtrSharedPtr, ReleaseDeletesTheCompleteObjectWhateverBaseHoldsTheCount)
{
    int deletions = 0;
    bool derivedDestroyed = false;
    {
        NSmartPtr::SharedPtr<DerivedCommand> derived(new DerivedCommand(deletions, derivedDestroyed));
        NSmartPtr::SharedPtr<Command> base(derived);
        derived.Reset();
        EXPECT_FALSE(derivedDestroyed);
    }
    EXPECT_TRUE(derivedDestroyed);
    EXPECT_EQ(deletions, 1);
}

TEST(NSmartPtrSharedPtr, CopiesOnManyThreadsDeleteTheObjectExactlyOnce)
{
    int deletions = 0;
    NSmartPtr::SharedPtr<Counted> shared(new Counted(deletions));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back([copy = shared]() {
            for (int i = 0; i < 20000; ++i)
            {
                NSmartPtr::SharedPtr<Counted> local(copy);
                NSmartPtr::SharedPtr<Counted> other;
                other = local;
            }
        });
    }
    shared.Reset();
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(deletions, 1);
}
