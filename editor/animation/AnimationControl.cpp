/*
 * Draws one animation as a two-line list row and lets its name be edited in place. The modifier's
 * events end in UpdateTexts, which reads both texts afresh and sizes the row to the wider one. A
 * double click shows a hidden input over the name, and its commit arrives in OnNotification, which
 * renames the modifier and hides the input again. Position and height are tied to the linked row,
 * so SetLinkedRow has to run before SetYPos has any effect.
 */
#include "AnimationControl.h"

#include "AnimationModifier.h"
#include "CGUI.h"
#include "CGUIAnimation.h"
#include "MyGUI.h"
#include "CGUIBaseTextField.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEdit.h"
#include "CGUIInputField.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlHelpers.h"
#include "ObjectIDManager.h"
#include "Workspace.h"

#include <algorithm>

namespace qev
{

Workspace* OpenProjectWorkspace()
{
    // The dynamic_cast gives null both for a missing GUI instance and for one that is not MyGUI,
    // so both lead to a null workspace.
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
    return pWorkspace != nullptr && !pWorkspace->IsUninitialized() ? pWorkspace : nullptr;
}

float MeasuredTextWidth(const Qo_String& text, Qo_Int32 iFontID)
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    if (pGfx == nullptr)
        return 0.0f;
    // GetTextSize is given no font, so the font has to be set first.
    pGfx->SetFont(iFontID);
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    pGfx->GetTextSize(text, fWidth, fHeight);
    return fWidth;
}

bool PointInEditArea(const CGUIInputField* pInput, const float& fX, const float& fY)
{
    if (pInput == nullptr || pInput->GetEdit() == nullptr || !pInput->CanGetFocus())
        return false;
    const CGUIRect rect = pInput->GetEdit()->GetAbsRect();
    // Left and top edges count as inside, right and bottom edges as outside: with x1 = 8 and x2 =
    // 208, 8 is a hit and 208 is not.
    return rect.valid && rect.x1 <= fX && fX < rect.x2 && rect.y1 <= fY && fY < rect.y2;
}

AnimationControl::AnimationControl(AnimationModifier* pModifier, CGUICompositeObject* pParent, const float& fX,
                                   const float& fY, const float& fWidth, const float& fHeight,
                                   const ObjectHandle_t& objectID)
    : AnimationListViewRow(pParent, fX, fY, fWidth, fHeight, objectID), m_pModifier(pModifier),
      m_pLinkedRow(nullptr), m_pNameText(nullptr), m_pObjectText(nullptr), m_pNameInput(nullptr)
{
    if (m_pModifier != nullptr)
        m_pModifier->AddObserver(this);
    // Both text fields must exist before UpdateTexts and Deselect run, since those use them
    // without a null test.
    m_pNameText = ControlHelpers::CreateTextField(this, NAME_X, 0.0f, fWidth - 2.0f * NAME_X, NAME_HEIGHT,
                                                  Qo_String(), false);
    m_pNameText->GetLabel()->SetFont(NAME_FONT);
    m_pObjectText = ControlHelpers::CreateTextField(this, m_pNameText->GetXPos(),
                                                    m_pNameText->GetYPos() + m_pNameText->GetHeight(), fWidth,
                                                    m_pNameText->GetHeight(), Qo_String(), false);
    m_pNameInput = ControlHelpers::CreateInputField(this, m_pNameText->GetXPos() + NAME_X, m_pNameText->GetYPos(),
                                                    INPUT_WIDTH, 0, Qo_String());
    m_pNameInput->AddCommitObserver(this);
    // Visibility of the input is the editing state: IsEditing reads it, DoDoubleClick turns it on
    // and a commit turns it off.
    m_pNameInput->SetInvisible(true);
    UpdateTexts();
    if (m_pModifier != nullptr && m_pModifier->HasAnimatedObject())
        OnAnimatedObjectConnected(m_pModifier);
    Deselect();
    UpdateTexts();
}

AnimationControl::~AnimationControl()
{
    if (m_pModifier != nullptr)
        m_pModifier->RemoveObserver(this);
    if (m_pLinkedRow != nullptr)
        m_pLinkedRow->RemoveObserver(this);
}

bool AnimationControl::IsControlOf(const CGUIObject* pObject) const
{
    return pObject != nullptr && pObject == m_pModifier;
}

bool AnimationControl::IsEditing() const
{
    return m_pNameInput != nullptr && !m_pNameInput->IsInvisible();
}

void AnimationControl::UpdateTexts()
{
    const Qo_String name = m_pModifier != nullptr ? m_pModifier->GetName() : Qo_String();
    Qo_String objectName;
    if (m_pModifier != nullptr && m_pModifier->GetAnimation() != nullptr)
    {
        // Without an open project the ID cannot be resolved and the object line stays empty.
        if (Workspace* pWorkspace = OpenProjectWorkspace())
            objectName = pWorkspace->GetObjectIDM()->GetIDName(
                static_cast<int>(m_pModifier->GetAnimation()->GetAnimatedObjectID()));
    }
    float fWidest = 0.0f;
    for (const auto& [pField, text] : {std::pair<CGUIBaseTextField*, Qo_String>(m_pNameText, name),
                                       std::pair<CGUIBaseTextField*, Qo_String>(m_pObjectText, objectName)})
    {
        // Marked before and after the width changes, so that the old and the new extent are both
        // repainted when the text shrinks or grows.
        pField->InvalidateArea();
        CGUIText* pText = pField->GetLabel();
        pText->SetText(text);
        const float fWidth = MeasuredTextWidth(text, pText->GetFont());
        pField->SetWidth(fWidth);
        pField->InvalidateArea();
        fWidest = std::max(fWidest, fWidth);
    }
    // A widest text of 180 gives the minimum of 190; one of 200 gives 208, the margin being added
    // only from 190 upwards.
    SetWidth(fWidest >= MINIMUM_WIDTH ? fWidest + WIDTH_MARGIN : MINIMUM_WIDTH);
}

void AnimationControl::SetTextColors(Qo_Int32 iName, Qo_Int32 iObject)
{
    for (const auto& [pField, iColor] : {std::pair<CGUIBaseTextField*, Qo_Int32>(m_pNameText, iName),
                                         std::pair<CGUIBaseTextField*, Qo_Int32>(m_pObjectText, iObject)})
    {
        CGUIText* pText = pField->GetLabel();
        pText->SetTextColorStandardProperty(iColor);
        pText->SetTextColorHighlightedProperty(iColor);
        pText->SetTextColorPressedProperty(iColor);
        pText->InvalidateArea();
    }
}

void AnimationControl::SetSelected(bool bSelected)
{
    // Clearing goes through Deselect, so the colours and the flag change together on either way
    // in.
    if (!bSelected)
    {
        Deselect();
        return;
    }
    AnimationListViewRow::SetSelected(true);
    SetTextColors(SELECTED_COLOR, SELECTED_COLOR);
}

void AnimationControl::Deselect()
{
    SetTextColors(NORMAL_COLOR, NORMAL_COLOR);
    ClearSelectedFlag();
}

void AnimationControl::MarkAnimatedObjectSelected()
{
    SetTextColors(NORMAL_COLOR, SELECTED_COLOR);
}

float AnimationControl::GetPreferredHeight()
{
    // The 0 of an unlinked row is raised to the list's minimum row height when AnimationListView
    // stacks its rows.
    return m_pLinkedRow != nullptr ? m_pLinkedRow->GetPreferredHeight() : 0.0f;
}

void AnimationControl::SetLinkedRow(AnimationListViewRow* pRow)
{
    if (pRow == nullptr)
        return;
    // The old row is left first, so its size changes no longer reach this one, and linking the
    // same row again does not register twice.
    if (m_pLinkedRow != nullptr)
        m_pLinkedRow->RemoveObserver(this);
    m_pLinkedRow = pRow;
    m_pLinkedRow->AddObserver(this);
}

void AnimationControl::SetYPos(const float& fY)
{
    if (m_pLinkedRow == nullptr)
        return;
    // Moving the linked row from here keeps the two lists level, also while this row is dragged:
    // the linked rows need no move of their own.
    AnimationListViewRow::SetYPos(fY);
    m_pLinkedRow->InvalidateArea();
    m_pLinkedRow->SetYPos(fY);
    m_pLinkedRow->InvalidateArea();
}

void AnimationControl::OnRowSizeChanged(AnimationListViewRow* /*pRow*/)
{
    // Passed on to this row's own observers, so the list holding it can lay out again.
    NotifyRowSizeChanged();
}

void AnimationControl::OnAnimatedObjectConnected(AnimationModifier* /*pModifier*/)
{
    UpdateTexts();
}

void AnimationControl::OnAnimatedObjectDisconnected(AnimationModifier* /*pModifier*/)
{
    UpdateTexts();
}

void AnimationControl::OnAnimationRemoved(AnimationModifier* /*pModifier*/)
{
    UpdateTexts();
}

void AnimationControl::OnValuesChanged(AnimationModifier* /*pModifier*/)
{
    UpdateTexts();
}

void AnimationControl::OnModifierReloaded(AnimationModifier* /*pModifier*/)
{
    UpdateTexts();
}

bool AnimationControl::IsInEditArea(const float& fX, const float& fY) const
{
    return PointInEditArea(m_pNameInput, fX, fY);
}

bool AnimationControl::DoClick(const float& fX, const float& fY)
{
    if (IsInEditArea(fX, fY))
    {
        m_pNameInput->GetEdit()->DoButtonDown(fX, fY);
        return false;
    }
    return AnimationListViewRow::DoClick(fX, fY);
}

bool AnimationControl::DoDoubleClick(const float& fX, const float& fY)
{
    m_pNameInput->SetInvisible(false);
    m_pNameInput->SetXPos(NAME_X);
    const float fNameWidth = m_pNameText->GetWidth();
    m_pNameInput->SetWidth(fNameWidth >= MINIMUM_WIDTH ? fNameWidth : MINIMUM_WIDTH);
    // The field starts from the shown text, and the closing comparison in OnNotification is made
    // against that same label.
    m_pNameInput->SetText(m_pNameText->GetLabel()->GetText());
    m_pNameInput->BeginEditing();
    if (m_pNameInput->GetEdit() != nullptr)
        m_pNameInput->GetEdit()->DoButtonDown(fX, fY);
    return true;
}

void AnimationControl::OnNotification(const CGUIValue& /*value*/, const CGUIObject* /*pSender*/, unsigned x,
                                      unsigned y)
{
    // A point inside the field is a click made while editing, not the end of it, so the field
    // stays open.
    if (IsInEditArea(static_cast<float>(x), static_cast<float>(y)))
        return;
    const Qo_String newName = m_pNameInput->GetTextObject() != nullptr ? m_pNameInput->GetTextObject()->GetText()
                                                                       : Qo_String();
    const Qo_String oldName = m_pNameText->GetLabel()->GetText();
    // An empty or unchanged name is dropped without a notification, but the field still closes
    // below.
    if (!newName.IsEmpty() && newName != oldName)
    {
        m_pNameText->SetLabel(newName);
        if (m_pModifier != nullptr)
            m_pModifier->SetName(newName);
        const float fWidth = MeasuredTextWidth(newName, m_pNameText->GetLabel()->GetFont());
        SetWidth(fWidth >= MINIMUM_WIDTH ? fWidth + WIDTH_MARGIN : MINIMUM_WIDTH);
        m_pNameText->SetWidth(fWidth);
        // Observers are told after label, modifier and width are all updated, so they see the
        // finished rename.
        NotifyRowSizeChanged();
        // An edit of the project: a step of its history.
        NotifyRowRenamed(oldName);
    }
    m_pNameInput->SetInvisible(true);
    SetFocussable(true);
    RequestFocus();
}

} // namespace qev
