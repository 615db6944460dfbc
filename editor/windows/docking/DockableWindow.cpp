/*
 * Switches a tool window between floating and docked, and turns a drag of its bar into a change
 * from one to the other. The button press stores the grip point, MoveBy starts the dock drag once
 * the pointer has gone far enough, and DoDragEnd asks the docking manager where the window lands.
 * The docked flag selects the behaviour of the size, mouse and bar button handlers, so it has to
 * be right before a size is set.
 */
#include "DockableWindow.h"

#include "CGUISplitContainer.h"
#include "DockingManager.h"
#include "WindowBar.h"

#include <cmath>

qev::DockableWindow::DockableWindow(DockingManager* pDockingManager, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, Qo_Int32 iTitleTextID,
                                    Qo_UInt32 uiFlags, const ObjectHandle_t& objectID)
    : Window(pDockingManager, fX, fY, fWidth, fHeight, iTitleTextID, uiFlags, objectID),
      m_pDockingManager(pDockingManager),
      m_fFloatingWidth(fWidth),
      m_fFloatingHeight(fHeight),
      m_fPressOffsetX(0.0f),
      m_fPressOffsetY(0.0f),
      m_bDockDrag(false),
      m_bDocked(false)
{
}

qev::DockableWindow::~DockableWindow()
{
    // The manager's target list holds plain pointers and must not keep one to a window that is
    // gone.
    if (m_pDockingManager != nullptr)
        m_pDockingManager->ForgetWindow(this);
}

void qev::DockableWindow::SetDocked(bool bDocked)
{
    // The flag changes first, because SetWidth and SetHeight read it to choose between the exact
    // size and the floating minimum.
    m_bDocked = bDocked;
    SetFlags(bDocked ? DOCKED_FLAGS : FLOATING_FLAGS);
    // Put into its place while it still floated, the window kept its
    // minimum size; docked it takes its pane, or the whole area, exactly.
    if (!bDocked)
        return;
    if (auto* pContainer = dynamic_cast<CGUISplitContainer*>(GetParent()))
        pContainer->UpdateLayout();
    else if (GetParent() != nullptr && GetParent() == m_pDockingManager)
        SetRect(CGUIRect(0.0f, 0.0f, m_pDockingManager->GetWidth(), m_pDockingManager->GetHeight()));
}

void qev::DockableWindow::UndockAt(const float& fX, const float& fY)
{
    if (!m_bDocked)
        return;
    if (m_pDockingManager != nullptr)
        m_pDockingManager->Undock(this);
    m_bDocked = false;
    SetFlags(FLOATING_FLAGS);
    SetWidth(m_fFloatingWidth);
    SetHeight(m_fFloatingHeight);
    // Undock hands the window to another parent, so the parent is read only now. The size is
    // already restored because the centring needs it: with the pointer at 500, a parent at 100 and
    // a width of 200, x becomes 300 and the bar's middle lies under the pointer.
    const CGUICompositeObject* pParent = GetParent();
    const float fParentX = pParent != nullptr ? pParent->GetAbsXPos() : 0.0f;
    const float fParentY = pParent != nullptr ? pParent->GetAbsYPos() : 0.0f;
    const float fBarHeight = GetWindowBar() != nullptr ? GetWindowBar()->GetHeight() : 0.0f;
    SetXPos(std::floor(fX - fParentX - GetWidth() / 2.0f));
    SetYPos(std::floor(fY - fParentY - fBarHeight / 2.0f));
}

// --- pointer ---------------------------------------------------------------------

bool qev::DockableWindow::DoButtonDown(const float& fX, const float& fY)
{
    if (!m_bDocked)
    {
        if (CGUICompositeObject* pParent = GetParent())
            pParent->BringToFront(this);
    }
    m_fPressOffsetX = fX - GetAbsXPos();
    m_fPressOffsetY = fY - GetAbsYPos();
    return true;
}

bool qev::DockableWindow::DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    if (m_bDocked || IsLocked())
        return true;
    return Window::DoDrag(fDx, fDy, fX, fY);
}

bool qev::DockableWindow::DoDragEnd(const float& fX, const float& fY)
{
    if (m_bDockDrag)
    {
        m_bDockDrag = false;
        if (m_pDockingManager != nullptr)
        {
            // Switching the hint off keeps the dock code and target of the last move, which Dock
            // reads next.
            m_pDockingManager->UpdateDropHint(false, fX, fY);
            const bool bDocked = m_pDockingManager->Dock(this);
            if (bDocked != m_bDocked)
                SetDocked(bDocked);
        }
    }
    if (m_bDocked)
        return true;
    return Window::DoDragEnd(fX, fY);
}

bool qev::DockableWindow::DoMouseLeave(const float& fX, const float& fY)
{
    if (m_bDocked)
        return false;
    return Window::DoMouseLeave(fX, fY);
}

bool qev::DockableWindow::DoMouseMove(const float& fX, const float& fY)
{
    if (m_bDocked)
        return false;
    return Window::DoMouseMove(fX, fY);
}

void qev::DockableWindow::MoveBy(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    if (IsLocked())
        return;
    if (!m_bDockDrag)
    {
        // A small wobble of the pointer is no drag.
        const float fPressX = GetAbsXPos() + m_fPressOffsetX;
        const float fPressY = GetAbsYPos() + m_fPressOffsetY;
        // Passing the threshold on one axis is enough: pressed at x 200, a pointer at 210 still
        // does nothing, one at 211 starts the drag.
        if (std::fabs(fX - fPressX) <= DOCK_DRAG_THRESHOLD && std::fabs(fY - fPressY) <= DOCK_DRAG_THRESHOLD)
            return;
        m_bDockDrag = true;
        if (CGUICompositeObject* pParent = GetParent())
            pParent->BringToFront(this);
        if (m_bDocked)
            UndockAt(fX, fY);
    }
    // A docked window has been undocked by now, so it is no longer among the targets the hint
    // searches.
    if (m_pDockingManager != nullptr)
        m_pDockingManager->UpdateDropHint(true, fX, fY);
    // Invalidated before and after the move, so that both the place left and the place entered are
    // redrawn.
    InvalidateArea();
    SetXPos(std::floor(GetXPos() + fDx));
    SetYPos(std::floor(GetYPos() + fDy));
    InvalidateArea();
}

// --- size ------------------------------------------------------------------------

void qev::DockableWindow::SetWidth(const float& fWidth)
{
    if (m_bDocked)
        CGUICompositeObject::SetWidth(fWidth);
    else
        Window::SetWidth(fWidth);
}

void qev::DockableWindow::SetHeight(const float& fHeight)
{
    if (m_bDocked)
        CGUICompositeObject::SetHeight(fHeight);
    else
        Window::SetHeight(fHeight);
}

void qev::DockableWindow::Minimize()
{
    if (!m_bDocked)
        Window::Minimize();
}

void qev::DockableWindow::Maximize()
{
    if (!m_bDocked)
        Window::Maximize();
}

void qev::DockableWindow::Close()
{
    // Undocking first lets the manager collapse the pane, so no gap stays in its tree when the
    // window closes.
    if (m_bDocked)
        UndockAt(GetAbsXPos() + GetWidth() / 2.0f, GetAbsYPos());
    Window::Close();
}
