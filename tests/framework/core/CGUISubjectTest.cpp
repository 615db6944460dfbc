#include "CGUISubject.h"

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Journal = std::vector<std::string>;

class CGUISubjectTest : public ::testing::Test
{
protected:
    Journal journal;
    RecordingObserver a{"a", journal};
    RecordingObserver b{"b", journal};
    RecordingObserver c{"c", journal};
    CGUISubject subject;
};

TEST_F(CGUISubjectTest, EachNotificationReachesItsOverloadInRegistrationOrder)
{
    subject.AddObserver(&b);
    subject.AddObserver(&a);
    // The notifications carry no data of their own: addresses stand in for
    // the value and the objects, which the subject passes on untouched.
    int valueStandIn = 0;
    int objectStandIn = 0;
    const CGUIValue& value = *reinterpret_cast<const CGUIValue*>(&valueStandIn);
    const CGUIObject* pObject = reinterpret_cast<const CGUIObject*>(&objectStandIn);

    struct Case
    {
        const char* name;
        std::function<void()> notify;
        Journal expected;
        const CGUIValue* value;   // what the last observer received
        const CGUIObject* object;
    };
    const Case cases[] = {
        {"value", [&] { subject.NotifyObservers(value, pObject, 3, 7); }, {"b value 3,7", "a value 3,7"}, &value,
         pObject},
        {"object", [&] { subject.NotifyObservers(pObject); }, {"b object", "a object"}, nullptr, pObject},
        {"text", [&] { subject.NotifyObservers(Qo_String("hello")); }, {"b text hello", "a text hello"}, nullptr,
         nullptr},
        {"plain", [&] { subject.NotifyObservers(); }, {"b plain", "a plain"}, nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        journal.clear();
        a.lastValue = nullptr;
        a.lastObject = nullptr;
        c.notify();
        EXPECT_EQ(journal, c.expected) << c.name;
        EXPECT_EQ(a.lastValue, c.value) << c.name;
        EXPECT_EQ(a.lastObject, c.object) << c.name;
    }
}

TEST_F(CGUISubjectTest, AddingTwiceNotifiesOnce)
{
    subject.AddObserver(&a);
    subject.AddObserver(&a);
    subject.NotifyObservers();
    EXPECT_EQ(journal, (Journal{"a plain"}));
}

TEST_F(CGUISubjectTest, RemoveObserverAlwaysTellsTheObserver)
{
    subject.AddObserver(&a);
    subject.RemoveObserver(&a);
    // Not registered any more, but still told.
    subject.RemoveObserver(&a);
    subject.NotifyObservers();
    EXPECT_EQ(journal, (Journal{"a RemoveSubject", "a RemoveSubject"}));
}

TEST_F(CGUISubjectTest, ChangesDuringTheWalk)
{
    // a, b and c are registered; b acts during the first of two walks.
    RecordingObserver d("d", journal);
    struct Case
    {
        const char* name;
        std::function<void()> actionOfB;
        Journal expected;
    };
    const Case cases[] = {
        {"current removes itself", [&] { subject.RemoveObserver(&b); },
         {"a plain", "b plain", "b RemoveSubject", "c plain", "a plain", "c plain"}},
        {"current removes the next one", [&] { subject.RemoveObserver(&c); },
         {"a plain", "b plain", "c RemoveSubject", "a plain", "b plain"}},
        {"current adds one: reached in the same walk", [&] { subject.AddObserver(&d); },
         {"a plain", "b plain", "c plain", "d plain", "a plain", "b plain", "c plain", "d plain"}},
    };
    for (const Case& tc : cases)
    {
        for (RecordingObserver* p : {&a, &b, &c, &d})
            subject.RemoveObserver(p);
        subject.AddObserver(&a);
        subject.AddObserver(&b);
        subject.AddObserver(&c);
        journal.clear();

        b.action = tc.actionOfB;
        subject.NotifyObservers();
        b.action = nullptr;
        subject.NotifyObservers();
        EXPECT_EQ(journal, tc.expected) << tc.name;
    }
}

// A long list (the colour properties have one observer per text) behaves as a short one: observers added
// twice are listed once, removed ones in any order and dying ones leave it, removals during a walk are
// skipped, and an observer removed and added again is listed at the end.
TEST_F(CGUISubjectTest, LongListsKeepOrderThroughRemovalsAndDeaths)
{
    std::vector<std::unique_ptr<RecordingObserver>> observers;
    for (int i = 0; i < 40; ++i)
        observers.push_back(std::make_unique<RecordingObserver>(std::to_string(i), journal));
    for (const auto& pObserver : observers)
        subject.AddObserver(pObserver.get());
    for (const auto& pObserver : observers)
        subject.AddObserver(pObserver.get());
    // Removed from the middle, the front and the back; one dies; one leaves and comes back at the end.
    for (int i : {20, 0, 39, 7})
        subject.RemoveObserver(observers[static_cast<size_t>(i)].get());
    observers[30].reset();
    subject.RemoveObserver(observers[5].get());
    subject.AddObserver(observers[5].get());
    // During the walk the first one reached removes a later one, which is not reached.
    observers[1]->action = [&] { subject.RemoveObserver(observers[2].get()); };
    journal.clear();
    subject.NotifyObservers();
    observers[1]->action = nullptr;

    Journal expected = {"1 plain", "2 RemoveSubject"};
    for (int i = 3; i < 39; ++i)
    {
        if (i != 5 && i != 7 && i != 20 && i != 30)
            expected.push_back(std::to_string(i) + " plain");
    }
    expected.push_back("5 plain");
    EXPECT_EQ(journal, expected);
}

TEST_F(CGUISubjectTest, SubjectDestroyedByAnObserverEndsTheWalk)
{
    CGUISubject* pSubject = new CGUISubject;
    pSubject->AddObserver(&a);
    pSubject->AddObserver(&b);
    pSubject->AddObserver(&c);
    b.action = [pSubject] { delete pSubject; };
    pSubject->NotifyObservers();
    EXPECT_EQ(journal, (Journal{"a plain", "b plain", "a RemoveSubject", "b RemoveSubject", "c RemoveSubject"}));
}

TEST_F(CGUISubjectTest, DestructionTellsEachObserverOnce)
{
    {
        CGUISubject s;
        s.AddObserver(&a);
        s.AddObserver(&b);
        s.AddObserver(&a);
    }
    EXPECT_EQ(journal, (Journal{"a RemoveSubject", "b RemoveSubject"}));
}

TEST_F(CGUISubjectTest, NullObserverIsLoggedAndIgnored)
{
    Journal logJournal;
    RecordingObserver log("log", logJournal);
    CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
    subject.AddObserver(&a);

    subject.AddObserver(nullptr);
    subject.RemoveObserver(nullptr);
    subject.NotifyObservers();

    CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
    EXPECT_EQ(journal, (Journal{"a plain"}));
    EXPECT_EQ(logJournal, (Journal{"log text ERROR: CGUISubject::AddObserver: Trying to add NULL pointer.\n",
                                   "log text ERROR: CGUISubject::RemoveObserver: Trying to remove NULL pointer.\n",
                                   "log RemoveSubject"}));
}

} // namespace
