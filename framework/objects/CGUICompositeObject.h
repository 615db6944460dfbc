#ifndef CGUICOMPOSITEOBJECT_H
#define CGUICOMPOSITEOBJECT_H

#include "CGUIObject.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

#include <deque>
#include <memory>
#include <vector>

class CGUILayouter;
class Qo_String;

// An object that owns child objects. It keeps the same children in two
// lists: the child list (order of streaming, focus walks, ID searches and
// layout) and the z-order list (painting order, first = bottom; hit tests
// walk it from its end). Every dialog, every container and the application
// object are composites. A composite does not take the focus unless told so.
class CGUICompositeObject : public CGUIObject
{
public:
    // The value GetChildIndex gives for an object that is not a child.
    static constexpr Qo_UInt32 NO_CHILD_INDEX = 0xFFFFFFFFu;

    // Streaming constructor: empty, filled by ReadFromStream.
    CGUICompositeObject();
    CGUICompositeObject(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& objectID);
    CGUICompositeObject(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID);
    // Children are owned; a copy of a composite would have to copy or share
    // them, and nothing needs either.
    CGUICompositeObject(const CGUICompositeObject&) = delete;
    CGUICompositeObject& operator=(const CGUICompositeObject&) = delete;

    // --- overrides of CGUIObject, in its order -------------------------------

    // Deletes every child first.
    ~CGUICompositeObject() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    bool FocusPrevious(CGUIObject* pFromChild, const bool& bContinue) override;
    bool FocusNext(CGUIObject* pFromChild, const bool& bContinue) override;

    // The object's setter, then the children are laid out when the size
    // really changed.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;

    CGUIObject* GetObjectAt(const float& fX, const float& fY) override;
    // This composite, else the first child (child-list order) whose own
    // recursive request succeeds.
    bool RequestFocusRecursive() override;
    // The own layouter unless its parent drives it, then the layouter of
    // every child.
    void ApplyLayout(const int& iReason) override;
    // The one-value setters touch the composite alone; the two-value forms
    // below reach the subtree.
    void SetGrayedOut(const bool& bGrayedOut) override;
    void SetInvisible(const bool& bInvisible) override;
    void SetDisabled(const bool& bDisabled) override;
    void SetFocussable(const bool& bFocussable) override;
    bool IsComposite() const override;
    // Rates itself, then every child in child-list order.
    bool CheckFocusCandidate(const Qo_UInt32& uiDirection) override;
    // Itself, the children in z-order, then DoPostDraw.
    void Paint(const CGUIRect& clip) override;
    bool FocusFirst() override;
    bool FocusLast() override;

    // --- new virtual operations, in their fixed order -------------------------

    // Adopts a child (taking it from its previous parent) at the end of both
    // lists; false for null, the composite itself, an object that already is
    // its child and any of its ancestors. Lays the composite out in any case
    // but the first two; while the composite reads its children from a stream
    // that layout may wait for the last child (see ReadFromStream).
    virtual bool AddObject(CGUIObject* pObject);
    // Gives up a child without deleting it; false when it is not a child.
    virtual bool RemoveObject(CGUIObject* pObject);
    // Called after the children were painted, with the clip set to the
    // composite again; the application object draws its overlays here.
    virtual bool DoPostDraw();
    virtual void SetDisabled(const bool& bOwn, const bool& bChildren);
    virtual void SetInvisible(const bool& bOwn, const bool& bChildren);
    virtual void SetGrayedOut(const bool& bOwn, const bool& bChildren);
    virtual void SetFocussable(const bool& bOwn, const bool& bChildren);
    virtual void SetClickThrough(const bool& bOwn, const bool& bChildren);
    void SetClickThrough(const bool& bClickThrough) override;

    // --- list maintenance ------------------------------------------------------

    // Places the object at a position of both lists, adopting it first when
    // needed; so it also moves a present child. False for null, an index above
    // the child count, or an object that could not be adopted.
    bool InsertObjectAt(const Qo_UInt32& uiIndex, CGUIObject* pObject);
    // Z-order only; the child list keeps its order.
    void BringToFront(CGUIObject* pObject);
    bool SendToBack(CGUIObject* pObject);
    // Puts the child right above the reference (a child) in the painting
    // order, or at the bottom when the reference is the composite itself.
    void SetZOrderAbove(CGUIObject* pObject, CGUIObject* pReference);

    Qo_UInt32 GetChildCount() const { return m_Children.GetCount(); }
    // Null when the index is not below the child count. A composite of many
    // children finds the child at once, so a walk by index stays linear.
    CGUIObject* GetChild(const Qo_UInt32& uiIndex) const;
    // NO_CHILD_INDEX when the object is not a child.
    Qo_UInt32 GetChildIndex(const CGUIObject* pObject) const;
    const Qo_TListDoubleLinked<CGUIObject*>& GetChildList() const { return m_Children; }
    // The children in child-list order, as a copy for a walk by index that
    // stays whole while the walk changes the children's geometry. A
    // composite of many children keeps them side by side in memory, so that
    // a layout over thousands of rows need not follow the list's links from
    // node to node.
    std::vector<CGUIObject*> GetChildrenInOrder() const;
    const Qo_TListDoubleLinked<CGUIObject*>& GetZOrderList() const { return m_ZOrder; }

    // --- searches ----------------------------------------------------------------

    // Depth-first in child-list order, this composite first; null for ID 0
    // and when nothing matches. With bSkipInvisible, invisible subtrees are
    // not searched.
    CGUIObject* GetObjectByID(const ObjectHandle_t& objectID, const bool& bSkipInvisible);
    // The same search without skipping; a missing object is logged with the
    // caller's name for it and thrown as CGUIException.
    CGUIObject* GetAndCheckObjectByID(const ObjectHandle_t& objectID, const Qo_String& name);
    // True for the composite itself and everything in its subtree.
    bool ContainsObject(const CGUIObject* pObject) const;

    // --- subtree operations --------------------------------------------------------

    void InvalidateChildren();
    // Deletes every child; each child's destructor takes it out of the lists.
    void DeleteChildren();
    // The current geometry of the whole subtree, once per redraw.
    void UpdateGeometryRecursive();
    // Mirrors the subtree's positions inside their parents (horizontally:
    // x, else y).
    void MirrorLayout(const bool& bHorizontal);
    // Turns the subtree's layout by 90, 180 or 270 degrees; other angles do
    // nothing.
    void RotateLayout(const int& iAngle, const bool& bKeepOwnPosition);

    bool IsFocusWrap() const { return m_bFocusWrap; }
    void SetFocusWrap(const bool& bFocusWrap) { m_bFocusWrap = bFocusWrap; }

private:
    // Defaults that every constructor sets.
    void InitComposite();

    // The focus walk in one direction; the public operations of both
    // directions are this walk.
    bool WalkFocus(CGUIObject* pFromChild, bool bContinue, bool bForward);
    // FocusFirst / FocusLast: the first (last) child, or as a leaf when empty.
    bool EnterSubtree(bool bForward);
    // Into the own subtree again, or on to the parent past this composite.
    bool EnterFocus(bool bForward);
    bool LeaveFocus(bool bForward);
    // The cycle check and the try of a walk step (both skipped when the
    // composite is focussed).
    enum FocusStep_t
    {
        FOCUS_STEP_CYCLE_ENDED,
        FOCUS_STEP_TAKEN,
        FOCUS_STEP_GO_ON
    };
    FocusStep_t CheckAndTryFocus();
    // The try, and when it neither took the focus nor met the cycle start,
    // the next move.
    bool TryFocusThen(bool (CGUICompositeObject::*pNext)(bool), bool bForward);
    // The end of a walk at a boundary: the try decides.
    bool TryFocusLast();

    // A two-value flag setter: composite children get it with the children's
    // value for both, plain children the one-value form, then the composite
    // its own value.
    using SubtreeSetter = void (CGUICompositeObject::*)(const bool&, const bool&);
    using FlagSetter = void (*)(CGUIObject&, const bool&);
    void SetSubtreeFlag(SubtreeSetter pSubtreeSetter, FlagSetter pFlagSetter, const bool& bOwn,
                        const bool& bChildren);

    // Moves a child within one list to a position of the list without it;
    // past the end it goes last.
    static void MoveToPosition(Qo_TListDoubleLinked<CGUIObject*>& list, CGUIObject* pObject, Qo_UInt32 uiIndex);
    static Qo_UInt32 IndexIn(const Qo_TListDoubleLinked<CGUIObject*>& list, const CGUIObject* pObject);

    // The placement of one object in its parent for the layout
    // transformations.
    static void MirrorInParent(CGUIObject* pObject, float fParentWidth, float fParentHeight, bool bHorizontal);
    static void RotateInParent(CGUIObject* pObject, float fParentWidth, float fParentHeight, int iAngle,
                               bool bKeepOwnPosition);

    // A composite that reads its children from a stream lays them out once
    // after the last one instead of after each, where that gives the same
    // geometry: its own class is this one (a derived container may look at
    // its children between two of them), and the layouts that take part
    // settle, that is, run again they change nothing. Those of the standard
    // layouters do, with two exceptions that move their children on with
    // every run: a stack that resizes its composite to children that follow
    // the composite's size, and a list whose first child is hidden. Where one
    // of them or another layouter takes part, in the composite or below it,
    // the children are laid out after each one as they come.
    bool CanDeferLayout() const;
    // Whether the layouter is null or a standard one.
    static bool IsSettlingLayouter(const CGUILayouter* pLayouter);
    // Whether the object's layout still settles with the child among its
    // children (bFirst: as the first of them).
    static bool SettlesWithChild(const CGUIObject* pObject, const CGUIObject* pChild, bool bFirst);
    // Whether every layout in the object's subtree settles.
    static bool SubtreeSettles(const CGUIObject* pObject);
    // The same for a child just read from the stream.
    static bool ReadChildSettles(const CGUIObject* pChild);
    // Whether the layouter places its object by the parent's size: every one
    // but a group layouter that keeps to its own composite's size.
    static bool FollowsParentSize(const CGUILayouter* pLayouter);
    // Whether the child's layouter aligns it to its parent's absolute place.
    static bool AlignsToParent(const CGUIObject* pChild);
    // A child count beyond the blocks that follow it: logged as such, and the
    // read is refused as a whole (the enclosing blocks report nothing more).
    void ReportMissingChildren(const int32_t& iChildCount, const int32_t& iRead);
    [[noreturn]] void RefuseMissingChildren(const int32_t& iChildCount, const int32_t& iRead);
    // Ends the waiting; the layout runs when a child was adopted meanwhile.
    void EndDeferredLayout(bool bLayOut);

    Qo_TListDoubleLinked<CGUIObject*> m_Children;
    // GetChildrenInOrder's and GetChild's copy of m_Children, made as the list reaches this
    // many children (or when asked for later): below it, a walk over the
    // list costs less than the copy's first block. Kept in blocks, so that a
    // list read row by row does not leave the blocks of a growing copy among
    // its rows. Once made, a child added at the end joins it; every other
    // change of the list drops it until it is asked for.
    static constexpr Qo_UInt32 kChildrenKeptInOrderFrom = 64;
    mutable std::unique_ptr<std::deque<CGUIObject*>> m_pChildrenInOrder;
    mutable bool m_bChildrenInOrderValid = false;
    void KeepChildrenInOrder() const;
    void DropChildrenInOrder();
    Qo_TListDoubleLinked<CGUIObject*> m_ZOrder;
    bool m_bFocusWrap;
    // While set, AddObject leaves its layout to the end of the read and
    // notes that one is due.
    bool m_bDeferLayout;
    bool m_bLayoutDue;
    // Whether every layout in the subtree settled when its read ended.
    bool m_bReadSubtreeSettles;
    // The child the read is adopting, which it has checked itself, and
    // whether the child's own layouts settle.
    const CGUIObject* m_pCheckedChild;
    bool m_bCheckedChildSettles;
    // Whether the layout of a child that joins is the one its ApplyLayout
    // begins with and gives the same when run twice.
    bool LaysOutOnceOnJoining(const CGUIObject* pObject) const;
    // Set when the read ended with a layout of the whole composite that
    // nothing has changed since and that gives the same wherever the
    // composite hangs: a layout as it joins its parent would repeat it.
    bool m_bLaidOutAtReadEnd;
    // Whether the child, just read, joins already laid out (and takes the
    // note back, so that it serves this one join).
    bool JoinsLaidOut(CGUIObject* pObject) const;
    // Whether no child the read adopted has a layouter of its own: the
    // layout at the read's end was then the own layouter's alone.
    bool m_bReadChildrenUnplaced;
    // The child the read adopted last, when it joined laid out, its own
    // children have no layouters and no other child has been read since:
    // nothing can have changed it, its layouter would give the same once
    // more, and a layout of this composite that does not run its own
    // layouter leaves it out.
    const CGUIObject* m_pLastJoinedLaidOut;
    // ApplyLayout with the own layouter and every child's but pLeftOut's.
    void LayOutLeavingOut(const int& iReason, const CGUIObject* pLeftOut);
    // Cleared only by a walk that found no child with a layouter, set as a
    // child with one joins or a child gets one: while clear, a layout need
    // not walk a list of thousands of rows for their layouters.
    bool m_bChildMayHaveLayouter = false;
    // A child got a layouter (CGUIObject::SetLayouter).
    void NoteChildLayouter() { m_bChildMayHaveLayouter = true; }
    friend class CGUIObject;
};

#endif // CGUICOMPOSITEOBJECT_H
