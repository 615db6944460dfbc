#ifndef EDITINGSESSIONTEST_H
#define EDITINGSESSIONTEST_H

// The editor as a designer meets it: a 1600 x 1000 main window with its
// docked tool windows, a new project "List" whose dialog "HOME" (480 x 320)
// is shown on the canvas. Controls come from the controls window, dropped on
// the canvas; attributes are typed into the attribute window's cells, found
// by the name the window shows beside them; every event goes through the
// framework's event handler, with the queued commands run after it, and the
// test clock keeps separate clicks apart.

#include "AttributeManager.h"
#include "AttributeView.h"
#include "CGUIBaseTextField.h"
#include "CGUIBehaviour.h"
#include "CGUIBehaviourDecorator.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGUIViewItem.h"
#include "CatalogueEntry.h"
#include "DialogManager.h"
#include "HierarchyManager.h"
#include "NewProjectEditorTest.h"
#include "ObjectIDManager.h"
#include "QEVController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

class EditingSessionTest : public NewProjectEditorTest
{
protected:
    static constexpr int SCREEN_WIDTH = 1600;
    static constexpr int SCREEN_HEIGHT = 1000;
    static constexpr ObjectHandle_t ATTRIBUTE_VIEW_ID = 60;
    static constexpr Qo_UInt32 NAME_COLUMN = 1;
    static constexpr Qo_UInt32 VALUE_COLUMN = 2;

    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor(new RecordingGfxWrap(SCREEN_WIDTH, SCREEN_HEIGHT), SCREEN_WIDTH, SCREEN_HEIGHT);
        m_pGui->SetWidth(static_cast<float>(SCREEN_WIDTH));
        m_pGui->SetHeight(static_cast<float>(SCREEN_HEIGHT));
        // The selection frame's handles, 8 x 8 as the editor's images.
        for (ImageResource_t id = 467; id <= 472; ++id)
            m_pEditor->Gfx().AddImage(id, 8, 8);
        AddDialogs({"HOME"}, 480.0f, 320.0f);
        Dialogs().ShowDialog(Utf8Text("HOME"));
        Undo().ClearUndoList(true);
        Undo().SetRecording(true);
        Undo().StoreDialogState();
        Turns();
        m_Log.lines.clear();
    }

    static CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    static CGUIEventHandler& Events() { return *CGUIComponentRegistry::GetInstance()->GetEventHandler(); }
    qev::HierarchyManager& Hierarchy() { return *Workspace().GetHierarchyManager(); }
    qev::ObjectIDManager& IDs() { return *Workspace().GetObjectIDM(); }
    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
    CGUICompositeObject* Dialog() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }
    qev::AttributeView& AttributeView()
    {
        return *dynamic_cast<qev::AttributeView*>(m_pGui->GetObjectByID(ATTRIBUTE_VIEW_ID, false));
    }
    std::string NameOf(const CGUIObject* pObject)
    {
        return pObject == nullptr ? "-" : ToUtf8(IDs().GetIDName(static_cast<int>(pObject->GetObjectID())));
    }

    // The control of the shown dialog by its object ID name: an undo makes
    // the dialog's objects anew.
    CGUIObject* Control(const std::string& name)
    {
        const int id = IDs().GetID(Utf8Text(name), false);
        return id == 0 ? nullptr : Dialog()->GetObjectByID(ObjectHandle_t(id), false);
    }

    // Opens the project as the project-loading command does, once a turn,
    // until the open ends.
    void OpenAll(const std::string& folder, const std::string& name)
    {
        while (Workspace().Open(Utf8Text(folder), Utf8Text(name), false))
        {
        }
    }

    // Turns of the main loop: the queued commands run, the tree is laid out.
    void Turns(int iTurns = 3)
    {
        for (int i = 0; i < iTurns; ++i)
        {
            Handler().Process();
            m_pGui->RunOnce();
        }
        m_pGui->UpdateGeometryRecursive();
    }

    // --- the pointer and the keys -------------------------------------------

    void Press(float fX, float fY, int iModifiers = 0)
    {
        m_pGui->UpdateGeometryRecursive();
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, iModifiers, static_cast<int>(fX), static_cast<int>(fY), false,
                            false);
        Events().HandleEvent(&move);
        CGUIMouseEvent down(CGUIEvent::LBUTTON_DOWN, iModifiers, static_cast<int>(fX), static_cast<int>(fY), true,
                            false);
        Events().HandleEvent(&down);
    }
    void Release(float fX, float fY, int iModifiers = 0)
    {
        CGUIMouseEvent up(CGUIEvent::LBUTTON_UP, iModifiers, static_cast<int>(fX), static_cast<int>(fY), false,
                          false);
        Events().HandleEvent(&up);
        Turns();
    }
    // A click of its own, apart in time from any before.
    void ClickAt(float fX, float fY, int iModifiers = 0)
    {
        m_pEditor->Clock().Advance(1000);
        Press(fX, fY, iModifiers);
        Release(fX, fY, iModifiers);
    }
    // Two clicks within the double-click time: no turn of the loop, whose
    // wait runs the clock on, lies between them.
    void DoubleClickAt(float fX, float fY)
    {
        m_pEditor->Clock().Advance(1000);
        for (int i = 0; i < 2; ++i)
        {
            Press(fX, fY);
            CGUIMouseEvent up(CGUIEvent::LBUTTON_UP, 0, static_cast<int>(fX), static_cast<int>(fY), false, false);
            Events().HandleEvent(&up);
            m_pEditor->Clock().Advance(50);
        }
        Turns();
    }
    void ClickOn(const CGUIObject& object, int iModifiers = 0)
    {
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect rect = object.GetAbsRect();
        ClickAt((rect.x1 + rect.x2) * 0.5f, (rect.y1 + rect.y2) * 0.5f, iModifiers);
    }
    // Pressed at one point, moved with the button held in steps to the
    // other, released there.
    void DragFromTo(float fX, float fY, float fToX, float fToY, int iModifiers = 0)
    {
        m_pEditor->Clock().Advance(1000);
        Press(fX, fY, iModifiers);
        const int iSteps = 4;
        for (int i = 1; i <= iSteps; ++i)
        {
            m_pEditor->Clock().Advance(20);
            const float f = static_cast<float>(i) / iSteps;
            CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, iModifiers, static_cast<int>(fX + (fToX - fX) * f),
                                static_cast<int>(fY + (fToY - fY) * f), true, false);
            Events().HandleEvent(&move);
        }
        Release(fToX, fToY, iModifiers);
    }
    void Key(int iKey, int iModifiers = 0)
    {
        CGUIKeyboardEvent down(CGUIEvent::KEY_DOWN, iModifiers, 0, iKey);
        Events().HandleEvent(&down);
        CGUIKeyboardEvent up(CGUIEvent::KEY_UP, iModifiers, 0, iKey);
        Events().HandleEvent(&up);
        Turns(1);
    }
    // Each character as its key and its character, as the keyboard gives
    // them.
    void Type(const std::string& text)
    {
        for (const char c : text)
        {
            const int iKey = c >= '0' && c <= '9'   ? GK_0 + (c - '0')
                             : c >= 'a' && c <= 'z' ? GK_A + (c - 'a')
                             : c >= 'A' && c <= 'Z' ? GK_A + (c - 'A')
                             : c == '_'             ? GK_MINUS
                                                    : GK_NONE;
            CGUIKeyboardEvent down(CGUIEvent::KEY_DOWN, 0, 0, iKey);
            Events().HandleEvent(&down);
            CGUIKeyboardEvent character(CGUIEvent::CHARACTER, 0, static_cast<unsigned char>(c), 0);
            Events().HandleEvent(&character);
            CGUIKeyboardEvent up(CGUIEvent::KEY_UP, 0, 0, iKey);
            Events().HandleEvent(&up);
        }
        Turns(1);
    }

    // --- the controls window and the canvas --------------------------------

    // The control made by the entry of the controls window, moved to the
    // place in the dialog; nothing is selected afterwards.
    CGUIObject* Place(const std::string& entry, float fX, float fY)
    {
        const std::set<CGUIObject*> before = Descendants(*Dialog());
        CGUIIconButton* pEntry = CatalogueEntry(*m_pGui, entry);
        if (pEntry == nullptr)
            return nullptr;
        // The click's own command: the entry may lie past the window's edge
        // in the catalogue's scrolled row.
        pEntry->GetBehaviour()->DoClick(0.0f, 0.0f);
        Turns();
        // The new control, not its parts: the one without a new parent.
        CGUIObject* pMade = nullptr;
        for (CGUIObject* pObject : Descendants(*Dialog()))
            if (before.count(pObject) == 0 && (pMade == nullptr || CGUIObject::IsDescendantOf(pMade, pObject)))
                pMade = pObject;
        EXPECT_NE(pMade, nullptr) << "a click on " << entry << " made no control";
        if (pMade != nullptr)
        {
            // Moved in the test's own setting: no selection frame stays
            // where the control was made.
            Hierarchy().SelectObject(nullptr);
            pMade->SetXPos(fX);
            pMade->SetYPos(fY);
            Undo().StoreDialogState();
            Turns();
        }
        return pMade;
    }
    static std::set<CGUIObject*> Descendants(CGUICompositeObject& composite)
    {
        std::set<CGUIObject*> objects;
        for (Qo_UInt32 i = 0; i < composite.GetChildCount(); ++i)
        {
            CGUIObject* pChild = composite.GetChild(i);
            objects.insert(pChild);
            if (pChild->IsComposite())
            {
                const std::set<CGUIObject*> inner = Descendants(*static_cast<CGUICompositeObject*>(pChild));
                objects.insert(inner.begin(), inner.end());
            }
        }
        return objects;
    }
    // A click where the control lies on the canvas, a little inside its top
    // left corner (which no control of another covers in these tests).
    void SelectOnCanvas(const CGUIObject& control)
    {
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect rect = control.GetAbsRect();
        ClickAt(rect.x1 + 4.0f, rect.y1 + 4.0f);
    }

    // --- the hierarchy window ------------------------------------------------

    static constexpr ObjectHandle_t HIERARCHY_VIEW_ID = 65;
    CGUITableView& HierarchyView()
    {
        return *dynamic_cast<CGUITableView*>(m_pGui->GetObjectByID(HIERARCHY_VIEW_ID, false));
    }
    // The names the hierarchy window's rows show, top down.
    std::vector<std::string> HierarchyRows()
    {
        std::vector<std::string> rows;
        CGUITableView& view = HierarchyView();
        for (Qo_UInt32 row = 0; view.GetModel() != nullptr && row < view.GetModel()->GetRowCount(); ++row)
        {
            const CGUIModelItem* pItem = view.GetModel()->GetItemAt(view.GetModelIndex(CGUIViewIndex(0, row)));
            rows.push_back(pItem != nullptr ? ToUtf8(pItem->GetValue().ToString()) : "");
        }
        return rows;
    }
    // A click on the row of the hierarchy window that names the object.
    void SelectInHierarchy(const std::string& name)
    {
        const std::vector<std::string> rows = HierarchyRows();
        for (Qo_UInt32 row = 0; row < rows.size(); ++row)
        {
            if (rows[row] != name && rows[row].rfind(name + " (", 0) != 0)
                continue;
            // The row comes into sight first, as the designer scrolls to it.
            HierarchyView().ScrollToRow(row);
            CGUIViewItem* pItem = HierarchyView().GetViewItem(CGUIViewIndex(0, row));
            ASSERT_TRUE(pItem != nullptr && pItem->GetObject() != nullptr) << "the row of " << name;
            ClickOn(*pItem->GetObject());
            return;
        }
        FAIL() << "the hierarchy window shows no row " << name;
    }

    // --- the attribute window ----------------------------------------------

    // The row whose name cell shows the attribute's name and is in view; -1.
    int RowNamed(const std::string& name)
    {
        qev::AttributeView& view = AttributeView();
        for (Qo_UInt32 row = 0; row < view.GetRowCount(); ++row)
        {
            CGUIViewItem* pItem = view.GetViewItem(CGUIViewIndex(NAME_COLUMN, row));
            auto* pLabel = pItem != nullptr ? dynamic_cast<CGUIBaseTextField*>(pItem->GetObject()) : nullptr;
            if (pLabel != nullptr && pLabel->GetLabel() != nullptr && !pLabel->IsInvisible() && ToUtf8(pLabel->GetLabel()->GetText()) == name)
                return static_cast<int>(row);
        }
        return -1;
    }
    // The name cell beside which the user looks for the value.
    CGUIObject* NameCell(const std::string& name)
    {
        const int iRow = RowNamed(name);
        if (iRow < 0)
            return nullptr;
        return AttributeView().GetViewItem(CGUIViewIndex(NAME_COLUMN, static_cast<Qo_UInt32>(iRow)))->GetObject();
    }
    // The point of the value column beside the name, scrolled into view.
    bool ValuePoint(const std::string& name, float& rX, float& rY)
    {
        qev::AttributeView& view = AttributeView();
        const int iRow = RowNamed(name);
        if (iRow < 0)
            return false;
        view.ScrollToObject(NameCell(name));
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect label = NameCell(name)->GetAbsRect();
        rX = label.x2 + 20.0f;
        rY = (label.y1 + label.y2) * 0.5f;
        return true;
    }
    // The value cell's text where the user reads it, beside the name.
    std::string ShownValue(const std::string& name)
    {
        const int iRow = RowNamed(name);
        if (iRow < 0)
            return "<no row " + name + ">";
        const CGUIModelItem* pItem = nullptr;
        CGUIViewItem* pCell = AttributeView().GetViewItem(CGUIViewIndex(VALUE_COLUMN, static_cast<Qo_UInt32>(iRow)));
        if (pCell != nullptr)
            pItem = AttributeView().GetModel()->GetItemAt(AttributeView().GetModelIndex(pCell->GetViewIndex()));
        return pItem != nullptr ? ToUtf8(pItem->GetValue().ToString()) : "<no value " + name + ">";
    }
    // The value the selected object holds now, by the attribute's tag.
    std::string HeldValue(const std::string& tag)
    {
        for (const qev::AttributeRecord& record : Attributes().GetAttributes())
            if (ToUtf8(record.tag) == tag)
                return ToUtf8(record.value);
        return "<no attribute " + tag + ">";
    }
    // A click into the value cell beside the name, the text typed and
    // Return.
    void TypeAttribute(const std::string& name, const std::string& text)
    {
        float fX = 0.0f;
        float fY = 0.0f;
        ASSERT_TRUE(ValuePoint(name, fX, fY)) << "the attribute window shows no " << name;
        ClickAt(fX, fY);
        Type(text);
        Key(GK_ACTION);
        Turns();
    }
};

#endif
