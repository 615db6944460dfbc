/*
 * Builds an editor window out of nested layers and turns pointer events, lock, size state and
 * stored settings into changes of its geometry. Build makes the layers once, and ApplyFlags
 * derives insets, borders and frame image from the flags, then and at each later change of them. A
 * border drag runs from DoDrag through GetZoneAt and ResizeBy to SetWidth and SetHeight, which
 * apply the minimum sizes; DoDragEnd closes the gesture. Minimize, Maximize and the settings
 * methods share the saved geometry and the size state, so that a window can return to the size it
 * had before.
 */
#include "Window.h"

#include "CGUI.h"
#include "CGUIEventHandler.h"
#include "CGUILayouterAnchor.h"
#include "CGUILocalisationHandler.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ContentCompositeObject.h"
#include "DialogManager.h"
#include "MyGUI.h"
#include "NestedCompositeObject.h"
#include "QEVMouseCursorManager.h"
#include "WindowBar.h"

#include <algorithm>
#include <cmath>

namespace
{
// Version 2 is the first whose block holds "Locked"; ReadSettings reads that entry only from there
// on.
constexpr Qo_UInt32 WINDOW_SETTINGS_VERSION = 2;
constexpr Qo_UInt32 OLDEST_WINDOW_SETTINGS_VERSION = 0; // every older version is read

constexpr ImageResource_t IMG_FRAME = 495;
constexpr ImageResource_t IMG_FRAME_SIZEABLE = 496;
// Border zone widths and frame nine-patch of the two frames.
constexpr float RESIZABLE_BORDER_LEFT = 5.0f;
constexpr float RESIZABLE_BORDER_RIGHT = 7.0f;
constexpr float RESIZABLE_BORDER_TOP = 5.0f;
constexpr float RESIZABLE_BORDER_BOTTOM = 7.0f;
constexpr float PLAIN_BORDER = 2.0f;
// The frame's layer inside the window, on each side.
constexpr float FRAME_MARGIN = 1.0f;
// The inner layer of a resizable frame sits 5 pixels in on the left, top
// and bottom and 7 on the right.
constexpr float RESIZABLE_INSET = 5.0f;
constexpr float RESIZABLE_INSET_WIDTH = 12.0f;
constexpr float RESIZABLE_INSET_HEIGHT = 10.0f;
// The window's margin on top of what its bar needs.
constexpr float BAR_WIDTH_MARGIN = 10.0f;
// The strip of the screen that a window edge dragged to the right or bottom
// leaves free.
constexpr float SCREEN_EDGE = 2.0f;
constexpr ObjectHandle_t MENU_BAR_ID = 131;

// Null when no GUI exists or when it is not a MyGUI, so callers check the result before they use
// the dialog manager.
qev::MyGUI* EditorApplication()
{
    return dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
}

// The edges that a zone moves: left, right, top, bottom.
struct ZoneEdges_t
{
    bool bLeft;
    bool bRight;
    bool bTop;
    bool bBottom;
};
// Indexed by the Zone_t value, so the rows must stay in the order of that enum: zone 5, top left,
// picks the sixth row, which moves the left and top edges. DoDrag checks the range before it
// indexes.
constexpr ZoneEdges_t ZONE_EDGES[] = {
    {false, false, false, false}, // none
    {true, false, false, false},  // left
    {false, true, false, false},  // right
    {false, false, true, false},  // top
    {false, false, false, true},  // bottom
    {true, false, true, false},   // top left
    {false, true, true, false},   // top right
    {true, false, false, true},   // bottom left
    {false, true, false, true},   // bottom right
    {true, true, true, true},     // all
};
} // namespace

// The pointers start as null because Build fills them in and may leave the bar out. Build creates
// the bar with an empty title, so the real one is handed over afterwards.
qev::Window::Window(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const Qo_String& title, Qo_UInt32 uiFlags, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID),
      m_pWindowBar(nullptr),
      m_pClientArea(nullptr),
      m_iResizeMode(ZONE_NONE),
      m_bResizeActive(false),
      m_fSavedHeight(0.0f),
      m_fSavedWidth(0.0f),
      m_fSavedX(0.0f),
      m_fSavedY(0.0f),
      m_iSizeState(SIZE_NORMAL),
      m_bLocked(false),
      m_uiFlags(uiFlags),
      m_fMinWidth(0.0f),
      m_fMinHeight(0.0f),
      m_fMinClientWidth(0.0f),
      m_fBorderLeft(0.0f),
      m_fBorderRight(0.0f),
      m_fBorderTop(0.0f),
      m_fBorderBottom(0.0f),
      m_fInitialWidth(fWidth),
      m_fInitialHeight(fHeight),
      m_pFrameComposite(nullptr),
      m_pOuterComposite(nullptr),
      m_pInnerComposite(nullptr),
      m_Title(title)
{
    SetTagName(Qo_String("Window"));
    Build(uiFlags, objectID);
    if (m_pWindowBar != nullptr)
        m_pWindowBar->SetTitle(title);
}

// The delegated constructor builds the whole window with an empty title first. The text is then
// looked up for GetTitle, while the bar receives the ID itself instead of the text.
qev::Window::Window(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, Qo_Int32 iTitleTextID, Qo_UInt32 uiFlags, const ObjectHandle_t& objectID)
    : Window(pParent, fX, fY, fWidth, fHeight, Qo_String(), uiFlags, objectID)
{
    m_Title = Registry()->GetLocalisationHandler()->GetText(iTitleTextID);
    if (m_pWindowBar != nullptr)
        m_pWindowBar->SetTitleTextID(iTitleTextID);
}

// The layers, the bar and the client area are children: the composite
// deletes them, and the frame image's request goes with its holder.
qev::Window::~Window() = default;

// Each layer is created as the child of the one before it, from the outside in. The client area
// and the bar are siblings in the innermost layer, so that the inset of a resizable frame moves
// both together.
void qev::Window::Build(Qo_UInt32 uiFlags, const ObjectHandle_t& objectID)
{
    m_pOuterComposite = new NestedCompositeObject(this, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    m_pFrameComposite = new NestedCompositeObject(m_pOuterComposite, FRAME_MARGIN, FRAME_MARGIN, FRAME_MARGIN,
                                                  FRAME_MARGIN, 0);
    m_pInnerComposite = new NestedCompositeObject(m_pFrameComposite, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    auto* pBody = new NestedCompositeObject(m_pInnerComposite, 0.0f, 0.0f, 0.0f, 0.0f, 0);

    // The bar's images need a graphics back end; without one (the settings'
    // stand-in in a run that has none) making the bar fails and the window
    // goes on without it.
    const bool bCanDraw = Registry()->HasGfxWrap();
    // A height of 0 lets the client area start at the top of the body and take all of it when
    // there is no bar.
    const float fBarHeight = bCanDraw ? WindowBar::BAR_HEIGHT : 0.0f;
    m_pClientArea = new ContentCompositeObject(pBody, 0.0f, fBarHeight, pBody->GetWidth(),
                                               pBody->GetHeight() - fBarHeight, 0);
    auto* pAnchor = new CGUILayouterAnchor(m_pClientArea);
    pAnchor->SetAnchors(true, true, true, true);

    if (bCanDraw)
    {
        m_pWindowBar = new WindowBar(GetWidth(), fBarHeight, Qo_String(), uiFlags, 0);
        m_pWindowBar->SetXPos(0.0f);
        m_pWindowBar->SetYPos(0.0f);
        m_pWindowBar->SetWidth(pBody->GetWidth());
        pBody->AddObject(m_pWindowBar);
        m_pWindowBar->SetOwner(this, objectID);
        m_pWindowBar->AttachButtonBehaviours();
        pBody->BringToFront(m_pWindowBar);
    }

    // This comes last because it resizes the inner layer against the frame layer, and both must
    // exist by then.
    ApplyFlags();
}

// Derives everything that depends on FLAG_RESIZABLE and leaves the window's own size alone. With a
// frame layer of 300 by 200, a resizable window gets its inner layer at (5, 5) with 288 by 190; a
// plain one gets it at (0, 0) with the full 300 by 200. The border widths set here also decide
// GetZoneAt's zones, the overhang of a maximised window and the screen limits in ResizeBy.
void qev::Window::ApplyFlags()
{
    const bool bResizable = IsResizable();
    if (m_pInnerComposite != nullptr)
    {
        // Invalidated before and after the change, so that both the area the layer leaves and the
        // one it takes are drawn again.
        m_pInnerComposite->InvalidateArea();
        const float fInset = bResizable ? RESIZABLE_INSET : 0.0f;
        m_pInnerComposite->SetXPos(fInset);
        m_pInnerComposite->SetYPos(fInset);
        m_pInnerComposite->SetWidth(m_pFrameComposite->GetWidth() - InsetWidth());
        m_pInnerComposite->SetHeight(m_pFrameComposite->GetHeight() -
                                     (bResizable ? RESIZABLE_INSET_HEIGHT : 0.0f));
        m_pInnerComposite->InvalidateArea();
    }
    m_fBorderLeft = bResizable ? RESIZABLE_BORDER_LEFT : PLAIN_BORDER;
    m_fBorderRight = bResizable ? RESIZABLE_BORDER_RIGHT : PLAIN_BORDER;
    m_fBorderTop = bResizable ? RESIZABLE_BORDER_TOP : PLAIN_BORDER;
    m_fBorderBottom = bResizable ? RESIZABLE_BORDER_BOTTOM : PLAIN_BORDER;
    // The nine-patch takes its sizes in the order top, bottom, left, right. The borders are whole
    // numbers, so the casts lose nothing.
    m_FrameNinePatch = CGUINinePatch(static_cast<Qo_UInt32>(m_fBorderTop), static_cast<Qo_UInt32>(m_fBorderBottom),
                                     static_cast<Qo_UInt32>(m_fBorderLeft), static_cast<Qo_UInt32>(m_fBorderRight));
    if (Registry()->HasGfxWrap())
        SetFrameImage(bResizable ? IMG_FRAME_SIZEABLE : IMG_FRAME);
}

// The result is 0 without a bar, so the height limits built on it also hold for a window that has
// none.
float qev::Window::BarHeight() const
{
    return m_pWindowBar != nullptr ? m_pWindowBar->GetHeight() : 0.0f;
}

float qev::Window::GetClientWidth() const
{
    return m_pClientArea != nullptr ? m_pClientArea->GetWidth() : 0.0f;
}

float qev::Window::GetClientHeight() const
{
    return m_pClientArea != nullptr ? m_pClientArea->GetHeight() : 0.0f;
}

// The window keeps its own copy of the title, so GetTitle works without a bar too.
void qev::Window::SetTitle(const Qo_String& title)
{
    m_Title = title;
    if (m_pWindowBar != nullptr)
        m_pWindowBar->SetTitle(title);
}

// The new flags are stored before ApplyFlags runs, because it reads them through IsResizable
// rather than from a parameter.
void qev::Window::SetFlags(Qo_UInt32 uiFlags)
{
    if (uiFlags == m_uiFlags)
        return;
    m_uiFlags = uiFlags;
    ApplyFlags();
    if (m_pWindowBar != nullptr)
        m_pWindowBar->Rebuild(uiFlags);
}

void qev::Window::SetFrameImage(ImageResource_t image)
{
    InvalidateArea();
    m_FrameImage.Set(image);
    InvalidateArea();
}

// Only the pointer is kept and the destructor does not delete the view through it, so the view
// must stay alive for as long as FitContentInto may be called.
void qev::Window::SetContentView(CGUIScrollView* pView, float fContentWidth, float fContentHeight)
{
    m_pContentView = pView;
    SetContentSize(fContentWidth, fContentHeight);
}

// Only stores the size; the window itself changes at the next FitContentInto.
void qev::Window::SetContentSize(float fWidth, float fHeight)
{
    m_fContentWidth = fWidth;
    m_fContentHeight = fHeight;
}

// Adds what surrounds the view to the content's size and cuts the sum to the area. Take a window
// of 320 by 260 with a view of 300 by 200: 20 and 60 lie around the view. Content of 300 by 500
// then asks for 320 by 560; in an area of 400 by 400 with a scroll bar 16 wide, the window becomes
// 336 by 400.
void qev::Window::FitContentInto(float fAreaWidth, float fAreaHeight)
{
    CGUICompositeObject* pContent = m_pContentView != nullptr ? m_pContentView->GetScrolledContainer() : nullptr;
    if (pContent == nullptr)
        return;
    // What the window takes beside and around its content: the frame, the
    // bar and the buttons below the view.
    const float fAroundWidth = GetWidth() - m_pContentView->GetWidth();
    const float fAroundHeight = GetHeight() - m_pContentView->GetHeight();
    // Content higher than the area scrolls, and its bar takes room beside
    // it: the window grows by the bar where the area has the room, so that
    // no content lies under the bar. A window as wide as the whole area
    // would leave the area no room to keep what has the focus in view.
    const CGUIScrollBar* pDown = m_pContentView->GetVerticalScrollBar();
    float fWidth = m_fContentWidth + fAroundWidth;
    const float fHeight = m_fContentHeight + fAroundHeight;
    // The comparison is strict: if the width with the bar would exactly equal the area's, the
    // window is not widened and the bar takes its room from the view.
    if (fHeight > fAreaHeight && pDown != nullptr && fWidth + pDown->GetWidth() < fAreaWidth)
        fWidth += pDown->GetWidth();
    // SetWidth and SetHeight still apply the minimum sizes, so a window whose minimum exceeds the
    // area ends up larger than the area.
    SetWidth(std::floor(std::min(fWidth, fAreaWidth)));
    SetHeight(std::floor(std::min(fHeight, fAreaHeight)));
    // The bars are settled anew from the content's own size: shown only
    // where the view is smaller; the content shows from its start, however
    // it was scrolled when the window closed.
    pContent->SetWidth(m_fContentWidth);
    pContent->SetHeight(m_fContentHeight);
    for (CGUIScrollBar* pBar : {m_pContentView->GetHorizontalScrollBar(), m_pContentView->GetVerticalScrollBar()})
        if (pBar != nullptr)
        {
            pBar->SetValue(CGUIValue(pBar->GetRange().GetMinValue()));
            pBar->SetInvisible(true);
        }
    // Runs last because it has to see the final sizes of the window and the content, with both
    // bars reset.
    m_pContentView->AdjustScrollBars();
}

void qev::Window::SetMinWidth(float fWidth)
{
    m_fMinWidth = fWidth;
}

void qev::Window::SetMinClientWidth(float fWidth)
{
    m_fMinClientWidth = fWidth;
}

float qev::Window::InsetWidth() const
{
    return m_pInnerComposite != nullptr && IsResizable() ? RESIZABLE_INSET_WIDTH : 0.0f;
}

// Gives 2 for a plain frame, and 2 + 12 = 14 for a resizable one.
float qev::Window::FrameWidth() const
{
    return 2.0f * FRAME_MARGIN + InsetWidth();
}

// With a minimum width of 100 and a client minimum of 200, a resizable window gets max(100, 214) =
// 214 and a plain one 202. A client minimum of 0 means that none is set, and the frame is then not
// counted. As the result is worked out at each call, a change of flags shifts it without a new
// call of the setters.
float qev::Window::GetMinWidth() const
{
    return m_fMinClientWidth > 0.0f ? std::max(m_fMinWidth, m_fMinClientWidth + FrameWidth()) : m_fMinWidth;
}

float qev::Window::GetLeastWidth() const
{
    // As SetWidth keeps it: never narrower than the title bar's buttons.
    return m_pWindowBar != nullptr ? std::max(GetMinWidth(), m_pWindowBar->GetMinimumWidth() + BAR_WIDTH_MARGIN)
                                   : GetMinWidth();
}

// What is stored is a height of the whole window, as SetHeight and ResizeBy compare it: 100 with a
// bar 20 high is kept as 120. The bar's height is taken at the time of this call.
void qev::Window::SetMinHeight(float fHeight)
{
    m_fMinHeight = fHeight + BarHeight();
}

// The lock is not one of the flag bits, so SetFlags would not notice it; the bar is rebuilt here
// with unchanged flags. The state is stored first, so a bar that asks IsLocked while it rebuilds
// gets the new answer.
void qev::Window::SetLocked(bool bLocked)
{
    if (bLocked == m_bLocked)
        return;
    m_bLocked = bLocked;
    if (m_pWindowBar != nullptr)
        m_pWindowBar->Rebuild(m_uiFlags);
}

// False when there is no client area as well as when the client area refuses the object.
bool qev::Window::AddToClientArea(CGUIObject* pObject)
{
    return m_pClientArea != nullptr && m_pClientArea->AddObject(pObject);
}

bool qev::Window::RemoveFromClientArea(CGUIObject* pObject)
{
    return m_pClientArea != nullptr && m_pClientArea->RemoveObject(pObject);
}

// The window is only hidden, by its object ID, and not deleted here. Nothing happens when the
// running GUI is not the editor.
void qev::Window::Close()
{
    MyGUI* pEditor = EditorApplication();
    if (pEditor != nullptr)
        pEditor->GetDialogManager()->HideDialog(GetObjectID());
}

// --- size -------------------------------------------------------------------

void qev::Window::SetWidth(const float& fWidth)
{
    // An unchanged width returns before the limits are looked at. After SetMinWidth(300) on a
    // window 200 wide, SetWidth(200) leaves it at 200, while SetWidth(201) makes it 300.
    if (fWidth == GetWidth())
        return;
    float fValue = fWidth;
    if (m_pWindowBar != nullptr)
        fValue = std::max(fValue, m_pWindowBar->GetMinimumWidth() + BAR_WIDTH_MARGIN);
    fValue = std::max(fValue, GetMinWidth());
    CGUICompositeObject::SetWidth(fValue);
}

void qev::Window::SetHeight(const float& fHeight)
{
    if (fHeight == GetHeight())
        return;
    // The minimum height is 0 until SetMinHeight is called, so until then the bar alone sets the
    // lower limit.
    const float fValue = std::max(std::max(fHeight, BarHeight()), m_fMinHeight);
    CGUICompositeObject::SetHeight(fValue);
}

void qev::Window::Maximize()
{
    CGUICompositeObject* pParent = GetParent();
    if (m_bLocked || pParent == nullptr)
        return;
    InvalidateArea();
    // With the resizable borders 5, 7, 5 and 7 (left, right, top, bottom) and a parent of 800 by
    // 600, the window goes to (-7, -5) with 812 by 612. The width is set through the base class,
    // so the minimum width plays no part here.
    const auto fillParent = [&]() {
        // The right zone on the left side too: the frame's borders lie just
        // outside the parent.
        SetXPos(-m_fBorderRight);
        SetYPos(-m_fBorderTop);
        CGUICompositeObject::SetWidth(m_fBorderLeft + pParent->GetWidth() + m_fBorderRight);
        SetHeight(pParent->GetHeight() + m_fBorderTop + m_fBorderBottom);
    };
    switch (m_iSizeState)
    {
    case SIZE_NORMAL:
        // All four values must be saved before fillParent overwrites them; they are what the
        // window returns to and what WriteSettings stores meanwhile.
        m_fSavedX = GetXPos();
        m_fSavedY = GetYPos();
        m_fSavedWidth = GetWidth();
        m_fSavedHeight = GetHeight();
        fillParent();
        m_iSizeState = SIZE_MAXIMIZED;
        if (m_pWindowBar != nullptr)
            m_pWindowBar->UpdateMaximizeImages(SIZE_MAXIMIZED);
        break;
    case SIZE_MINIMIZED:
        // The height saved when minimising stays.
        m_fSavedX = GetXPos();
        m_fSavedY = GetYPos();
        m_fSavedWidth = GetWidth();
        fillParent();
        m_iSizeState = SIZE_MAXIMIZED;
        break;
    // A maximised window always goes back to normal, even if it was minimised before. A window 300
    // high that is minimised, maximised and then toggled again is 300 high, because the height
    // saved when minimising was kept.
    default:
        SetXPos(m_fSavedX);
        SetYPos(m_fSavedY);
        SetWidth(m_fSavedWidth);
        SetHeight(m_fSavedHeight);
        m_iSizeState = SIZE_NORMAL;
        if (m_pWindowBar != nullptr)
            m_pWindowBar->UpdateMaximizeImages(SIZE_NORMAL);
        break;
    }
    InvalidateArea();
}

void qev::Window::Minimize()
{
    if (m_bLocked)
        return;
    InvalidateArea();
    switch (m_iSizeState)
    {
    case SIZE_NORMAL:
        m_fSavedHeight = GetHeight();
        // Set through the base class, since SetHeight would hold the window at its minimum height.
        // A window 200 high with a client area of 170 shrinks to 30.
        CGUICompositeObject::SetHeight(GetHeight() - GetClientHeight());
        m_iSizeState = SIZE_MINIMIZED;
        break;
    case SIZE_MINIMIZED:
        CGUICompositeObject::SetHeight(m_fSavedHeight);
        m_iSizeState = SIZE_NORMAL;
        break;
    default:
        // The height saved keeps the value from before maximising.
        SetXPos(m_fSavedX);
        SetYPos(m_fSavedY);
        SetWidth(m_fSavedWidth);
        // Both heights still belong to the maximised window, so their difference is just what the
        // bar and the frame need, whatever the parent's size.
        CGUICompositeObject::SetHeight(GetHeight() - GetClientHeight());
        m_iSizeState = SIZE_MINIMIZED;
        break;
    }
    InvalidateArea();
}

void qev::Window::MoveBy(const float& fDx, const float& fDy, const float& /*fX*/, const float& /*fY*/)
{
    if (m_bLocked)
        return;
    InvalidateArea();
    // Rounds down rather than toward zero, so positions left of or above the parent's origin
    // behave like the others: from 10, a step of 2.6 leads to 12 and one of -2.6 to 7.
    SetXPos(std::floor(GetXPos() + fDx));
    SetYPos(std::floor(GetYPos() + fDy));
    InvalidateArea();
}

// --- border resizing -----------------------------------------------------------

Qo_Int32 qev::Window::GetZoneAt(const float& fX, const float& fY) const
{
    if (m_pFrameComposite == nullptr)
        return ZONE_NONE;
    // Each border is tested on its inner limit only, so a point beyond the frame still belongs to
    // the nearest zone. With a frame from x 100 to 400 and borders of 5 and 7, the left zone
    // reaches up to 105 and the right one starts at 393. Neither the flags nor the lock are looked
    // at; DoDrag and ShowZoneCursor do that.
    const CGUIRect frame = m_pFrameComposite->GetAbsRect();
    const bool bRight = fX >= frame.x2 - m_fBorderRight;
    const bool bBottom = fY >= frame.y2 - m_fBorderBottom;
    const bool bLeft = fX <= frame.x1 + m_fBorderLeft;
    const bool bTop = fY <= frame.y1 + m_fBorderTop;
    // Corners come before edges because a point in a corner also passes both edge tests and would
    // otherwise be taken for a single edge. In a frame so small that opposite zones overlap, the
    // bottom right corner wins.
    if (bRight && bBottom)
        return ZONE_BOTTOM_RIGHT;
    if (bLeft && bTop)
        return ZONE_TOP_LEFT;
    if (bRight && bTop)
        return ZONE_TOP_RIGHT;
    if (bLeft && bBottom)
        return ZONE_BOTTOM_LEFT;
    if (bRight)
        return ZONE_RIGHT;
    if (bBottom)
        return ZONE_BOTTOM;
    if (bLeft)
        return ZONE_LEFT;
    if (bTop)
        return ZONE_TOP;
    return ZONE_NONE;
}

Qo_Int32 qev::Window::GetCursorOfZone(Qo_Int32 iZone)
{
    switch (iZone)
    {
    case ZONE_LEFT:
    case ZONE_RIGHT:
        return QEVMouseCursorManager::CURSOR_SIZE_WE;
    case ZONE_TOP:
    case ZONE_BOTTOM:
        return QEVMouseCursorManager::CURSOR_SIZE_NS;
    case ZONE_TOP_LEFT:
    case ZONE_BOTTOM_RIGHT:
        return QEVMouseCursorManager::CURSOR_SIZE_NWSE;
    case ZONE_TOP_RIGHT:
    case ZONE_BOTTOM_LEFT:
        return QEVMouseCursorManager::CURSOR_SIZE_NESW;
    case ZONE_ALL:
        return QEVMouseCursorManager::CURSOR_SIZE_ALL;
    default:
        return QEVMouseCursorManager::CURSOR_ARROW;
    }
}

// Sets a cursor in every case, so moving from the border into the body brings the arrow back.
void qev::Window::ShowZoneCursor(Qo_Int32 iZone) const
{
    QEVMouseCursorManager::SetEditorCursor(IsResizable() && !m_bLocked ? GetCursorOfZone(iZone)
                                                                       : QEVMouseCursorManager::CURSOR_ARROW);
}

bool qev::Window::DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    if (!IsResizable() || m_bLocked)
        return false;
    // A drag that began on the bar (or its title) is the bar's move.
    const CGUIObject* pDragged = Registry()->GetEventHandler()->GetDragObject();
    const bool bBarDragged =
        pDragged != nullptr && (pDragged == m_pWindowBar || CGUIObject::IsDescendantOf(pDragged, m_pWindowBar));
    // m_bResizeActive marks that the zone of this gesture has been settled, even when it is
    // ZONE_NONE. Without it, a drag that starts inside the body and later crosses the border would
    // begin to resize there. DoDragEnd clears it for the next gesture.
    if (m_iResizeMode == ZONE_NONE && !m_bResizeActive && !bBarDragged)
    {
        m_bResizeActive = true;
        m_iResizeMode = GetZoneAt(fX, fY);
        ShowZoneCursor(m_iResizeMode);
    }
    // Keeps the index for ZONE_EDGES within its ten rows, 0 to 9.
    if (m_iResizeMode < ZONE_NONE || m_iResizeMode > ZONE_ALL)
    {
        m_iResizeMode = ZONE_NONE;
        return true;
    }
    if (m_iResizeMode != ZONE_NONE)
    {
        const ZoneEdges_t& edges = ZONE_EDGES[m_iResizeMode];
        ResizeBy(edges.bLeft, edges.bRight, edges.bTop, edges.bBottom, fDx, fDy, fX, fY);
    }
    return true;
}

// The new edges are kept in the parent's coordinates, but each is shifted by the distance between
// the pointer and that edge's absolute position. The edge therefore lands on the pointer at each
// event, and rounding in the drag deltas, which are not used, cannot add up.
void qev::Window::ResizeBy(bool bLeft, bool bRight, bool bTop, bool bBottom, const float& /*fDx*/,
                           const float& /*fDy*/, const float& fX, const float& fY)
{
    const float fOldX1 = GetXPos();
    const float fOldY1 = GetYPos();
    const float fOldX2 = GetXPos() + GetWidth();
    const float fOldY2 = GetYPos() + GetHeight();
    float fX1 = fOldX1;
    float fY1 = fOldY1;
    float fX2 = fOldX2;
    float fY2 = fOldY2;
    // Two opposite edges at once come only with the zone of all edges,
    // which no pointer position gives; neither of them moves then.
    if (bLeft && !bRight)
    {
        // The minimum must be applied here, since the left edge moves while the right one has to
        // stay. At x 100 with a width of 300 and a minimum of 250, a pointer 80 inside the edge
        // would leave 220; the shift is cut to 50, and the window runs from 150 to the same 400.
        float fD = fX - GetAbsXPos();
        if (GetWidth() - fD < GetMinWidth())
            fD = GetWidth() - GetMinWidth();
        fX1 = fOldX1 + fD;
    }
    // No minimum is needed on this side: the left edge stays put, and SetWidth below raises a
    // width that is too small.
    if (bRight && !bLeft)
        fX2 = fOldX2 + (fX - (GetAbsXPos() + GetWidth()));
    if (bTop && !bBottom)
    {
        float fE = fY - GetAbsYPos();
        if (GetHeight() - fE < m_fMinHeight)
            fE = GetHeight() - m_fMinHeight;
        fY1 = fOldY1 + fE;
    }
    // As with the right edge, SetHeight below applies the minimum.
    if (bBottom && !bTop)
        fY2 = fOldY2 + (fY - (GetAbsYPos() + GetHeight()));

    // Keep the window on the screen: the application's area without the
    // menu bar.
    if (CGUI* pGui = CGUI::GetInstance())
    {
        const float fScreenWidth = pGui->GetWidth();
        CGUIObject* pMenuBar = pGui->GetObjectByID(MENU_BAR_ID, false);
        const float fScreenHeight =
            pGui->GetHeight() - (pMenuBar != nullptr ? pMenuBar->GetHeight() : 0.0f) - SCREEN_EDGE;
        // The outer limit applies only to an edge that was still within it, so a window that was
        // moved further out does not jump back when it is resized. With a border of 5, a drag from
        // 0 to -20 stops at -5, while an edge already at -30 is left free. The right, top and
        // bottom edges follow the same pattern.
        if (fX1 < -m_fBorderLeft && fOldX1 >= -m_fBorderLeft)
            fX1 = -m_fBorderLeft;
        else if (fX1 >= fScreenWidth - SCREEN_EDGE - m_fBorderLeft)
            fX1 = fScreenWidth - SCREEN_EDGE - m_fBorderLeft;
        if (fX2 < m_fBorderRight)
            fX2 = m_fBorderRight;
        else if (fX2 >= fScreenWidth - SCREEN_EDGE && fOldX2 <= fScreenWidth - SCREEN_EDGE)
            fX2 = fScreenWidth - SCREEN_EDGE;
        if (fY1 < -m_fBorderTop && fOldY1 >= -m_fBorderTop)
            fY1 = -m_fBorderTop;
        else if (fY1 >= fScreenHeight - m_fBorderTop - BarHeight())
            fY1 = fScreenHeight - m_fBorderTop - BarHeight();
        if (fY2 < m_fBorderBottom)
            fY2 = m_fBorderBottom;
        else if (fY2 >= m_fBorderBottom + fScreenHeight && fOldY2 <= m_fBorderBottom + fScreenHeight)
            fY2 = m_fBorderBottom + fScreenHeight;
    }

    // Returns before anything is invalidated, so a pointer resting at a limit causes no redrawing.
    if (fX1 == fOldX1 && fY1 == fOldY1 && fX2 == fOldX2 && fY2 == fOldY2)
        return;
    InvalidateArea();
    SetXPos(fX1);
    SetYPos(fY1);
    // The position is already set, so a width or height raised to its minimum grows to the right
    // or downward.
    SetWidth(fX2 - fX1);
    SetHeight(fY2 - fY1);
    InvalidateArea();
}

// Clears the zone and its marker together, so that the next drag reads its zone anew. The event is
// consumed only if a border was being dragged.
bool qev::Window::DoDragEnd(const float& /*fX*/, const float& /*fY*/)
{
    m_bResizeActive = false;
    bool bConsumed = false;
    if (m_iResizeMode != ZONE_NONE)
    {
        m_iResizeMode = ZONE_NONE;
        QEVMouseCursorManager::SetEditorCursor(QEVMouseCursorManager::CURSOR_ARROW);
        bConsumed = true;
    }
    // The work area's scroll range follows the windows in it.
    MyGUI* pEditor = EditorApplication();
    // Runs whether or not a border was dragged, but not for a modal window.
    if (pEditor != nullptr && !pEditor->GetDialogManager()->IsModal(GetObjectID()))
    {
        if (auto* pScrollView = dynamic_cast<CGUIScrollView*>(pEditor->GetMainScrollView()))
            pScrollView->AdjustScrollBars();
    }
    return bConsumed;
}

bool qev::Window::DoMouseLeave(const float& /*fX*/, const float& /*fY*/)
{
    // While something is dragged, the pointer can outrun the edge and leave the window; clearing
    // the zone then would break off the resize.
    if (Registry()->GetEventHandler()->GetDragObject() == nullptr)
    {
        m_iResizeMode = ZONE_NONE;
        QEVMouseCursorManager::SetEditorCursor(QEVMouseCursorManager::CURSOR_ARROW);
    }
    return false;
}

bool qev::Window::DoMouseMove(const float& fX, const float& fY)
{
    ShowZoneCursor(GetZoneAt(fX, fY));
    return false;
}

bool qev::Window::DoButtonDown(const float& /*fX*/, const float& /*fY*/)
{
    if (CGUICompositeObject* pParent = GetParent())
        pParent->BringToFront(this);
    return false;
}

bool qev::Window::DoDraw()
{
    // Without an image, as in a run that has no graphics back end, no frame is drawn.
    if (m_FrameImage.Get() == 0)
        return true;
    // A resizable window's edge takes the pointer a few pixels beyond its
    // frame, where what lies behind it stays in sight: the frame is drawn
    // around the window's layers, not over that edge.
    CGUIRect frame = GetCurrentAbsRect();
    if (IsResizable() && m_pInnerComposite != nullptr)
    {
        // For a window at (100, 100) of 300 by 200, the inner layer spans 106 to 392 across and
        // 106 to 294 down, so the frame is drawn from (105, 105) to (393, 295).
        const CGUIRect inner = m_pInnerComposite->GetCurrentAbsRect();
        frame = CGUIRect(inner.x1 - FRAME_MARGIN, inner.y1 - FRAME_MARGIN, inner.x2 + FRAME_MARGIN,
                         inner.y2 + FRAME_MARGIN);
    }
    Gfx()->BlitImgNinePatch(m_FrameImage.Get(), frame, m_FrameNinePatch, 255);
    return true;
}

// --- user settings -------------------------------------------------------------

void qev::Window::WriteSettings(Qo_Int32 /*iFileVersion*/, bool bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", 0, WINDOW_SETTINGS_VERSION);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // A minimised or maximised window stores the geometry it returns to.
    float fX = GetXPos();
    float fY = GetYPos();
    float fWidth = GetWidth();
    float fHeight = GetHeight();
    if (m_iSizeState == SIZE_MINIMIZED)
    {
        // Minimising changes only the height, so the position and width are the current ones and
        // include moves made since.
        fHeight = m_fSavedHeight;
    }
    else if (m_iSizeState == SIZE_MAXIMIZED)
    {
        fX = m_fSavedX;
        fY = m_fSavedY;
        fWidth = m_fSavedWidth;
        fHeight = m_fSavedHeight;
    }
    // ReadSettings reads the entries in this same order, so a new one has to be added in both
    // methods, together with a new version.
    pWriter->WriteFloat(fX, "XPos");
    pWriter->WriteFloat(fY, "YPos");
    pWriter->WriteFloat(fWidth, "Width");
    pWriter->WriteFloat(fHeight, "Height");
    pWriter->WriteBool(IsInvisible(), "Invisible");
    pWriter->WriteInt(m_iSizeState, "SizeState");
    pWriter->WriteBool(m_bLocked, "Locked");
    WriteClassFooter(bWriteClassID);
}

void qev::Window::ReadSettings(Qo_Int32 /*iFileVersion*/)
{
    const Qo_UInt32 uiVersion = ReadAndCheckClassVersion(WINDOW_SETTINGS_VERSION, OLDEST_WINDOW_SETTINGS_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const float fX = pReader->ReadFloat("XPos");
    const float fY = pReader->ReadFloat("YPos");
    const float fWidth = pReader->ReadFloat("Width");
    const float fHeight = pReader->ReadFloat("Height");
    // Whole pixels, truncated toward zero.
    SetXPos(std::trunc(fX));
    SetYPos(std::trunc(fY));
    SetWidth(std::trunc(fWidth));
    SetHeight(std::trunc(fHeight));
    SetInvisible(pReader->ReadBool("Invisible"));
    // The state follows the geometry because Maximize and Minimize save the geometry they find as
    // the one to return to. Both are toggles and lead to the stored state from SIZE_NORMAL.
    const Qo_Int32 iSizeState = pReader->ReadInt("SizeState");
    if (iSizeState == SIZE_MAXIMIZED)
        Maximize();
    else if (iSizeState == SIZE_MINIMIZED)
        Minimize();
    // The lock comes last, since a locked window would ignore the Maximize or Minimize above. For
    // an older block the lock stays as it is.
    if (uiVersion >= 2)
        SetLocked(pReader->ReadBool("Locked"));
}
