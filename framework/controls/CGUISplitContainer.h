#ifndef CGUISPLITCONTAINER_H
#define CGUISPLITCONTAINER_H

#include "CGUIColorPropertyObserver.h"
#include "CGUICompositeObject.h"
#include "CGUIRect.h"
#include "CGUIRequestedImage.h"
#include "Qo_Types.h"

// Two panes, its first and second child, on either side of a splitter bar
// that the user drags with the pointer or centres with a double click. The
// bar lies across the container (HORIZONTAL: panes above and below) or
// upright (VERTICAL: panes left and right); its position is the middle of
// the bar, kept at least half the bar's thickness from either edge. The bar
// is painted over the panes, with an image or in colour slot 0, and
// highlighted (image or slot 1) while the pointer is over it or drags it.
class CGUISplitContainer : public CGUICompositeObject, public CGUIColorPropertyObserver
{
public:
    enum Orientation_t
    {
        HORIZONTAL = 0,
        VERTICAL = 1
    };
    enum ColorSlot_t
    {
        SPLITTER_COLOR = 0,
        SPLITTER_COLOR_HIGHLIGHTED = 1
    };

    // The bar starts in the middle of the height.
    CGUISplitContainer(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming: the bar at 0 until a stream places it.
    CGUISplitContainer();
    ~CGUISplitContainer() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // A double click on the bar centres it.
    bool DoDoubleClick(const float& fX, const float& fY) override;
    // A press on the bar makes it active and is consumed.
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoButtonUp(const float& fX, const float& fY) override;
    // An active bar follows the pointer.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    // Hovering highlights the bar, but only while no button is held.
    bool DoMouseEnter(const float& fX, const float& fY) override;
    bool DoMouseLeave(const float& fX, const float& fY) override;
    bool DoMouseMove(const float& fX, const float& fY) override;
    // Sizes of 20 or less are ignored; across the bar the position scales
    // with the size.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // At most two children: the first becomes the first pane, the second
    // takes the free pane.
    bool AddObject(CGUIObject* pObject) override;
    // The second pane moves up when the first goes.
    bool RemoveObject(CGUIObject* pObject) override;
    // Paints the bar over the panes.
    bool DoPostDraw() override;

    void SetOrientation(const Qo_Int32& iOrientation);
    Qo_Int32 GetOrientation() const { return m_iOrientation; }
    // Clamped into the container.
    void SetSplitterPosition(const float& fPosition);
    float GetSplitterPosition() const { return m_fSplitterPosition; }
    // The position is not clamped again.
    void SetSplitterSize(const float& fSize);
    float GetSplitterSize() const { return m_fSplitterSize; }
    Qo_UInt32 GetSplitterEnlarge() const { return m_uiSplitterEnlarge; }
    // Fixed colours for the normal and the highlighted bar.
    void SetSplitterColors(const Qo_UInt32& uiNormal, const Qo_UInt32& uiHighlighted);
    void CenterSplitter();
    // Index 0 puts the child before a present one, index 1 after it; false
    // when nothing was added.
    bool InsertPane(CGUIObject* pObject, const Qo_UInt32& uiIndex);
    // The absolute point against the bar widened by the enlargement on both
    // sides across it; the low edges count, the high edges do not.
    bool IsOverSplitter(const float& fX, const float& fY) const;
    // Places both panes and the bar for the position.
    void UpdateLayout();

    CGUIObject* GetFirstPane() const { return m_pFirstPane; }
    CGUIObject* GetSecondPane() const { return m_pSecondPane; }
    // Relative to the container.
    const CGUIRect& GetSplitterRect() const { return m_SplitterRect; }
    ImageResource_t GetSplitterImage() const { return m_SplitterImage.Get(); }
    ImageResource_t GetSplitterImageHighlighted() const { return m_SplitterImageHighlighted.Get(); }
    bool IsSplitterActive() const { return m_bActive; }

private:
    void Init(float fSplitterPosition);
    float ClampedPosition(float fPosition) const;
    // Enter and move: the highlight follows the pointer unless a button is
    // held.
    bool TrackPointer(float fX, float fY);

    Qo_Int32 m_iOrientation;
    float m_fSplitterPosition;
    float m_fSplitterSize;
    Qo_UInt32 m_uiSplitterEnlarge;
    CGUIRequestedImage m_SplitterImage;
    CGUIRequestedImage m_SplitterImageHighlighted;
    CGUIObject* m_pFirstPane;
    CGUIObject* m_pSecondPane;
    CGUIRect m_SplitterRect;
    bool m_bActive;
    bool m_bPointerHeld;
};

#endif // CGUISPLITCONTAINER_H
