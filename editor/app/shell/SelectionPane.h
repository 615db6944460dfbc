#ifndef SELECTIONPANE_H
#define SELECTIONPANE_H

#include "AttributeObserver.h"
#include "CGUICompositeObject.h"
#include "CGUIPoint.h"
#include "CGUIRequestedImage.h"
#include "Qo_String.h"
#include "Qo_Types.h"
#include "SelectionObserver.h"
#include "SelectionSubject.h"

#include <memory>
#include <vector>

namespace qev
{
class Ruler;
class SelectionFrame;

// The transparent overlay of the canvas (object ID 77) that lies over the
// dialog parent, in the same place and size, and takes every pointer and key
// event of the canvas: which object a click selects, when a press becomes a
// move or a resize, how a move snaps to the grid or to the other objects'
// edges, where a moved object is dropped, how far an arrow key moves the
// selection. It keeps one selection frame over each selected object and is
// the canvas's selection subject; it mirrors the hierarchy's selection and
// refits a frame after an attribute edit. Each completed move, resize or
// key move is one undo step. The dialog parent, the rulers, the status text
// and the mode border are borrowed; the frames are children. GUI thread only.
class SelectionPane : public CGUICompositeObject,
                      public AttributeObserver,
                      public SelectionSubject,
                      public SelectionObserver
{
public:
    static constexpr ObjectHandle_t OBJECT_ID = 77;

    // The interaction states.
    enum State_t : Qo_Int32
    {
        STATE_IDLE = 0,
        STATE_MOVING = 1,
        STATE_KEY_MOVING = 2,
        STATE_PRESSED_ON_SELECTION = 3,
        STATE_PRESSED_AND_SELECTED = 4,
        STATE_SELECTED = 5,
        STATE_RESIZING = 6,
        STATE_NO_SELECTION = 7
    };

    // The animation editor's modes; 0 is the plain editing.
    enum Mode_t : Qo_Int32
    {
        MODE_NORMAL = 0,
        MODE_PLAYING = 1,
        MODE_RECORDING = 2
    };

    // The flags of FindObjectAt.
    static constexpr int FIND_DESCEND_ALL = 1;
    static constexpr int FIND_CLICK_THROUGH = 2;
    static constexpr int FIND_INVISIBLE = 4;

    // The image of one grid dot.
    static constexpr ImageResource_t GRID_IMAGE_ID = 756;
    static constexpr Qo_UInt32 EDGE_GUIDE_COLOR = 0xFF00FFFFu;
    static constexpr Qo_UInt32 PASS_THROUGH_BORDER_COLOR = 0xFFFF2222u;

    // One selected object of a move in progress.
    struct DragEntry_t
    {
        SelectionFrame* pFrame = nullptr;
        CGUIObject* pObject = nullptr;
        CGUICompositeObject* pFormerParent = nullptr;
        // x, y, x + width, y + height in the former parent.
        CGUIRect formerRect;
        Qo_Int32 iFormerIndex = 0;
        // The object lies in no other selected composite.
        bool bTopLevel = false;
        // Holds the object's layouter during a mouse move, so that no
        // layouter pulls the object back while it moves.
        std::unique_ptr<CGUIObject> pLayouterKeeper;
    };

    // A snap target or a shown guide line. A vertical record is the line
    // from (x1, y1) to (x1, y2), a horizontal one from (x1, y1) to (x2, y1).
    struct GuideRecord_t
    {
        float x1 = 0.0f;
        float y1 = 0.0f;
        float x2 = 0.0f;
        float y2 = 0.0f;
        Qo_UInt32 uiColor = 0;
        bool bVertical = false;
    };

    // The dialog parent holds the edited dialog; not owned.
    SelectionPane(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, CGUICompositeObject* pDialogParent, const ObjectHandle_t& objectID);
    ~SelectionPane() override;

    // --- overrides of the composite, in its order ----------------------------

    // Each returns whether the event was handled; positions are absolute.
    bool DoDoubleClick(const float& fX, const float& fY) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoButtonUp(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    bool DoMouseEnter(const float& fX, const float& fY) override;
    bool DoMouseLeave(const float& fX, const float& fY) override;
    bool DoMouseMove(const float& fX, const float& fY) override;
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    bool DoKeyUp(const int& iKey, const int& iModifiers) override;
    // The pane itself inside its area; with pass-through the dialog
    // parent's own hit test, so that the dialog's controls get the events.
    CGUIObject* GetObjectAt(const float& fX, const float& fY) override;
    // The grid dots.
    bool DoDraw() override;
    // The pass-through border and the guide lines, above the moved objects.
    bool DoPostDraw() override;

    // --- observers ------------------------------------------------------------

    // With one frame, the frame refits its object.
    void OnAttributeChanged(CGUIObject* pObject) override;
    // Mirrors the hierarchy's selection.
    void SelectionChanged(SelectionSubject* pSubject) override;

    // --- wiring -----------------------------------------------------------------

    void SetRulers(Ruler* pHorizontal, Ruler* pVertical);
    void SetStatusText(CGUIObject* pStatusText);
    // Gives the status text the prefix of the mode and then the rest.
    void SetStatus(const Qo_String& text);
    // What the status text shows; empty without one.
    Qo_String GetStatus() const;
    void SetModeBorder(CGUIObject* pModeBorder);
    CGUICompositeObject* GetDialogParent() const { return m_pDialogParent; }
    SelectionFrame* GetDropFrame() const { return m_pDropFrame; }
    SelectionFrame* GetHoverFrame() const { return m_pHoverFrame; }
    SelectionFrame* GetRubberBandFrame() const { return m_pRubberBandFrame; }

    // The topmost visible object of the edited dialog at the absolute point;
    // null when the point lies on none (or there is no dialog parent).
    CGUIObject* GetEditedObjectAt(const float& fX, const float& fY) const;

    // --- selection --------------------------------------------------------------

    // Makes the object the only selected one with a frame (nothing when it
    // is that already); null clears the selection. Observers are told.
    void SelectSingle(CGUIObject* pObject);
    // A frame for an object the selection takes; false for null and an
    // object selected already.
    bool AddToSelection(CGUIObject* pObject);
    // A frame for the object, which gets the keyboard focus.
    void AddFrame(CGUIObject* pObject);
    // Deletes the frame when its object leaves the selection (observers are
    // told); the last remaining frame gets the focus.
    void RemoveFrame(SelectionFrame* pFrame);
    // Deselects every framed object, one notification each; a frame whose
    // object was not selected is deleted all the same.
    void RemoveAllFrames();
    void KeepOnlyFrame(SelectionFrame* pFrame);
    // The frames go, the selection stays.
    void DeleteFrames();
    void RefreshFrames();
    // The first frame containing the absolute point; null when none does.
    SelectionFrame* FrameAt(const float& fX, const float& fY) const;
    // In selection order.
    const std::vector<SelectionFrame*>& GetFrames() const { return m_Frames; }
    void HideHoverFrame();
    // Ends whatever runs and selects nothing.
    void Reset();

    // --- moving -----------------------------------------------------------------

    // The object under the absolute point below the root, searched from the
    // top-most child; flags 0 leave it to the root's own hit test.
    static CGUIObject* FindObjectAt(CGUICompositeObject* pRoot, float fX, float fY, int iFlags);
    void BeginDrag(float fX, float fY, SelectionFrame* pReference);
    void BeginMove(SelectionFrame* pReference, bool bKeyboard);
    void MoveEntries(float fDx, float fDy);
    void MoveWithSnap(float fX, float fY);
    // Drops the moved objects into the drop frame's composite or back into
    // their parents and gives their layouters back. Throws CGUIException,
    // after a log line, when the drop target is not a composite.
    void EndDrag(bool bNotify);

    // --- modes and state --------------------------------------------------------

    void SetMode(Qo_Int32 iMode);
    Qo_Int32 GetMode() const { return m_iMode; }
    Qo_Int32 GetState() const { return m_iState; }
    float GetKeyStep() const { return m_fKeyStep; }
    bool IsRubberBandActive() const { return m_bRubberBand; }
    // Pass-through lets the clicks reach the dialog's own controls.
    void SetPassThrough(bool bOn);
    bool IsPassThrough() const { return m_bPassThrough; }
    Qo_UInt32 GetGuideColor() const { return m_uiGuideColor; }
    const std::vector<GuideRecord_t>& GetGuides() const { return m_Guides; }
    const std::vector<GuideRecord_t>& GetShownGuideLines() const { return m_ShownGuideLines; }

private:
    void CollectGuides(CGUICompositeObject* pComposite, SelectionFrame* pReference, const CGUIRect& bounds);
    void MatchGuides(CGUIObject* pObject, float fOffsetX, float fOffsetY);
    void FinishRubberBand();
    // The end of a move: the drop, an undo step, the selection idle.
    void FinishMove();
    // The end of a resize with its undo step; false, doing nothing, unless
    // exactly one frame resized.
    bool FinishResize();
    // Appends the objects of the subtree inside the band, children first.
    void CollectInBand(CGUIObject* pObject, const CGUIRect& band, const CGUIRect& dialogArea,
                       std::vector<CGUIObject*>& found) const;
    Qo_String StatusPrefix() const;
    void UpdateStatusPrefix();
    void ShowPosition(float fX, float fY);
    void ShowRubberBandStatus(float fLeft, float fTop, float fRight, float fBottom);
    void MoveRulerMarkers(float fX, float fY);
    float RulerX(float fX) const;
    float RulerY(float fY) const;
    void ReadGuideColor();
    // A step of the history; while recording only for a move that put an
    // object into another parent.
    void RecordUndoStep(bool bParentChanged = false);
    bool IsFirstFrameLocked() const;
    // The modifiers of the event being dispatched; 0 without one.
    static int CurrentModifiers();
    static bool IsRightButtonHeld();

    std::vector<DragEntry_t> m_DragEntries;
    std::vector<GuideRecord_t> m_Guides;
    std::vector<GuideRecord_t> m_MatchedGuides;
    std::vector<GuideRecord_t> m_ShownGuideLines;
    CGUICompositeObject* m_pDialogParent;
    SelectionFrame* m_pDropFrame;
    SelectionFrame* m_pHoverFrame;
    CGUIObject* m_pModeBorder;
    std::vector<SelectionFrame*> m_Frames;
    Ruler* m_pHorizontalRuler;
    Ruler* m_pVerticalRuler;
    CGUIObject* m_pStatusText;
    float m_fDragStartX;
    float m_fDragStartY;
    Qo_Int32 m_iReferenceStartX;
    Qo_Int32 m_iReferenceStartY;
    bool m_bRubberBand;
    CGUIPoint m_RubberBandStart;
    // Where the button went down: the handle there decides a resize, however
    // far the first drag event lies from it.
    CGUIPoint m_PressPoint;
    SelectionFrame* m_pRubberBandFrame;
    Qo_UInt32 m_uiGuideColor;
    Qo_Int32 m_iState;
    Qo_Int32 m_iMode;
    float m_fKeyStep;
    bool m_bPassThrough;
    // The last drop put an object into another parent.
    bool m_bDropChangedParent;
    CGUIRequestedImage m_GridImage;
};

} // namespace qev

#endif
