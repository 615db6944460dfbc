#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "BehaviourClassID.h"
#include "CGUICompositeObject.h"
#include "CGUIFactoryManagerTestSupport.h"
#include "CGUILayoutUtils.h"
#include "CGUILayouterAlignToParent.h"
#include "CGUILayouterAnchor.h"
#include "CGUILayouterGrid.h"
#include "CGUILayouterList.h"
#include "CGUILayouterPercentage.h"
#include "CGUILayouterReposition.h"
#include "CGUIFactory.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamWriterXML.h"
#include "ControlClassID.h"
#include "LayouterClassID.h"

namespace
{

// Dialogs built in code the way the editor leaves them (every object in its parent, then its parts), written
// as dialog files by the project's writers, loaded through the factory manager with the standard factory and
// written again: the bytes must not change, in the binary and in the XML form. A composite lays its children
// out once after reading the last of them; the dialogs put every layouter of the standard factory below
// composites of every kind of layout, so that a layout that came out differently would show in the bytes.
class DialogRoundTripTest : public FactoryManagerTestBase
{
protected:
    DialogRoundTripTest() { m_pManager->AddFactory(new CGUIStandardFactory(), true); }

    template <class TWriter>
    static std::string Write(CGUIObject& dialog)
    {
        return WriteDialogFile<TWriter>(dialog, 1 << 20);
    }

    template <class TReader>
    std::unique_ptr<CGUIObject> Read(const std::string& bytes)
    {
        return ReadDialogFile<TReader>(*m_pManager, bytes);
    }

    // The dialog in the saved form of a format: written and loaded once.
    template <class TWriter, class TReader>
    std::unique_ptr<CGUIObject> Saved(CGUIObject& dialog)
    {
        return Read<TReader>(Write<TWriter>(dialog));
    }

    // A loaded dialog written, loaded and written again gives the same bytes, in both forms.
    template <class TWriter, class TReader>
    void ExpectRoundTripIn(CGUIObject& dialog, const std::string& what)
    {
        std::unique_ptr<CGUIObject> pSaved = Saved<TWriter, TReader>(dialog);
        ASSERT_NE(pSaved, nullptr) << what;
        const std::string bytes = Write<TWriter>(*pSaved);
        std::unique_ptr<CGUIObject> pLoaded = Read<TReader>(bytes);
        ASSERT_NE(pLoaded, nullptr) << what;
        EXPECT_EQ(Write<TWriter>(*pLoaded), bytes) << what;
    }

    void ExpectRoundTrip(CGUIObject& dialog, const std::string& name)
    {
        ExpectRoundTripIn<CGUIStreamWriterBinary, CGUIStreamReaderBinary>(dialog, name + ", binary");
        ExpectRoundTripIn<CGUIStreamWriterXML, CGUIStreamReaderXML>(dialog, name + ", XML");
        EXPECT_TRUE(m_Trace.Lines().empty()) << name;
    }
};

// --- layouters ------------------------------------------------------------------------------------------------

// A layouter of the standard factory with its settings: the factory builds it and the case sets it up.
struct LayouterCase
{
    const char* name;
    std::function<CGUILayouter*()> make;
};

template <class TLayouter>
TLayouter* Made(Qo_Int32 iClassID)
{
    auto* pLayouter = dynamic_cast<TLayouter*>(CGUIStandardFactory().CreateLayouter(iClassID));
    EXPECT_NE(pLayouter, nullptr) << iClassID;
    return pLayouter;
}

std::function<CGUILayouter*()> Anchor(bool top, bool bottom, bool left, bool right)
{
    return [=] {
        auto* pAnchor = Made<CGUILayouterAnchor>(LAYOUTER_ANCHOR);
        pAnchor->SetAnchors(top, bottom, left, right);
        return pAnchor;
    };
}

std::function<CGUILayouter*()> Align(int horizontal, int vertical)
{
    return [=] {
        auto* pAlign = Made<CGUILayouterAlignToParent>(LAYOUTER_ALIGN_TO_PARENT);
        pAlign->SetHorizontalAlignment(horizontal);
        pAlign->SetVerticalAlignment(vertical);
        return pAlign;
    };
}

// The factory's percentage layouter has no factors, which only its constructor sets: the case builds its
// own, after checking that the factory's is of the same class.
std::function<CGUILayouter*()> Percentage(float x, float y, float width, float height)
{
    return [=] {
        delete Made<CGUILayouterPercentage>(LAYOUTER_PERCENTAGE);
        return new CGUILayouterPercentage(nullptr, x, y, width, height);
    };
}

std::function<CGUILayouter*()> Grid(int rows, int columns, bool sameSize)
{
    return [=] {
        auto* pGrid = Made<CGUILayouterGrid>(LAYOUTER_GRID);
        pGrid->SetRow(rows);
        pGrid->SetColumn(columns);
        pGrid->SetMakeSameSize(sameSize);
        return pGrid;
    };
}

std::function<CGUILayouter*()> List(int basePoint, bool takeOver)
{
    return [=] {
        auto* pList = Made<CGUILayouterList>(LAYOUTER_LIST);
        pList->SetListBasePoint(basePoint);
        pList->SetTakeOverParentLayout(takeOver);
        return pList;
    };
}

std::function<CGUILayouter*()> Stack(int basePoint, bool resize, bool takeOver)
{
    return [=] {
        auto* pStack = Made<CGUILayouterReposition>(LAYOUTER_REPOSITION);
        pStack->SetBasePoint(basePoint);
        pStack->SetGapBetweenChildren(2.0f);
        pStack->SetBorderSpace(3.0f);
        pStack->SetResizeObject(resize);
        pStack->SetTakeOverParentLayout(takeOver);
        return pStack;
    };
}

using Align_t = CGUILayouterAlignToParent;
using Utils_t = CGUILayoutUtils;

const LayouterCase PLACING_LAYOUTERS[] = {
    {"anchor on every side", Anchor(true, true, true, true)},
    {"anchor bottom right", Anchor(false, true, false, true)},
    {"anchor left and right", Anchor(false, false, true, true)},
    {"anchor top left", Anchor(true, false, true, false)},
    {"anchor without anchors", Anchor(false, false, false, false)},
    {"align centre bottom", Align(Align_t::ALIGN_H_CENTER, Align_t::ALIGN_V_BOTTOM)},
    {"align left top", Align(Align_t::ALIGN_H_LEFT, Align_t::ALIGN_V_TOP)},
    {"align right only", Align(Align_t::ALIGN_H_RIGHT, Align_t::ALIGN_V_NONE)},
    {"percentage of x and width", Percentage(0.5f, -1.0f, 0.25f, -1.0f)},
    {"percentage of y and height", Percentage(-1.0f, 0.125f, -1.0f, 0.5f)},
};

const LayouterCase GROUP_LAYOUTERS[] = {
    {"grid 2 x 3", Grid(2, 3, false)},
    {"grid 3 x 2 of one size", Grid(3, 2, true)},
    {"grid of one column", Grid(3, 0, false)},
    {"vertical list", List(Utils_t::LIST_ALIGN_VERTICAL, false)},
    {"horizontal list", List(Utils_t::LIST_ALIGN_HORIZONTAL, false)},
    {"list over the parent", List(Utils_t::LIST_ALIGN_VERTICAL, true)},
    {"stack from the top", Stack(Utils_t::REPOSITION_ALIGN_TOP, false, false)},
    {"stack from the right", Stack(Utils_t::REPOSITION_ALIGN_RIGHT, false, false)},
    {"resized stack from the left", Stack(Utils_t::REPOSITION_ALIGN_LEFT, true, false)},
    {"resized stack from the bottom", Stack(Utils_t::REPOSITION_ALIGN_BOTTOM, true, false)},
    {"stack over the parent", Stack(Utils_t::REPOSITION_ALIGN_TOP, false, true)},
};

// Builds the case's layouter and attaches it.
void Attach(CGUIObject* pObject, const LayouterCase& c)
{
    CGUILayouter* pLayouter = c.make();
    ASSERT_NE(pLayouter, nullptr) << c.name;
    pLayouter->SetAssociatedObject(pObject);
}

// A composite that the case's group layouter arranges (none when null), laid out once it is filled.
CGUICompositeObject* Host(CGUICompositeObject* pParent, const LayouterCase* pGroup, float x, float y,
                          const std::function<void(CGUICompositeObject*)>& fill)
{
    auto* pHost = new CGUICompositeObject(pParent, x, y, 120.0f, 90.0f, 0);
    fill(pHost);
    if (pGroup != nullptr)
    {
        Attach(pHost, *pGroup);
        pHost->GetLayouter()->DoLayout(CGUILayouter::REASON_ALL);
    }
    return pHost;
}

// Hosts of every kind of group layout (and none), each holding plain children, children placed by the case's
// layouter and a composite placed by it with children of its own.
std::unique_ptr<CGUICompositeObject> PlacingDialog(const LayouterCase& placing)
{
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);
    float x = 0.0f;
    const LayouterCase* hosts[std::size(GROUP_LAYOUTERS) + 1] = {nullptr};
    for (size_t i = 0; i < std::size(GROUP_LAYOUTERS); ++i)
        hosts[i + 1] = &GROUP_LAYOUTERS[i];
    for (const LayouterCase* pGroup : hosts)
    {
        Host(pDialog.get(), pGroup, x, x * 0.5f, [&placing](CGUICompositeObject* pHost) {
            new CGUIObject(pHost, 4.0f, 6.0f, 30.0f, 20.0f, 0);
            Attach(new CGUIObject(pHost, 10.0f, 12.0f, 40.0f, 16.0f, 0), placing);
            auto* pInner = new CGUICompositeObject(pHost, 20.0f, 30.0f, 60.0f, 40.0f, 0);
            new CGUIObject(pInner, 2.0f, 3.0f, 8.0f, 8.0f, 0);
            Attach(new CGUIObject(pInner, 5.0f, 6.0f, 10.0f, 12.0f, 0), placing);
            Attach(pInner, placing);
            new CGUIObject(pHost, 50.0f, 60.0f, 24.0f, 24.0f, 0);
        });
        x += 16.0f;
    }
    return pDialog;
}

enum FirstChild_t
{
    FIRST_SHOWN,
    FIRST_HIDDEN,
    // The first child hidden and the first one shown larger than the host: a flow list then starts that one's
    // line at its own edge, wherever the last layout left it, so the dialog moves on at every load.
    FIRST_HIDDEN_BEFORE_A_LARGE_ONE
};

// A host of the case's group layout holding children placed every way, a hidden child and nested groups of
// the same kind four levels below the dialog.
std::unique_ptr<CGUICompositeObject> GroupDialog(const LayouterCase& group, FirstChild_t first)
{
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);
    Host(pDialog.get(), &group, 40.0f, 30.0f, [&group, first](CGUICompositeObject* pHost) {
        new CGUIObject(pHost, 0.0f, 0.0f, 30.0f, 20.0f, 0);
        pHost->GetChild(0)->SetInvisible(first != FIRST_SHOWN);
        if (first == FIRST_HIDDEN_BEFORE_A_LARGE_ONE)
            new CGUIObject(pHost, 5.0f, 5.0f, 150.0f, 100.0f, 0);
        for (const LayouterCase& placing : PLACING_LAYOUTERS)
            Attach(new CGUIObject(pHost, 10.0f, 12.0f, 26.0f, 14.0f, 0), placing);
        Host(pHost, &group, 8.0f, 8.0f, [&group](CGUICompositeObject* pInner) {
            new CGUIObject(pInner, 1.0f, 2.0f, 12.0f, 10.0f, 0);
            Host(pInner, &group, 2.0f, 2.0f, [](CGUICompositeObject* pLeaves) {
                new CGUIObject(pLeaves, 1.0f, 1.0f, 6.0f, 4.0f, 0);
                new CGUIObject(pLeaves, 3.0f, 2.0f, 4.0f, 6.0f, 0);
            });
        });
        new CGUIObject(pHost, 14.0f, 16.0f, 18.0f, 10.0f, 0);
        pHost->GetChild(pHost->GetChildCount() - 1)->SetInvisible(true);
    });
    return pDialog;
}

TEST_F(DialogRoundTripTest, EveryPlacingLayouterLoadsBackUnderEveryKindOfGroupLayout)
{
    for (const LayouterCase& placing : PLACING_LAYOUTERS)
        ExpectRoundTrip(*PlacingDialog(placing), placing.name);
}

TEST_F(DialogRoundTripTest, EveryGroupLayouterLoadsBackWithChildrenPlacedEveryWay)
{
    for (const LayouterCase& group : GROUP_LAYOUTERS)
    {
        ExpectRoundTrip(*GroupDialog(group, FIRST_SHOWN), group.name);
        ExpectRoundTrip(*GroupDialog(group, FIRST_HIDDEN), std::string(group.name) + ", first child hidden");
    }
}

// --- one layout after the last child -------------------------------------------------------------------------

// A class of its own that the reference loads build for every composite: a composite of any class but the
// standard one is laid out after each child it reads, as the composite's reading is given, and it writes
// itself as the standard composite does.
class CLaidOutAfterEachChild : public CGUICompositeObject
{
};

class CReferenceFactory : public CGUIFactory
{
public:
    CGUIObject* CreateControl(const Qo_Int32& iClassID) override
    {
        return iClassID == GUI_COMPOSITEOBJECT ? new CLaidOutAfterEachChild() : nullptr;
    }
};

// A composite reads its children and lays them out once after the last one; the dialogs must come out as a
// layout after each child leaves them, which the reference loads give.
class OneLayoutTest : public DialogRoundTripTest
{
protected:
    OneLayoutTest()
    {
        m_Reference.AddFactory(new CReferenceFactory(), true);
        m_Reference.AddFactory(new CGUIStandardFactory(), true);
    }

    template <class TWriter, class TReader>
    void ExpectAsAfterEachChildIn(CGUIObject& dialog, const std::string& what)
    {
        const std::string bytes = Write<TWriter>(dialog);
        std::unique_ptr<CGUIObject> pOnce = Read<TReader>(bytes);
        ASSERT_NE(pOnce, nullptr) << what;
        const std::string once = Write<TWriter>(*pOnce);

        // The composites read their children through the registry's manager.
        CGUIFactoryManager* pStandard = m_pManager;
        CGUIComponentRegistry::GetInstance()->SetFactoryManager(&m_Reference);
        std::unique_ptr<CGUIObject> pEach = ReadDialogFile<TReader>(m_Reference, bytes);
        CGUIComponentRegistry::GetInstance()->SetFactoryManager(pStandard);
        ASSERT_NE(pEach, nullptr) << what;
        ASSERT_NE(dynamic_cast<CLaidOutAfterEachChild*>(pEach.get()), nullptr) << what;
        EXPECT_EQ(Write<TWriter>(*pEach), once) << what;
    }

    void ExpectAsAfterEachChild(CGUIObject& dialog, const std::string& name)
    {
        ExpectAsAfterEachChildIn<CGUIStreamWriterBinary, CGUIStreamReaderBinary>(dialog, name + ", binary");
        ExpectAsAfterEachChildIn<CGUIStreamWriterXML, CGUIStreamReaderXML>(dialog, name + ", XML");
        EXPECT_TRUE(m_Trace.Lines().empty()) << name;
    }

    CGUIFactoryManager m_Reference;
};

TEST_F(OneLayoutTest, EveryLayouterGivesTheGeometryOfALayoutAfterEachChild)
{
    for (const LayouterCase& placing : PLACING_LAYOUTERS)
        ExpectAsAfterEachChild(*PlacingDialog(placing), placing.name);
    // Also the dialogs that never settle, which must move on just as far.
    struct Case
    {
        FirstChild_t first;
        const char* suffix;
    };
    const Case cases[] = {{FIRST_SHOWN, ""},
                          {FIRST_HIDDEN, ", first child hidden"},
                          {FIRST_HIDDEN_BEFORE_A_LARGE_ONE, ", first child hidden before a large one"}};
    for (const LayouterCase& group : GROUP_LAYOUTERS)
    {
        for (const Case& c : cases)
            ExpectAsAfterEachChild(*GroupDialog(group, c.first), std::string(group.name) + c.suffix);
    }
}

// --- layouts as a read child joins its parent ----------------------------------------------------------------

// A plain object that counts the layouts that place it (each layout of its list sets its position).
class CCountedRow : public CGUIObject
{
public:
    void SetXPos(const float& fX) override
    {
        ++m_uiPlacements;
        CGUIObject::SetXPos(fX);
    }
    unsigned m_uiPlacements = 0;
};

// A plain object of a class of its own: no layout of it is left out as it joins its parent.
class CPlainObject : public CGUIObject
{
};

// Reads plain objects as counted rows; with bPlainLeaves, composites and the other plain objects are read as
// classes of their own, so that every layout runs as often as AddObject and ChangeParent ask for it.
class CJoinFactory : public CGUIFactory
{
public:
    explicit CJoinFactory(bool bOwnClasses) : m_bOwnClasses(bOwnClasses) {}
    CGUIObject* CreateControl(const Qo_Int32& iClassID) override
    {
        if (iClassID == GUI_OBJECT)
            return m_bOwnClasses ? static_cast<CGUIObject*>(new CPlainObject()) : new CCountedRow();
        if (iClassID == GUI_COMPOSITEOBJECT && m_bOwnClasses)
            return new CLaidOutAfterEachChild();
        return nullptr;
    }

private:
    bool m_bOwnClasses;
};

class JoinLayoutTest : public DialogRoundTripTest
{
protected:
    JoinLayoutTest()
    {
        m_Counting.AddFactory(new CJoinFactory(false), true);
        m_Counting.AddFactory(new CGUIStandardFactory(), true);
        m_Unskipped.AddFactory(new CJoinFactory(true), true);
        m_Unskipped.AddFactory(new CGUIStandardFactory(), true);
    }

    // The composites read their children through the registry's manager.
    template <class TReader>
    std::unique_ptr<CGUIObject> ReadWith(CGUIFactoryManager& manager, const std::string& bytes)
    {
        CGUIFactoryManager* pStandard = m_pManager;
        CGUIComponentRegistry::GetInstance()->SetFactoryManager(&manager);
        std::unique_ptr<CGUIObject> pDialog = ReadDialogFile<TReader>(manager, bytes);
        CGUIComponentRegistry::GetInstance()->SetFactoryManager(pStandard);
        return pDialog;
    }

    // The dialog loaded by the standard manager and by one under which no layout is left out give the same
    // bytes.
    template <class TWriter, class TReader>
    void ExpectAsUnskippedIn(CGUIObject& dialog, const std::string& what)
    {
        const std::string bytes = Write<TWriter>(dialog);
        std::unique_ptr<CGUIObject> pSkipped = Read<TReader>(bytes);
        ASSERT_NE(pSkipped, nullptr) << what;
        std::unique_ptr<CGUIObject> pUnskipped = ReadWith<TReader>(m_Unskipped, bytes);
        ASSERT_NE(pUnskipped, nullptr) << what;
        EXPECT_EQ(Write<TWriter>(*pUnskipped), Write<TWriter>(*pSkipped)) << what;
    }

    void ExpectAsUnskipped(CGUIObject& dialog, const std::string& name)
    {
        ExpectAsUnskippedIn<CGUIStreamWriterBinary, CGUIStreamReaderBinary>(dialog, name + ", binary");
        ExpectAsUnskippedIn<CGUIStreamWriterXML, CGUIStreamReaderXML>(dialog, name + ", XML");
        EXPECT_TRUE(m_Trace.Lines().empty()) << name;
    }

    CGUIFactoryManager m_Counting;
    CGUIFactoryManager m_Unskipped;
};

// A list read from the stream lays itself out at the end of its read; as it joins the dialog, it is laid out
// no more where that layout would give the same, and once more where it might not. The dialog lays out its
// children once more at the end of its own read, but for a last child that joined laid out with rows that
// have no layouters: no child read after it can have changed it, and its list's layout gives the same once
// more. The first row, which has no layouter, counts the layouts.
TEST_F(JoinLayoutTest, AReadCompositeThatLaidItselfOutJoinsWithoutAnotherLayoutWhereItWouldGiveTheSame)
{
    struct Case
    {
        const char* name;
        // What the case adds to the list after its plain rows.
        std::function<void(CGUICompositeObject*)> add;
        // The layouts of the list as the dialog's last child, and with a sibling read after it.
        unsigned uiLayoutsAsLast;
        unsigned uiLayoutsBeforeSibling;
    };
    const Case cases[] = {
        {"rows only", [](CGUICompositeObject*) {}, 1, 2},
        // The only layouter that reads the absolute place, which changes as the list joins.
        {"a row aligned to the list",
         [](CGUICompositeObject* pList) {
             Attach(new CGUIObject(pList, 0.0f, 0.0f, 20.0f, 10.0f, 0),
                    {"align right", Align(CGUILayouterAlignToParent::ALIGN_H_RIGHT,
                                          CGUILayouterAlignToParent::ALIGN_V_NONE)});
         },
         3, 3},
        // A layouter that reads no more than the size of the list.
        {"a row placed by an anchor",
         [](CGUICompositeObject* pList) {
             Attach(new CGUIObject(pList, 0.0f, 0.0f, 20.0f, 10.0f, 0), {"anchor", Anchor(true, false, true, false)});
         },
         2, 2},
    };
    for (const Case& c : cases)
    {
        for (bool bSibling : {false, true})
        {
            const std::string name = std::string(c.name) + (bSibling ? ", before a sibling" : ", last child");
            auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);
            auto* pList = new CGUICompositeObject(pDialog.get(), 30.0f, 20.0f, 200.0f, 180.0f, 2);
            for (int i = 0; i < 4; ++i)
                new CGUIObject(pList, 0.0f, 0.0f, 120.0f, 16.0f, 0);
            c.add(pList);
            Attach(pList, {"vertical list", List(CGUILayoutUtils::LIST_ALIGN_VERTICAL, false)});
            pList->GetLayouter()->DoLayout(CGUILayouter::REASON_ALL);
            if (bSibling)
                new CGUIObject(pDialog.get(), 240.0f, 10.0f, 40.0f, 20.0f, 0);

            std::unique_ptr<CGUIObject> pLoaded =
                ReadWith<CGUIStreamReaderBinary>(m_Counting, Write<CGUIStreamWriterBinary>(*pDialog));
            auto* pLoadedDialog = dynamic_cast<CGUICompositeObject*>(pLoaded.get());
            ASSERT_NE(pLoadedDialog, nullptr) << name;
            auto* pLoadedList = dynamic_cast<CGUICompositeObject*>(pLoadedDialog->GetChild(0));
            ASSERT_NE(pLoadedList, nullptr) << name;
            auto* pRow = dynamic_cast<CCountedRow*>(pLoadedList->GetChild(0));
            ASSERT_NE(pRow, nullptr) << name;
            EXPECT_EQ(pRow->m_uiPlacements, bSibling ? c.uiLayoutsBeforeSibling : c.uiLayoutsAsLast) << name;
            ExpectAsUnskipped(*pDialog, name);
        }
    }
}

// A host of the group layout as the last child, behind a plain child and a host of another kind, in a dialog
// and in a composite without a layouter inside it: the host's children placed the case's way, or by nothing
// but the host's layouter (pPlacing null).
std::unique_ptr<CGUICompositeObject> LastHostDialog(const LayouterCase& group, const LayouterCase* pPlacing)
{
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);
    auto place = [pPlacing](CGUIObject* pObject) {
        if (pPlacing != nullptr)
            Attach(pObject, *pPlacing);
    };
    auto fill = [&place](CGUICompositeObject* pHost) {
        new CGUIObject(pHost, 4.0f, 6.0f, 30.0f, 20.0f, 0);
        place(new CGUIObject(pHost, 10.0f, 12.0f, 40.0f, 16.0f, 0));
        auto* pInner = new CGUICompositeObject(pHost, 20.0f, 30.0f, 60.0f, 40.0f, 0);
        place(new CGUIObject(pInner, 5.0f, 6.0f, 10.0f, 12.0f, 0));
        place(pInner);
        new CGUIObject(pHost, 50.0f, 60.0f, 100.0f, 24.0f, 0);
    };
    new CGUIObject(pDialog.get(), 2.0f, 2.0f, 20.0f, 20.0f, 0);
    Host(pDialog.get(), &GROUP_LAYOUTERS[0], 150.0f, 10.0f, fill);
    auto* pPlain = new CGUICompositeObject(pDialog.get(), 10.0f, 100.0f, 200.0f, 120.0f, 0);
    Host(pPlain, &group, 6.0f, 4.0f, fill);
    Host(pDialog.get(), &group, 30.0f, 20.0f, fill);
    return pDialog;
}

TEST_F(JoinLayoutTest, ALastChildThatJoinedLaidOutIsLeftOutOfItsParentsLastLayoutWhereThatGivesTheSame)
{
    for (const LayouterCase& group : GROUP_LAYOUTERS)
    {
        ExpectAsUnskipped(*LastHostDialog(group, nullptr), std::string(group.name) + ", children unplaced");
        for (const LayouterCase& placing : PLACING_LAYOUTERS)
            ExpectAsUnskipped(*LastHostDialog(group, &placing), std::string(group.name) + ", " + placing.name);
    }
}

// The layouts left out as read children join their parents (a plain child's own layout in ChangeParent, a
// composite's whole layout where its read ended with it) leave every layouter's geometry as it is when none
// is left out.
TEST_F(JoinLayoutTest, EveryLayouterGivesTheGeometryOfTheLayoutsThatJoiningLeavesOut)
{
    for (const LayouterCase& placing : PLACING_LAYOUTERS)
        ExpectAsUnskipped(*PlacingDialog(placing), placing.name);
    for (const LayouterCase& group : GROUP_LAYOUTERS)
    {
        ExpectAsUnskipped(*GroupDialog(group, FIRST_SHOWN), group.name);
        ExpectAsUnskipped(*GroupDialog(group, FIRST_HIDDEN), std::string(group.name) + ", first child hidden");
    }
}

// --- behaviours -----------------------------------------------------------------------------------------------

struct BehaviourCase
{
    const char* name;
    Qo_Int32 classID;
};

const BehaviourCase BEHAVIOURS[] = {
    {"multi-command", BEHAVIOUR_MULTI_CMD},   {"single command", BEHAVIOUR_SINGLE_CMD},
    {"hotkeys", BEHAVIOUR_HOTKEY},            {"composite", BEHAVIOUR_COMPOSITE},
    {"object state", BEHAVIOUR_OBJECT_STATE}, {"keyboard", BEHAVIOUR_KEYBOARD},
    {"auto-repeat", BEHAVIOUR_AUTOREPEAT},    {"tab switch", BEHAVIOUR_TABSWITCH},
    {"object visuals", BEHAVIOUR_OBJECT_VISUALS}, {"conditional", BEHAVIOUR_CONDITIONAL},
    {"toggle", BEHAVIOUR_TOGGLE},             {"multitouch", BEHAVIOUR_MULTITOUCH},
};

TEST_F(DialogRoundTripTest, EveryBehaviourLoadsBackOnObjectsAndComposites)
{
    for (const BehaviourCase& c : BEHAVIOURS)
    {
        CGUIStandardFactory factory;
        CGUICompositeObject dialog(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);
        auto* pGroup = new CGUICompositeObject(&dialog, 10.0f, 10.0f, 200.0f, 100.0f, 2);
        pGroup->SetBehaviour(factory.CreateBehaviour(c.classID));
        auto* pObject = new CGUIObject(pGroup, 5.0f, 5.0f, 40.0f, 20.0f, 3);
        pObject->SetBehaviour(factory.CreateBehaviour(c.classID));
        ASSERT_NE(pObject->GetBehaviour(), nullptr) << c.name;
        new CGUIObject(pGroup, 50.0f, 5.0f, 40.0f, 20.0f, 4);
        ExpectRoundTrip(dialog, c.name);
    }
}

// The XML form of the group dialogs (which place children with every placing layouter) and of an object with
// each behaviour, one after the other, in the bytes the writer gave them when the fixture
// was made: a faster writer must not change what a saved dialog holds.
TEST_F(DialogRoundTripTest, TheXMLFormOfEveryDialogIsTheBytesOfTheSavedFixture)
{
    std::string written;
    for (const LayouterCase& group : GROUP_LAYOUTERS)
        written += Write<CGUIStreamWriterXML>(*GroupDialog(group, FIRST_HIDDEN));
    for (const BehaviourCase& c : BEHAVIOURS)
    {
        CGUIStandardFactory factory;
        CGUICompositeObject dialog(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);
        auto* pObject = new CGUIObject(&dialog, 5.0f, 5.0f, 40.0f, 20.0f, 3);
        pObject->SetBehaviour(factory.CreateBehaviour(c.classID));
        written += Write<CGUIStreamWriterXML>(dialog);
    }
    std::ifstream file(std::string(VELTRA_TEST_DATA_DIR) + "/dialogs/SavedDialogs.xml", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(written, saved);
}

} // namespace
