#ifndef DIALOGTESTSUPPORT_H
#define DIALOGTESTSUPPORT_H

// The editor over a new, empty project, driven as a user drives its modal
// windows: pointer clicks and keys through the event handler, and main-loop
// turns of the command handler that run what the controls queued.

#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIModelItem.h"
#include "CGUIMouseEvent.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIViewItem.h"
#include "DialogManager.h"
#include "MessageBoxCmd.h"
#include "NewProjectEditorTest.h"
#include "QEVFileDialog.h"
#include "ShownFileDialog.h"
#include "QEVFileDialogLayout.h"
#include "Qo_TIterator.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

#include <initializer_list>

#include <string>
#include <vector>

#include <gtest/gtest.h>

class EditorDialogTest : public NewProjectEditorTest
{
protected:
    // Large enough for the editor's biggest window.
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor(nullptr, 1280, 1024);
    }

    static CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    static CGUIEventHandler& Events() { return *CGUIComponentRegistry::GetInstance()->GetEventHandler(); }
    qev::DialogManager& Registry() { return *m_pGui->GetDialogManager(); }
    CGUICompositeObject& WindowOf(Qo_Int32 dialogID)
    {
        return *static_cast<CGUICompositeObject*>(Registry().GetDialogWindow(dialogID));
    }
    bool IsOpen(Qo_Int32 dialogID)
    {
        return !Registry().GetDialogWindow(dialogID)->IsInvisible() && Registry().IsModal(dialogID);
    }
    // The client area of the dialog's window.
    CGUICompositeObject& ClientOf(Qo_Int32 dialogID)
    {
        return *dynamic_cast<qev::Window&>(WindowOf(dialogID)).GetClientArea();
    }
    // Where a control of the client area stands and how wide it is.
    struct Placement_t
    {
        ObjectHandle_t id;
        float fX, fY, fWidth;
    };
    static void ExpectPlaced(CGUICompositeObject& client, std::initializer_list<Placement_t> placements)
    {
        for (const Placement_t& c : placements)
        {
            CGUIObject* pControl = client.GetObjectByID(c.id, false);
            ASSERT_NE(pControl, nullptr) << c.id;
            EXPECT_EQ(pControl->GetXPos(), c.fX) << c.id;
            EXPECT_EQ(pControl->GetYPos(), c.fY) << c.id;
            EXPECT_EQ(pControl->GetWidth(), c.fWidth) << c.id;
        }
    }
    // The keys of the client area: what Escape and Return click, and the
    // order Tab walks.
    static void ExpectKeys(CGUICompositeObject& client, Qo_Int32 cancelID, Qo_Int32 confirmID,
                           const std::vector<ObjectHandle_t>& tabOrder)
    {
        auto* pKeys = dynamic_cast<qev::TabFocusingBHVR*>(client.GetBehaviour());
        ASSERT_NE(pKeys, nullptr);
        EXPECT_EQ(pKeys->GetCancelObjectID(), cancelID);
        EXPECT_EQ(pKeys->GetConfirmObjectID(), confirmID);
        std::vector<ObjectHandle_t> order;
        Qo_TIterator<ObjectHandle_t> it;
        for (it.IterateFromBegin(pKeys->GetTabOrder()); it.IsValid(); it.Next())
            order.push_back(it.GetElement());
        EXPECT_EQ(order, tabOrder);
    }
    // The control of the ID anywhere in the application, as a T.
    template <typename T>
    T& Control(ObjectHandle_t id)
    {
        auto* pControl = dynamic_cast<T*>(m_pGui->GetObjectByID(id, false));
        EXPECT_NE(pControl, nullptr) << id;
        return *pControl;
    }

    // Queues the command as a menu entry or button would, then runs it and
    // what it queues in turns of the command handler.
    void Run(CGUICommand* pCommand)
    {
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
        RunQueued();
    }
    void RunQueued()
    {
        // Enough for a multi-step command over a few dialogs.
        for (int turn = 0; turn < 40; ++turn)
            Handler().Process();
    }

    void Send(CGUIEvent&& event) { Events().HandleEvent(&event); }
    // A press and a release at the object's centre, far apart in time from
    // the last click; then what the click queued runs.
    void Click(const CGUIObject& object)
    {
        m_pEditor->Clock().Advance(2000);
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect area = object.GetCurrentAbsRect();
        const int x = static_cast<int>((area.x1 + area.x2) / 2);
        const int y = static_cast<int>((area.y1 + area.y2) / 2);
        Send(CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, 0, x, y, true, false));
        Send(CGUIMouseEvent(CGUIEvent::LBUTTON_UP, 0, x, y, false, false));
        RunQueued();
    }
    void Click(ObjectHandle_t id) { Click(*m_pGui->GetObjectByID(id, false)); }
    // A click on the cell, scrolled into sight first; then what it queued
    // runs.
    void ClickCell(CGUITableView& view, Qo_UInt32 uiColumn, Qo_UInt32 uiRow)
    {
        CGUIViewItem* pItem = view.GetViewItem(CGUIViewIndex(uiColumn, uiRow));
        ASSERT_NE(pItem, nullptr) << uiColumn << "," << uiRow;
        view.ScrollToObject(pItem->GetObject());
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect area = pItem->GetObject()->GetCurrentAbsRect();
        const int x = static_cast<int>((area.x1 + area.x2) / 2);
        const int y = static_cast<int>((area.y1 + area.y2) / 2);
        // The pointer comes onto the cell before it presses.
        Send(CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, x, y, false, false));
        Click(*pItem->GetObject());
    }
    // The first columns of each of the model's rows, their texts joined by
    // blanks.
    static std::vector<std::string> RowTexts(const CGUITableModel& model, Qo_UInt32 uiColumns)
    {
        std::vector<std::string> rows;
        for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
        {
            std::string text;
            for (Qo_UInt32 column = 0; column < uiColumns; ++column)
                text += (column == 0 ? "" : " ") +
                        ToUtf8(model.GetItemAt(model.GetIndex(row, column))->GetValue().ToString());
            rows.push_back(text);
        }
        return rows;
    }
    // The file dialog opened last, null when none is open.
    qev::QEVFileDialog* OpenFileDialog() { return LastShownFileDialog(m_pGui.get()); }
    // Its file types as "description: pattern pattern ...".
    static std::vector<std::string> FileTypes(const qev::QEVFileDialog& dialog)
    {
        std::vector<std::string> types;
        for (const qev::QEVFileDialog::FileType_t& type : dialog.GetFileTypes())
        {
            std::string text = ToUtf8(type.description) + ":";
            for (const Qo_String& pattern : type.patterns)
                text += " " + ToUtf8(pattern);
            types.push_back(text);
        }
        return types;
    }
    // Cancels the file dialog opened last.
    void CancelFileDialog()
    {
        qev::QEVFileDialog* pDialog = OpenFileDialog();
        ASSERT_NE(pDialog, nullptr);
        Click(*pDialog->GetLayout()->GetCancelButton());
    }

    // The log line of a message box of the title and message text IDs.
    static std::string Box(int iTitle, int iMessage)
    {
        return "INFO: " + ToUtf8(qev::MessageBoxCmd::Text(iTitle)) + ": " + ToUtf8(qev::MessageBoxCmd::Text(iMessage)) +
               "\n";
    }

    void Key(int iKey)
    {
        Send(CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, iKey));
        Send(CGUIKeyboardEvent(CGUIEvent::KEY_UP, 0, 0, iKey));
        RunQueued();
    }

};

#endif
