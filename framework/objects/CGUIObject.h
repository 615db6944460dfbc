#ifndef CGUIOBJECT_H
#define CGUIOBJECT_H

#include "CGUIAnimatable.h"
#include "CGUIBehaviour.h"
#include "CGUIRect.h"
#include "CGUIStreamTypes.h"
#include "ObjectHandle_t.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

class CDataPoolConnector;
class CDataPoolEntry;
class CGUIBehaviourDecorator;
class CGUIBitmapPlane;
class CGUICompositeObject;
class CGUIEventHandler;
class CGUILayouter;
class CGUIValue;

// The directional focus search (arrow keys) rates every candidate against
// one shared record: the best candidate so far, the distance window and the
// candidates that refused the focus in this search. The application object's
// MoveFocus resets and reads it; CheckFocusCandidate writes it.
struct FocusCandidateRecord_t
{
    Qo_UInt32 uiBestDistance = 0xFFFFFFFFu;
    CGUIObject* pBestCandidate = nullptr;
    Qo_UInt32 uiMinDistance = 0;
    Qo_TListDoubleLinked<CGUIObject*> refused;

    // Start values of a new search: nothing found, every distance allowed,
    // nobody refused yet.
    void Reset();
    // Forgets only the best candidate, so a search can be repeated beyond
    // the distance of a refused one.
    void ResetBest();
};

// The base of every visible element of a dialog. It keeps its geometry
// twice: the requested geometry (what setters, layouters and streams change)
// and the current geometry (what drawing, hit tests and invalidation use),
// which the graphics back end refreshes from the requested one once per
// redraw. An object is owned by its parent composite.
class CGUIObject : public CGUIBehaviour, public CGUIAnimatable
{
    // The composite maintains the parent link and reaches the plain flags of
    // its children directly.
    friend class CGUICompositeObject;

public:
    // Direction codes of the directional focus search.
    enum FocusDirection_t
    {
        FOCUS_LEFT = 0,
        FOCUS_RIGHT = 1,
        FOCUS_UP = 2,
        FOCUS_DOWN = 3
    };

    // Reasons handed to layouters.
    enum LayoutReason_t
    {
        LAYOUT_WIDTH = 0,
        LAYOUT_HEIGHT = 1,
        LAYOUT_XPOS = 2,
        LAYOUT_YPOS = 3,
        LAYOUT_ALL = 4
    };

    // Streaming constructor: no parent, empty rectangle, no ID; the fields
    // are filled by ReadFromStream.
    CGUIObject();
    CGUIObject(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
               const float& fHeight, const ObjectHandle_t& objectID);
    CGUIObject(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID);
    CGUIObject(const CGUIObject& other);
    CGUIObject& operator=(const CGUIObject& other);

    // --- virtual operations, in their fixed order ---------------------------

    ~CGUIObject() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    bool DoClick(const float& fX, const float& fY) override;
    bool DoLongClick(const float& fX, const float& fY) override;
    bool DoDoubleClick(const float& fX, const float& fY) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoButtonUp(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    bool DoMouseEnter(const float& fX, const float& fY) override;
    bool DoMouseLeave(const float& fX, const float& fY) override;
    bool DoMouseMove(const float& fX, const float& fY) override;
    bool FocusPrevious(CGUIObject* pFromChild, const bool& bContinue) override;
    bool FocusNext(CGUIObject* pFromChild, const bool& bContinue) override;
    void GetFocus() override;
    void LoseFocus() override;
    bool DoDecrease() override;
    bool DoIncrease() override;
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    bool DoKeyUp(const int& iKey, const int& iModifiers) override;
    bool DoChar(const int& iChar, const int& iKey, const int& iModifiers) override;
    bool DoMouseWheel(const float& fX, const float& fY, const float& fDelta, const bool& bHorizontal) override;
    bool DoUserEvent(const CGUIEvent& event) override;
    bool DoScale(const float& fScaleDelta) override;
    void OnCreate() override;
    void OnDelete() override;
    void OnShow() override;
    void OnHide() override;
    void OnDataPoolChange(const DataPoolResource_t& dataPoolID) override;

    // Requested geometry; a change tells the layouter, nothing is redrawn
    // before the next refresh. A value that is not finite changes nothing.
    virtual void SetXPos(const float& fX);
    virtual void SetYPos(const float& fY);
    virtual void SetWidth(const float& fWidth);
    virtual void SetHeight(const float& fHeight);

    virtual void SetParent(CGUICompositeObject* pParent);
    // Hit test in absolute coordinates against the current geometry.
    virtual CGUIObject* GetObjectAt(const float& fX, const float& fY);
    virtual bool RequestFocusRecursive();
    virtual bool DoDraw();
    virtual bool DrawFromOwnPlane();
    // True when the focus may not leave this object's area (asked along the
    // parent chain).
    virtual bool IsFocusLocked();
    virtual void ApplyLayout(const int& iReason);
    virtual void SetGrayedOut(const bool& bGrayedOut);
    virtual void SetInvisible(const bool& bInvisible);
    virtual void SetDisabled(const bool& bDisabled);
    virtual void SetFocussable(const bool& bFocussable);
    // Pointer input passes through the object to what lies below it.
    virtual void SetClickThrough(const bool& bClickThrough) { m_bClickThrough = bClickThrough; }
    virtual bool IsInteractive();
    virtual bool IsComposite() const;
    virtual void RenderToOwnPlane(const Qo_UInt32& uiColor);
    virtual void EnableOwnPlane();
    virtual void DisableOwnPlane(const bool& bFreePlane);
    virtual void OnDataPoolEntryChanged(CDataPoolEntry& entry);
    virtual bool SetValue(const CGUIValue& value);
    virtual bool CheckFocusCandidate(const Qo_UInt32& uiDirection);
    virtual bool CreateOwnPlane();
    virtual void Paint(const CGUIRect& clip);
    virtual bool FocusFirst();
    virtual bool FocusLast();

    // --- geometry -----------------------------------------------------------

    float GetXPos() const { return m_fXPos; }
    float GetYPos() const { return m_fYPos; }
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }
    // Through the virtual setters, x, y, width, height in this order.
    void SetRect(const CGUIRect& rect);
    // The requested rectangle relative to the parent.
    CGUIRect GetRect() const;

    // Sums of the requested positions up the parent chain.
    float GetAbsXPos() const;
    float GetAbsYPos() const;
    CGUIRect GetAbsRect() const;
    float GetRightMargin() const;
    float GetBottomMargin() const;

    // The current geometry that drawing and hit tests use.
    float GetCurrentXPos() const { return m_fCurrentX; }
    float GetCurrentYPos() const { return m_fCurrentY; }
    float GetCurrentWidth() const { return m_fCurrentWidth; }
    float GetCurrentHeight() const { return m_fCurrentHeight; }
    float GetCurrentAbsXPos() const { return m_fOriginX + m_fCurrentX; }
    float GetCurrentAbsYPos() const { return m_fOriginY + m_fCurrentY; }
    // Invalid when the current width or height is not positive.
    CGUIRect GetCurrentAbsRect() const;

    // Copies the requested into the current geometry; an object that was
    // invalidated since the last refresh invalidates its new area too.
    void UpdateGeometry();
    // Whether any object's place, size or parent changed, or an object was
    // invalidated, since the refresh last brought the tree's current
    // geometry up to date: a turn of the main loop in which nothing changed
    // walks no tree. The refresh clears it after its walk.
    static bool HasGeometryChange() { return s_bGeometryChange; }
    static void ClearGeometryChange() { s_bGeometryChange = false; }
    void InvalidateArea();
    // Cuts the rectangle to every ancestor; true when the object is not
    // shown at all (an invisible ancestor, or a subtree outside the root).
    bool ClipRectToParents(CGUIRect& rect) const;

    // --- input state --------------------------------------------------------

    bool IsAccessible() const;
    bool CanGetFocus() const;
    bool IsFocussed() const;
    bool IsHighlighted() const;
    bool IsPressed() const;
    bool IsDragged() const;
    static bool IsDescendantOf(const CGUIObject* pObject, const CGUIObject* pComposite);
    bool RequestFocus();

    // --- flags and parts ----------------------------------------------------

    bool IsGrayedOut() const { return m_bGrayedOut; }
    bool IsInvisible() const { return m_bInvisible; }
    bool IsDisabled() const { return m_bDisabled; }
    bool IsFocussable() const { return m_bFocussable; }
    bool IsClickThrough() const { return m_bClickThrough; }
    bool IsFocusBoundary() const { return m_bFocusBoundary; }
    void SetFocusBoundary(const bool& bBoundary) { m_bFocusBoundary = bBoundary; }
    bool IsInvalidated() const { return m_bInvalidated; }
    Qo_UByte GetAlpha() const { return m_ubAlpha; }
    void SetAlpha(const Qo_UByte& ubAlpha);

    ObjectHandle_t GetObjectID() const { return m_ObjectID; }
    void SetObjectID(const ObjectHandle_t& objectID) { m_ObjectID = objectID; }
    ObjectHandle_t GetNeighborRight() const { return m_NeighborRight; }
    ObjectHandle_t GetNeighborLeft() const { return m_NeighborLeft; }
    ObjectHandle_t GetNeighborBottom() const { return m_NeighborBottom; }
    ObjectHandle_t GetNeighborTop() const { return m_NeighborTop; }
    // The neighbour for a direction code; 0 for an unknown direction.
    ObjectHandle_t GetNeighbor(const Qo_UInt32& uiDirection) const;
    void SetNeighborRight(const ObjectHandle_t& id) { m_NeighborRight = id; }
    void SetNeighborLeft(const ObjectHandle_t& id) { m_NeighborLeft = id; }
    void SetNeighborBottom(const ObjectHandle_t& id) { m_NeighborBottom = id; }
    void SetNeighborTop(const ObjectHandle_t& id) { m_NeighborTop = id; }

    // An object made in code gets a fresh UUID, one read from a stream the stream's: it is made on the first
    // request, so that loading a dialog makes none that the stream's value would then replace.
    const UUID_t& GetUUID() const
    {
        if (!m_bHasUUID)
        {
            m_UUID = CreateUUID();
            m_bHasUUID = true;
        }
        return m_UUID;
    }
    void SetUUID(const UUID_t& uuid)
    {
        m_UUID = uuid;
        m_bHasUUID = true;
    }

    CGUICompositeObject* GetParent() const { return m_pParent; }
    CGUIBehaviourDecorator* GetBehaviour() const { return m_pBehaviour; }
    CGUILayouter* GetLayouter() const { return m_pLayouter; }
    void SetBehaviour(CGUIBehaviourDecorator* pBehaviour);
    void SetLayouter(CGUILayouter* pLayouter);

    // For a composite the subtree search of the composite; for a plain
    // object the object itself when the ID matches.
    CGUIObject* FindObjectByID(const ObjectHandle_t& objectID, const bool& bSkipInvisible);

    CDataPoolConnector* GetDataPoolConnector();
    void ConnectToDataPool();

    // --- own bitmap plane ---------------------------------------------------

    bool IsOwnPlaneUsed() const { return m_bUseOwnPlane; }
    Qo_UInt32 GetOwnPlaneID() const { return m_uiOwnPlaneID; }
    CGUIBitmapPlane* GetOwnBitmapPlane() const;
    // Paints the object (and its subtree) into the plane with its top-left
    // corner at (fX, fY), as if it stood alone there.
    void DrawIntoBitmapPlane(const Qo_UInt32& uiPlaneID, const float& fX, const float& fY);

    // --- process-wide state of the focus movement ---------------------------

    // The tab walk's cycle start and scope; the application object clears
    // both when it is constructed.
    static void ResetFocusCycleState();
    static CGUIObject* GetFocusCycleStart();
    static CGUIObject* GetFocusScope();
    static FocusCandidateRecord_t& GetFocusCandidateRecord();

protected:
    // The opacity of one object while it is painted: the object's alpha is
    // multiplied into the back end's current alpha and factor, and both are
    // restored when the scope ends, so nested objects multiply their alphas.
    class PaintAlphaScope
    {
    public:
        explicit PaintAlphaScope(const CGUIObject& object);
        ~PaintAlphaScope();
        PaintAlphaScope(const PaintAlphaScope&) = delete;
        PaintAlphaScope& operator=(const PaintAlphaScope&) = delete;

    private:
        Qo_UByte m_ubSavedAlpha;
    };

    // The start of every paint pass: false when the object is invisible or
    // its current area, cut to clip, is empty or outside the area being
    // refreshed; otherwise area is that cut rectangle and the back end clips
    // to it.
    bool BeginPaint(const CGUIRect& clip, CGUIRect& area) const;
    // Restricts the following drawing to the area.
    static void SetPaintClip(const CGUIRect& area);

    // Moves the object into another parent (or none) and lays it out again;
    // the composite's AddObject and RemoveObject use it. The old parent lets
    // the object go unless it already has (bReleased: its RemoveObject is the
    // caller), so that it is not searched a second time for a child it no
    // longer holds. Without bLayOut the layout is left to the caller, which
    // lays the object out the same way right after.
    void ChangeParent(CGUICompositeObject* pParent, bool bReleased = false, bool bLayOut = true);

    // The cycle check of a focus walk step: the first object of a walk
    // becomes its start, meeting the start again ends the walk (false).
    bool PassFocusCycleCheck();
    // The first object from this one up to (not including) the root that
    // limits a focus walk; null when none does.
    CGUIObject* FindFocusScope();
    static void SetFocusCycleStart(CGUIObject* pObject);
    static void SetFocusScope(CGUIObject* pObject);

    mutable UUID_t m_UUID;
    mutable bool m_bHasUUID = false;
    float m_fXPos;
    float m_fYPos;
    float m_fWidth;
    float m_fHeight;
    CGUICompositeObject* m_pParent;
    CGUIBehaviourDecorator* m_pBehaviour;
    CGUILayouter* m_pLayouter;
    ObjectHandle_t m_ObjectID;
    ObjectHandle_t m_NeighborRight;
    ObjectHandle_t m_NeighborLeft;
    ObjectHandle_t m_NeighborBottom;
    ObjectHandle_t m_NeighborTop;
    float m_fCurrentWidth;
    float m_fCurrentHeight;
    float m_fCurrentX;
    float m_fCurrentY;
    float m_fOriginX;
    float m_fOriginY;
    bool m_bFocusBoundary;
    bool m_bClickThrough;
    bool m_bFocussable;
    bool m_bGrayedOut;
    bool m_bInvisible;
    bool m_bDisabled;
    bool m_bInvalidated;
    bool m_bUseOwnPlane;
    Qo_UInt32 m_uiOwnPlaneID;
    Qo_UByte m_ubAlpha;
    CDataPoolConnector* m_pDataPoolConnector;

    // Every change of the requested geometry, of the parent or of the
    // invalidation marks the tree's geometry as changed.
    static void MarkGeometryChange() { s_bGeometryChange = true; }

private:
    inline static bool s_bGeometryChange = true;
    // The common body of the constructors.
    void Init(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID);
    // The fields that copy construction and assignment take over.
    void CopyAttributes(const CGUIObject& other);
    // Detaches the behaviour (deleting it unless someone else holds it) and
    // deletes the layouter.
    void DetachBehaviourAndLayouter();
    // Lets go of behaviour, layouter and connector as the destructor does.
    void ReleaseParts();
    // The current geometry of this object, or of its whole subtree for a
    // composite.
    void RefreshGeometry();
    // A tab walk that starts on the focussed object.
    bool StartFocusWalk(bool bForward);
    // One step of a tab walk on a plain object: try to take the focus, else
    // pass the walk on to the parent.
    bool StepFocus(bool bForward);
    static CGUIEventHandler* EventHandler();
};

#endif // CGUIOBJECT_H
