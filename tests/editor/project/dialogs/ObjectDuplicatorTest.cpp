/*
 * Copies, restores and undoes changes to GUI objects by way of attribute records. A small object
 * tree is written through a duplicator and read back, either as a new object or into the object it
 * came from. The second fixture puts the same tree into an open project as the shown dialog and
 * stores its state, so that later edits appear as differences against that state and travel
 * through the undo list. Log lines count as results too, because a restore that fails is reported
 * there and not by a return value.
 */
#include "AnimationCache.h"
#include "AttributeManager.h"
#include "CGUIAnimationMove.h"
#include "CGUICompositeObject.h"
#include "DialogListController.h"
#include "EditorStreamWriter.h"
#include "ModifyDialogAction.h"
#include "ObjectDuplicator.h"
#include "OpenEditorTestSupport.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "UndoManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class ObjectDuplicatorTest : public OpenEditorTest
{
protected:
    // A composite with two children, the second a composite with a child.
    static std::unique_ptr<CGUICompositeObject> MakeTree()
    {
        // The children are made with plain new and attached by passing the parent; no pointer to
        // them is kept, so they belong to the tree. The IDs 7 to 10 differ so that each object can
        // be recognised after a copy.
        auto pRoot = std::make_unique<CGUICompositeObject>(nullptr, 1.0f, 2.0f, 100.0f, 80.0f, 7);
        new CGUIObject(pRoot.get(), 3.0f, 4.0f, 10.0f, 10.0f, 8);
        auto* pInner = new CGUICompositeObject(pRoot.get(), 20.0f, 20.0f, 50.0f, 40.0f, 9);
        new CGUIObject(pInner, 1.0f, 1.0f, 5.0f, 5.0f, 10);
        return pRoot;
    }
    // Walks depth first, parent before children. For the tree above it collects four UUIDs, in the
    // order of the IDs 7, 8, 9 and 10.
    static void CollectUUIDs(CGUIObject* pObject, std::vector<UUID_t>& uuids)
    {
        uuids.push_back(pObject->GetUUID());
        if (auto* pComposite = dynamic_cast<CGUICompositeObject*>(pObject))
            for (unsigned i = 0; i < pComposite->GetChildCount(); ++i)
                CollectUUIDs(pComposite->GetChild(i), uuids);
    }
};

TEST_F(ObjectDuplicatorTest, ACopyHasEqualChildrenAndAllNewUUIDs)
{
    const std::unique_ptr<CGUICompositeObject> pTree = MakeTree();
    qev::ObjectDuplicator duplicator;
    // The copy is the caller's to delete, hence the smart pointer around the result.
    std::unique_ptr<CGUIObject> pCopy(duplicator.Duplicate(pTree.get()));
    ASSERT_NE(pCopy, nullptr) << ::testing::PrintToString(m_Log.lines);
    auto* pComposite = dynamic_cast<CGUICompositeObject*>(pCopy.get());
    ASSERT_NE(pComposite, nullptr);
    ASSERT_EQ(pComposite->GetChildCount(), 2u);
    EXPECT_EQ(pComposite->GetObjectID(), 7);
    EXPECT_EQ(pComposite->GetChild(0)->GetObjectID(), 8);
    EXPECT_EQ(pComposite->GetChild(1)->GetObjectID(), 9);
    EXPECT_FLOAT_EQ(pComposite->GetChild(1)->GetXPos(), 20.0f);

    std::vector<UUID_t> original;
    std::vector<UUID_t> copied;
    CollectUUIDs(pTree.get(), original);
    CollectUUIDs(pCopy.get(), copied);
    // Root, two children and one grandchild make four. Without this check the loops below would
    // also pass on an empty list.
    ASSERT_EQ(copied.size(), 4u);
    // All 4 x 4 pairs are compared, since a UUID reused at another place in the tree would be just
    // as wrong as one kept in its own place.
    for (const UUID_t& uuid : copied)
        for (const UUID_t& old : original)
            EXPECT_NE(uuid, old);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ObjectDuplicatorTest, RecordsRestoreAnObject)
{
    const std::unique_ptr<CGUICompositeObject> pTree = MakeTree();
    // The records of a snapshot: the object's writes without its class ID.
    qev::ObjectDuplicator duplicator;
    {
        // WriteToStream is given no stream, so the writer only has to be alive during the call for
        // the writes to end up in the duplicator. The block ends its life before the records are
        // taken.
        qev::EditorStreamWriter writer(&duplicator);
        pTree->WriteToStream(false);
    }
    const qev::AttributeVector records = duplicator.GetRecords();
    // The root and a child are both changed, to show that restoring reaches down the tree: XPos
    // goes from 1 to 55 and back, the child's ID from 8 to 99 and back.
    pTree->SetXPos(55.0f);
    pTree->GetChild(0)->SetObjectID(99);
    m_Log.lines.clear();
    duplicator.CreateObject(pTree.get(), records);
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);
    EXPECT_FLOAT_EQ(pTree->GetXPos(), 1.0f);
    EXPECT_EQ(pTree->GetChild(0)->GetObjectID(), 8);

    // Without records there is nothing to restore; the call returns normally and leaves exactly
    // one line in the log.
    duplicator.CreateObject(pTree.get(), qev::AttributeVector());
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: UndoManager::Redo: trying to restore empty data.\n"});
}

TEST_F(ObjectDuplicatorTest, RecordsThatDoNotFitAreLogged)
{
    const std::unique_ptr<CGUICompositeObject> pTree = MakeTree();
    qev::AttributeVector records = {{Qo_String("Nothing"), Qo_String("x"), qev::ATTRIBUTE_STRING, -1}};
    qev::ObjectDuplicator duplicator;
    duplicator.CreateObject(pTree.get(), records);
    // Only the last line is compared, so details may be logged ahead of this closing message.
    EXPECT_EQ(m_Log.lines.back(), "ERROR: ObjectDuplicator::CreateObject: failed to create object.\n");
}

TEST_F(ObjectDuplicatorTest, AnAnimationIsCachedAndMadeAgainAndAgain)
{
    qev::AnimationCache cache;
    EXPECT_EQ(cache.CreateObject(), nullptr);

    CGUIAnimationMove animation(nullptr, 1, 2, 3.0f, 4.0f, 30.0f, 40.0f, 500, false, 20);
    cache.Duplicate(&animation);
    EXPECT_EQ(cache.GetText().find('\n'), std::string::npos);
    EXPECT_NE(cache.GetText().find("AnimationClassID"), std::string::npos);
    // Two rounds show that making an object does not use up the cached text. Each object made
    // belongs to the caller.
    for (int i = 0; i < 2; ++i)
    {
        std::unique_ptr<CGUIAnimation> pMade(cache.CreateObject());
        ASSERT_NE(pMade, nullptr) << i << ::testing::PrintToString(m_Log.lines);
        auto* pMove = dynamic_cast<CGUIAnimationMove*>(pMade.get());
        ASSERT_NE(pMove, nullptr) << i;
        EXPECT_EQ(pMade->GetDuration(), 500u) << i;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

// A dialog shown in the project, with its state stored as after an opening.
class ModifyDialogActionTest : public ObjectDuplicatorTest
{
protected:
    void SetUp() override
    {
        ObjectDuplicatorTest::SetUp();
        // The dialog manager takes over the tree here, and m_pDialog goes on as a plain pointer to
        // it.
        m_pDialog = MakeTree().release();
        Workspace().GetDialogManager()->AddDialog(m_pDialog, Utf8Text("Main"));
        m_pGui->GetQEVController()->GetDialogListController()->ShowDialog(Utf8Text("Main"));
        Undo().SetRecording(true);
        // This comes last: ModifyDialogAction takes no arguments and compares the shown dialog
        // with the state stored here, so the dialog must already be complete and on show.
        Undo().StoreDialogState();
    }
    void TearDown() override
    {
        // Recording stops and the list is emptied while the project is still open, before the base
        // fixture takes it down.
        Undo().SetRecording(false);
        Undo().ClearUndoList(true);
        ObjectDuplicatorTest::TearDown();
    }
    qev::UndoManager& Undo() { return *Workspace().GetUndoManager(); }

    CGUICompositeObject* m_pDialog = nullptr;
};

TEST_F(ModifyDialogActionTest, AnEditIsUndoneAndRedoneThroughItsDifferences)
{
    // Nothing has changed since SetUp stored the state. The action is handed over all the same and
    // not deleted here, but the stack stays empty.
    auto* pUnchanged = new qev::ModifyDialogAction();
    EXPECT_FALSE(pUnchanged->HasEffect());
    Undo().AddUndoAction(pUnchanged);
    EXPECT_EQ(Undo().GetStackSize(), 0u);

    // The stored state has 3 for this child, so the new 33 is the single difference the action
    // finds.
    m_pDialog->GetChild(0)->SetXPos(33.0f);
    auto* pAction = new qev::ModifyDialogAction();
    EXPECT_TRUE(pAction->HasEffect());
    EXPECT_TRUE(pAction->ModifiesProject());
    // The object without an ID is named by its class.
    EXPECT_EQ(ToUtf8(pAction->GetDescription()), "GUIObject: XPos");
    EXPECT_EQ(pAction->GetDiffs().size(), 1u);
    Undo().AddUndoAction(pAction);
    ASSERT_EQ(Undo().GetStackSize(), 1u);

    Undo().Undo(true);
    // The child is fetched anew after each step, because undo and redo read the children again and
    // an older pointer could be stale.
    EXPECT_FLOAT_EQ(m_pDialog->GetChild(0)->GetXPos(), 3.0f);
    Undo().Redo(true);
    EXPECT_FLOAT_EQ(m_pDialog->GetChild(0)->GetXPos(), 33.0f);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});

    // Without a shown dialog the step fails and is logged.
    m_pGui->GetQEVController()->GetDialogListController()->CloseCurrentDialog();
    m_Log.lines.clear();
    Undo().Undo(true);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: error during undo\n"});
}

TEST_F(ModifyDialogActionTest, AnAttributeUpdateRecordsOneStepOnlyWhenItChangedSomething)
{
    qev::AttributeManager& attributes = *m_pGui->GetQEVController()->GetAttributeManager();
    CGUIObject* pChild = m_pDialog->GetChild(0);
    attributes.SelectObject(pChild);
    unsigned position = 0;
    // If there is no XPos, the search ends at the list's size and the assertion below stops the
    // test before the list is indexed.
    while (position < attributes.GetAttributes().size() && ToUtf8(attributes.GetAttributes()[position].tag) != "XPos")
        ++position;
    ASSERT_LT(position, attributes.GetAttributes().size());
    const qev::AttributeRecord& record = attributes.GetAttributes()[position];
    const qev::AttributeIndex index{position, record.index, record.tag, record.type};

    attributes.UpdateObject(true);
    EXPECT_EQ(Undo().GetStackSize(), 0u);
    attributes.ChangeAttribute(index, Qo_String("44"));
    // With false the new value is applied but no step is recorded. The next call with true still
    // finds 44 against the stored 3 and records the one step, so the change is not lost to undo.
    attributes.UpdateObject(false);
    EXPECT_EQ(Undo().GetStackSize(), 0u);
    attributes.UpdateObject(true);
    ASSERT_EQ(Undo().GetStackSize(), 1u);
    EXPECT_EQ(ToUtf8(Undo().GetAction(0)->GetDescription()), "GUIObject: XPos");
    EXPECT_FLOAT_EQ(pChild->GetXPos(), 44.0f);
    // The dialog reads its children anew, so the selection goes first.
    attributes.SelectObject(nullptr);
    Undo().Undo(true);
    EXPECT_FLOAT_EQ(m_pDialog->GetChild(0)->GetXPos(), 3.0f);
}

} // namespace
