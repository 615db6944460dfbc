#ifndef SELECTIONFRAME_H
#define SELECTIONFRAME_H

#include "CSafeGUIObjectPtr.h"
#include "CGUIObject.h"
#include "CGUIRequestedImage.h"
#include "Qo_Types.h"

namespace qev
{
class SelectionPane;

// The outline of one object on the canvas: a dashed rectangle in two
// colours, with handles, a selected object's frame that resizes its object
// through the handles; without, the plain outline the selection pane uses
// for the object under the pointer, the drop target and the rubber band.
// A child of the pane, which decides when a frame resizes; the frame only
// draws, answers hit tests, sets the mouse cursor and changes its object's
// geometry. Neither the pane nor the object is owned.
class SelectionFrame : public CGUIObject
{
public:
    // The handle under a point; also the one a running resize uses.
    enum SelectionHandle_t : Qo_Int32
    {
        HANDLE_NONE = 0,
        HANDLE_TOP = 1,
        HANDLE_BOTTOM = 2,
        HANDLE_LEFT = 3,
        HANDLE_RIGHT = 4,
        HANDLE_TOP_LEFT = 5,
        HANDLE_TOP_RIGHT = 6,
        HANDLE_BOTTOM_LEFT = 7,
        HANDLE_BOTTOM_RIGHT = 8
    };

    static constexpr Qo_Int32 DASH_LENGTH = 6;
    static constexpr Qo_UInt32 DEFAULT_COLOR_A = 0xFF000000u;
    static constexpr Qo_UInt32 DEFAULT_COLOR_B = 0xFFFFFFFFu;
    static constexpr Qo_UInt32 HOVER_COLOR = 0xFF29B6F6u;

    // A child of the pane, aligned with the object at once when there is one.
    SelectionFrame(SelectionPane* pPane, const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                   bool bWithHandles, CGUIObject* pObject, const ObjectHandle_t& objectID);
    ~SelectionFrame() override;

    bool DoDraw() override;

    // Places the frame over its object in pane coordinates: the object's
    // position plus its ancestors' up to the pane or the pane's dialog
    // parent. Nothing without an object or a pane.
    void Refresh();
    // Follows another object, or hides without one; the editor's tool tip
    // learns the object (or none) too.
    void SetObject(CGUIObject* pObject);
    CGUIObject* GetObject() const { return m_pObject; }
    // Colour A is the solid line under the dashes, colour B the dashes.
    void SetDashColors(Qo_UInt32 uiColorA, Qo_UInt32 uiColorB);
    Qo_UInt32 GetColorA() const { return m_uiColorA; }
    Qo_UInt32 GetColorB() const { return m_uiColorB; }

    // Absolute points. A frame of zero width or height is never hit.
    Qo_Int32 HitHandle(const float& fX, const float& fY) const;
    bool IsOnBorder(const float& fX, const float& fY) const;

    // Remembers the handle under the point and shows its cursor; false off
    // every handle.
    bool BeginResize(const float& fX, const float& fY);
    // Applies the pointer's movement to the object through the remembered
    // handle; false, changing nothing, without a handle or when the width
    // or the height would become negative. With Shift alone held the
    // object becomes as wide as it is high.
    bool ResizeBy(const float& fDx, const float& fDy);
    void EndResize();
    Qo_Int32 GetActiveHandle() const { return m_iActiveHandle; }

    // The pointer's hover over the handles; never consume the event.
    bool OnPointerMove(const float& fX, const float& fY);
    bool OnPointerLeave();
    bool IsHovered() const { return m_bHovered; }
    // A click-through frame is passed over by the hit tests.
    void SetClickThrough(bool bClickThrough) { m_bClickThrough = bClickThrough; }
    bool HasHandles() const { return m_bWithHandles; }

    // The mouse cursor of a handle code (the arrow for every other code).
    static Qo_Int32 CursorOfHandle(Qo_Int32 iHandle);

private:
    // The edge from a to b along one axis; bHorizontal draws at the fixed
    // coordinate c.
    void DrawDashedLine(float fA, float fB, float fC, bool bHorizontal, Qo_Int32 iPhase, Qo_UInt32 uiDashColor) const;
    void DrawCoordinates(const CGUIRect& area) const;
    void DrawHandles(const CGUIRect& area) const;
    // True when the point lies in the rectangle and the frame has an area.
    bool HitsArea(const CGUIRect& area, const float& fX, const float& fY) const;

    SelectionPane* m_pPane;
    bool m_bWithHandles;
    Qo_Int32 m_iDashLength;
    Qo_Int32 m_iDashPhase;
    // Cleared when the object is deleted (an undo step rebuilds the dialog
    // from its records while frames still show the old objects).
    CSafeGUIObjectPtr m_pObject;
    float m_fLineWidth;
    Qo_UInt32 m_uiColorA;
    Qo_UInt32 m_uiColorB;
    Qo_UInt32 m_uiHoverColor;
    Qo_Int32 m_iActiveHandle;
    CGUIRequestedImage m_TopLeft;
    CGUIRequestedImage m_TopRight;
    CGUIRequestedImage m_BottomLeft;
    CGUIRequestedImage m_BottomRight;
    CGUIRequestedImage m_Horizontal;
    CGUIRequestedImage m_Vertical;
    bool m_bHovered;
};

} // namespace qev

#endif
