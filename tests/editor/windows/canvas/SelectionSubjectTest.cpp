/*
 * Checks how a SelectionSubject keeps its list of selected objects, whom it tells about changes,
 * and how it decides whether an object lies inside a selected composite. The fixture holds one
 * subject, a composite with a child, a separate object and an observer that counts. Most tests
 * change the selection, then compare the list read through Selected and the observer's count.
 * Changing the selection object by object notifies, whereas replacing the whole list is silent
 * until NotifyObservers is called.
 */
#include "SelectionSubject.h"

#include "CGUICompositeObject.h"
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_TIterator.h"
#include "SelectionObserver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace selection_subject_test
{

// Counts the notifications and keeps the subject of the latest one. The count runs on through a
// test, so tests compare differences or set it back to zero.
class CountingObserver : public qev::SelectionObserver
{
public:
    void SelectionChanged(qev::SelectionSubject* pSubject) override
    {
        ++calls;
        pLast = pSubject;
    }
    int calls = 0;
    qev::SelectionSubject* pLast = nullptr;
};

// Copies the list into a vector in list order, with repeated entries kept, so that a whole
// selection can be compared in one expectation.
std::vector<CGUIObject*> Selected(const qev::SelectionSubject& subject)
{
    std::vector<CGUIObject*> objects;
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(subject.GetSelection()); it.IsValid(); it.Next())
        objects.push_back(it.GetElement());
    return objects;
}

class SelectionSubjectTest : public ::testing::Test
{
public:
    // The members are public because the lambdas in the step table reach them through a
    // SelectionSubjectTest reference, which protected access would not allow from the class that
    // TEST_F derives.
    SelectionSubjectTest()
        : m_Composite(nullptr, 0.0f, 0.0f, 100.0f, 100.0f, 1),
          m_pChild(new CGUIObject(&m_Composite, 0.0f, 0.0f, 10.0f, 10.0f, 2)),
          m_Other(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 3)
    {
        // Registered twice on purpose, and followed by a null: the tests expect one notification
        // for each change, so a second registration must not count and a null must be ignored.
        m_Subject.AddSelectionObserver(&m_Observer);
        m_Subject.AddSelectionObserver(&m_Observer);
        m_Subject.AddSelectionObserver(nullptr);
    }

    // Has to be declared before m_pChild, whose initialiser passes the address of the composite as
    // the parent.
    CGUICompositeObject m_Composite;
    CGUIObject* m_pChild; // owned by the composite
    CGUIObject m_Other;
    CountingObserver m_Observer;
    // Declared last and therefore destroyed first, while the observer and the objects it may still
    // point to exist.
    qev::SelectionSubject m_Subject;
};

TEST_F(SelectionSubjectTest, EachChangeNotifiesOnceAndNoChangeNotifiesNobody)
{
    // The steps share one subject and build on each other, so their order matters: each starts
    // from the selection the previous one left.
    struct Step
    {
        const char* name;
        bool (*run)(SelectionSubjectTest&);
        bool result;
        int calls; // notifications of this step
        size_t selected;
    };
    // Going from two selected objects to a single one notifies once, not once for each object
    // dropped. Repeating an add, adding null, selecting the same single object again and removing
    // an unselected one leave both the count and the size alone.
    const Step steps[] = {
        {"add", [](SelectionSubjectTest& t) { return t.m_Subject.AddToSelection(&t.m_Other); }, true, 1, 1},
        {"add again", [](SelectionSubjectTest& t) { return t.m_Subject.AddToSelection(&t.m_Other); }, false, 0, 1},
        {"add null", [](SelectionSubjectTest& t) { return t.m_Subject.AddToSelection(nullptr); }, false, 0, 1},
        {"add second", [](SelectionSubjectTest& t) { return t.m_Subject.AddToSelection(t.m_pChild); }, true, 1, 2},
        {"single of two",
         [](SelectionSubjectTest& t) {
             // Nothing is returned by this call, so the lambda returns true just to fit the table;
             // the count and the size carry the check.
             t.m_Subject.SetSingleSelection(t.m_pChild);
             return true;
         },
         true, 1, 1},
        {"single again",
         [](SelectionSubjectTest& t) {
             t.m_Subject.SetSingleSelection(t.m_pChild);
             return true;
         },
         true, 0, 1},
        {"remove unselected", [](SelectionSubjectTest& t) { return t.m_Subject.RemoveFromSelection(&t.m_Other); },
         false, 0, 1},
        {"remove", [](SelectionSubjectTest& t) { return t.m_Subject.RemoveFromSelection(t.m_pChild); }, true, 1, 0},
        {"clear empty",
         [](SelectionSubjectTest& t) {
             // Even with true passed, a selection that is already empty notifies nobody.
             t.m_Subject.ClearSelection(true);
             return true;
         },
         true, 0, 0},
    };
    for (const Step& step : steps)
    {
        // Taken anew for each step, so that the table can state the notifications of that step
        // alone.
        const int before = m_Observer.calls;
        EXPECT_EQ(step.run(*this), step.result) << step.name;
        EXPECT_EQ(m_Observer.calls - before, step.calls) << step.name;
        EXPECT_EQ(Selected(m_Subject).size(), step.selected) << step.name;
    }
    EXPECT_EQ(m_Observer.pLast, &m_Subject);
}

TEST_F(SelectionSubjectTest, SingleSelectionKeepsOnlyTheGivenObject)
{
    m_Subject.AddToSelection(&m_Other);
    m_Subject.AddToSelection(m_pChild);
    // Forgets the two notifications of the adds above, leaving only that of the next call to
    // count.
    m_Observer.calls = 0;
    m_Subject.SetSingleSelection(m_pChild);
    EXPECT_EQ(Selected(m_Subject), (std::vector<CGUIObject*>{m_pChild}));
    EXPECT_EQ(m_Observer.calls, 1);
    // Removing one of two equal entries that a list brought leaves the other.
    Qo_TListDoubleLinked<CGUIObject*> list;
    // SetSelection accepts the repeated entry that AddToSelection would refuse.
    list.AddAtEnd(&m_Other);
    list.AddAtEnd(m_pChild);
    list.AddAtEnd(&m_Other);
    m_Subject.SetSelection(list);
    EXPECT_TRUE(m_Subject.RemoveFromSelection(&m_Other));
    // The first match goes: from other, child, other remain child, other. Removing the last match
    // would have left them the other way round.
    EXPECT_EQ(Selected(m_Subject), (std::vector<CGUIObject*>{m_pChild, &m_Other}));
}

// Observers are told in registration order, each with the subject that
// changed; one observer can follow several subjects.
TEST_F(SelectionSubjectTest, EveryObserverHearsWhichSubjectChanged)
{
    std::vector<std::pair<std::string, qev::SelectionSubject*>> heard;
    // A local class cannot use the test's local variables, so the shared list comes in by
    // reference. Both observers write into that one list, which makes the order between them
    // visible.
    class NamedObserver : public qev::SelectionObserver
    {
    public:
        NamedObserver(std::string name, std::vector<std::pair<std::string, qev::SelectionSubject*>>& heard)
            : m_Name(std::move(name)), m_Heard(heard)
        {
        }
        void SelectionChanged(qev::SelectionSubject* pSubject) override { m_Heard.emplace_back(m_Name, pSubject); }

    private:
        std::string m_Name;
        std::vector<std::pair<std::string, qev::SelectionSubject*>>& m_Heard;
    };
    // Made after the list they refer to, so they are destroyed before it.
    NamedObserver first("first", heard);
    NamedObserver second("second", heard);
    qev::SelectionSubject pane;
    qev::SelectionSubject hierarchy;
    // Registered in the reverse of the order in which they were made, so that only registration
    // order explains "second" coming before "first".
    pane.AddSelectionObserver(&second);
    pane.AddSelectionObserver(&first);
    hierarchy.AddSelectionObserver(&first);
    // Registering an observer does not call it.
    EXPECT_TRUE(heard.empty());

    pane.AddToSelection(&m_Other);
    hierarchy.SetSingleSelection(&m_Other);
    using Heard = std::pair<std::string, qev::SelectionSubject*>;
    // The pane's change reaches its two observers and the hierarchy's change only the one
    // registered there; the pointer tells "first" which of its subjects changed.
    EXPECT_EQ(heard, (std::vector<Heard>{{"second", &pane}, {"first", &pane}, {"first", &hierarchy}}));
}

TEST_F(SelectionSubjectTest, NullSingleSelectionIsLoggedAndChangesNothing)
{
    LogCapture log;
    CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
    m_Subject.AddToSelection(&m_Other);
    m_Subject.SetSingleSelection(nullptr);
    // The capture is a local, so it is taken off the registry's trace before the test ends and the
    // capture is destroyed.
    CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"ERROR: SelectionSubject::SetSingleSelection: Invalid object pointer.\n"}));
    // Null does not act as a way to clear: the earlier selection stays, and the one notification
    // is that of the add.
    EXPECT_EQ(Selected(m_Subject), (std::vector<CGUIObject*>{&m_Other}));
    EXPECT_EQ(m_Observer.calls, 1);
}

TEST_F(SelectionSubjectTest, SetSelectionCopiesSilently)
{
    Qo_TListDoubleLinked<CGUIObject*> list;
    list.AddAtEnd(&m_Other);
    list.AddAtEnd(&m_Other);
    m_Subject.SetSelection(list);
    EXPECT_EQ(Selected(m_Subject), (std::vector<CGUIObject*>{&m_Other, &m_Other}));
    EXPECT_EQ(m_Observer.calls, 0);
    // Setting the subject's own list must keep both entries. If GetSelection gives out the list
    // itself, clearing before copying would leave none.
    m_Subject.SetSelection(m_Subject.GetSelection());
    EXPECT_EQ(Selected(m_Subject).size(), 2u);
    // After a silent SetSelection it is up to the caller to tell the observers.
    m_Subject.NotifyObservers();
    EXPECT_EQ(m_Observer.calls, 1);
}

TEST_F(SelectionSubjectTest, OnlyDescendantsOfSelectedCompositesAreInside)
{
    m_Subject.AddToSelection(&m_Composite);
    EXPECT_FALSE(m_Subject.IsOutsideSelection(m_pChild));
    // A selected composite is not inside itself, so it counts as outside, just as an unrelated
    // object and null do.
    EXPECT_TRUE(m_Subject.IsOutsideSelection(&m_Composite));
    EXPECT_TRUE(m_Subject.IsOutsideSelection(&m_Other));
    EXPECT_TRUE(m_Subject.IsOutsideSelection(nullptr));
    // A plain object puts nothing inside the selection.
    m_Subject.SetSingleSelection(m_pChild);
    EXPECT_TRUE(m_Subject.IsOutsideSelection(&m_Other));
}

TEST_F(SelectionSubjectTest, AnIgnoredSelectedCompositeTakesNothingInside)
{
    m_Subject.AddToSelection(&m_Composite);
    // The second argument names a composite to pass over. The child's only selected ancestor is
    // then ignored, which leaves the child outside.
    EXPECT_TRUE(m_Subject.IsOutsideSelection(m_pChild, &m_Composite));
    // Only the named composite is ignored.
    EXPECT_FALSE(m_Subject.IsOutsideSelection(m_pChild, &m_Other));
}

// An object that holds children but does not count as a composite.
class NonCompositeHolder : public CGUICompositeObject
{
public:
    using CGUICompositeObject::CGUICompositeObject;
    // The base class still holds the children; only the answer about being a composite changes, so
    // the test can tell the two apart.
    bool IsComposite() const override { return false; }
};

TEST_F(SelectionSubjectTest, OnlyACompositeTakesItsDescendantsIntoTheSelection)
{
    NonCompositeHolder holder(nullptr, 0.0f, 0.0f, 50.0f, 50.0f, 4);
    CGUIObject* pHeld = new CGUIObject(&holder, 0.0f, 0.0f, 10.0f, 10.0f, 5);
    // The composite's grandchild is inside as well, through the holder.
    m_Composite.AddObject(&holder);
    m_Subject.SetSingleSelection(&holder);
    // The holder is selected and is the parent of the object, yet takes nothing inside because it
    // says it is no composite.
    EXPECT_TRUE(m_Subject.IsOutsideSelection(pHeld));
    m_Subject.SetSingleSelection(&m_Composite);
    // The search goes on above the direct parent: from the held object through the holder up to
    // the selected composite.
    EXPECT_FALSE(m_Subject.IsOutsideSelection(pHeld));
    m_Subject.ClearSelection(false);
    // The holder is a local that ends before the fixture's composite does, so it is taken out
    // while both still exist.
    m_Composite.RemoveObject(&holder);
}

} // namespace selection_subject_test
