#ifndef CGUISCROLLVIEW_H
#define CGUISCROLLVIEW_H

#include "CGUICompositeObject.h"

class CGUIScrollBar;

// The scrollable container: a window onto a larger content area. Its
// children are the clipping container (0), the horizontal (1) and the
// vertical scroll bar (2); the clipping container holds the scrolled
// container, which holds the content. The bars move the scrolled container
// by their value changes and the clipping container confines its painting,
// so the view itself draws nothing. The view keeps the bars' visibility,
// places and ranges, the visible area and the content size consistent, and
// brings objects into view, at once or gliding in steps (the inertia).
class CGUIScrollView : public CGUICompositeObject
{
public:
    enum ScrollbarPolicy_t
    {
        AUTOMATIC = 0,
        ALWAYS_VISIBLE = 1,
        NEVER_VISIBLE = 2
    };

    CGUIScrollView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& objectID);
    CGUIScrollView(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID);
    // For streaming: no parts until read; both bars always visible.
    CGUIScrollView();
    CGUIScrollView(const CGUIScrollView&) = delete;
    CGUIScrollView& operator=(const CGUIScrollView&) = delete;

    // --- overrides, in their fixed order ------------------------------------

    ~CGUIScrollView() override;
    // Reads versions 2 to 4 (before 4 the bars are arranged) and finds the
    // parts among the read children; a missing part is logged and loading
    // goes on.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // The focussed object comes into view.
    void GetFocus() override;
    // One step of the bar of the wheel's direction. Always handled.
    bool DoMouseWheel(const float& fX, const float& fY, const float& fDelta, const bool& bHorizontal) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // Once the parts are there, objects go into the scrolled container.
    bool AddObject(CGUIObject* pObject) override;
    bool RemoveObject(CGUIObject* pObject) override;
    // One gliding step towards the focussed object.
    void DoAnimate(const float& factor) override;

    // --- new virtual operations, in their fixed order ------------------------

    virtual void SetVerticalScrollbarPolicy(int iPolicy);
    virtual void SetHorizontalScrollbarPolicy(int iPolicy);
    virtual void AdjustScrollBars();
    virtual void ScrollToFocussed();
    virtual void ScrollToObject(CGUIObject* pObject);
    // Values below 1 (1 jumps at once) are ignored.
    virtual void SetScrollingInertia(float fInertia);
    // Negative values are ignored, each on its own.
    virtual void SetViewportBorders(float fXBorder, float fYBorder);
    virtual CGUICompositeObject* GetScrolledContainer() const;
    virtual CGUICompositeObject* GetClippingContainer() const;
    virtual void SaveScrollPositions();
    virtual void RestoreScrollPositions();
    virtual void SetVerticalScrollbarOnRight(bool bOnRight);
    virtual void SetHorizontalScrollbarAtBottom(bool bAtBottom);
    virtual bool IsVerticalScrollbarOnRight() const;
    virtual bool IsHorizontalScrollbarAtBottom() const;
    virtual void StartScrollingTimer();
    virtual void StopScrollingTimer();
    virtual void AdjustClippingContainer();
    virtual void GrowScrolledContainer();

    // --- plain accessors -------------------------------------------------------

    CGUIScrollBar* GetHorizontalScrollBar() const { return m_pHorizontalBar; }
    CGUIScrollBar* GetVerticalScrollBar() const { return m_pVerticalBar; }
    int GetVerticalScrollbarPolicy() const { return m_iVerticalPolicy; }
    int GetHorizontalScrollbarPolicy() const { return m_iHorizontalPolicy; }
    float GetScrollingInertia() const { return m_fInertia; }
    float GetViewportXBorder() const { return m_fViewportXBorder; }
    float GetViewportYBorder() const { return m_fViewportYBorder; }
    int GetSavedHorizontalPosition() const { return m_iSavedHorizontal; }
    int GetSavedVerticalPosition() const { return m_iSavedVertical; }
    bool GetArrangeScrollbars() const { return m_bArrangeScrollbars; }
    void SetArrangeScrollbars(bool bArrange) { m_bArrangeScrollbars = bArrange; }
    bool GetGrowScrolledContainerFlag() const { return m_bGrowScrolledContainer; }
    void SetGrowScrolledContainerFlag(bool bGrow) { m_bGrowScrolledContainer = bGrow; }
    // While held, objects added leave the bars as they are; the last release adjusts them once, as the last
    // addition would have. Each adjustment measures every child: thousands added one by one would take minutes.
    void HoldBarAdjustment() { ++m_uiBarHolds; }
    void ReleaseBarAdjustment();

private:
    void InitFields(int iPolicy);
    void BuildParts();
    // The parts among the children after a read, with their class names.
    void FindParts();
    // A bar's visibility by its policy; true when it changed.
    bool ApplyPolicy(CGUIScrollBar* pBar, int iPolicy, bool bVertical);
    // The bars keep their ends clear of each other.
    void ArrangeBarLengths();

    CGUICompositeObject* m_pClippingContainer;
    CGUIScrollBar* m_pHorizontalBar;
    CGUIScrollBar* m_pVerticalBar;
    int m_iVerticalPolicy;
    int m_iHorizontalPolicy;
    float m_fInertia;
    float m_fViewportXBorder;
    float m_fViewportYBorder;
    int m_iSavedHorizontal;
    int m_iSavedVertical;
    bool m_bVerticalOnRight;
    bool m_bHorizontalAtBottom;
    bool m_bArrangeScrollbars;
    bool m_bGrowScrolledContainer;
    unsigned m_uiBarHolds = 0;
    bool m_bBarsPending = false;
};

#endif // CGUISCROLLVIEW_H
