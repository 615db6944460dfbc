#include "DialogManager.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUITrace.h"
#include "Dialog.h"
#include "DockableWindow.h"
#include "MyGUI.h"
#include "ToolTip.h"
#include "Window.h"
#include "WindowBar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace
{
CGUICompositeObject* AsComposite(CGUIObject* pObject)
{
    return dynamic_cast<CGUICompositeObject*>(pObject);
}

// The main window's work area: a scroll view whose scrolled container holds
// the windows, or a plain area until it scrolls.
struct WorkArea_t
{
    CGUIScrollView* pScrollView = nullptr;
    // The part in which windows are shown.
    float fWidth = 0.0f;
    float fHeight = 0.0f;
};

bool ShowsBar(const CGUIObject* pBar)
{
    return pBar != nullptr && !pBar->IsInvisible();
}

WorkArea_t FindWorkArea()
{
    WorkArea_t area;
    CGUI* pApplication = CGUI::GetInstance();
    if (pApplication == nullptr)
        return area;
    CGUIObject* pArea = pApplication->GetObjectByID(qev::DialogManager::WORK_AREA_ID, false);
    area.pScrollView = dynamic_cast<CGUIScrollView*>(pArea);
    if (area.pScrollView == nullptr)
    {
        if (pArea != nullptr)
        {
            area.fWidth = pArea->GetWidth();
            area.fHeight = pArea->GetHeight();
        }
        return area;
    }
    if (const CGUIObject* pClip = area.pScrollView->GetClippingContainer())
    {
        area.fWidth = pClip->GetWidth();
        area.fHeight = pClip->GetHeight();
    }
    // What the scroll bars cover is not visible. A view that arranges its
    // bars keeps its clipping container clear of them already; otherwise
    // they lie over it.
    if (area.pScrollView->GetArrangeScrollbars())
        return area;
    if (const CGUIObject* pBar = area.pScrollView->GetVerticalScrollBar(); ShowsBar(pBar))
        area.fWidth -= pBar->GetWidth();
    if (const CGUIObject* pBar = area.pScrollView->GetHorizontalScrollBar(); ShowsBar(pBar))
        area.fHeight -= pBar->GetHeight();
    return area;
}

// The windows of a plain work area lie in a container of their own: the
// window's parent stands for the scrolled container.
void FrontOfWorkArea(const WorkArea_t& area, CGUIObject* pWindow)
{
    CGUICompositeObject* pContainer =
        area.pScrollView != nullptr ? area.pScrollView->GetScrolledContainer() : pWindow->GetParent();
    if (pContainer != nullptr)
        pContainer->BringToFront(pWindow);
}

void RecomputeScrollBars(const WorkArea_t& area)
{
    if (area.pScrollView != nullptr)
        area.pScrollView->AdjustScrollBars();
}

// Where a window starts along one side of its area: centred, or at the
// start when it is larger than the area, so that its title bar stays on the
// screen and the work area's scroll bars lead to the rest of it.
float CentredStart(float fArea, float fSize)
{
    return fArea > fSize ? std::floor((fArea - fSize) * 0.5f) : 0.0f;
}

// In front of the other windows, with the work area's bars fitting them.
void Raise(const WorkArea_t& area, CGUIObject* pWindow)
{
    FrontOfWorkArea(area, pWindow);
    RecomputeScrollBars(area);
    if (CGUICompositeObject* pParent = pWindow->GetParent())
        pParent->BringToFront(pWindow);
}
} // namespace

qev::DialogManager* qev::DialogManager::Find()
{
    MyGUI* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    return pGui != nullptr ? pGui->GetDialogManager() : nullptr;
}

qev::DialogManager::~DialogManager()
{
    // A map's own destruction follows no key order; the records go in
    // ascending DialogID order.
    for (auto& entry : m_Dialogs)
    {
        delete entry.second;
        entry.second = nullptr;
    }
}

void qev::DialogManager::AddDialog(const Qo_Int32& dialogID, Dialog* pDialog, const bool& bCentre)
{
    if (m_Dialogs.find(dialogID) != m_Dialogs.end())
        throw std::runtime_error("DialogID " + std::to_string(dialogID) + " already exists.");
    if (pDialog == nullptr)
        throw std::runtime_error("Invalid Dialog: is NULL");
    m_Dialogs[dialogID] = pDialog;
    if (bCentre)
    {
        CGUIObject* pWindow = pDialog->GetMainObject();
        if (pWindow != nullptr && pWindow->GetParent() != nullptr)
        {
            const CGUIObject* pParent = pWindow->GetParent();
            pWindow->SetXPos(CentredStart(pParent->GetWidth(), pWindow->GetWidth()));
            pWindow->SetYPos(CentredStart(pParent->GetHeight(), pWindow->GetHeight()));
        }
        else
        {
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", "main object not set!!\n", "", "");
        }
    }
    pDialog->OnAdd();
}

void qev::DialogManager::ShowDialog(const Qo_Int32& dialogID, const int& iPositionMode, const int& iModal,
                                    const int& iFocusObjectID)
{
    Dialog* pDialog = GetDialog(dialogID);
    if (pDialog == nullptr)
        return;
    pDialog->OnShow();
    if (iPositionMode == POSITION_HOOK_ONLY)
        return;

    CGUIObject* pWindow = pDialog->GetMainObject();
    // The docking layout shows a docked tool window; it takes no place of
    // its own.
    if (const auto* pDockable = dynamic_cast<const DockableWindow*>(pWindow))
    {
        if (pDockable->IsDocked())
            return;
    }
    if (pWindow != nullptr)
    {
        const WorkArea_t area = FindWorkArea();
        const float fAreaWidth = area.fWidth;
        const float fAreaHeight = area.fHeight;
        // A window is shown no smaller than its minimum size; one whose
        // content scrolls takes the size it needs where the work area has
        // it, and no more than the work area.
        if (auto* pEditorWindow = dynamic_cast<Window*>(pWindow))
        {
            if (pEditorWindow->GetWidth() < pEditorWindow->GetMinWidth())
                pEditorWindow->SetWidth(pEditorWindow->GetMinWidth());
            if (pEditorWindow->GetHeight() < pEditorWindow->GetMinHeight())
                pEditorWindow->SetHeight(pEditorWindow->GetMinHeight());
            if (area.pScrollView != nullptr)
                pEditorWindow->FitContentInto(fAreaWidth, fAreaHeight);
        }
        pWindow->SetInvisible(false);
        FrontOfWorkArea(area, pWindow);

        if (iModal == 1)
        {
            // A tool tip shown before does not stay over the modal window.
            if (auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance()); pGui != nullptr && pGui->GetToolTip())
                pGui->GetToolTip()->Hide();
            CGUICompositeObject* pComposite = AsComposite(pWindow);
            CGUIEventHandler* pEvents = CGUIComponentRegistry::GetInstance()->GetEventHandler();
            if (pComposite != nullptr)
                pEvents->AddModalDialog(pComposite);
            if (iFocusObjectID != 0)
            {
                CGUIObject* pFocus = pComposite != nullptr ? pComposite->GetObjectByID(iFocusObjectID, false) : nullptr;
                if (pFocus != nullptr)
                    pFocus->RequestFocus();
            }
            else
            {
                pWindow->RequestFocusRecursive();
            }
            Raise(area, pWindow);
        }

        const float fWidth = pWindow->GetWidth();
        const float fHeight = pWindow->GetHeight();
        switch (iPositionMode)
        {
        case POSITION_TOP_LEFT:
            pWindow->SetXPos(0.0f);
            pWindow->SetYPos(0.0f);
            break;
        case POSITION_CENTRE:
            pWindow->SetXPos(CentredStart(fAreaWidth, fWidth));
            pWindow->SetYPos(CentredStart(fAreaHeight, fHeight));
            break;
        case POSITION_TOP_RIGHT:
            pWindow->SetXPos(std::max(0.0f, std::floor(fAreaWidth - fWidth)));
            pWindow->SetYPos(0.0f);
            break;
        case POSITION_INTO_VIEW:
            if (pWindow->GetParent() == nullptr)
                break;
            if (pWindow->GetXPos() + fWidth > fAreaWidth || pWindow->GetYPos() + fHeight > fAreaHeight)
            {
                if (fWidth > fAreaWidth && fHeight > fAreaHeight)
                    RecomputeScrollBars(area);
                pWindow->SetXPos(CentredStart(fAreaWidth, fWidth));
                pWindow->SetYPos(CentredStart(fAreaHeight, fHeight));
            }
            Raise(area, pWindow);
            break;
        default:
            break;
        }
        // A window larger than the visible part reaches past it: the work
        // area's scroll bars lead to the rest, and it shows its title bar.
        if (iPositionMode != POSITION_KEEP && (fWidth > fAreaWidth || fHeight > fAreaHeight) &&
            area.pScrollView != nullptr)
        {
            RecomputeScrollBars(area);
            const auto* pEditorWindow = dynamic_cast<const Window*>(pWindow);
            CGUIObject* pBar = pEditorWindow != nullptr ? pEditorWindow->GetWindowBar() : nullptr;
            area.pScrollView->ScrollToObject(pBar != nullptr ? pBar : pWindow);
        }
    }

    m_ShowModes[dialogID] = iModal;
    if (MyGUI* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
        pGui->SendRemoteMessage(("diagid:" + std::to_string(dialogID)).c_str());
}

void qev::DialogManager::HideDialog(const Qo_Int32& dialogID)
{
    Dialog* pDialog = GetDialog(dialogID);
    if (pDialog == nullptr)
        return;
    if (CGUIObject* pWindow = pDialog->GetMainObject())
    {
        pWindow->SetInvisible(true);
        CGUICompositeObject* pComposite = AsComposite(pWindow);
        if (IsModal(dialogID) && pComposite != nullptr)
            CGUIComponentRegistry::GetInstance()->GetEventHandler()->RemoveModalDialog(pComposite);
    }
    pDialog->OnHide();
    m_ShowModes.erase(dialogID);
}

void qev::DialogManager::CancelDialog(const Qo_Int32& dialogID)
{
    Dialog* pDialog = GetDialog(dialogID);
    if (pDialog == nullptr)
        return;
    pDialog->OnCancel();
    HideDialog(dialogID);
}

void qev::DialogManager::ConfirmDialog(const Qo_Int32& dialogID)
{
    Dialog* pDialog = GetDialog(dialogID);
    if (pDialog == nullptr)
        return;
    pDialog->OnConfirm();
    HideDialog(dialogID);
}

void qev::DialogManager::SetDialogParameter(const Qo_Int32& dialogID, const Qo_String& name,
                                            const DialogValue_t& value)
{
    if (Dialog* pDialog = GetDialog(dialogID))
        pDialog->SetParameter(name, value);
}

void qev::DialogManager::GetDialogResult(const Qo_Int32& dialogID, const Qo_String& name, DialogValue_t& value)
{
    if (Dialog* pDialog = GetDialog(dialogID))
        pDialog->GetResult(name, value);
}

void qev::DialogManager::MaximizeDialog(const Qo_Int32& dialogID)
{
    if (auto* pWindow = dynamic_cast<Window*>(GetDialogWindow(dialogID)))
        pWindow->Maximize();
}

void qev::DialogManager::MinimizeDialog(const Qo_Int32& dialogID)
{
    if (auto* pWindow = dynamic_cast<Window*>(GetDialogWindow(dialogID)))
        pWindow->Minimize();
}

std::vector<Qo_Int32> qev::DialogManager::GetDialogIDs() const
{
    std::vector<Qo_Int32> ids;
    ids.reserve(m_Dialogs.size());
    for (const auto& entry : m_Dialogs)
        ids.push_back(entry.first);
    return ids;
}

qev::Dialog* qev::DialogManager::GetDialog(const Qo_Int32& dialogID) const
{
    const auto found = m_Dialogs.find(dialogID);
    return found != m_Dialogs.end() ? found->second : nullptr;
}

CGUIObject* qev::DialogManager::GetDialogWindow(const Qo_Int32& dialogID) const
{
    const Dialog* pDialog = GetDialog(dialogID);
    return pDialog != nullptr ? pDialog->GetMainObject() : nullptr;
}

CGUICompositeObject* qev::DialogManager::FindWindow(const Qo_Int32& dialogID)
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    return pGui != nullptr ? dynamic_cast<CGUICompositeObject*>(pGui->GetDialogManager()->GetDialogWindow(dialogID))
                           : nullptr;
}

bool qev::DialogManager::IsModal(const Qo_Int32& dialogID) const
{
    const auto found = m_ShowModes.find(dialogID);
    return found != m_ShowModes.end() && found->second == 1;
}
