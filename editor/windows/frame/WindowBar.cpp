/*
 * Builds a window's title strip, lays out its controls and turns pointer drags on it into window
 * moves. Rebuild is the centre: it deletes the controls that depend on the flags, makes the ones
 * now asked for, hands them behaviours through AttachButtonBehaviours and ends in LayOut, which
 * places them and gives the title the width left over. The behaviours copy the window pointer and
 * dialog ID when they are made, so after SetOwner either AttachButtonBehaviours or Rebuild has to
 * run before the buttons act for the new owner.
 */
#include "WindowBar.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUILayouterAnchor.h"
#include "CGUIServices.h"
#include "CGUIText.h"
#include "CGfxWrap.h"
#include "Window.h"
#include "WindowCloseBHVR.h"
#include "WindowLockBHVR.h"
#include "WindowMaximizeBHVR.h"
#include "WindowMinimizeBHVR.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr ImageResource_t IMG_BAR_BACKGROUND = 497;
const CGUINinePatch BAR_BORDERS(12, 1, 11, 9);

// Normal, pressed, highlighted, grayed out, focused.
struct ButtonImages_t
{
    ImageResource_t normal;
    ImageResource_t pressed;
    ImageResource_t highlighted;
    ImageResource_t grayedOut;
    ImageResource_t focused;
};
constexpr ButtonImages_t CLOSE_IMAGES = {473, 475, 474, 476, 473};
constexpr ButtonImages_t MAXIMIZE_IMAGES = {477, 479, 478, 477, 477};
// After a restore the focused image is the highlighted one.
constexpr ButtonImages_t MAXIMIZE_AFTER_RESTORE_IMAGES = {477, 479, 478, 477, 478};
constexpr ButtonImages_t RESTORE_IMAGES = {483, 485, 484, 486, 484};
constexpr ButtonImages_t MINIMIZE_IMAGES = {480, 482, 481, 480, 480};
constexpr ImageResource_t IMG_LOCK = 487;

constexpr FontResource_t TITLE_FONT = 6;
constexpr Qo_Int32 TITLE_COLORS = 16; // standard; highlighted, grayed out and pressed follow
constexpr float NARROW_MARGIN = 5.0f;
constexpr float WIDE_MARGIN = 8.0f;

// The button starts at (0, 0) and gets its size and place in LayOut. Its command is left empty
// because the click is handled by the behaviour that AttachButtonBehaviours gives it.
CGUIButton* MakeBarButton(CGUICompositeObject* pBar, const ButtonImages_t& images)
{
    auto* pButton = new CGUIButton(pBar, 0.0f, 0.0f, NSmartPtr::SharedPtr<CGUICommand>(), images.normal,
                                   images.pressed, images.highlighted, images.grayedOut, images.focused, 0);
    auto* pAnchor = new CGUILayouterAnchor(pButton);
    pAnchor->SetAnchors(true, false, false, true);
    return pButton;
}

void SetButtonImages(CGUIButton* pButton, const ButtonImages_t& images)
{
    pButton->SetImages(images.normal, images.pressed, images.highlighted, images.grayedOut, images.focused);
}

// GetImages fills all five values, though only the first is wanted. A null button yields 0 because
// LayOut asks for the image before it checks whether the control exists.
ImageResource_t NormalImage(const CGUIButton* pButton)
{
    if (pButton == nullptr)
        return 0;
    ImageResource_t normal = 0, pressed = 0, highlighted = 0, grayedOut = 0, focused = 0;
    pButton->GetImages(normal, pressed, highlighted, grayedOut, focused);
    return normal;
}

// Pulling back leaves this many pixels of a window inside its parent.
constexpr float PULL_BACK_DISTANCE = 30.0f;

// The title takes no pointer event: presses, drags and double clicks on it
// reach the bar.
class WindowBarTitleField : public CGUIBaseTextField
{
public:
    WindowBarTitleField(CGUICompositeObject* pBar)
        : CGUIBaseTextField(pBar, 0.0f, 0.0f, pBar->GetWidth(), pBar->GetHeight(), Qo_String(), false, 0x00000000u,
                            0)
    {
        m_bClickThrough = true;
    }
};

// Takes the pointer by reference so that the member itself becomes null, which the later null
// checks rely on. Deleting null does nothing, so the first Rebuild needs no special case.
template <typename T>
void DeleteChild(T*& pChild)
{
    delete pChild;
    pChild = nullptr;
}
} // namespace

qev::WindowBar::WindowBar(const float& fWidth, const float& fHeight, const Qo_String& title, Qo_UInt32 uiFlags,
                          const ObjectHandle_t& objectID)
    : BackgroundCompositeObject(nullptr, 0.0f, 0.0f, fWidth, fHeight, objectID),
      m_pLockBox(nullptr),
      m_pCloseButton(nullptr),
      m_pMinimizeButton(nullptr),
      m_pMaximizeButton(nullptr),
      m_pTitleField(nullptr),
      m_fMargin(WIDE_MARGIN),
      m_DialogID(0),
      m_pWindow(nullptr),
      m_uiFlags(uiFlags)
{
    // The control pointers must be null by now, since Rebuild deletes what they point to. No owner
    // is set yet, so the first behaviours get a null window and dialog ID 0. As this runs in the
    // constructor, an override of AttachButtonBehaviours in a derived class is not called here.
    Rebuild(uiFlags);
    // Comes after Rebuild, which makes the title field; before that SetTitle would drop the text.
    SetTitle(title);
}

qev::WindowBar::WindowBar(const float& fWidth, const float& fHeight, Qo_Int32 iTitleTextID, Qo_UInt32 uiFlags,
                          const ObjectHandle_t& objectID)
    : WindowBar(fWidth, fHeight, Qo_String(), uiFlags, objectID)
{
    SetTitleTextID(iTitleTextID);
}

qev::WindowBar::~WindowBar() = default;

bool qev::WindowBar::DoDoubleClick(const float& /*fX*/, const float& /*fY*/)
{
    if (m_pMaximizeButton == nullptr || m_pMaximizeButton->GetBehaviour() == nullptr)
        return false;
    // WindowMaximizeBHVR ignores the coordinates, so a double click on the bar acts just like a
    // click on the button.
    return m_pMaximizeButton->GetBehaviour()->DoClick(-1.0f, -1.0f);
}

bool qev::WindowBar::DoButtonDown(const float& /*fX*/, const float& /*fY*/)
{
    return false;
}

bool qev::WindowBar::DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    if (m_pWindow == nullptr || m_pWindow->GetSizeState() == Window::SIZE_MAXIMIZED)
        return false;
    // The flags are read from the window at each drag, so a change there takes effect without a
    // rebuild of the bar.
    if ((m_pWindow->GetFlags() & FLAG_MOVABLE) == 0)
        return false;
    m_pWindow->MoveBy(fDx, fDy, fX, fY);
    return true;
}

bool qev::WindowBar::DoDragEnd(const float& /*fX*/, const float& /*fY*/)
{
    if (m_pWindow == nullptr || GetParent() == nullptr || m_pWindow->IsLocked() ||
        (m_pWindow->GetFlags() & FLAG_MOVABLE) == 0)
        return false;
    CGUICompositeObject* pParent = m_pWindow->GetParent();
    // The overlap is measured on the window's first child, while the position that gets corrected
    // is the window's own.
    const CGUIObject* pFrame = m_pWindow->GetChild(0);
    if (pParent == nullptr || pFrame == nullptr)
        return false;
    const CGUIRect parent = pParent->GetAbsRect();
    const CGUIRect frame = pFrame->GetAbsRect();
    // Starting from the present position leaves an axis unchanged when neither of its limits is
    // passed.
    float fX = m_pWindow->GetXPos();
    float fY = m_pWindow->GetYPos();
    // With a parent from 0 to 1000, a window 200 wide, no left border and a frame ending at 25, 30
    // >= 25 holds and x becomes 30 - 200 = -170, so the window's right edge lands on 30. A frame
    // starting at 980 passes 970 on the other side, and x becomes 970.
    if (parent.x1 + PULL_BACK_DISTANCE >= frame.x2 - m_pWindow->GetBorderLeft())
        fX = PULL_BACK_DISTANCE - m_pWindow->GetWidth();
    else if (frame.x1 >= parent.x2 - PULL_BACK_DISTANCE)
        fX = pParent->GetWidth() - PULL_BACK_DISTANCE;
    if (frame.y1 <= PULL_BACK_DISTANCE)
        fY = 0.0f;
    else if (frame.y1 >= parent.y2 - PULL_BACK_DISTANCE)
        fY = pParent->GetHeight() - PULL_BACK_DISTANCE;
    // Invalidated before and after the move, so that both the area left behind and the newly
    // covered one are redrawn.
    m_pWindow->InvalidateArea();
    m_pWindow->SetXPos(fX);
    m_pWindow->SetYPos(fY);
    m_pWindow->InvalidateArea();
    return false;
}

// Relies on the positions LayOut has set. In a bar 300 wide with margin 8 and two buttons 16 wide,
// the buttons sit at 276 and 252, and the result is 16 + 48 = 64. Without buttons the span is 0
// and twice the margin remains.
float qev::WindowBar::GetMinimumWidth() const
{
    float fLeftmost = GetWidth();
    for (const CGUIButton* pButton : {m_pCloseButton, m_pMaximizeButton, m_pMinimizeButton})
    {
        if (pButton != nullptr && pButton->GetXPos() < fLeftmost)
            fLeftmost = pButton->GetXPos();
    }
    return 2.0f * m_fMargin + (GetWidth() - fLeftmost);
}

void qev::WindowBar::GrayOutCloseButton()
{
    if (m_pCloseButton != nullptr)
        m_pCloseButton->SetGrayedOut(true);
}

void qev::WindowBar::AttachButtonBehaviours()
{
    // Each new behaviour replaces, and so deletes, the button's old one.
    if (m_pLockBox != nullptr)
        new WindowLockBHVR(m_pLockBox, m_DialogID, m_pWindow);
    if (m_pCloseButton != nullptr)
        new WindowCloseBHVR(m_pCloseButton, m_DialogID, m_pWindow);
    if (m_pMaximizeButton != nullptr)
        new WindowMaximizeBHVR(m_pMaximizeButton, m_DialogID, m_pWindow);
    if (m_pMinimizeButton != nullptr)
        new WindowMinimizeBHVR(m_pMinimizeButton, m_DialogID, m_pWindow);
    // A rebuilt lock box knows nothing of the window's state, so it is set here each time; during
    // construction there is no window to ask.
    if (m_pLockBox != nullptr && m_pWindow != nullptr)
        m_pLockBox->SetSelected(m_pWindow->IsLocked());
    auto* pAnchor = new CGUILayouterAnchor(this);
    pAnchor->SetAnchors(true, false, true, true);
}

void qev::WindowBar::SetOwner(Window* pWindow, const ObjectHandle_t& dialogID)
{
    m_pWindow = pWindow;
    m_DialogID = dialogID;
}

void qev::WindowBar::SetTitle(const Qo_String& title)
{
    if (m_pTitleField == nullptr)
        return;
    m_pTitleField->SetLabel(title);
    m_pTitleField->InvalidateArea();
}

void qev::WindowBar::SetTitleTextID(Qo_Int32 iTextID)
{
    if (m_pTitleField == nullptr)
        return;
    m_pTitleField->SetLabel(static_cast<int>(iTextID));
    m_pTitleField->InvalidateArea();
}

void qev::WindowBar::Rebuild(Qo_UInt32 uiFlags)
{
    m_uiFlags = uiFlags;
    // A click on the lock box can lead here while that box's behaviour is still on the call stack,
    // so its DoClick must not touch its members afterwards.
    DeleteChild(m_pLockBox);
    DeleteChild(m_pCloseButton);
    DeleteChild(m_pMaximizeButton);
    DeleteChild(m_pMinimizeButton);
    SetDisabled(false);
    SetBackground(IMG_BAR_BACKGROUND, BAR_BORDERS);

    if ((uiFlags & FLAG_LOCK) != 0)
    {
        m_pLockBox = new CGUICheckBox(this, 0.0f, 0.0f, 0.0f, 0.0f, false, 0);
        // Image 487 in this set is IMG_LOCK, whose size LayOut gives the box.
        m_pLockBox->SetImages(491, 492, 493, 491, 494, 487, 488, 489, 487, 490);
        m_pLockBox->SetFocussable(false);
        auto* pAnchor = new CGUILayouterAnchor(m_pLockBox);
        pAnchor->SetAnchors(true, false, false, true);
    }
    if ((uiFlags & FLAG_CLOSE) != 0)
        m_pCloseButton = MakeBarButton(this, CLOSE_IMAGES);
    if ((uiFlags & FLAG_MAXIMIZE) != 0)
        m_pMaximizeButton = MakeBarButton(this, MAXIMIZE_IMAGES);
    if ((uiFlags & FLAG_MINIMIZE) != 0)
        m_pMinimizeButton = MakeBarButton(this, MINIMIZE_IMAGES);
    // Needs the new controls in place, as it skips those that are null.
    AttachButtonBehaviours();

    // Made once and kept by later rebuilds, which is how the title text survives a change of
    // flags.
    if (m_pTitleField == nullptr)
    {
        m_pTitleField = new WindowBarTitleField(this);
        auto* pAnchor = new CGUILayouterAnchor(m_pTitleField);
        pAnchor->SetAnchors(true, false, true, true);
    }
    // Repeated on each rebuild because the alignment depends on the flags: centred with the narrow
    // margin, left with the wide one.
    if (CGUIText* pText = m_pTitleField->GetLabel())
    {
        pText->SetFont(TITLE_FONT);
        pText->SetTextColorsProperty(TITLE_COLORS, TITLE_COLORS + 1, TITLE_COLORS + 2, TITLE_COLORS + 3);
        pText->SetAlignment(CGUIText::V_CENTERED,
                            (uiFlags & FLAG_NARROW_MARGIN) != 0 ? CGUIText::H_CENTERED : CGUIText::H_LEFT);
    }
    LayOut((uiFlags & FLAG_NARROW_MARGIN) != 0 ? NARROW_MARGIN : WIDE_MARGIN);
}

// Swaps the images only; the button keeps the size LayOut gave it. Rebuild starts again with the
// maximise images, so for a maximised window this has to be called after a rebuild.
void qev::WindowBar::UpdateMaximizeImages(Qo_Int32 iSizeState)
{
    if (m_pMaximizeButton == nullptr)
        return;
    if (iSizeState == Window::SIZE_MAXIMIZED)
        SetButtonImages(m_pMaximizeButton, RESTORE_IMAGES);
    else if (iSizeState == Window::SIZE_NORMAL)
        SetButtonImages(m_pMaximizeButton, MAXIMIZE_AFTER_RESTORE_IMAGES);
}

void qev::WindowBar::LayOut(float fMargin)
{
    m_fMargin = fMargin;
    CGfxWrap* pGfx = Gfx();
    // Each control takes the size of its normal image and sits at margin
    // distance left of the one to its right.
    float fRight = GetWidth();
    // In a bar 300 wide and 25 high with margin 8, a 16 by 16 image puts the first control at x =
    // 300 - 16 - 8 = 276 and the next at 252, both at y = 4, cut from 4.5 to a whole pixel. A
    // missing control returns early and leaves no gap.
    auto place = [&](CGUIObject* pControl, ImageResource_t image) {
        if (pControl == nullptr)
            return;
        const float fWidth = static_cast<float>(pGfx != nullptr ? pGfx->GetImgWidth(image) : 0);
        const float fHeight = static_cast<float>(pGfx != nullptr ? pGfx->GetImgHeight(image) : 0);
        pControl->SetWidth(fWidth);
        pControl->SetHeight(fHeight);
        const float fX = std::trunc(fRight - fWidth - fMargin);
        pControl->SetXPos(fX);
        pControl->SetYPos(std::trunc((GetHeight() - fHeight) * 0.5f));
        fRight = fX;
    };
    // The call order is the order on screen from right to left, since each call moves fRight to
    // the control just placed.
    place(m_pCloseButton, NormalImage(m_pCloseButton));
    place(m_pMaximizeButton, NormalImage(m_pMaximizeButton));
    place(m_pMinimizeButton, NormalImage(m_pMinimizeButton));
    place(m_pLockBox, IMG_LOCK);
    if (m_pTitleField != nullptr)
    {
        // The title ends half a margin before the leftmost button, so that a
        // long title is shortened instead of running under the buttons.
        m_pTitleField->SetXPos(fMargin);
        // With the leftmost control at 252 and margin 8, the width is 252 - 12 = 240, so the title
        // runs from 8 to 248. With no controls in a bar 300 wide, the first limit wins: 284, a
        // full margin on both sides. A bar too narrow for both gives 0, not a negative width.
        m_pTitleField->SetWidth(
            std::max(0.0f, std::min(GetWidth() - 2.0f * fMargin, std::floor(fRight - 1.5f * fMargin))));
    }
}
