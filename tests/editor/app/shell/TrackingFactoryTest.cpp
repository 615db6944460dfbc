/*
 * Checks which class IDs a TrackingFactory notes when it is asked to create objects, and that it
 * returns null for the requests made here. A table of the six create operations lets one test run
 * the same steps over each, comparing the lists as vectors so that order and count are checked
 * together. Tracking has to be switched on after the last factory is constructed, since
 * constructing one switches it off. The closing test puts the factory ahead of a standard one in
 * the factory manager and reads the lists after two dialogs were loaded from XML.
 */
#include "TrackingFactory.h"

#include "CGUIAnimation.h"
#include "CGUIBehaviourDecorator.h"
#include "CGUICommand.h"
#include "CGUILayouter.h"
#include "CGUIObject.h"
#include "CGUIText.h"
#include "CommandClassID.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReaderXML.h"
#include "Qo_MemoryFile.h"
#include "ControlClassID.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Walks the nodes from first to last, so the vector keeps the list's order and one comparison
// covers order, count and duplicates. An empty list has a null first node and gives an empty
// vector.
std::vector<Qo_Int32> RecordedIDs(const TrackingFactory::IDList& list)
{
    std::vector<Qo_Int32> ids;
    for (const TrackingFactory::IDList::Node* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        ids.push_back(pNode->m_Element);
    return ids;
}

// Each of the six operations with the list it records into.
struct TrackedOperation
{
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing. Each
    // lambda also expects null, so every recorded request is checked for building nothing as well.
    void (*create)(TrackingFactory&, Qo_Int32);
    const TrackingFactory::IDList& (*list)();
};

const TrackedOperation TRACKED_OPERATIONS[] = {
    {"control", [](TrackingFactory& f, Qo_Int32 id) { EXPECT_EQ(f.CreateControl(id), nullptr); },
     &TrackingFactory::GetControlClassIDs},
    {"layouter", [](TrackingFactory& f, Qo_Int32 id) { EXPECT_EQ(f.CreateLayouter(id), nullptr); },
     &TrackingFactory::GetLayouterClassIDs},
    {"behaviour", [](TrackingFactory& f, Qo_Int32 id) { EXPECT_EQ(f.CreateBehaviour(id), nullptr); },
     &TrackingFactory::GetBehaviourClassIDs},
    {"command", [](TrackingFactory& f, Qo_Int32 id) { EXPECT_EQ(f.CreateCommand(id), nullptr); },
     &TrackingFactory::GetCommandClassIDs},
    {"text", [](TrackingFactory& f, Qo_Int32 id) { EXPECT_EQ(f.CreateText(id), nullptr); },
     &TrackingFactory::GetTextTypeIDs},
    {"animation", [](TrackingFactory& f, Qo_Int32 id) { EXPECT_EQ(f.CreateAnimation(id), nullptr); },
     &TrackingFactory::GetAnimationClassIDs},
};

// The flag and the lists are the program's: every test starts and ends
// with tracking off and nothing recorded.
class TrackingFactoryStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Switching off keeps what was recorded, so the lists need the separate clearing call.
        TrackingFactory::SetTracking(false);
        TrackingFactory::ClearRecordedIDs();
    }
    void TearDown() override
    {
        TrackingFactory::SetTracking(false);
        TrackingFactory::ClearRecordedIDs();
    }
};

// The tracking factory declines every class, also those the standard
// factory builds, so that the factory behind it builds them.
TEST(TrackingFactoryTest, BuildsNothing)
{
    TrackingFactory tracking;
    CGUIStandardFactory standard;
    // The braced list must have a single element type, hence the cast of the button's ID next to
    // the plain integers.
    for (const Qo_Int32 iClassID : {static_cast<Qo_Int32>(GUI_BUTTON), -1, -2, -3, -4, -5, 0, 1, 12345})
    {
        EXPECT_EQ(tracking.CreateControl(iClassID), nullptr) << iClassID;
        EXPECT_EQ(tracking.CreateLayouter(iClassID), nullptr) << iClassID;
        EXPECT_EQ(tracking.CreateBehaviour(iClassID), nullptr) << iClassID;
        EXPECT_EQ(tracking.CreateCommand(iClassID), nullptr) << iClassID;
        EXPECT_EQ(tracking.CreateText(iClassID), nullptr) << iClassID;
        EXPECT_EQ(tracking.CreateAnimation(iClassID), nullptr) << iClassID;
    }
    // The standard factory does build a button.
    CGUIObject* pControl = standard.CreateControl(GUI_BUTTON);
    // A failed expectation goes on to the delete, which does nothing for a null pointer.
    EXPECT_NE(pControl, nullptr);
    delete pControl;
}

TEST_F(TrackingFactoryStateTest, EachOperationRecordsItsIDsOnceNewestFirstOnlyWhileTrackingIsOn)
{
    // Constructed ahead of the loop, because a factory made after SetTracking(true) would switch
    // tracking off again.
    TrackingFactory factory;
    for (const TrackedOperation& op : TRACKED_OPERATIONS)
    {
        TrackingFactory::SetTracking(false);
        TrackingFactory::ClearRecordedIDs();
        // Requested with 5 while tracking is off; the same ID comes first in the tracked run
        // below, so a leftover entry cannot be told apart there and is checked for right here.
        op.create(factory, 5);
        EXPECT_TRUE(op.list().GetCount() == 0) << op.name << ": recorded while off";

        TrackingFactory::SetTracking(true);
        // 12345 stands for an ID that no factory knows: recorded all the same.
        for (const Qo_Int32 iID : {5, -22, 5, 12345, -22})
            op.create(factory, iID);
        // The requests 5, -22, 5, 12345, -22 build up as {5}, {-22, 5}, no change, {12345, -22,
        // 5}, no change. A repeated ID is neither added again nor moved to the front.
        EXPECT_EQ(RecordedIDs(op.list()), (std::vector<Qo_Int32>{12345, -22, 5})) << op.name;
        // Only this operation's list grew.
        for (const TrackedOperation& other : TRACKED_OPERATIONS)
        {
            // Both loops take references into the same array, so comparing addresses identifies
            // the operation itself.
            if (&other != &op)
            {
                EXPECT_EQ(other.list().GetCount(), 0u) << op.name << " recorded into " << other.name;
            }
        }

        // Off keeps the lists for reading and records no more.
        TrackingFactory::SetTracking(false);
        // 77 has not been requested before, so a list that still grew would show it at the front.
        op.create(factory, 77);
        EXPECT_EQ(RecordedIDs(op.list()), (std::vector<Qo_Int32>{12345, -22, 5})) << op.name;
    }
}

TEST_F(TrackingFactoryStateTest, SwitchingOnEmptiesTheListsOnlyWhenTrackingWasOff)
{
    TrackingFactory factory;
    TrackingFactory::SetTracking(true);
    factory.CreateControl(1);
    factory.CreateText(2);
    // Tracking is on already, so this call must leave 1 and 2 in their lists; the next control ID,
    // 3, then goes in front of 1.
    TrackingFactory::SetTracking(true);
    factory.CreateControl(3);
    EXPECT_EQ(RecordedIDs(TrackingFactory::GetControlClassIDs()), (std::vector<Qo_Int32>{3, 1}));
    EXPECT_EQ(RecordedIDs(TrackingFactory::GetTextTypeIDs()), (std::vector<Qo_Int32>{2}));

    // Going off and on again is a real change of state, and the switch from off to on empties both
    // lists.
    TrackingFactory::SetTracking(false);
    TrackingFactory::SetTracking(true);
    EXPECT_EQ(TrackingFactory::GetControlClassIDs().GetCount(), 0u);
    EXPECT_EQ(TrackingFactory::GetTextTypeIDs().GetCount(), 0u);
}

TEST_F(TrackingFactoryStateTest, ANewFactorySwitchesTrackingOffAndAGoneOneEmptiesTheLists)
{
    {
        TrackingFactory first;
        TrackingFactory::SetTracking(true);
        first.CreateCommand(9);
        // Constructing the second factory switches the shared flag off even though the first is
        // still alive, but leaves the recorded 9 in place.
        TrackingFactory second;
        EXPECT_FALSE(TrackingFactory::IsTracking());
        EXPECT_EQ(RecordedIDs(TrackingFactory::GetCommandClassIDs()), (std::vector<Qo_Int32>{9}));
        TrackingFactory::SetTracking(true);
    }
    EXPECT_EQ(TrackingFactory::GetCommandClassIDs().GetCount(), 0u);
}

// Asked first by the factory manager, the tracking factory notes each class
// of the dialogs read and the standard factory behind it builds the objects.
TEST_F(TrackingFactoryStateTest, TwoDialogsOfOneClassRecordItOnceAndAreBuiltWhole)
{
    std::ifstream in(std::string(VELTRA_TEST_DATA_DIR) + "/dialogs/MainMenu.xml", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened gives an empty string, which the next check stops
    // at.
    const std::string dialog((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(dialog.empty());

    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Starts from a new manager, so that factories added by an earlier test cannot answer ahead of
    // the tracking one.
    pRegistry->DeleteFactoryManager();
    CGUIFactoryManager* pManager = pRegistry->GetFactoryManager();
    pManager->AddFactory(new TrackingFactory(), true);
    pManager->AddFactory(new CGUIStandardFactory(), true);
    // Comes after the tracking factory was constructed, as its constructor would otherwise switch
    // tracking off before the first dialog is read.
    TrackingFactory::SetTracking(true);
    {
        CGUIStreamReaderXML reader;
        for (int i = 0; i < 2; ++i)
        {
            // Each pass reads from its own writable copy, which is declared before the file and so
            // outlives it.
            std::string bytes = dialog;
            Qo_MemoryFile file(bytes.data(), static_cast<unsigned>(bytes.size()), Qo_File::MODE_READ);
            // The pointer deletes each dialog at the end of its pass, while the manager still
            // exists.
            std::unique_ptr<CGUIObject> pDialog(pManager->LoadDialogFromFile(&file));
            ASSERT_NE(pDialog, nullptr) << "dialog " << i;
            EXPECT_EQ(pDialog->GetObjectID(), 100) << "dialog " << i;
        }
    }
    TrackingFactory::SetTracking(false);
    // The root composite comes first, then its plain child; the nested
    // composite and the second dialog add nothing.
    EXPECT_EQ(RecordedIDs(TrackingFactory::GetControlClassIDs()),
              (std::vector<Qo_Int32>{GUI_OBJECT, GUI_COMPOSITEOBJECT}));
    // Left until the lists were compared, and done so that later tests do not get a manager with a
    // tracking factory in it.
    pRegistry->DeleteFactoryManager();
}

} // namespace
