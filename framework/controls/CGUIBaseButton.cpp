/*
 * Gives buttons their command, their optional label and a default look. A click hands the command
 * to the command handler, while button down and up only ask for a repaint, in which DoDraw picks
 * the colours from the current state. The label may be null at any time, so each use of it is
 * guarded or goes through the label helpers. Streaming keeps object block, command and label in a
 * fixed order that changed with version 2.
 */
#include "CGUIBaseButton.h"

#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUILabelUtils.h"
#include "CGUILocalisationHandler.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"

namespace
{
constexpr unsigned BASE_BUTTON_CLASS_VERSION = 2;

bool IsKnownTextID(int iTextID)
{
    return Registry()->GetLocalisationHandler()->IsValidTextID(iTextID);
}
} // namespace

// --- construction ----------------------------------------------------------------------

const Qo_String& CGUIBaseButton::SharedClassTagName()
{
    // The tag is made once, on the first call, and each later call returns the same string.
    static const Qo_String& ClassTagName = MakeClassTagName("GUIBaseButton");
    return ClassTagName;
}

CGUIBaseButton::CGUIBaseButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                               const float& fHeight, const Qo_String& label,
                               NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pCommand(pCommand)
{
    InitLabel(label);
}

CGUIBaseButton::CGUIBaseButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                               const float& fHeight, int iLabelTextID, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                               const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pCommand(pCommand)
{
    InitLabel(iLabelTextID);
}

CGUIBaseButton::CGUIBaseButton(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_String& label,
                               NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, rect, objectID), m_pCommand(pCommand)
{
    InitLabel(label);
}

CGUIBaseButton::CGUIBaseButton(CGUICompositeObject* pParent, const CGUIRect& rect, int iLabelTextID,
                               NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, rect, objectID), m_pCommand(pCommand)
{
    InitLabel(iLabelTextID);
}

CGUIBaseButton::CGUIBaseButton() : CGUIObject()
{
    SetClassTagName(SharedClassTagName());
}

CGUIBaseButton::~CGUIBaseButton() = default;

void CGUIBaseButton::InitLabel(const Qo_String& label)
{
    // Set before the early return, so that a button without a label has its tag name as well.
    SetClassTagName(SharedClassTagName());
    if (label.IsEmpty())
        return;
    m_pLabel = CGUILabelUtils::NewLabel(this, label);
    m_pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
}

void CGUIBaseButton::InitLabel(int iLabelTextID)
{
    SetClassTagName(SharedClassTagName());
    if (!IsKnownTextID(iLabelTextID))
    {
        // The button stays usable after this: it keeps its command and merely has no label.
        LogError("CGUIBaseButton::CGUIBaseButton: The given text ID is out of range.\n");
        return;
    }
    if (iLabelTextID == 0)
        return;
    m_pLabel = std::make_unique<CGUIText>(this, iLabelTextID, 0.0f, 0.0f, true);
    m_pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
}

// --- label and command -----------------------------------------------------------------

void CGUIBaseButton::SetLabel(const Qo_String& text)
{
    // The helper gets the owning pointer itself, as it may have to create the label. Its result
    // decides on the repaint, so an unchanged text costs none.
    if (CGUILabelUtils::SetLabelText(m_pLabel, this, text))
        InvalidateArea();
}

void CGUIBaseButton::SetLabel(int iTextID)
{
    if (CGUILabelUtils::SetLabelTextID(m_pLabel, this, iTextID, "CGUIBaseButton::SetLabel"))
        InvalidateArea();
}

void CGUIBaseButton::SetCommand(NSmartPtr::SharedPtr<CGUICommand> pCommand)
{
    m_pCommand = pCommand;
}

bool CGUIBaseButton::SetValue(const CGUIValue& value)
{
    // Unlike SetLabel this creates no label: a button without one passes the value on to the base
    // class and shows nothing new.
    if (m_pLabel != nullptr)
    {
        m_pLabel->SetText(value.ToString());
        InvalidateArea();
    }
    CGUIObject::SetValue(value);
    return true;
}

// --- input and geometry ----------------------------------------------------------------

bool CGUIBaseButton::DoClick(const float&, const float&)
{
    // The button passes itself along, so the handler knows which object the command runs for.
    // Without a command the click has no effect here.
    if (m_pCommand)
        Registry()->GetCommandHandler()->ExecuteFor(this, m_pCommand);
    return false;
}

bool CGUIBaseButton::DoButtonDown(const float&, const float&)
{
    InvalidateArea();
    return false;
}

bool CGUIBaseButton::DoButtonUp(const float&, const float&)
{
    InvalidateArea();
    return false;
}

void CGUIBaseButton::SetWidth(const float& fWidth)
{
    // The old width must be read before the base class overwrites it. Widening a button from 100
    // to 120 takes a label text width of 90 to 90 - (100 - 120) = 110; SetHeight works the same
    // way.
    const float fOldWidth = GetWidth();
    CGUIObject::SetWidth(fWidth);
    if (m_pLabel != nullptr)
        m_pLabel->SetTextWidth(m_pLabel->GetTextWidth() - (fOldWidth - fWidth));
}

void CGUIBaseButton::SetHeight(const float& fHeight)
{
    const float fOldHeight = GetHeight();
    CGUIObject::SetHeight(fHeight);
    if (m_pLabel != nullptr)
        m_pLabel->SetTextHeight(m_pLabel->GetTextHeight() - (fOldHeight - fHeight));
}

// --- drawing ---------------------------------------------------------------------------

void CGUIBaseButton::DrawLabel()
{
    if (m_pLabel != nullptr)
        m_pLabel->DoDraw();
}

namespace
{
// A bar with round ends over (x, y, x + w, y + h), inset on every side: the
// straight middle between the two end radii of the whole bar, and each end
// the part of an ellipse that lies in its end's clip. Every clip is cut to
// the clip of the caller, or a partly hidden button would paint outside it;
// that clip is put back.
void DrawRoundBar(CGfxWrap* pGfx, const CGUIRect& clip, float fX, float fY, float fW, float fH, float fInset)
{
    // The radius comes from the full height, not the inset one, so the straight middle spans the
    // same x range for every inset. For a bar at (0, 0) of 100 by 20 with inset 2 the middle
    // covers x 10 to 90 and y 2 to 18.
    const float fRadius = fH / 2;
    const float fTop = fY + fInset;
    const float fBottom = fY + fH - fInset;
    // Drawn before the loop narrows the clip, so the caller's clip applies to the middle part.
    pGfx->FilledRect(CGUIRect(fX + fRadius, fTop, fX + fW - fRadius, fBottom));
    // Each entry holds the clip of an end and then its whole ellipse. In the same example the left
    // clip is x 2 to 10 for an ellipse from 2 to 18, the right clip x 90 to 98 for an ellipse from
    // 82 to 98, so only the outer halves are painted.
    const CGUIRect ends[2][2] = {
        {CGUIRect(fX + fInset, fTop, fX + fRadius, fBottom), CGUIRect(fX + fInset, fTop, fX + fH - fInset, fBottom)},
        {CGUIRect(fX + fW - fRadius, fTop, fX + fW - fInset, fBottom),
         CGUIRect(fX + fW - fH + fInset, fTop, fX + fW - fInset, fBottom)},
    };
    for (const auto& end : ends)
    {
        // Intersect changes the rectangle it is called on, hence the copy.
        CGUIRect endClip = end[0];
        endClip.Intersect(clip);
        // An end with no valid overlap with the caller's clip is skipped, so its ellipse is never
        // drawn under a wrong clip.
        if (!endClip.valid)
            continue;
        pGfx->SetCliprect(endClip);
        pGfx->Ellipse(end[1], true);
    }
    pGfx->SetCliprect(clip);
}

Qo_UInt32 ButtonPropertyColor(int iPropertyID)
{
    // The property is a signed int and the colour unsigned; the cast keeps the bit pattern, so -1
    // becomes 0xFFFFFFFF.
    return static_cast<Qo_UInt32>(Registry()->GetProperties()->GetGlobalPropertyInt(iPropertyID));
}
} // namespace

bool CGUIBaseButton::DoDraw()
{
    CGfxWrap* pGfx = Registry()->GetGfxWrap();
    // Pressed wins over highlighted and focussed, which share one colour.
    int iColorProperty = GUI_PROP_DEFAULT_COLOR;
    if (IsPressed())
        iColorProperty = GUI_PROP_DEFAULT_PRESSED_COLOR;
    else if (IsHighlighted() || IsFocussed())
        iColorProperty = GUI_PROP_DEFAULT_HIGHLIGHT_COLOR;
    pGfx->SetForegroundColor(ButtonPropertyColor(iColorProperty));

    CGUIRect clip;
    // Read once before any drawing: DrawRoundBar narrows the clip and restores this one, so the
    // second bar and the label are drawn under the caller's clip again.
    pGfx->GetCliprect(clip);
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    const float fW = GetCurrentWidth();
    const float fH = GetCurrentHeight();
    DrawRoundBar(pGfx, clip, fX, fY, fW, fH, 0.0f);
    // The second bar covers all but a rim of 2 units, so a pressed button shows the highlight
    // colour framed by the pressed colour.
    if (IsPressed())
    {
        pGfx->SetForegroundColor(ButtonPropertyColor(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR));
        DrawRoundBar(pGfx, clip, fX, fY, fW, fH, 2.0f);
    }
    // The label comes last, or the filled bars would cover it.
    DrawLabel();
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIBaseButton::WriteToStream(const bool& bWriteClassID)
{
    // The order of object block, command and label is what ReadFromStream expects from version 2
    // on; changing it needs a new version number and a matching branch there.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_BASEBUTTON, BASE_BUTTON_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteGUICommand(m_pCommand);
    pWriter->WriteGUIText(m_pLabel.get());
    WriteClassFooter(bWriteClassID);
}

void CGUIBaseButton::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(BASE_BUTTON_CLASS_VERSION, 0);
    // The old label goes before anything is read, while the old command stays until all reads are
    // done.
    m_pLabel.reset();
    CGUIFactoryManager* pFactories = Registry()->GetFactoryManager();
    // Versions 0 and 1 carry command and label before the object block.
    if (uiVersion >= 2)
        CGUIObject::ReadFromStream();
    // The command precedes the label in every version; only the place of the object block differs.
    NSmartPtr::SharedPtr<CGUICommand> pCommand = pFactories->LoadCommandFromStream();
    std::unique_ptr<CGUIText> pLabel(pFactories->LoadTextFromStream());
    if (uiVersion < 2)
        CGUIObject::ReadFromStream();
    m_pCommand = pCommand;
    m_pLabel = std::move(pLabel);
    // The loading call is not told which button the label belongs to, so the link to this button
    // is made here.
    if (m_pLabel != nullptr)
        m_pLabel->SetOwner(this);
}
