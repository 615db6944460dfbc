/*
 * Implements the basic element of the GUI tree: its geometry, flags, focus, painting, parts and
 * stream block. Geometry exists twice: setters change the requested values and inform the
 * layouter, and UpdateGeometry later copies them to the current values used for painting, hit
 * tests and repaint areas. Objects refer to their parent, and positions, clipping, visibility and
 * the focus walk are worked out along that chain. The object owns its layouter and data pool
 * connector, while a behaviour is let go by ending its association. Focus searches share state
 * across objects, so they run one at a time.
 */
#include "CGUIObject.h"

#include <cmath>
#include <cstdint>

#include "CDataPoolConnector.h"
#include "CDataPoolEntry.h"
#include "CGUI.h"
#include "CGUIAnimationHandler.h"
#include "CGUIBehaviourDecorator.h"
#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIDataPool.h"
#include "CGUIEventHandler.h"
#include "CGUIFactoryManager.h"
#include "CGUILayouter.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGfxWrap.h"
#include "CSafeGUIObjectPtr.h"
#include "Qo_Truncate.h"

namespace
{
// Stream identity of the class.
constexpr int OBJECT_CLASS_ID = -22;
// WriteToStream writes this layout and no older one, so a further field needs a higher number here
// and a version test in ReadFromStream.
constexpr unsigned OBJECT_CLASS_VERSION = 7;
constexpr unsigned OBJECT_OLDEST_VERSION = 1;

// The two globals of a tab walk; one walk at a time uses them.
CGUIObject* g_pFocusCycleStart = nullptr;
// Neither pointer owns its object; the destructor clears them when the object they name goes away.
CGUIObject* g_pFocusScope = nullptr;

// One record shared by all objects, built at first use, so that a directional search can compare
// candidates from the whole tree.
FocusCandidateRecord_t& CandidateRecord()
{
    static FocusCandidateRecord_t record;
    return record;
}

// A geometry setter call is a change when the new value is finite and
// differs. A value that is not finite is no geometry: every layout built on
// it would give NaN, and as a NaN never equals itself, layouter and setter
// would call each other without end.
bool Changes(const float& fOld, const float& fNew)
{
    return std::isfinite(fNew) && fOld != fNew;
}

// The geometry an object starts with or reads from a stream: a value that
// is not finite keeps the one it had.
float FiniteOr(float fValue, float fFallback)
{
    return std::isfinite(fValue) ? fValue : fFallback;
}

CGUIObject* RootObject()
{
    return CGUI::GetInstance();
}

// The directional cone test: dx grows to the right, dy grows upwards.
bool InDirection(int64_t dx, int64_t dy, Qo_UInt32 uiDirection)
{
    // The four cones cover the plane without overlap. Each diagonal belongs to one of them: (-5,
    // 5) is left, (5, 5) up, (5, -5) right and (-5, -5) down. The point (0, 0) lies in none, so an
    // object with the same centre is no candidate. The 64-bit parameters let the smallest 32-bit
    // value be negated without overflow.
    switch (uiDirection)
    {
    case CGUIObject::FOCUS_LEFT:
        return dx < 0 && ((dy >= 1 && -dx >= dy) || (dy <= 0 && -dy < -dx));
    case CGUIObject::FOCUS_RIGHT:
        return dx >= 1 && ((dy < 0 && dx >= -dy) || (dy >= 0 && dy < dx));
    case CGUIObject::FOCUS_UP:
        return dy >= 1 && ((dx <= 0 && -dx < dy) || (dx >= 1 && dy >= dx));
    case CGUIObject::FOCUS_DOWN:
        return dy < 0 && ((dx < 0 && -dy >= -dx) || (dx >= 0 && dx < -dy));
    default:
        return false;
    }
}
} // namespace

// --- focus candidate record ------------------------------------------------------

void FocusCandidateRecord_t::Reset()
{
    ResetBest();
    uiMinDistance = 0;
    refused.RemoveAll();
}

// The largest 32-bit value lets a first candidate at whatever distance pass the comparison. The
// minimum distance and the refused list stay, unlike in Reset, so another round can still leave
// out what was refused.
void FocusCandidateRecord_t::ResetBest()
{
    uiBestDistance = 0xFFFFFFFFu;
    pBestCandidate = nullptr;
}

// --- construction ----------------------------------------------------------------

CGUIObject::CGUIObject()
{
    Init(nullptr, CGUIRect(), 0);
}

CGUIObject::CGUIObject(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& objectID)
{
    Init(pParent, CGUIRect(fX, fY, fX + fWidth, fY + fHeight), objectID);
    InvalidateArea();
}

CGUIObject::CGUIObject(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID)
{
    Init(pParent, rect, objectID);
    InvalidateArea();
}

// Common to the ordinary constructors. Requested and current geometry start equal, so the object
// has a usable area before the first UpdateGeometry. Size is taken from the corners: x1 10 and x2
// 110 give width 100, and a value that is not finite becomes 0.
void CGUIObject::Init(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID)
{
    m_fXPos = m_fCurrentX = FiniteOr(rect.x1, 0.0f);
    m_fYPos = m_fCurrentY = FiniteOr(rect.y1, 0.0f);
    m_fWidth = m_fCurrentWidth = FiniteOr(rect.x2 - rect.x1, 0.0f);
    m_fHeight = m_fCurrentHeight = FiniteOr(rect.y2 - rect.y1, 0.0f);
    m_pParent = nullptr;
    MarkGeometryChange();
    m_pBehaviour = nullptr;
    m_pLayouter = nullptr;
    m_ObjectID = objectID;
    m_NeighborRight = m_NeighborLeft = m_NeighborBottom = m_NeighborTop = 0;
    m_fOriginX = m_fOriginY = 0.0f;
    m_bFocusBoundary = false;
    m_bClickThrough = false;
    m_bFocussable = true;
    m_bGrayedOut = false;
    m_bInvisible = false;
    m_bDisabled = false;
    m_bInvalidated = false;
    m_bUseOwnPlane = false;
    m_uiOwnPlaneID = 0;
    m_ubAlpha = 255;
    m_pDataPoolConnector = nullptr;
    static const Qo_String& ClassTagName = MakeClassTagName("GUIObject");
    SetClassTagName(ClassTagName);
    m_bHasUUID = false;
    if (objectID != 0)
        CGUIDataPool::ConnectObject(this);
    // Joining the parent comes last, because the parent then deals with an object whose fields all
    // have a value.
    if (pParent != nullptr)
        pParent->AddObject(this);
}

// The copy takes attributes and joins the parent of the original, but gets no behaviour, layouter,
// connector or bitmap plane. Those belong to one object, and sharing the pointers would have two
// destructors release them.
CGUIObject::CGUIObject(const CGUIObject& other)
    : CGUIBehaviour(other), CGUIAnimatable(), m_UUID(), m_bHasUUID(true), m_pParent(nullptr), m_pBehaviour(nullptr),
      m_pLayouter(nullptr), m_bInvalidated(false), m_bUseOwnPlane(false), m_uiOwnPlaneID(0),
      m_pDataPoolConnector(nullptr)
{
    CopyAttributes(other);
    if (other.m_pParent != nullptr)
        other.m_pParent->AddObject(this);
    InvalidateArea();
}

// The object gives up its own behaviour, layouter and connector, and receives none from the other.
// It also leaves its parent for the other's. The self-assignment test is needed because
// ReleaseParts would otherwise strip the very object being copied.
CGUIObject& CGUIObject::operator=(const CGUIObject& other)
{
    if (this == &other)
        return *this;
    CopyAttributes(other);
    CopyTagName(other);
    ReleaseParts();
    if (m_pParent != nullptr)
        m_pParent->RemoveObject(this);
    if (other.m_pParent != nullptr)
        other.m_pParent->AddObject(this);
    InvalidateArea();
    return *this;
}

// Writes the fields directly, so no layouter is told, no focus is released and no OnShow or OnHide
// is sent. Requested and current geometry are both copied and may differ, as they may in the
// source.
void CGUIObject::CopyAttributes(const CGUIObject& other)
{
    MarkGeometryChange();
    m_fXPos = other.m_fXPos;
    m_fYPos = other.m_fYPos;
    m_fWidth = other.m_fWidth;
    m_fHeight = other.m_fHeight;
    m_fCurrentX = other.m_fCurrentX;
    m_fCurrentY = other.m_fCurrentY;
    m_fCurrentWidth = other.m_fCurrentWidth;
    m_fCurrentHeight = other.m_fCurrentHeight;
    m_fOriginX = other.m_fOriginX;
    m_fOriginY = other.m_fOriginY;
    m_ObjectID = other.m_ObjectID;
    m_NeighborRight = other.m_NeighborRight;
    m_NeighborLeft = other.m_NeighborLeft;
    m_NeighborBottom = other.m_NeighborBottom;
    m_NeighborTop = other.m_NeighborTop;
    m_bFocusBoundary = other.m_bFocusBoundary;
    m_bClickThrough = other.m_bClickThrough;
    m_bFocussable = other.m_bFocussable;
    m_bGrayedOut = other.m_bGrayedOut;
    m_bInvisible = other.m_bInvisible;
    m_bDisabled = other.m_bDisabled;
    m_ubAlpha = other.m_ubAlpha;
}

// The behaviour may be held elsewhere and is therefore released through its association, while the
// layouter belongs to this object and is deleted outright. Both fields end as null, so a second
// call does nothing.
void CGUIObject::DetachBehaviourAndLayouter()
{
    if (m_pBehaviour != nullptr)
    {
        // Detaching deletes a behaviour that nothing else holds.
        CGUIBehaviourDecorator* pBehaviour = m_pBehaviour;
        pBehaviour->SetAssociatedObject(nullptr);
        m_pBehaviour = nullptr;
    }
    if (m_pLayouter != nullptr)
    {
        CGUILayouter* pLayouter = m_pLayouter;
        delete pLayouter;
        m_pLayouter = nullptr;
    }
}

void CGUIObject::ReleaseParts()
{
    DetachBehaviourAndLayouter();
    delete m_pDataPoolConnector;
    m_pDataPoolConnector = nullptr;
}

// The behaviour hears of the deletion first, while the object still has its parent and parts. Then
// the services and the root, which may hold plain pointers to the object, are told to drop them,
// and the parts go after that. Overrides in derived classes no longer run here, since their part
// is already destroyed.
CGUIObject::~CGUIObject()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (m_pBehaviour != nullptr)
        m_pBehaviour->OnDelete();
    // Services that do not exist hold nothing of this object; asking the
    // registry would create them anew, also after the shut-down.
    if (pRegistry->HasEventHandler())
        pRegistry->GetEventHandler()->ForgetObject(this);
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot != nullptr && static_cast<CGUIObject*>(pRoot) != this)
        pRoot->ObjectDestroyed(this);
    CSafeGUIObjectPtr::ClearPointersTo(this);
    if (pRegistry->HasTimer())
    {
        CGUITimer* pTimer = pRegistry->GetTimer();
        // The timer may hold more than one registration for the object, so removal is repeated
        // until none is left.
        while (pTimer->HasCallback(this))
            pTimer->RemoveCallback(static_cast<CGUIAnimatable*>(this));
    }
    if (pRegistry->HasAnimationHandler())
        pRegistry->GetAnimationHandler()->OnObjectDeleted(this);
    if (m_pParent != nullptr)
        m_pParent->RemoveObject(this);
    InvalidateArea();
    DetachBehaviourAndLayouter();
    if (pRegistry->HasGfxWrap())
        pRegistry->GetGfxWrap()->DeleteBitmapPlanesOfObject(this);
    delete m_pDataPoolConnector;
    m_pDataPoolConnector = nullptr;
    // A later object at the same address must not pass for this one.
    if (g_pFocusCycleStart == this)
        g_pFocusCycleStart = nullptr;
    if (g_pFocusScope == this)
        g_pFocusScope = nullptr;
}

// --- event callbacks: the object consumes nothing ------------------------------------

bool CGUIObject::DoClick(const float&, const float&)
{
    return false;
}

bool CGUIObject::DoLongClick(const float&, const float&)
{
    return false;
}

bool CGUIObject::DoDoubleClick(const float&, const float&)
{
    return false;
}

bool CGUIObject::DoButtonDown(const float&, const float&)
{
    return false;
}

bool CGUIObject::DoButtonUp(const float&, const float&)
{
    return false;
}

bool CGUIObject::DoDrag(const float&, const float&, const float&, const float&)
{
    return false;
}

bool CGUIObject::DoDragEnd(const float&, const float&)
{
    return false;
}

bool CGUIObject::DoMouseEnter(const float&, const float&)
{
    return false;
}

bool CGUIObject::DoMouseLeave(const float&, const float&)
{
    return false;
}

bool CGUIObject::DoMouseMove(const float&, const float&)
{
    return false;
}

void CGUIObject::GetFocus()
{
}

void CGUIObject::LoseFocus()
{
}

bool CGUIObject::DoDecrease()
{
    return false;
}

bool CGUIObject::DoIncrease()
{
    return false;
}

bool CGUIObject::DoKeyDown(const int&, const int&)
{
    return false;
}

bool CGUIObject::DoKeyUp(const int&, const int&)
{
    return false;
}

bool CGUIObject::DoChar(const int&, const int&, const int&)
{
    return false;
}

bool CGUIObject::DoMouseWheel(const float&, const float&, const float&, const bool&)
{
    return false;
}

bool CGUIObject::DoUserEvent(const CGUIEvent&)
{
    return false;
}

bool CGUIObject::DoScale(const float&)
{
    return false;
}

void CGUIObject::OnCreate()
{
}

void CGUIObject::OnDelete()
{
}

void CGUIObject::OnShow()
{
}

void CGUIObject::OnHide()
{
}

void CGUIObject::OnDataPoolChange(const DataPoolResource_t&)
{
}

// --- geometry ------------------------------------------------------------------------

void CGUIObject::SetXPos(const float& fX)
{
    // The recursion between setter and layouter ends here: a layouter that sets the same value
    // again gets no further callback. Past this test just the requested position changes; what is
    // shown follows with UpdateGeometry. The other three setters work alike.
    if (!Changes(m_fXPos, fX))
        return;
    m_fXPos = fX;
    MarkGeometryChange();
    if (m_pLayouter != nullptr)
        m_pLayouter->ObjectGeometryChanged(LAYOUT_XPOS);
}

void CGUIObject::SetYPos(const float& fY)
{
    if (!Changes(m_fYPos, fY))
        return;
    m_fYPos = fY;
    MarkGeometryChange();
    if (m_pLayouter != nullptr)
        m_pLayouter->ObjectGeometryChanged(LAYOUT_YPOS);
}

void CGUIObject::SetWidth(const float& fWidth)
{
    if (!Changes(m_fWidth, fWidth))
        return;
    m_fWidth = fWidth;
    MarkGeometryChange();
    if (m_pLayouter != nullptr)
        m_pLayouter->ObjectGeometryChanged(LAYOUT_WIDTH);
}

void CGUIObject::SetHeight(const float& fHeight)
{
    if (!Changes(m_fHeight, fHeight))
        return;
    m_fHeight = fHeight;
    MarkGeometryChange();
    if (m_pLayouter != nullptr)
        m_pLayouter->ObjectGeometryChanged(LAYOUT_HEIGHT);
}

// Goes through the four setters, so the layouter can be called up to four times and sees the steps
// between, such as the new position with the old size.
void CGUIObject::SetRect(const CGUIRect& rect)
{
    SetXPos(rect.x1);
    SetYPos(rect.y1);
    SetWidth(rect.x2 - rect.x1);
    SetHeight(rect.y2 - rect.y1);
}

CGUIRect CGUIObject::GetRect() const
{
    return CGUIRect(CGUIPoint(m_fXPos, m_fYPos), m_fWidth, m_fHeight);
}

// Adds the requested positions up to the top of the tree: x 10 in a parent at 100 whose own parent
// is at 5 gives 115. This can be ahead of GetCurrentAbsRect until the geometry has been updated.
float CGUIObject::GetAbsXPos() const
{
    float fX = m_fXPos;
    for (const CGUIObject* pAncestor = m_pParent; pAncestor != nullptr; pAncestor = pAncestor->m_pParent)
        fX += pAncestor->m_fXPos;
    return fX;
}

float CGUIObject::GetAbsYPos() const
{
    float fY = m_fYPos;
    for (const CGUIObject* pAncestor = m_pParent; pAncestor != nullptr; pAncestor = pAncestor->m_pParent)
        fY += pAncestor->m_fYPos;
    return fY;
}

CGUIRect CGUIObject::GetAbsRect() const
{
    return CGUIRect(CGUIPoint(GetAbsXPos(), GetAbsYPos()), m_fWidth, m_fHeight);
}

// A parent 200 wide with an object from 150 to 190 gives 10. An object that reaches beyond the
// parent's right edge gives a negative margin.
float CGUIObject::GetRightMargin() const
{
    if (m_pParent == nullptr)
        return 0.0f;
    return m_pParent->m_fWidth - (m_fXPos + m_fWidth);
}

float CGUIObject::GetBottomMargin() const
{
    if (m_pParent == nullptr)
        return 0.0f;
    return m_pParent->m_fHeight - (m_fYPos + m_fHeight);
}

CGUIRect CGUIObject::GetCurrentAbsRect() const
{
    return CGUIRect(CGUIPoint(GetCurrentAbsXPos(), GetCurrentAbsYPos()), m_fCurrentWidth, m_fCurrentHeight);
}

// Takes over the requested geometry for display. The parent has to be updated before its children,
// because the origin is built from the parent's origin and current position: 100 and 20 give a
// child origin of 120.
void CGUIObject::UpdateGeometry()
{
    if (m_pParent != nullptr)
    {
        m_fOriginX = m_pParent->m_fOriginX + m_pParent->m_fCurrentX;
        m_fOriginY = m_pParent->m_fOriginY + m_pParent->m_fCurrentY;
    }
    else
    {
        m_fOriginX = 0.0f;
        m_fOriginY = 0.0f;
    }
    m_fCurrentX = m_fXPos;
    m_fCurrentY = m_fYPos;
    m_fCurrentWidth = m_fWidth;
    m_fCurrentHeight = m_fHeight;
    // An object invalidated at its old place is redrawn at the new one too.
    if (m_bInvalidated)
    {
        InvalidateArea();
        // InvalidateArea has just set the flag again, so it is cleared afterwards; otherwise each
        // later update would repaint an object that did not change.
        m_bInvalidated = false;
    }
}

// Marks the area where the object was last shown, as it works on the current geometry and not on
// the requested one. The flag it sets makes the next UpdateGeometry mark the new place as well,
// which is how a move repaints both.
void CGUIObject::InvalidateArea()
{
    if (m_bInvisible)
        return;
    // Whether anything is drawn is found first: objects read into a dialog
    // that hangs below no root yet ask often, and are not drawn.
    const CGUIObject* pRoot = RootObject();
    if (this != pRoot)
    {
        const CGUIObject* pTop = this;
        for (const CGUIObject* pAncestor = m_pParent; pAncestor != nullptr; pAncestor = pAncestor->m_pParent)
        {
            if (pAncestor->m_bInvisible)
                return;
            pTop = pAncestor;
        }
        // A subtree that does not hang below the root is not drawn.
        if (pRoot != nullptr && pTop != pRoot)
            return;
    }
    CGUIRect area = GetCurrentAbsRect();
    if (this != pRoot)
    {
        // A child is not drawn outside its ancestors, so the area to repaint is cut down to the
        // part that lies within all of them.
        for (const CGUIObject* pAncestor = m_pParent; pAncestor != nullptr; pAncestor = pAncestor->m_pParent)
            area.Intersect(pAncestor->GetCurrentAbsRect());
    }
    m_bInvalidated = true;
    MarkGeometryChange();
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasGfxWrap())
        pRegistry->GetGfxWrap()->InvalidateRect(area);
}

// Returns true when the object cannot appear, because an ancestor is invisible or the tree it
// hangs in does not end at the root. The rectangle is trimmed along the way even then. The
// object's own invisible flag is not looked at, and for the root the rectangle stays as it is.
bool CGUIObject::ClipRectToParents(CGUIRect& rect) const
{
    const CGUIObject* pRoot = RootObject();
    if (this == pRoot)
        return false;
    const CGUIObject* pTop = this;
    for (const CGUIObject* pAncestor = m_pParent; pAncestor != nullptr; pAncestor = pAncestor->m_pParent)
    {
        rect.Intersect(pAncestor->GetCurrentAbsRect());
        if (pAncestor->m_bInvisible)
            return true;
        pTop = pAncestor;
    }
    return pRoot != nullptr && pTop != pRoot;
}

// --- input state ---------------------------------------------------------------------

CGUIEventHandler* CGUIObject::EventHandler()
{
    return CGUIComponentRegistry::GetInstance()->GetEventHandler();
}

bool CGUIObject::IsInteractive()
{
    return !m_bGrayedOut && !m_bInvisible && !m_bDisabled;
}

// Of the ancestors just the invisible flag counts: a grayed out or disabled parent does not by
// itself block a child here. The event handler has the last word.
bool CGUIObject::IsAccessible() const
{
    // The plain interactivity test, not a control's own answer.
    if (m_bGrayedOut || m_bInvisible || m_bDisabled)
        return false;
    for (const CGUIObject* pAncestor = m_pParent; pAncestor != nullptr; pAncestor = pAncestor->m_pParent)
    {
        if (pAncestor->m_bInvisible)
            return false;
    }
    return EventHandler()->IsObjectAccessible(this);
}

bool CGUIObject::CanGetFocus() const
{
    return IsAccessible() && m_bFocussable;
}

bool CGUIObject::IsFocussed() const
{
    return EventHandler()->GetFocussedObject() == this;
}

bool CGUIObject::IsHighlighted() const
{
    return EventHandler()->GetHighlightedObject() == this;
}

bool CGUIObject::IsPressed() const
{
    return EventHandler()->GetPressedObject() == this;
}

bool CGUIObject::IsDragged() const
{
    return EventHandler()->GetDragObject() == this;
}

// An object is not its own descendant, as the search starts at its parent. Callers that want to
// include the object itself, such as SetInvisible, compare separately.
bool CGUIObject::IsDescendantOf(const CGUIObject* pObject, const CGUIObject* pComposite)
{
    if (pObject == nullptr || pComposite == nullptr || !pComposite->IsComposite())
        return false;
    for (const CGUIObject* pAncestor = pObject->m_pParent; pAncestor != nullptr; pAncestor = pAncestor->m_pParent)
    {
        if (pAncestor == pComposite)
            return true;
    }
    return false;
}

// Asking again while holding the focus succeeds and calls nothing. A different holder can refuse
// to give the focus up through its lock, and then the focus stays where it is.
bool CGUIObject::RequestFocus()
{
    if (!CanGetFocus())
        return false;
    CGUIEventHandler* pHandler = EventHandler();
    CGUIObject* pFocussed = pHandler->GetFocussedObject();
    if (pFocussed != this)
    {
        if (pFocussed != nullptr && pFocussed->IsFocusLocked())
            return false;
        pHandler->SetFocus(this);
    }
    return true;
}

bool CGUIObject::RequestFocusRecursive()
{
    return RequestFocus();
}

// The plain object has no lock of its own and passes the question up; without a parent the answer
// is false.
bool CGUIObject::IsFocusLocked()
{
    return m_pParent != nullptr && m_pParent->IsFocusLocked();
}

// --- flags ---------------------------------------------------------------------------

void CGUIObject::SetDisabled(const bool& bDisabled)
{
    // The focus is released when the flag goes from off to on. Enabling the object again does not
    // bring the focus back.
    CGUIEventHandler* pHandler = EventHandler();
    if (IsFocussed() && bDisabled && !m_bDisabled)
        pHandler->ReleaseFocus();
    if (IsHighlighted() && bDisabled)
    {
        pHandler->SetHighlightedObject(nullptr);
        InvalidateArea();
    }
    m_bDisabled = bDisabled;
}

void CGUIObject::SetFocussable(const bool& bFocussable)
{
    if (IsFocussed() && !bFocussable && m_bFocussable)
        EventHandler()->ReleaseFocus();
    m_bFocussable = bFocussable;
}

void CGUIObject::SetGrayedOut(const bool& bGrayedOut)
{
    CGUIEventHandler* pHandler = EventHandler();
    if (IsFocussed() && bGrayedOut && !m_bGrayedOut)
        pHandler->ReleaseFocus();
    if (bGrayedOut == m_bGrayedOut)
        return;
    if (IsHighlighted() && bGrayedOut)
        pHandler->SetHighlightedObject(nullptr);
    m_bGrayedOut = bGrayedOut;
    InvalidateArea();
}

// Hiding an object also hides what is below it, so the focus is released when it sits on a
// descendant too. The test comes before the flag changes.
void CGUIObject::SetInvisible(const bool& bInvisible)
{
    if (bInvisible && !m_bInvisible)
    {
        CGUIObject* pFocussed = EventHandler()->GetFocussedObject();
        if (pFocussed != nullptr && (pFocussed == this || IsDescendantOf(pFocussed, this)))
            EventHandler()->ReleaseFocus();
    }
    if (bInvisible == m_bInvisible)
        return;
    // InvalidateArea ignores an invisible object, so just one of the two calls around the change
    // has an effect: the first when hiding, the second when showing.
    InvalidateArea();
    m_bInvisible = bInvisible;
    InvalidateArea();
    if (m_pBehaviour != nullptr)
    {
        if (bInvisible)
            m_pBehaviour->OnHide();
        else
            m_pBehaviour->OnShow();
    }
}

void CGUIObject::SetAlpha(const Qo_UByte& ubAlpha)
{
    m_ubAlpha = ubAlpha;
    InvalidateArea();
}

bool CGUIObject::IsComposite() const
{
    return false;
}

// A result of 0 means that no neighbour is set for the direction, or that the value names no
// direction.
ObjectHandle_t CGUIObject::GetNeighbor(const Qo_UInt32& uiDirection) const
{
    switch (uiDirection)
    {
    case FOCUS_LEFT:
        return m_NeighborLeft;
    case FOCUS_RIGHT:
        return m_NeighborRight;
    case FOCUS_UP:
        return m_NeighborTop;
    case FOCUS_DOWN:
        return m_NeighborBottom;
    default:
        return 0;
    }
}

// --- parts ---------------------------------------------------------------------------

void CGUIObject::SetBehaviour(CGUIBehaviourDecorator* pBehaviour)
{
    if (pBehaviour == m_pBehaviour)
        return;
    // The field is switched before the old behaviour is detached, so the object does not point at
    // it while it may be deleted.
    CGUIBehaviourDecorator* pOld = m_pBehaviour;
    m_pBehaviour = pBehaviour;
    // The old behaviour belongs to this object only while it acts on it;
    // detaching deletes it then.
    if (pOld != nullptr && pOld->GetAssociatedObject() == this)
        pOld->SetAssociatedObject(nullptr);
    if (pBehaviour != nullptr)
        pBehaviour->SetAssociatedObject(this);
}

// Takes ownership of the layouter, even from another object, and deletes the one it replaces. No
// layout is run here.
void CGUIObject::SetLayouter(CGUILayouter* pLayouter)
{
    if (pLayouter == m_pLayouter)
        return;
    CGUILayouter* pOld = m_pLayouter;
    m_pLayouter = pLayouter;
    if (pLayouter != nullptr)
    {
        if (m_pParent != nullptr)
            m_pParent->NoteChildLayouter();
        CGUIObject* pPrevious = pLayouter->GetAssociatedObject();
        // The association has to move before the previous object drops its pointer. That object
        // deletes a layouter which is still associated with it, so in the reverse order the
        // layouter just taken over would be destroyed.
        pLayouter->SetAssociatedObject(this);
        if (pPrevious != nullptr && pPrevious != this)
            pPrevious->SetLayouter(nullptr);
    }
    if (pOld != nullptr && pOld->GetAssociatedObject() == this)
        delete pOld;
}

void CGUIObject::ApplyLayout(const int& iReason)
{
    if (m_pLayouter != nullptr)
        m_pLayouter->DoLayout(iReason);
}

// An ID of 0 means none and matches no plain object. A composite answers through its own search,
// and the result is null when nothing fits.
CGUIObject* CGUIObject::FindObjectByID(const ObjectHandle_t& objectID, const bool& bSkipInvisible)
{
    if (IsComposite())
        return static_cast<CGUICompositeObject*>(this)->GetObjectByID(objectID, bSkipInvisible);
    if (objectID != 0 && objectID == m_ObjectID && !(bSkipInvisible && m_bInvisible))
        return this;
    return nullptr;
}

// --- parenting -----------------------------------------------------------------------

void CGUIObject::SetParent(CGUICompositeObject* pParent)
{
    if (pParent == m_pParent)
        return;
    if (pParent == nullptr)
    {
        // Asked for while the object still hangs in the tree; once the parent is gone, an object
        // that is not the root counts as not drawn and would mark nothing.
        InvalidateArea();
        m_pParent->RemoveObject(this);
        m_pParent = nullptr;
        MarkGeometryChange();
        if (m_pLayouter != nullptr)
            m_pLayouter->DoLayout(LAYOUT_ALL);
        InvalidateArea();
        return;
    }
    // Adopting its own parent would close a loop.
    if (pParent->m_pParent == this)
        return;
    pParent->AddObject(this);
}

// Moves the object from one parent to another, or to none. A true bReleased says that the old
// parent has already let go of it, so RemoveObject is not called again; a false bLayOut leaves the
// layout to a later step. The repaint requests on both sides cover the place in the old tree and
// in the new one.
void CGUIObject::ChangeParent(CGUICompositeObject* pParent, bool bReleased, bool bLayOut)
{
    InvalidateArea();
    if (m_pParent != nullptr)
    {
        CGUICompositeObject* pOld = m_pParent;
        // Cleared before the old parent is called, so that during RemoveObject the object no
        // longer names it as its parent.
        m_pParent = nullptr;
        if (!bReleased)
            pOld->RemoveObject(this);
    }
    m_pParent = pParent;
    MarkGeometryChange();
    if (m_pLayouter != nullptr && bLayOut)
        m_pLayouter->DoLayout(LAYOUT_ALL);
    InvalidateArea();
}

// --- hit test and painting -------------------------------------------------------------

CGUIObject* CGUIObject::GetObjectAt(const float& fX, const float& fY)
{
    if (m_bInvisible || m_bClickThrough)
        return nullptr;
    // Left and top edges belong to the area, right and bottom do not: of two objects at 0 to 100
    // and 100 to 200, a hit at x 100 finds the second. The current geometry is used, so the answer
    // fits what was last shown and not a move still pending.
    const CGUIRect area = GetCurrentAbsRect();
    if (area.valid && area.x1 <= fX && fX < area.x2 && area.y1 <= fY && fY < area.y2)
        return this;
    return nullptr;
}

// Gives false when there is nothing to paint, and the clip rectangle is set just on success. The
// visible area is returned to the caller in the second parameter.
bool CGUIObject::BeginPaint(const CGUIRect& clip, CGUIRect& area) const
{
    if (m_bInvisible)
        return false;
    area = GetCurrentAbsRect();
    area.Intersect(clip);
    if (!area.valid || !area.Overlaps(Gfx()->GetRefreshArea()))
        return false;
    SetPaintClip(area);
    return true;
}

void CGUIObject::SetPaintClip(const CGUIRect& area)
{
    Gfx()->SetCliprect(area);
}

// Multiplies the object's alpha into the one of its surroundings for the lifetime of the scope.
// Alpha 128 at a factor of 0.5 gives 64, and what is painted inside starts from 64 / 255, so
// nested objects grow more transparent together.
CGUIObject::PaintAlphaScope::PaintAlphaScope(const CGUIObject& object)
{
    CGfxWrap* pGfx = Gfx();
    m_ubSavedAlpha = pGfx->m_ubCurrentAlpha;
    const Qo_UByte ubAlpha = static_cast<Qo_UByte>(static_cast<int>(object.m_ubAlpha * pGfx->m_fCurrentAlphaFactor));
    pGfx->m_ubCurrentAlpha = ubAlpha;
    pGfx->m_fCurrentAlphaFactor = ubAlpha / 255.0f;
}

// The factor is worked out again from the saved alpha, which keeps the two in step. As this is a
// destructor, it also happens when painting throws.
CGUIObject::PaintAlphaScope::~PaintAlphaScope()
{
    CGfxWrap* pGfx = Gfx();
    pGfx->m_ubCurrentAlpha = m_ubSavedAlpha;
    pGfx->m_fCurrentAlphaFactor = m_ubSavedAlpha / 255.0f;
}

// The alpha scope is entered after BeginPaint has found something to draw and lasts until the
// return, so it covers the own plane as well as DoDraw.
void CGUIObject::Paint(const CGUIRect& clip)
{
    CGUIRect area;
    if (!BeginPaint(clip, area))
        return;
    PaintAlphaScope alphaScope(*this);
    if (m_bUseOwnPlane)
        DrawFromOwnPlane();
    else
        DoDraw();
}

bool CGUIObject::DoDraw()
{
    return false;
}

// --- own bitmap plane ----------------------------------------------------------------

bool CGUIObject::CreateOwnPlane()
{
    // A non-zero ID means that a plane exists already, and it is kept. The plane gets the
    // requested size of this moment; a later change of width or height does not resize it here.
    if (m_uiOwnPlaneID != 0)
        return false;
    m_uiOwnPlaneID = Gfx()->CreateBitmapPlane(this, m_fWidth, m_fHeight);
    return true;
}

void CGUIObject::EnableOwnPlane()
{
    m_bUseOwnPlane = true;
    CreateOwnPlane();
}

// Without bFreePlane the plane and its ID stay, and a later EnableOwnPlane uses it again instead
// of creating one.
void CGUIObject::DisableOwnPlane(const bool& bFreePlane)
{
    m_bUseOwnPlane = false;
    if (bFreePlane && m_uiOwnPlaneID != 0)
    {
        Gfx()->DeleteBitmapPlane(m_uiOwnPlaneID);
        m_uiOwnPlaneID = 0;
    }
}

CGUIBitmapPlane* CGUIObject::GetOwnBitmapPlane() const
{
    return Gfx()->GetBitmapPlane(m_uiOwnPlaneID);
}

// The colour is taken apart bytewise: 0x80FF0000 calls Clear with 255, 0, 0 and 128. The plane is
// cleared first because the object is then painted over it. Afterwards the plane that was active
// before is active again.
void CGUIObject::RenderToOwnPlane(const Qo_UInt32& uiColor)
{
    CreateOwnPlane();
    CGfxWrap* pGfx = Gfx();
    const Qo_UInt32 uiPreviousPlane = pGfx->GetActiveBitmapPlane();
    pGfx->ActivateBitmapPlane(m_uiOwnPlaneID);
    GetOwnBitmapPlane()->Clear(static_cast<Qo_UByte>(uiColor >> 16), static_cast<Qo_UByte>(uiColor >> 8),
                               static_cast<Qo_UByte>(uiColor), static_cast<Qo_UByte>(uiColor >> 24));
    DrawIntoBitmapPlane(m_uiOwnPlaneID, 0.0f, 0.0f);
    pGfx->ActivateBitmapPlane(uiPreviousPlane);
}

// Needs an existing plane, which EnableOwnPlane provides. The object's alpha comes in through the
// white foreground colour, since Paint has already merged it into the current factor.
bool CGUIObject::DrawFromOwnPlane()
{
    CGfxWrap* pGfx = Gfx();
    const Qo_UByte ubAlpha = static_cast<Qo_UByte>(static_cast<int>(pGfx->m_fCurrentAlphaFactor * 255));
    pGfx->SetForegroundColorImpl(255, 255, 255, ubAlpha);
    GetOwnBitmapPlane()->DoDraw();
    return true;
}

void CGUIObject::RefreshGeometry()
{
    if (IsComposite())
        static_cast<CGUICompositeObject*>(this)->UpdateGeometryRecursive();
    else
        UpdateGeometry();
}

// Paints the object, with its subtree if it is a composite, into the given plane at the given
// place. A hidden object is shown for this time, so its behaviour gets OnShow before and OnHide
// after.
void CGUIObject::DrawIntoBitmapPlane(const Qo_UInt32& uiPlaneID, const float& fX, const float& fY)
{
    const bool bWasInvisible = m_bInvisible;
    SetInvisible(false);
    const bool bUsedOwnPlane = m_bUseOwnPlane;
    CGUICompositeObject* pParent = m_pParent;
    const float fOldX = m_fXPos;
    const float fOldY = m_fYPos;
    const bool bWasInvalidated = m_bInvalidated;

    // The object stands alone at (fX, fY) while it is painted.
    m_fXPos = fX;
    m_fYPos = fY;
    m_bUseOwnPlane = false;
    m_pParent = nullptr;
    m_bInvalidated = false;
    RefreshGeometry();

    CGfxWrap* pGfx = Gfx();
    const Qo_UInt32 uiPreviousPlane = pGfx->GetActiveBitmapPlane();
    // The parent has to be back before RefreshGeometry, which takes the origin from it. The
    // invalidated flag follows after that call, because updating the geometry would clear it.
    auto restore = [&]() {
        m_bUseOwnPlane = bUsedOwnPlane;
        pGfx->ActivateBitmapPlane(uiPreviousPlane);
        m_fXPos = fOldX;
        m_fYPos = fOldY;
        m_pParent = pParent;
        RefreshGeometry();
        m_bInvalidated = bWasInvalidated;
        SetInvisible(bWasInvisible);
    };
    try
    {
        pGfx->ActivateBitmapPlane(uiPlaneID);
        CGUIBitmapPlane* pPlane = pGfx->GetBitmapPlane(uiPlaneID);
        Paint(CGUIRect(0.0f, 0.0f, pPlane->GetWidth(), pPlane->GetHeight()));
    }
    catch (...)
    {
        // The object must not stay detached from its parent.
        restore();
        throw;
    }
    restore();
}

// --- data pool -------------------------------------------------------------------------

CDataPoolConnector* CGUIObject::GetDataPoolConnector()
{
    // Created on the first request, so objects that are bound to nothing carry none and SetValue
    // has nothing to notify.
    if (m_pDataPoolConnector == nullptr)
        m_pDataPoolConnector = new CDataPoolConnector(this);
    return m_pDataPoolConnector;
}

void CGUIObject::ConnectToDataPool()
{
    if (m_ObjectID != 0)
        CGUIDataPool::ConnectObject(this);
}

bool CGUIObject::SetValue(const CGUIValue& value)
{
    // The bound entries are the observers of the connector; without a
    // connector nothing is bound.
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(value, this, 0, 0);
    return false;
}

void CGUIObject::OnDataPoolEntryChanged(CDataPoolEntry& entry)
{
    // The behaviour hears of the change before the value is set, so its handler still meets the
    // object with the old one.
    if (m_pBehaviour != nullptr)
        m_pBehaviour->OnDataPoolChange(entry.GetDataPoolID());
    SetValue(entry.Get(0, 0));
}

// --- focus walk ------------------------------------------------------------------------

void CGUIObject::ResetFocusCycleState()
{
    g_pFocusCycleStart = nullptr;
    g_pFocusScope = nullptr;
}

CGUIObject* CGUIObject::GetFocusCycleStart()
{
    return g_pFocusCycleStart;
}

CGUIObject* CGUIObject::GetFocusScope()
{
    return g_pFocusScope;
}

void CGUIObject::SetFocusCycleStart(CGUIObject* pObject)
{
    g_pFocusCycleStart = pObject;
}

void CGUIObject::SetFocusScope(CGUIObject* pObject)
{
    g_pFocusScope = pObject;
}

FocusCandidateRecord_t& CGUIObject::GetFocusCandidateRecord()
{
    return CandidateRecord();
}

// The first object that asks becomes the start of the walk and passes. When the walk comes round
// to it again the answer is false, which ends a search in which nobody takes the focus: with A, B
// and C asked in turn, A, B and C pass and the second visit to A stops.
bool CGUIObject::PassFocusCycleCheck()
{
    if (g_pFocusCycleStart == nullptr)
    {
        g_pFocusCycleStart = this;
        return true;
    }
    return g_pFocusCycleStart != this;
}

// The search begins with the object itself, so a boundary or a wrapping composite is its own
// scope. Null means that nothing below the root limits the walk.
CGUIObject* CGUIObject::FindFocusScope()
{
    const CGUIObject* pRoot = RootObject();
    for (CGUIObject* pObject = this; pObject != nullptr && pObject != pRoot; pObject = pObject->m_pParent)
    {
        if (pObject->m_bFocusBoundary)
            return pObject;
        if (pObject->IsComposite() && static_cast<CGUICompositeObject*>(pObject)->IsFocusWrap())
            return pObject;
    }
    return nullptr;
}

// Begins a new walk, so the start left from an earlier one is cleared first. With nothing focussed
// the root looks for an object that takes the focus. Otherwise just the focussed object may begin:
// it notes its scope and hands the search to its parent, unless it is a boundary itself.
bool CGUIObject::StartFocusWalk(bool bForward)
{
    SetFocusCycleStart(nullptr);
    CGUIEventHandler* pHandler = EventHandler();
    CGUIObject* pFocussed = pHandler->GetFocussedObject();
    if (pFocussed == nullptr)
    {
        CGUIObject* pRoot = RootObject();
        return pRoot != nullptr && pRoot->RequestFocusRecursive();
    }
    if (pFocussed != this)
        return false;
    SetFocusScope(FindFocusScope());
    if (m_pParent != nullptr && !m_bFocusBoundary)
        return bForward ? m_pParent->FocusNext(this, true) : m_pParent->FocusPrevious(this, true);
    if (m_bFocusBoundary)
        return false;
    // Reached by a focussed object without a parent: there is nowhere to go, and the focus is
    // dropped if the object may no longer hold it.
    if (!CanGetFocus())
        pHandler->ReleaseFocus();
    return false;
}

// One step of a walk under way. The focussed object does not offer itself again but passes the
// search on at once; another object tries to take the focus first and asks its parent when
// refused. A repeated visit to the start ends the walk.
bool CGUIObject::StepFocus(bool bForward)
{
    if (!IsFocussed())
    {
        if (!PassFocusCycleCheck())
            return false;
        if (RequestFocus())
            return true;
    }
    // The scope's boundary keeps the walk inside it.
    if (m_pParent == nullptr || (GetFocusScope() == this && m_bFocusBoundary))
        return false;
    return bForward ? m_pParent->FocusNext(this, true) : m_pParent->FocusPrevious(this, true);
}

// A null pFromChild starts a walk at this object, and another value continues one that has arrived
// here. The value is just tested for null.
bool CGUIObject::FocusNext(CGUIObject* pFromChild, const bool&)
{
    return pFromChild == nullptr ? StartFocusWalk(true) : StepFocus(true);
}

bool CGUIObject::FocusPrevious(CGUIObject* pFromChild, const bool&)
{
    return pFromChild == nullptr ? StartFocusWalk(false) : StepFocus(false);
}

bool CGUIObject::FocusFirst()
{
    // Without a parent there is no one to pass the search to, so the object does not even try for
    // itself.
    if (m_pParent == nullptr)
        return false;
    return StepFocus(true);
}

bool CGUIObject::FocusLast()
{
    if (m_pParent == nullptr)
        return false;
    return StepFocus(false);
}

// --- directional focus -------------------------------------------------------------------

bool CGUIObject::CheckFocusCandidate(const Qo_UInt32& uiDirection)
{
    // Offers this object to the directional search. The result goes into the shared record and the
    // return value is false in all cases, so a caller that stops at true goes on to the remaining
    // candidates.
    CGUIObject* pFocussed = EventHandler()->GetFocussedObject();
    if (pFocussed == nullptr || pFocussed == this || !IsAccessible() || !m_bFocussable)
        return false;

    const CGUIRect own = GetCurrentAbsRect();
    const CGUIRect focussed = pFocussed->GetCurrentAbsRect();
    const float fOwnCX = own.x1 + (own.x2 - own.x1) * 0.5f;
    const float fOwnCY = own.y1 + (own.y2 - own.y1) * 0.5f;
    const float fFocusCX = focussed.x1 + (focussed.x2 - focussed.x1) * 0.5f;
    const float fFocusCY = focussed.y1 + (focussed.y2 - focussed.y1) * 0.5f;
    const int32_t iDx = Qo_TruncateToInt(fOwnCX - fFocusCX);
    // Subtracted the other way round than dx, as screen y grows downwards and InDirection wants up
    // to be positive. A focussed centre at (100, 100) and an own centre at (150, 90) give 50 and
    // 10, which is right.
    const int32_t iDy = Qo_TruncateToInt(fFocusCY - fOwnCY);
    if (!InDirection(iDx, iDy, uiDirection))
        return false;

    // The squared distance in 32-bit arithmetic, wrapping as such.
    const Qo_UInt32 uiDx = static_cast<Qo_UInt32>(iDx);
    const Qo_UInt32 uiDy = static_cast<Qo_UInt32>(iDy);
    // Differences of 30 and 40 give 900 + 1600 = 2500. The root is not needed, since distances are
    // just compared with each other.
    const Qo_UInt32 uiDistance = uiDx * uiDx + uiDy * uiDy;

    FocusCandidateRecord_t& record = CandidateRecord();
    // Both limits are inclusive: a candidate exactly at the minimum distance still counts, and the
    // refused list below tells it apart from those already turned down.
    if (uiDistance > record.uiBestDistance || uiDistance < record.uiMinDistance)
        return false;
    for (auto* pNode = record.refused.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == this)
            return false;
    }
    // At equal distance the later candidate wins.
    record.pBestCandidate = this;
    record.uiBestDistance = uiDistance;
    return false;
}

// --- streaming -----------------------------------------------------------------------------

void CGUIObject::WriteToStream(const bool& bWriteClassID)
{
    // The order of the fields is the format and must match the branch of ReadFromStream for the
    // newest version.
    WriteClassHeader(bWriteClassID, "ControlClassID", OBJECT_CLASS_ID, OBJECT_CLASS_VERSION);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIObject");
    pWriter->WriteUUID(GetUUID(), "UUID");
    pWriter->WriteFloat(m_fXPos, "XPos");
    pWriter->WriteFloat(m_fYPos, "YPos");
    pWriter->WriteFloat(m_fWidth, "Width");
    pWriter->WriteFloat(m_fHeight, "Height");
    pWriter->WriteObjectID(m_ObjectID, "ObjectID");
    pWriter->WriteBool(m_bFocussable, "Focussable");
    pWriter->WriteBool(m_bInvisible, "Invisible");
    pWriter->WriteBool(m_bGrayedOut, "GrayedOut");
    pWriter->WriteBool(m_bDisabled, "Disabled");
    pWriter->WriteBool(m_bClickThrough, "ClickThrough");
    pWriter->WriteUByte(m_ubAlpha, "Alpha");
    // One neighbour that is set is enough to write all four, the others as 0. With none set, the
    // flag alone is written.
    const bool bOverridden = m_NeighborRight != 0 || m_NeighborLeft != 0 || m_NeighborTop != 0 || m_NeighborBottom != 0;
    pWriter->WriteBool(bOverridden, "OverriddenNeighbors");
    if (bOverridden)
    {
        pWriter->WriteObjectID(m_NeighborRight, "NeighborRight");
        pWriter->WriteObjectID(m_NeighborLeft, "NeighborLeft");
        pWriter->WriteObjectID(m_NeighborTop, "NeighborTop");
        pWriter->WriteObjectID(m_NeighborBottom, "NeighborBottom");
    }
    pWriter->WriteGUIBehaviour(m_pBehaviour);
    pWriter->WriteGUILayouter(m_pLayouter);
    pWriter->WriteCommentTag("/GUIObject");
    WriteClassFooter(bWriteClassID);
}

namespace
{
// The fields of one object block, kept apart until the whole block was read
// so that a broken stream leaves the object as it was.
struct ObjectBlock_t
{
    UUID_t uuid;
    bool bHasUUID = false;
    float fX = 0.0f;
    float fY = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    ObjectHandle_t objectID = 0;
    bool bFocussable = true;
    bool bInvisible = false;
    bool bGrayedOut = false;
    bool bDisabled = false;
    // This flag and the ones for UUID and alpha tell a value that was read from a default, so a
    // field that the version lacks leaves the object's own value untouched.
    bool bHasClickThrough = false;
    bool bClickThrough = false;
    bool bHasAlpha = false;
    Qo_UByte ubAlpha = 255;
    ObjectHandle_t neighbors[4] = {0, 0, 0, 0}; // right, left, top, bottom
};

// Without overridden neighbours the four entries stay 0, and applying the block then clears
// neighbours the object had before.
void ReadNeighborBlock(CGUIStreamReader* pReader, ObjectBlock_t& block)
{
    if (!pReader->ReadBool("OverriddenNeighbors"))
        return;
    block.neighbors[0] = pReader->ReadObjectID("NeighborRight");
    block.neighbors[1] = pReader->ReadObjectID("NeighborLeft");
    block.neighbors[2] = pReader->ReadObjectID("NeighborTop");
    block.neighbors[3] = pReader->ReadObjectID("NeighborBottom");
}
} // namespace

// Reads in three stages: the fields go into a block as the version lays them out, then the factory
// creates behaviour and layouter, and at the end the results are put into the object. A version 5
// block, for example, has no UUID, carries ClickThrough, and has the neighbours before a one-byte
// alpha.
void CGUIObject::ReadFromStream()
{
    DetachBehaviourAndLayouter();
    const uint32_t uiVersion = ReadAndCheckClassVersion(OBJECT_CLASS_VERSION, OBJECT_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();

    ObjectBlock_t block;
    if (uiVersion > 3)
        pReader->DeleteCommentTag("GUIObject");
    if (uiVersion >= 7)
    {
        block.uuid = pReader->ReadUUID("UUID");
        block.bHasUUID = true;
    }
    block.fX = pReader->ReadFloat("XPos");
    block.fY = pReader->ReadFloat("YPos");
    block.fWidth = pReader->ReadFloat("Width");
    block.fHeight = pReader->ReadFloat("Height");
    block.objectID = pReader->ReadObjectID("ObjectID");
    block.bFocussable = pReader->ReadBool("Focussable");
    block.bInvisible = pReader->ReadBool("Invisible");
    block.bGrayedOut = pReader->ReadBool("GrayedOut");
    block.bDisabled = pReader->ReadBool("Disabled");
    if (uiVersion >= 3)
    {
        block.bClickThrough = pReader->ReadBool("ClickThrough");
        block.bHasClickThrough = true;
    }
    if (uiVersion >= 6)
    {
        block.ubAlpha = pReader->ReadUByte("Alpha");
        block.bHasAlpha = true;
        ReadNeighborBlock(pReader, block);
    }
    else
    {
        // Older streams carry the neighbours first, and before version 5
        // the alpha as an integer of which the low byte counts.
        ReadNeighborBlock(pReader, block);
        if (uiVersion == 5)
        {
            block.ubAlpha = pReader->ReadUByte("Alpha");
            block.bHasAlpha = true;
        }
        else if (uiVersion >= 2)
        {
            // An integer of 300 gives 44, the low byte. Version 1 has no alpha at all and skips
            // both branches, so the object keeps the value it had.
            block.ubAlpha = static_cast<Qo_UByte>(pReader->ReadInt("Alpha") & 0xFF);
            block.bHasAlpha = true;
        }
    }

    CGUIFactoryManager* pFactory = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
    // Loaded before the try block because nothing has to be freed yet if this call throws. The
    // layouter after it needs the guard, since the behaviour already exists by then.
    CGUIBehaviourDecorator* pBehaviour = pFactory->LoadBehaviourFromStream();
    CGUILayouter* pLayouter = nullptr;
    try
    {
        pLayouter = pFactory->LoadLayouterFromStream();
        if (uiVersion > 3)
            pReader->DeleteCommentTag("/GUIObject");
    }
    catch (...)
    {
        // Neither part was attached yet, so both still belong to this reader.
        delete pBehaviour;
        delete pLayouter;
        throw;
    }

    if (block.bHasUUID)
        SetUUID(block.uuid);
    // Requested and current geometry are set together, so the object can be hit and repainted at
    // the new place without waiting for UpdateGeometry. The setters are bypassed, and a value that
    // is not finite leaves the earlier one in force.
    m_fXPos = m_fCurrentX = FiniteOr(block.fX, m_fXPos);
    m_fYPos = m_fCurrentY = FiniteOr(block.fY, m_fYPos);
    m_fWidth = m_fCurrentWidth = FiniteOr(block.fWidth, m_fWidth);
    m_fHeight = m_fCurrentHeight = FiniteOr(block.fHeight, m_fHeight);
    MarkGeometryChange();
    m_ObjectID = block.objectID;
    m_bFocussable = block.bFocussable;
    m_bInvisible = block.bInvisible;
    m_bGrayedOut = block.bGrayedOut;
    m_bDisabled = block.bDisabled;
    if (block.bHasClickThrough)
        m_bClickThrough = block.bClickThrough;
    if (block.bHasAlpha)
        m_ubAlpha = block.ubAlpha;
    m_NeighborRight = block.neighbors[0];
    m_NeighborLeft = block.neighbors[1];
    m_NeighborTop = block.neighbors[2];
    m_NeighborBottom = block.neighbors[3];

    // The parts follow the fields so that the layout starts from the geometry just read. OnCreate
    // comes after the layout, so the behaviour meets the object with its attributes and place
    // settled.
    if (pBehaviour != nullptr)
        SetBehaviour(pBehaviour);
    if (pLayouter != nullptr)
    {
        pLayouter->SetAssociatedObject(this);
        pLayouter->DoLayout(LAYOUT_ALL);
    }
    if (m_pBehaviour != nullptr)
        m_pBehaviour->OnCreate();
    InvalidateArea();
}
