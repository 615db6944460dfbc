#ifndef OBJECTIDATTRIBUTETEST_H
#define OBJECTIDATTRIBUTETEST_H

// The object-ID attribute of a selected object as the user edits it in the
// attribute view: the entries of its cell's list open the windows that
// create, rename or search an object ID. The project holds two dialogs:
// "Main", read from its memory file, with the buttons AID_BTN_1 and
// aid_btn_1; "Second", shown, with the panel PANEL (the button INNER_ONE and
// the panel INNER_PANEL with the button DEEP), the button LONE and an object
// of ID 0, NO_HANDLE.

#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "AttributeView.h"
#include "CGUIComboBox.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUITreeModel.h"
#include "CGUIValue.h"
#include "ChangeStateManager.h"
#include "DialogTestSupport.h"
#include "HierarchyManager.h"
#include "MessageBoxCmd.h"
#include "ObjectIDManager.h"
#include "QEVController.h"

#include <string>

class ObjectIDAttributeTest : public EditorDialogTest
{
protected:
    // The entries of an object-ID cell's list beside the names.
    static constexpr Qo_Int32 NEW_ENTRY_TEXT = 553;
    static constexpr Qo_Int32 RENAME_ENTRY_TEXT = 554;
    static constexpr Qo_Int32 SEARCH_ENTRY_TEXT = 555;

    void SetUp() override
    {
        EditorDialogTest::SetUp();
        AddDialogs({"Main"});
        Dialogs().ShowDialog(Utf8Text("Main"));
        NewButton(ShownDialog(), 10.0f, "AID_BTN_1");
        NewButton(ShownDialog(), 100.0f, "aid_btn_1");
        Dialogs().CloseCurrentDialog();
        AddDialogs({"Second"});
        Dialogs().ShowDialog(Utf8Text("Second"));
        auto* pPanel = new CGUICompositeObject(ShownDialog(), 10.0f, 10.0f, 300.0f, 200.0f, NewID("PANEL"));
        NewButton(pPanel, 10.0f, "INNER_ONE");
        auto* pInner = new CGUICompositeObject(pPanel, 10.0f, 50.0f, 200.0f, 100.0f, NewID("INNER_PANEL"));
        NewButton(pInner, 10.0f, "DEEP");
        NewButton(ShownDialog(), 250.0f, "LONE");
        new CGUIObject(ShownDialog(), 300.0f, 250.0f, 20.0f, 20.0f, 0);
        // Edits the memory files do not hold yet.
        Workspace().GetStateManager()->MarkModified();
        m_Log.lines.clear();
    }

    ObjectHandle_t NewID(const char* pName)
    {
        return static_cast<ObjectHandle_t>(IDs().AddObjectID(Utf8Text(pName), true));
    }
    void NewButton(CGUICompositeObject* pParent, float fY, const char* pName)
    {
        new CGUIButton(pParent, 10.0f, fY, 80.0f, 30.0f, Utf8Text(pName), NSmartPtr::SharedPtr<CGUICommand>(),
                       NewID(pName));
    }
    qev::ObjectIDManager& IDs() { return *Workspace().GetObjectIDM(); }
    std::string IDName(int iID) { return ToUtf8(IDs().GetIDName(iID)); }
    CGUICompositeObject* ShownDialog() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }
    CGUIObject& Object(const char* pName)
    {
        CGUIObject* pObject = ShownDialog()->GetObjectByID(IDs().GetID(Utf8Text(pName), false), true);
        EXPECT_NE(pObject, nullptr) << pName;
        return *pObject;
    }

    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
    // Selects the object in the hierarchy: the attribute view shows it.
    void Select(CGUIObject* pObject)
    {
        if (pObject == nullptr)
            Workspace().GetHierarchyManager()->ClearSelection(true);
        else
            Workspace().GetHierarchyManager()->SelectObject(pObject);
        RunQueued();
    }
    // The row of the selected object's object-ID attribute.
    int ObjectIDRow()
    {
        for (const qev::AttributeRecord& record : Attributes().GetAttributes())
            if (record.tag == Qo_String("ObjectID") && record.index >= 0)
                return record.index;
        ADD_FAILURE() << "no object-ID attribute";
        return 0;
    }
    // The attribute's value text, the number of the object ID.
    std::string ObjectIDValue() { return ToUtf8(Attributes().GetAttributeByIndex(ObjectIDRow()).value); }
    // What the attribute view's cell shows: the name.
    std::string ObjectIDCell()
    {
        const CGUITreeModel& model = *Attributes().GetModel();
        const auto row = static_cast<Qo_UInt32>(ObjectIDRow());
        if (row >= model.GetRowCount())
            return "<none>";
        return ToUtf8(model.GetRow(row)->GetItem(2)->GetValue().ToString());
    }
    // The names the cell's list offers.
    CGUIComboBox* ObjectIDList()
    {
        CGUIViewItem* pItem = Attributes().GetAttributeView()->GetViewItem(CGUIViewIndex(2, ObjectIDRow()));
        return pItem != nullptr ? dynamic_cast<CGUIComboBox*>(pItem->GetObject()) : nullptr;
    }
    // The entry of the cell's list chosen as the list would choose it; then
    // what it queued runs.
    void ChooseEntry(Qo_Int32 iTextID)
    {
        Attributes().GetAttributeView()->ItemEdited(CGUIViewIndex(2, ObjectIDRow()),
                                                    CGUIValue(qev::MessageBoxCmd::Text(iTextID), CGUIValue::STRING));
        RunQueued();
    }
};

#endif
