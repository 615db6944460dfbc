#ifndef WINDOWBAR_H
#define WINDOWBAR_H

#include "BackgroundCompositeObject.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUIBaseTextField;
class CGUIButton;
class CGUICheckBox;

namespace qev
{
class Window;

// The title bar along the top edge of an editor window: the bar background,
// the title and, by the window's flags, a lock box and minimise, maximise
// and close buttons placed from the right edge. Dragging it moves a window
// that allows it.
class WindowBar : public BackgroundCompositeObject
{
public:
    static constexpr float BAR_HEIGHT = 25.0f;

    // The window flag bits the bar reads.
    static constexpr Qo_UInt32 FLAG_CLOSE = 0x10;
    static constexpr Qo_UInt32 FLAG_MINIMIZE = 0x20;
    static constexpr Qo_UInt32 FLAG_MAXIMIZE = 0x40;
    static constexpr Qo_UInt32 FLAG_LOCK = 0x80;
    static constexpr Qo_UInt32 FLAG_MOVABLE = 0x200;
    static constexpr Qo_UInt32 FLAG_NARROW_MARGIN = 0x800;

    // Without parent at (0, 0); the controls are built from the flags.
    WindowBar(const float& fWidth, const float& fHeight, const Qo_String& title, Qo_UInt32 uiFlags,
              const ObjectHandle_t& objectID);
    WindowBar(const float& fWidth, const float& fHeight, Qo_Int32 iTitleTextID, Qo_UInt32 uiFlags,
              const ObjectHandle_t& objectID);
    ~WindowBar() override;

    // Clicks the maximise button when there is one.
    bool DoDoubleClick(const float& fX, const float& fY) override;
    // A press goes on to the window, which comes to the front.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // Moves a movable window that is not maximised by the pointer's motion.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    // Pulls a movable, unlocked window that was left almost outside its
    // parent back in, so that 30 pixels of it stay reachable.
    bool DoDragEnd(const float& fX, const float& fY) override;

    // --- new virtual operations, in their fixed order -------------------------

    // Twice the margin plus the span from the leftmost button to the right
    // edge: the narrowest the bar can be.
    virtual float GetMinimumWidth() const;
    virtual void GrayOutCloseButton();
    // Gives each button a new behaviour for the bar's window and dialog
    // ID, shows the window's locked state in the lock box and keeps the bar
    // anchored to the top, left and right of its parent.
    virtual void AttachButtonBehaviours();

    // The window whose bar this is, and its object ID; not owned.
    void SetOwner(Window* pWindow, const ObjectHandle_t& dialogID);
    Window* GetWindow() const { return m_pWindow; }
    ObjectHandle_t GetDialogID() const { return m_DialogID; }

    // Nothing without a title field.
    void SetTitle(const Qo_String& title);
    void SetTitleTextID(Qo_Int32 iTextID);
    // Builds the buttons and the lock box anew for the flags; the title
    // field and its text stay.
    void Rebuild(Qo_UInt32 uiFlags);
    // Maximised (2) shows the restore images, normal (0) the maximise
    // images; other states, and a bar without maximise button, change
    // nothing.
    void UpdateMaximizeImages(Qo_Int32 iSizeState);

    CGUICheckBox* GetLockBox() const { return m_pLockBox; }
    CGUIButton* GetCloseButton() const { return m_pCloseButton; }
    CGUIButton* GetMinimizeButton() const { return m_pMinimizeButton; }
    CGUIButton* GetMaximizeButton() const { return m_pMaximizeButton; }
    CGUIBaseTextField* GetTitleField() const { return m_pTitleField; }
    float GetMargin() const { return m_fMargin; }

private:
    void LayOut(float fMargin);

    CGUICheckBox* m_pLockBox;
    CGUIButton* m_pCloseButton;
    CGUIButton* m_pMinimizeButton;
    CGUIButton* m_pMaximizeButton;
    CGUIBaseTextField* m_pTitleField;
    float m_fMargin;
    ObjectHandle_t m_DialogID;
    Window* m_pWindow;
    Qo_UInt32 m_uiFlags;
};

} // namespace qev

#endif
