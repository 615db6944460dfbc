#ifndef WORKSPACECONTROLLERTESTSUPPORT_H
#define WORKSPACECONTROLLERTESTSUPPORT_H

// The fixture of the workspace controller and of the commands that act on
// its canvas: a project with one shown dialog in a built workspace view.

#include "AttributeManager.h"
#include "CGUIBaseTextField.h"
#include "CGUICheckBox.h"
#include "CGUIClipboard.h"
#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUIScrollView.h"
#include "CGUIText.h"
#include "Clipboard.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "MenuStateManager.h"
#include "ObjectIDManager.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "Qo_TIterator.h"
#include "Qo_TestClock.h"
#include "SelectionObserver.h"
#include "SelectionPane.h"
#include "UndoManager.h"
#include "Window.h"
#include "WindowBar.h"
#include "WorkspaceController.h"
#include "WorkspaceControllerCmd.h"
#include "WorkspaceView.h"

#include "../project/OpenEditorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{

using Cmd = qev::WorkspaceControllerCmd;

// One object's place: its ID name, its parent's ID name, x, y, width and
// height.
using WorkspaceControllerTestPlace = std::tuple<std::string, std::string, float, float, float, float>;

// A project "Canvas" whose dialog "Main" (200 x 100) is shown in a workspace
// view built as the workspace window builds it: the window 345 with its
// title bar 343, the background 348, the scroll view 72 with the dialog
// parent 71 and the selection pane 77, the overlay image 349 and its switch
// 350. The dialog holds a "BUTTON" (10, 20, 30 x 40), a composite "PANEL"
// (50, 10, 100 x 40) with an "INNER" object (10, 5, 20 x 10), and a "LABEL"
// (150, 60, 40 x 20).
class WorkspaceControllerTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        Workspace().Close(false);
        MakeFolder("canvas");
        Workspace().Create(TextOf("canvas"), Utf8Text("Canvas"));
        BuildView();
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("Main"), 200.0f, 100.0f, 0));
        m_pButton = new CGUIObject(Dialog(), 10.0f, 20.0f, 30.0f, 40.0f, NewID("BUTTON"));
        m_pPanel = new CGUICompositeObject(Dialog(), 50.0f, 10.0f, 100.0f, 40.0f, NewID("PANEL"));
        m_pInner = new CGUIObject(m_pPanel, 10.0f, 5.0f, 20.0f, 10.0f, NewID("INNER"));
        m_pLabel = new CGUIObject(Dialog(), 150.0f, 60.0f, 40.0f, 20.0f, NewID("LABEL"));
        Hierarchy().SetDialog(Dialog());
        Undo().ClearUndoList(true);
        Undo().SetRecording(true);
        Undo().StoreDialogState();
        SystemClipboard().SetText(Qo_String());
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        for (CGUIObject* pObject : m_Owned)
            delete pObject;
        ForgetEditing();
        OpenEditorTest::TearDown();
    }

    // The parts the workspace window built, as the controller finds them.
    void BuildView()
    {
        auto* pWindow = dynamic_cast<qev::Window*>(m_pGui->GetObjectByID(qev::WorkspaceController::DIALOG_WINDOW_ID, false));
        ASSERT_NE(pWindow, nullptr);
        CGUICompositeObject* pClient = pWindow->GetClientArea();
        ASSERT_NE(pClient, nullptr);
        m_pBackground = dynamic_cast<CGUIGeometryObject*>(
            pClient->GetObjectByID(qev::WorkspaceController::BACKGROUND_ID, false));
        m_pScrollView =
            dynamic_cast<qev::WorkspaceView*>(pClient->GetObjectByID(qev::WorkspaceController::SCROLL_VIEW_ID, false));
        m_pDialogParent = dynamic_cast<CGUICompositeObject*>(
            pClient->GetObjectByID(qev::WorkspaceController::DIALOG_PARENT_ID, false));
        m_pPane =
            dynamic_cast<qev::SelectionPane*>(pClient->GetObjectByID(qev::WorkspaceController::SELECTION_PANE_ID, false));
        m_pOverlay = dynamic_cast<CGUIImage*>(pClient->GetObjectByID(qev::WorkspaceController::OVERLAY_IMAGE_ID, false));
        m_pSwitch =
            dynamic_cast<CGUICheckBox*>(pClient->GetObjectByID(qev::WorkspaceController::OVERLAY_SWITCH_ID, false));
        for (const CGUIObject* pPart : std::initializer_list<const CGUIObject*>{
                 m_pBackground, m_pScrollView, m_pDialogParent, m_pPane, m_pOverlay, m_pSwitch})
            ASSERT_NE(pPart, nullptr);
        ASSERT_EQ(View().GetDialogParent(), m_pDialogParent);
        ASSERT_EQ(View().GetSelectionPane(), m_pPane);
    }

    qev::QEVController& Top() { return *m_pGui->GetQEVController(); }
    qev::UndoManager& Undo() { return *Workspace().GetUndoManager(); }
    qev::HierarchyManager& Hierarchy() { return *Workspace().GetHierarchyManager(); }
    qev::DialogListController& Dialogs() { return *Top().GetDialogListController(); }
    qev::WorkspaceController& View() { return *Top().GetWorkspaceController(); }
    static CGUIClipboard& SystemClipboard() { return *CGUIComponentRegistry::GetInstance()->GetClipboard(); }
    CGUICompositeObject* Dialog() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }
    ObjectHandle_t NewID(const std::string& name)
    {
        return Workspace().GetObjectIDM()->GenerateObjectID(Utf8Text(name), false, false, false);
    }
    std::string NameOf(const CGUIObject* pObject)
    {
        if (pObject == nullptr)
            return "-";
        if (pObject->GetObjectID() == ObjectHandle_t(0))
            return "0";
        return ToUtf8(Workspace().GetObjectIDM()->GetIDName(static_cast<int>(pObject->GetObjectID())));
    }
    // The object of the current dialog with the ID of the name.
    CGUIObject* Find(const std::string& name)
    {
        const int id = Workspace().GetObjectIDM()->GetID(Utf8Text(name), true);
        return Dialog()->GetObjectByID(ObjectHandle_t(id), false);
    }

    // Selects the objects in order, as clicks on the canvas do.
    void Select(const std::vector<CGUIObject*>& objects)
    {
        m_pPane->SelectSingle(nullptr);
        for (CGUIObject* pObject : objects)
            m_pPane->AddToSelection(pObject);
    }
    std::vector<CGUIObject*> PaneSelection() const { return ListOf(m_pPane->GetSelection()); }
    static std::vector<CGUIObject*> ListOf(const Qo_TListDoubleLinked<CGUIObject*>& list)
    {
        std::vector<CGUIObject*> objects;
        Qo_TIterator<CGUIObject*> it;
        for (it.IterateFromBegin(list); it.IsValid(); it.Next())
            objects.push_back(it.GetElement());
        return objects;
    }
    static std::vector<CGUIObject*> ChildrenOf(const CGUICompositeObject* pComposite)
    {
        return ListOf(pComposite->GetChildList());
    }
    static void Run(int iCode) { Cmd(iCode).Do(); }

    // The place of every object below the current dialog, depth first.
    std::vector<WorkspaceControllerTestPlace> Places()
    {
        std::vector<WorkspaceControllerTestPlace> places;
        CollectPlaces(Dialog(), places);
        return places;
    }
    void CollectPlaces(const CGUICompositeObject* pParent, std::vector<WorkspaceControllerTestPlace>& places)
    {
        for (CGUIObject* pChild : ChildrenOf(pParent))
        {
            places.emplace_back(NameOf(pChild), NameOf(pParent), pChild->GetXPos(), pChild->GetYPos(),
                                pChild->GetWidth(), pChild->GetHeight());
            if (pChild->IsComposite())
                CollectPlaces(static_cast<CGUICompositeObject*>(pChild), places);
        }
    }
    static float AbsX(const CGUIObject* pObject)
    {
        float fX = 0.0f;
        for (; pObject != nullptr; pObject = pObject->GetParent())
            fX += pObject->GetXPos();
        return fX;
    }
    static float AbsY(const CGUIObject* pObject)
    {
        float fY = 0.0f;
        for (; pObject != nullptr; pObject = pObject->GetParent())
            fY += pObject->GetYPos();
        return fY;
    }
    std::string Title() const
    {
        auto* pBar = dynamic_cast<qev::WindowBar*>(m_pGui->GetObjectByID(qev::WorkspaceController::TITLE_BAR_ID, false));
        return pBar != nullptr ? ToUtf8(pBar->GetTitleField()->GetLabel()->GetText()) : "no bar";
    }

    // The wait after each change of the system clipboard runs on it.
    Qo_TestClock m_Clock;
    std::vector<CGUIObject*> m_Owned;
    CGUIGeometryObject* m_pBackground = nullptr;
    qev::WorkspaceView* m_pScrollView = nullptr;
    CGUICompositeObject* m_pDialogParent = nullptr;
    qev::SelectionPane* m_pPane = nullptr;
    CGUIImage* m_pOverlay = nullptr;
    CGUICheckBox* m_pSwitch = nullptr;
    CGUIObject* m_pButton = nullptr;
    CGUICompositeObject* m_pPanel = nullptr;
    CGUIObject* m_pInner = nullptr;
    CGUIObject* m_pLabel = nullptr;
};

} // namespace

#endif
