/*
 * Builds four text fields on one line and divides the line's width among them. The setters write
 * labels only, the two names being looked up through the GUI's attribute manager, while Layout
 * measures those labels and sets places, widths, alignment and visibility. Layout runs from
 * SetWidth alone, so the texts come first and the width after them; a label changed later is
 * fitted at the next SetWidth.
 */
#include "TimelineBarAttributeOverlay.h"

#include "AttributeManager.h"
#include "CGUI.h"
#include "CGUIBaseTextField.h"
#include "CGUIText.h"
#include "ControlHelpers.h"
#include "EnumValueManager.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "Qo_String.h"

#include <algorithm>

namespace
{
CGUIBaseTextField* NewOverlayText(CGUICompositeObject* pParent, float fX, float fWidth, float fHeight,
                                  int iHorizontal)
{
    CGUIBaseTextField* pText = ControlHelpers::CreateTextField(pParent, fX, 0.0f, fWidth, fHeight, Qo_String(), false);
    pText->GetLabel()->SetAlignment(CGUIText::V_TOP, iHorizontal);
    return pText;
}

// The name the attribute vocabulary gives the value of the enumeration.
Qo_String OverlayEnumName(const char* pcKey, int iValue)
{
    // The cast to a reference throws std::bad_cast when the running GUI is not a MyGUI, so the
    // names can be looked up under that GUI class only.
    const qev::EnumValueManager& enums = *dynamic_cast<qev::MyGUI&>(*CGUI::GetInstance())
                                              .GetQEVController()
                                              ->GetAttributeManager()
                                              ->GetEnumValueManager();
    return enums.GetName(Qo_String(pcKey), Qo_String(iValue));
}

float OverlayTextWidth(CGUIBaseTextField* pText)
{
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    pText->GetLabel()->GetSingleLineSize(fWidth, fHeight);
    return fWidth;
}
} // namespace

namespace qev
{

TimelineBarAttributeOverlay::TimelineBarAttributeOverlay(CGUICompositeObject* pParent, float fX, float fY,
                                                         float fWidth, float fHeight)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, 0), m_fMargin(MARGIN), m_pEasingText(nullptr),
      m_pAttributeText(nullptr), m_pStartValueText(nullptr), m_pTargetValueText(nullptr)
{
    // With a width of 200 and the margin of 5, the easing starts at 100, the attribute ends there,
    // the start value covers 5 to 200 and the target value 0 to 195. The two value fields overlap,
    // and their opposite alignments keep the texts apart until Layout narrows them.
    const float fHalf = fWidth / 2.0f;
    m_pEasingText = NewOverlayText(this, fHalf, fHalf, fHeight, CGUIText::H_LEFT);
    ControlHelpers::AnchorObject(m_pEasingText, true, true, false, true);
    m_pAttributeText = NewOverlayText(this, 0.0f, fHalf, fHeight, CGUIText::H_RIGHT);
    ControlHelpers::AnchorObject(m_pAttributeText, true, true, true, false);
    m_pStartValueText = NewOverlayText(this, m_fMargin, fWidth - m_fMargin, fHeight, CGUIText::H_LEFT);
    ControlHelpers::AnchorObject(m_pStartValueText, true, true, true, true);
    m_pTargetValueText = NewOverlayText(this, 0.0f, fWidth - m_fMargin, fHeight, CGUIText::H_RIGHT);
    ControlHelpers::AnchorObject(m_pTargetValueText, true, true, true, true);
}

TimelineBarAttributeOverlay::~TimelineBarAttributeOverlay() = default;

void TimelineBarAttributeOverlay::SetTargetAttribute(const int& iTargetAttribute)
{
    m_pAttributeText->SetLabel(OverlayEnumName("TargetAttribute", iTargetAttribute));
}

void TimelineBarAttributeOverlay::SetEasingType(const int& iEasingType)
{
    m_pEasingText->SetLabel(OverlayEnumName("EasingType", iEasingType));
}

void TimelineBarAttributeOverlay::SetStartValue(const float& fValue)
{
    m_pStartValueText->SetLabel(Qo_String(fValue, 6));
}

void TimelineBarAttributeOverlay::SetTargetValue(const float& fValue)
{
    m_pTargetValueText->SetLabel(Qo_String(fValue, 6));
}

void TimelineBarAttributeOverlay::SetWidth(const float& fWidth)
{
    CGUICompositeObject::SetWidth(fWidth);
    Layout();
}

void TimelineBarAttributeOverlay::Layout()
{
    const float fWidth = GetWidth();
    const float fHalf = fWidth / 2.0f;
    const float fMargin = m_fMargin;
    // The labels are measured here, not the fields. With a width of 200, a margin of 5, a start
    // value 30 wide and an attribute 60 wide, the left half is short: 100 - 30 - 60 - 15 = -5. One
    // short half is enough to make the line tight.
    const float fStart = OverlayTextWidth(m_pStartValueText);
    const float fTarget = OverlayTextWidth(m_pTargetValueText);
    const float fAttribute = OverlayTextWidth(m_pAttributeText);
    const float fEasing = OverlayTextWidth(m_pEasingText);
    // Not room for both halves: the two names close up around the middle.
    const bool bTight =
        std::min(fHalf - fStart - fAttribute - 3.0f * fMargin, fHalf - fTarget - fEasing - 3.0f * fMargin) < 0.0f;

    m_pAttributeText->InvalidateArea();
    m_pAttributeText->SetXPos(0.0f);
    m_pAttributeText->SetWidth(bTight ? fWidth : fHalf - fMargin / 2.0f);
    m_pAttributeText->GetLabel()->SetAlignment(CGUIText::V_TOP, bTight ? CGUIText::H_CENTERED : CGUIText::H_RIGHT);
    m_pAttributeText->InvalidateArea();

    m_pEasingText->InvalidateArea();
    // In a tight line the attribute is centred over the whole width, so 60 of text in 200 ends at
    // 130 and the easing starts half a margin later, at 132.5. Otherwise it starts a full margin
    // right of the middle, at 105.
    m_pEasingText->SetXPos(bTight ? fHalf + fAttribute / 2.0f + fMargin / 2.0f : fHalf + fMargin);
    m_pEasingText->SetWidth(bTight ? fHalf - fMargin - fTarget - fAttribute / 2.0f : fHalf);
    m_pEasingText->SetInvisible(fWidth - fStart - fTarget - fAttribute <= 0.0f);
    m_pEasingText->InvalidateArea();

    const bool bNoValues = fWidth - 2.0f * fMargin - fAttribute <= 0.0f;
    // Each value gets half of what the attribute and the margins leave: (200 - 10 - 60) / 2 = 65,
    // which puts the target value at 200 - 65 - 5 = 130. The result is zero or negative exactly
    // when bNoValues hides both fields.
    const float fValueWidth = (fWidth - 2.0f * fMargin - fAttribute) / 2.0f;
    m_pStartValueText->InvalidateArea();
    m_pStartValueText->SetInvisible(bNoValues);
    m_pStartValueText->SetWidth(fValueWidth);
    m_pStartValueText->InvalidateArea();
    m_pTargetValueText->InvalidateArea();
    m_pTargetValueText->SetInvisible(bNoValues);
    m_pTargetValueText->SetWidth(fValueWidth);
    m_pTargetValueText->SetXPos(fWidth - fValueWidth - fMargin);
    m_pTargetValueText->InvalidateArea();
}

} // namespace qev
