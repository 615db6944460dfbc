/*
 * Builds a small dialog out of ordinary child controls and handles its clicks, its dragging and
 * its streaming. Init puts the parts into m_pDialogArea, which is the box itself or, when the
 * parent is darkened, an inner composite above the covering layer. DoButtonDown stores where the
 * dialog was grabbed and DoDrag works from that offset, so a press has to come before a drag.
 * After a read from a stream only the button pointer is looked up again; the background and text
 * field pointers stay null.
 */
#include "CGUIBaseMessageBox.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseTextField.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIGeometryObject.h"
#include "CGUIText.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned MESSAGE_BOX_CLASS_VERSION = 2;
constexpr unsigned MESSAGE_BOX_OLDEST_VERSION = 2;
constexpr float MESSAGE_BOX_BUTTON_WIDTH = 100.0f;
// With the 40 from the button's top to the lower edge, this height leaves 10 free below the
// button.
constexpr float MESSAGE_BOX_BUTTON_HEIGHT = 30.0f;
// From the button's top to the box's bottom edge.
constexpr float MESSAGE_BOX_BUTTON_BOTTOM = 40.0f;
constexpr Qo_UInt32 MESSAGE_BOX_DARKENING = 0x66222222;
constexpr Qo_UInt32 MESSAGE_BOX_BACKGROUND = 0xFFFFFFFF;
constexpr Qo_UInt32 MESSAGE_BOX_TEXT_COLOR = 0xFF000000;
} // namespace

CGUIBaseMessageBox::CGUIBaseMessageBox()
    : CGUICompositeObject(), m_pBackground(nullptr), m_pDialogArea(this), m_pTextField(nullptr),
      m_pOKButton(nullptr), m_bDarkenParent(false), m_fGrabOffsetX(0.0f), m_fGrabOffsetY(0.0f)
{
    RequestFocus();
    Init(0.0f, 0.0f, 100.0f, 100.0f, false);
}

void CGUIBaseMessageBox::Init(float fX, float fY, float fWidth, float fHeight, bool bDarkenParent)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIBaseMessageBox");
    SetClassTagName(ClassTagName);
    m_bDarkenParent = bDarkenParent;
    m_pDialogArea = this;
    // The box takes the input focus: it must be able to hold it.
    m_bFocussable = true;
    CGUICompositeObject* pParent = GetParent();
    // Darkening needs a parent to cover. Without one m_pDialogArea stays the box itself, so the
    // drag code finds the right object whatever the flag says.
    if (!bDarkenParent || pParent == nullptr)
    {
        // The box is the dialog: the parts below measure it.
        SetXPos(fX);
        SetYPos(fY);
        SetWidth(fWidth);
        SetHeight(fHeight);
    }
    else
    {
        // The box takes the parent's whole area, and the given rectangle goes to the inner
        // composite instead. In an 800 x 480 parent a 300 x 200 dialog at (250, 140) gives a box
        // of 800 x 480 at (0, 0).
        SetXPos(0.0f);
        SetYPos(0.0f);
        SetWidth(pParent->GetWidth());
        SetHeight(pParent->GetHeight());
        new CGUIGeometryObject(this, 0.0f, 0.0f, GetWidth(), GetHeight(), MESSAGE_BOX_DARKENING,
                               CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
        m_pDialogArea = new CGUICompositeObject(this, fX, fY, fWidth, fHeight, 0);
    }
    m_pBackground = new CGUIGeometryObject(m_pDialogArea, 0.0f, 0.0f, m_pDialogArea->GetWidth(),
                                           m_pDialogArea->GetHeight(), MESSAGE_BOX_BACKGROUND,
                                           CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    // The button's top is also the text field's height, so the two meet without overlapping: a
    // height of 200 gives 160 for the text and a button from 160 to 190. A width of 300 puts the
    // button at x = 100.
    const float fButtonY = fHeight - MESSAGE_BOX_BUTTON_BOTTOM;
    m_pOKButton = new CGUIBaseButton(m_pDialogArea, (fWidth - MESSAGE_BOX_BUTTON_WIDTH) * 0.5f, fButtonY,
                                     MESSAGE_BOX_BUTTON_WIDTH, MESSAGE_BOX_BUTTON_HEIGHT, Qo_String("OK"),
                                     NSmartPtr::SharedPtr<CGUICommand>(), 0);
    m_pTextField = new CGUIBaseTextField(m_pDialogArea, 0.0f, 0.0f, fWidth, fButtonY, Qo_String(), true, 0x00000000,
                                         0);
    if (CGUIText* pLabel = m_pTextField->GetLabel())
    {
        pLabel->SetTextColors(MESSAGE_BOX_TEXT_COLOR, MESSAGE_BOX_TEXT_COLOR, MESSAGE_BOX_TEXT_COLOR,
                              MESSAGE_BOX_TEXT_COLOR);
        pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
    }
    if (pParent != nullptr)
        pParent->BringToFront(this);
    // Asked for last, when the box is focussable and stands in front of its siblings.
    RequestFocus();
}

// The highlighted object decides, not the coordinates. Clicks elsewhere on the box return true as
// well, so they count as handled. Because of the delete, a box must have been created with new.
bool CGUIBaseMessageBox::DoClick(const float&, const float&)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (m_pOKButton != nullptr && pRegistry->HasEventHandler() &&
        pRegistry->GetEventHandler()->GetHighlightedObject() == m_pOKButton)
    {
        // The event handler forgets deleted objects, so the click's way up
        // the parents ends here; no member is touched afterwards.
        delete this;
    }
    return true;
}

bool CGUIBaseMessageBox::DoButtonDown(const float& fX, const float& fY)
{
    CGUICompositeObject* pArea = m_bDarkenParent ? m_pDialogArea : this;
    m_fGrabOffsetX = fX - pArea->GetAbsXPos();
    m_fGrabOffsetY = fY - pArea->GetAbsYPos();
    return true;
}

// The new position comes from the pointer and the grab offset, not from the deltas, so no error
// adds up. The parent's origin also serves the inner composite, since a darkening box lies at (0,
// 0) of its parent with the same size.
bool CGUIBaseMessageBox::DoDrag(const float&, const float&, const float& fX, const float& fY)
{
    CGUICompositeObject* pParent = GetParent();
    CGUICompositeObject* pArea = m_bDarkenParent ? m_pDialogArea : this;
    if (pParent == nullptr || pArea == nullptr)
        return false;
    float fNewX = fX - pParent->GetAbsXPos() - m_fGrabOffsetX;
    float fNewY = fY - pParent->GetAbsYPos() - m_fGrabOffsetY;
    if (fNewX < 0.0f)
        fNewX = 0.0f;
    if (fNewY < 0.0f)
        fNewY = 0.0f;
    // The far edges are checked last and win over the limit at 0. With a parent 800 wide and a
    // dialog of 300, a wish for 600 becomes 500.
    if (pArea->GetWidth() + fNewX >= pParent->GetWidth())
        fNewX = pParent->GetWidth() - pArea->GetWidth();
    if (pArea->GetHeight() + fNewY >= pParent->GetHeight())
        fNewY = pParent->GetHeight() - pArea->GetHeight();
    if (fNewX == pArea->GetXPos() && fNewY == pArea->GetYPos())
        return true;
    // Invalidated before and after the move, so that both the place it leaves and the place it
    // reaches are repainted.
    pArea->InvalidateArea();
    pArea->SetXPos(fNewX);
    pArea->SetYPos(fNewY);
    pArea->InvalidateArea();
    return true;
}

void CGUIBaseMessageBox::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_BASEMESSAGEBOX, MESSAGE_BOX_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}

void CGUIBaseMessageBox::ReadFromStream()
{
    ReadAndCheckClassVersion(MESSAGE_BOX_CLASS_VERSION, MESSAGE_BOX_OLDEST_VERSION);
    // The composite's block deletes the parts built by the constructor.
    m_pBackground = nullptr;
    // Callers of GetTextField and GetBackground must expect null from here on. Dragging then moves
    // the box itself.
    m_pTextField = nullptr;
    m_pOKButton = nullptr;
    m_pDialogArea = this;
    m_bDarkenParent = false;
    try
    {
        CGUICompositeObject::ReadFromStream();
    }
    catch (...)
    {
        // Whatever children stand now, the button is looked for among them
        // as after a good read, so no pointer outlives its part.
        m_pOKButton = FindOKButton();
        throw;
    }
    m_pOKButton = FindOKButton();
}

CGUIBaseButton* CGUIBaseMessageBox::FindOKButton() const
{
    // A box writes its background first, so the button need not be the
    // first child; without one the box could never be closed.
    for (unsigned i = 0; i < GetChildCount(); ++i)
    {
        // The cast gives null for children of other types, so the search passes over them; classes
        // derived from the button match too.
        if (auto* pButton = dynamic_cast<CGUIBaseButton*>(GetChild(i)))
            return pButton;
    }
    return nullptr;
}
