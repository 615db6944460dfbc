#ifndef SELECTIONPANETESTSUPPORT_H
#define SELECTIONPANETESTSUPPORT_H

// The canvas of a new project "Pane": a stand-in for the scroll view's
// scrolled container at (20, 10) in the application object holds the dialog
// parent and, above it in the same place, the selection pane; the shown
// dialog "Main" (280 x 200) lies at the dialog parent's origin. Positions
// inside the dialog are therefore the absolute ones minus (20, 10). Events
// go through the framework's event handler; the handle images are 8 x 8.

#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "DialogListController.h"
#include "QEVController.h"
#include "QEVMouseCursorManager.h"
#include "Qo_TestCursors.h"
#include "SelectionFrame.h"
#include "SelectionObserver.h"
#include "SelectionPane.h"
#include "UndoManager.h"
#include "UserSettings.h"
#include "RecordingGfxWrap.h"
#include "WorkspaceController.h"

#include "../../project/OpenEditorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::string PaneRectText(const CGUIRect& rect)
{
    return RecordingGfxWrap::Join({rect.x1, rect.y1, rect.x2, rect.y2});
}

// Counts the pane's notifications.
class PaneNotificationCounter : public qev::SelectionObserver
{
public:
    void SelectionChanged(qev::SelectionSubject* /*pSubject*/) override { ++calls; }
    int calls = 0;
};

class SelectionPaneTest : public OpenEditorTest
{
protected:
    static constexpr float VIEW_X = 20.0f;
    static constexpr float VIEW_Y = 10.0f;

    void SetUp() override
    {
        OpenEditorTest::SetUp();
        Workspace().Close(false);
        MakeFolder("pane");
        Workspace().Create(TextOf("pane"), Utf8Text("Pane"));
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("Main"), 280.0f, 200.0f, 0));
        for (ImageResource_t id = 467; id <= 472; ++id)
            m_pEditor->Gfx().AddImage(id, 8, 8);
        m_pView = new CGUICompositeObject(m_pGui.get(), VIEW_X, VIEW_Y, 280.0f, 200.0f, 0);
        m_pDialogParent = new CGUICompositeObject(m_pView, 0.0f, 0.0f, 280.0f, 200.0f, 71);
        m_pDialogHome = Dialog()->GetParent();
        Dialog()->SetXPos(0.0f);
        Dialog()->SetYPos(0.0f);
        m_pDialogParent->AddObject(Dialog());
        m_pPane = new qev::SelectionPane(m_pView, 0.0f, 0.0f, 280.0f, 200.0f, m_pDialogParent,
                                         qev::SelectionPane::OBJECT_ID);
        m_pPane->AddSelectionObserver(&m_Notifications);
        Settings().SetShowGrid(false);
        Settings().SetSnapToGuidelines(false);
        Settings().SetShowGuidelines(false);
        Undo().ClearUndoList(true);
        Undo().SetRecording(true);
        Undo().StoreDialogState();
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        // The dialog belongs to the dialog list, not to the stand-in view.
        CGUICompositeObject* pDialog = Dialog();
        if (pDialog != nullptr && pDialog->GetParent() == m_pDialogParent)
        {
            if (m_pDialogHome != nullptr)
                m_pDialogHome->AddObject(pDialog);
            else
                pDialog->SetParent(nullptr);
        }
        delete m_pView;
        ForgetEditing();
        OpenEditorTest::TearDown();
    }

    qev::DialogListController& Dialogs() { return *m_pGui->GetQEVController()->GetDialogListController(); }
    qev::WorkspaceController& View() { return *m_pGui->GetQEVController()->GetWorkspaceController(); }
    qev::UndoManager& Undo() { return *Workspace().GetUndoManager(); }
    static qev::UserSettings& Settings() { return *qev::UserSettings::GetInstance(); }
    CGUICompositeObject* Dialog() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }
    Qo_Int32 Cursor() const { return m_pGui->GetMouseCursorManager()->GetCurrentCursor(); }

    // An object of the dialog (or of a container in it) with an identity of
    // its own, so that locks tell the objects apart.
    template <typename T = CGUIObject>
    T* Add(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight)
    {
        T* pObject = new T(pParent, fX, fY, fWidth, fHeight, 0);
        pObject->SetUUID(CreateUUID());
        return pObject;
    }

    // The usual contents: A (10, 10, 40 x 30), the container P (120, 60,
    // 100 x 80) holding C (50, 10, 30 x 20), and B (60, 140, 30 x 30).
    void AddStandardObjects()
    {
        m_pA = Add(Dialog(), 10.0f, 10.0f, 40.0f, 30.0f);
        m_pP = Add<CGUICompositeObject>(Dialog(), 120.0f, 60.0f, 100.0f, 80.0f);
        m_pC = Add(m_pP, 50.0f, 10.0f, 30.0f, 20.0f);
        m_pB = Add(Dialog(), 60.0f, 140.0f, 30.0f, 30.0f);
        Undo().StoreDialogState();
    }

    // --- events, at absolute positions ----------------------------------------

    void Send(CGUIEvent& event)
    {
        m_pGui->UpdateGeometryRecursive();
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
    }
    void Mouse(int iType, float fX, float fY, int iModifiers = 0)
    {
        CGUIMouseEvent event(iType, iModifiers, static_cast<int>(fX), static_cast<int>(fY),
                             iType == CGUIEvent::LBUTTON_DOWN, iType == CGUIEvent::RBUTTON_DOWN);
        Send(event);
    }
    void Press(float fX, float fY, int iModifiers = 0) { Mouse(CGUIEvent::LBUTTON_DOWN, fX, fY, iModifiers); }
    void MoveTo(float fX, float fY, int iModifiers = 0) { Mouse(CGUIEvent::MOUSE_MOVE, fX, fY, iModifiers); }
    void Release(float fX, float fY, int iModifiers = 0) { Mouse(CGUIEvent::LBUTTON_UP, fX, fY, iModifiers); }
    // Far enough from the click before not to make a double click.
    void Click(float fX, float fY, int iModifiers = 0)
    {
        m_pEditor->Clock().Advance(1000);
        Press(fX, fY, iModifiers);
        Release(fX, fY, iModifiers);
    }
    // A click, and the second one at once.
    void DoubleClick(float fX, float fY)
    {
        Click(fX, fY);
        Press(fX, fY);
        Release(fX, fY);
    }
    // A press at the start, a first drag event one pixel on (which starts
    // the gesture), a second one at the end, and the release there.
    void DragBy(float fX, float fY, float fDx, float fDy, int iModifiers = 0)
    {
        m_pEditor->Clock().Advance(1000);
        Press(fX, fY, iModifiers);
        MoveTo(fX + 1.0f, fY, iModifiers);
        MoveTo(fX + 1.0f + fDx, fY + fDy, iModifiers);
        Release(fX + 1.0f + fDx, fY + fDy, iModifiers);
    }
    void Key(int iType, int iKey, int iModifiers = 0)
    {
        CGUIKeyboardEvent event(iType, iModifiers, 0, iKey);
        Send(event);
    }

    // The absolute point of a position inside the dialog.
    static float AtX(float fX) { return VIEW_X + fX; }
    static float AtY(float fY) { return VIEW_Y + fY; }

    std::vector<CGUIObject*> Selection() const
    {
        std::vector<CGUIObject*> objects;
        for (auto* pNode = m_pPane->GetSelection().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            objects.push_back(pNode->m_Element);
        return objects;
    }
    std::vector<CGUIObject*> FramedObjects() const
    {
        std::vector<CGUIObject*> objects;
        for (qev::SelectionFrame* pFrame : m_pPane->GetFrames())
            objects.push_back(pFrame->GetObject());
        return objects;
    }

    // Installed before the application object loads its cursors.
    Qo_TestCursors m_Cursors;
    CGUICompositeObject* m_pView = nullptr;
    CGUICompositeObject* m_pDialogParent = nullptr;
    CGUICompositeObject* m_pDialogHome = nullptr;
    qev::SelectionPane* m_pPane = nullptr;
    PaneNotificationCounter m_Notifications;
    CGUIObject* m_pA = nullptr;
    CGUICompositeObject* m_pP = nullptr;
    CGUIObject* m_pC = nullptr;
    CGUIObject* m_pB = nullptr;
};

#endif
