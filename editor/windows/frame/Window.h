#ifndef QEV_WINDOW_H
#define QEV_WINDOW_H

#include "CGUICompositeObject.h"
#include "CGUINinePatch.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"
#include "TitledWindow.h"

class CGUIScrollView;

namespace qev
{
class WindowBar;

// The frame of every editor window (tool windows, dialogs, message boxes,
// the file dialog): a nine-patch frame, a title bar and a client area for
// the owner's controls. It moves by its bar, resizes by its border, shrinks
// to its bar, fills its parent, can be locked against all of these, and
// keeps its geometry and state in the user settings file. GUI thread only.
//
// Layers: window > outer (margins 0) > frame (margins 1; the border zones
// are measured against it) > inner (placed by the flags) > body > bar and
// client area.
class Window : public CGUICompositeObject, public TitledWindow
{
public:
    // Window flag bits; the bar reads its own (see WindowBar).
    static constexpr Qo_UInt32 FLAG_RESIZABLE = 0x100;

    enum SizeState_t
    {
        SIZE_NORMAL = 0,
        SIZE_MINIMIZED = 1,
        SIZE_MAXIMIZED = 2
    };

    // The border zones: edges 1 left, 2 right, 3 top, 4 bottom; corners 5
    // top left, 6 top right, 7 bottom left, 8 bottom right; 9 all edges.
    enum Zone_t
    {
        ZONE_NONE = 0,
        ZONE_LEFT = 1,
        ZONE_RIGHT = 2,
        ZONE_TOP = 3,
        ZONE_BOTTOM = 4,
        ZONE_TOP_LEFT = 5,
        ZONE_TOP_RIGHT = 6,
        ZONE_BOTTOM_LEFT = 7,
        ZONE_BOTTOM_RIGHT = 8,
        ZONE_ALL = 9
    };

    Window(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth, const float& fHeight,
           const Qo_String& title, Qo_UInt32 uiFlags, const ObjectHandle_t& objectID);
    // The title is the text of the text ID.
    Window(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth, const float& fHeight,
           Qo_Int32 iTitleTextID, Qo_UInt32 uiFlags, const ObjectHandle_t& objectID);
    ~Window() override;

    // Brings the window to the front of its parent; not consumed.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // A resizable, unlocked window consumes every drag; the first drag event
    // of a gesture fixes the border zone, and each moves that zone's edges
    // to the pointer.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    bool DoMouseLeave(const float& fX, const float& fY) override;
    bool DoMouseMove(const float& fX, const float& fY) override;
    // Never narrower than the bar needs plus 10, nor than the minimum width.
    void SetWidth(const float& fWidth) override;
    // Never lower than the bar, nor than the minimum height.
    void SetHeight(const float& fHeight) override;
    bool DoDraw() override;

    // --- new virtual operations, in their fixed order -------------------------

    // The bar's move while it is dragged; whole pixels, nothing while locked.
    virtual void MoveBy(const float& fDx, const float& fDy, const float& fX, const float& fY);
    // Toggles minimised (only bar and frame remain); nothing while locked.
    virtual void Minimize();
    // Toggles maximised (the frame's borders just outside the parent);
    // nothing while locked or without parent.
    virtual void Maximize();
    // Hides the window through the editor's dialog registry, locked or not.
    virtual void Close();
    virtual void SetLocked(bool bLocked);
    virtual bool AddToClientArea(CGUIObject* pObject);
    virtual bool RemoveFromClientArea(CGUIObject* pObject);
    // Moves the flagged edges to the pointer (absolute), kept on the screen
    // and at the minimum sizes.
    virtual void ResizeBy(bool bLeft, bool bRight, bool bTop, bool bBottom, const float& fDx, const float& fDy,
                          const float& fX, const float& fY);
    // The window's block of the user settings file on the current reader:
    // "ClassVersion", the geometry (truncated to whole pixels),
    // "Invisible", "SizeState" (applied again) and "Locked". A stream
    // failure is thrown on.
    virtual void ReadSettings(Qo_Int32 iFileVersion);
    // The same block on the current writer, with the geometry from before
    // minimising or maximising.
    virtual void WriteSettings(Qo_Int32 iFileVersion, bool bWriteClassID);

    // --- the rest ---------------------------------------------------------------

    CGUICompositeObject* GetClientArea() const { return m_pClientArea; }
    float GetClientWidth() const;
    float GetClientHeight() const;
    WindowBar* GetWindowBar() const { return m_pWindowBar; }

    const Qo_String& GetTitle() const { return m_Title; }
    void SetTitle(const Qo_String& title) override;
    Qo_UInt32 GetFlags() const { return m_uiFlags; }
    // A change builds the frame and the bar's controls anew.
    void SetFlags(Qo_UInt32 uiFlags);
    void SetFrameImage(ImageResource_t image);
    ImageResource_t GetFrameImage() const { return m_FrameImage.Get(); }
    const CGUINinePatch& GetFrameNinePatch() const { return m_FrameNinePatch; }

    // The current size is left as it is.
    void SetMinWidth(float fWidth);
    // The narrowest the client area may be, whatever the frame: the window's
    // minimum width is at least this and the frame around it, which is
    // wider while the window floats (its resizable frame) than docked.
    void SetMinClientWidth(float fWidth);
    float GetMinClientWidth() const { return m_fMinClientWidth; }
    // The height of the client area: the bar comes on top.
    void SetMinHeight(float fHeight);
    float GetMinWidth() const;
    // The narrowest the window takes: its minimum, or what its title bar's
    // buttons need when that is more.
    float GetLeastWidth() const;
    float GetMinHeight() const { return m_fMinHeight; }

    // The scroll view that holds the window's content while its buttons
    // stay below it (made by ControlHelpers::ScrollClientArea), and the size
    // the content needs to show whole; null for a window whose content does
    // not scroll.
    void SetContentView(CGUIScrollView* pView, float fContentWidth, float fContentHeight);
    CGUIScrollView* GetContentView() const { return m_pContentView; }
    // The content's size changes with what the window shows.
    void SetContentSize(float fWidth, float fHeight);
    float GetContentWidth() const { return m_fContentWidth; }
    float GetContentHeight() const { return m_fContentHeight; }
    // A window whose content scrolls takes the size its content and its
    // buttons need, but no more than the area (and no less than its
    // minimum size): a smaller area leaves the content to scroll, the
    // buttons in view. Nothing for other windows.
    void FitContentInto(float fAreaWidth, float fAreaHeight);

    Qo_Int32 GetSizeState() const { return m_iSizeState; }
    bool IsLocked() const { return m_bLocked; }
    Qo_Int32 GetResizeMode() const { return m_iResizeMode; }
    float GetBorderLeft() const { return m_fBorderLeft; }
    float GetBorderRight() const { return m_fBorderRight; }
    float GetBorderTop() const { return m_fBorderTop; }
    float GetBorderBottom() const { return m_fBorderBottom; }
    float GetInitialWidth() const { return m_fInitialWidth; }
    float GetInitialHeight() const { return m_fInitialHeight; }

    // The zone of the border under the pointer (absolute); ZONE_NONE
    // inside the body.
    Qo_Int32 GetZoneAt(const float& fX, const float& fY) const;
    // The cursor index that shows a zone (QEVMouseCursorManager's table).
    static Qo_Int32 GetCursorOfZone(Qo_Int32 iZone);

private:
    void Build(Qo_UInt32 uiFlags, const ObjectHandle_t& objectID);
    void ApplyFlags();
    bool IsResizable() const { return (m_uiFlags & FLAG_RESIZABLE) != 0; }
    float BarHeight() const;
    // What the inner layer gives up of the frame's width: the resizable
    // frame's inset on both sides.
    float InsetWidth() const;
    // What the frame takes of the window's width beside the client area.
    float FrameWidth() const;
    // Shows the cursor of the zone; the arrow for a window that cannot be
    // resized now.
    void ShowZoneCursor(Qo_Int32 iZone) const;

    WindowBar* m_pWindowBar;
    CGUICompositeObject* m_pClientArea;
    Qo_Int32 m_iResizeMode;
    bool m_bResizeActive;
    float m_fSavedHeight;
    float m_fSavedWidth;
    float m_fSavedX;
    float m_fSavedY;
    Qo_Int32 m_iSizeState;
    bool m_bLocked;
    Qo_UInt32 m_uiFlags;
    CGUIRequestedImage m_FrameImage;
    CGUINinePatch m_FrameNinePatch;
    float m_fMinWidth;
    float m_fMinHeight;
    float m_fMinClientWidth;
    float m_fBorderLeft;
    float m_fBorderRight;
    float m_fBorderTop;
    float m_fBorderBottom;
    float m_fInitialWidth;
    float m_fInitialHeight;
    CGUICompositeObject* m_pFrameComposite;
    CGUICompositeObject* m_pOuterComposite;
    CGUICompositeObject* m_pInnerComposite;
    Qo_String m_Title;
    CGUIScrollView* m_pContentView = nullptr;
    float m_fContentWidth = 0.0f;
    float m_fContentHeight = 0.0f;
};

} // namespace qev

#endif
