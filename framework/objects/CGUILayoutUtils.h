#ifndef CGUILAYOUTUTILS_H
#define CGUILAYOUTUTILS_H

#include "Qo_TListDoubleLinked.h"

class CGUICompositeObject;
class CGUIObject;
class CGUIRect;

// Stateless operations that arrange objects by their requested geometry
// (through the setters, so layouters hear of every change). The group
// layouters, the controls that arrange their children and the editor's
// arrange commands share them. Null or empty arguments do nothing.
class CGUILayoutUtils
{
public:
    enum ListAlign_t
    {
        LIST_ALIGN_HORIZONTAL = 0,
        LIST_ALIGN_VERTICAL = 1
    };
    enum RepositionAlign_t
    {
        REPOSITION_ALIGN_TOP = 0,
        REPOSITION_ALIGN_BOTTOM = 1,
        REPOSITION_ALIGN_LEFT = 2,
        REPOSITION_ALIGN_RIGHT = 3
    };
    // Alignment codes of the align operations; AlignObjectToObject also
    // takes 6 and 7 for the centres.
    enum Alignment_t
    {
        ALIGN_LEFT = 0,
        ALIGN_RIGHT = 1,
        ALIGN_TOP = 2,
        ALIGN_BOTTOM = 3,
        ALIGN_HCENTER = 4,
        ALIGN_VCENTER = 5
    };

    using ObjectList = Qo_TListDoubleLinked<CGUIObject*>;

    // Places the children one after another in columns (vertical) or rows
    // (horizontal) inside area, wrapping at its far edge.
    static void ArrangeInFlow(CGUICompositeObject* pComposite, const CGUIRect& area, const bool& bMakeSameSize,
                              const int& iDirection);
    // Centres one child in each of rows x columns equal cells, row by row;
    // children beyond the cells go to (0, 0).
    static void ArrangeInGrid(CGUICompositeObject* pComposite, unsigned uiRows, unsigned uiColumns,
                              bool bMakeSameSize);
    // Stacks the visible children along one edge, border before the first
    // and gap between them; resize fits the composite to the stack.
    static void RepositionChildren(CGUICompositeObject* pComposite, const float& fBorder, const float& fGap,
                                   const int& iBasePoint, const bool& bResize, const bool& bDoubleBorder);
    // Moves and resizes the composite to its children's bounding box while
    // every child keeps its place on screen.
    static void SizeToChildren(CGUICompositeObject* pComposite);

    // The menus of both builds line their items up with these two.
    static void AlignObjectToObject(CGUIObject* pObject, int iAlignment, CGUIObject* pReference);
    static void AlignObjectsToObject(const ObjectList& objects, int iAlignment, CGUIObject* pReference);

#ifndef VELTRA_PLAYER_BUILD
    static void AlignToParent(CGUIObject* pObject, int iAlignment);
    // Spaces the objects' centres evenly between the two outermost ones, in
    // list order.
    static void DistributeObjects(const ObjectList& objects, bool bHorizontal, bool bVertical);
    static void SetSameSize(const ObjectList& objects, CGUIObject* pReference);
    // Scales the geometry of the subtree below the composite; children with
    // a layouter keep theirs, with their subtree.
    static void ScaleChildren(CGUICompositeObject* pComposite, const float& fScaleX, const float& fScaleY);
    // 1 mirrors left-right, every other value top-bottom.
    static void MirrorChildren(CGUICompositeObject* pComposite, const int& iDirection);
    // 1 rotates by 270 degrees, 0 by 90, other values not at all.
    static void RotateChildren(CGUICompositeObject* pComposite, const int& iOrientation);
#endif
};

#endif // CGUILAYOUTUTILS_H
