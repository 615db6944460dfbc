/*
 * Holds radio buttons as children and moves the selection from one to another. Clicks and incoming
 * values both end in SelectRadioButton, which deselects the old button, selects the new one,
 * notifies the observers and passes the index on as the group's value. The selection is not stored
 * in the group: GetSelectedButton searches the children for it each time, so the buttons' own
 * flags are the only record.
 */
#include "CGUIRadioButtonGroup.h"

#include "CGUIBaseRadioButton.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIIllegalChildException.h"
#include "CGUIValue.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned RADIOBUTTONGROUP_CLASS_VERSION = 1;
} // namespace

CGUIRadioButtonGroup::CGUIRadioButtonGroup(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                           const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Init();
}

CGUIRadioButtonGroup::CGUIRadioButtonGroup(CGUICompositeObject* pParent, const CGUIRect& rect,
                                           const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, rect, objectID)
{
    Init();
}

CGUIRadioButtonGroup::CGUIRadioButtonGroup() : CGUICompositeObject()
{
    Init();
}

void CGUIRadioButtonGroup::Init()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIRadioButtonGroup");
    SetClassTagName(ClassTagName);
}

void CGUIRadioButtonGroup::AddObserver(CGUIObserver* pObserver)
{
    m_Subject.AddObserver(pObserver);
}

// --- children --------------------------------------------------------------------------

bool CGUIRadioButtonGroup::AddObject(CGUIObject* pObject)
{
    // A null pointer fails the cast as well and so throws too. The selection is not checked here,
    // as it is in AddRadioButton.
    CGUIBaseRadioButton* pButton = dynamic_cast<CGUIBaseRadioButton*>(pObject);
    if (pButton == nullptr)
        throw CGUIIllegalChildException();
    pButton->SetGroup(this);
    return CGUICompositeObject::AddObject(pButton);
}

bool CGUIRadioButtonGroup::AddRadioButton(CGUIBaseRadioButton* pButton)
{
    if (pButton == nullptr)
        return false;
    pButton->SetGroup(this);
    if (pButton->IsSelected())
    {
        // The button may be a child already and then be the one found here, so it is compared
        // before anything is deselected. This path neither notifies the observers nor passes on a
        // value.
        CGUIBaseRadioButton* pSelected = GetSelectedButton();
        if (pSelected != nullptr && pSelected != pButton)
            pSelected->SetSelected(false);
    }
    return CGUICompositeObject::AddObject(pButton);
}

// --- selection -------------------------------------------------------------------------

CGUIBaseRadioButton* CGUIRadioButtonGroup::GetSelectedButton() const
{
    for (const auto* pNode = GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIBaseRadioButton* pButton = dynamic_cast<CGUIBaseRadioButton*>(pNode->m_Element);
        if (pButton != nullptr && pButton->IsSelected())
            return pButton;
    }
    return nullptr;
}

void CGUIRadioButtonGroup::SelectRadioButton(CGUIBaseRadioButton* pButton)
{
    // Counts only the radio buttons in front of the wanted one, so the third radio button gets
    // index 2.
    int iIndex = 0;
    bool bFound = false;
    for (const auto* pNode = GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == pButton)
        {
            bFound = true;
            break;
        }
        if (dynamic_cast<CGUIBaseRadioButton*>(pNode->m_Element) != nullptr)
            ++iIndex;
    }
    if (!bFound)
        return;
    CGUIBaseRadioButton* pSelected = GetSelectedButton();
    if (pSelected == pButton)
        return;
    // The old button goes off before the new one goes on, so the group does not have two selected
    // buttons in between.
    if (pSelected != nullptr)
        pSelected->SetSelected(false);
    pButton->SetSelected(true);
    // Observers are told after both flags have changed, so one that asks for the selected button
    // gets the new one.
    m_Subject.NotifyObservers(static_cast<const CGUIObject*>(this));
    // The base class is named because the group's own SetValue would take the index as a new
    // request to select.
    CGUIObject::SetValue(CGUIValue(iIndex));
}

bool CGUIRadioButtonGroup::DoClick(const float&, const float&)
{
    // The coordinates are not used; the event handler knows which object was pressed. A button of
    // another group does no harm, since SelectRadioButton ignores what is not a child.
    CGUIObject* pPressed = CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetPressedObject();
    if (pPressed != this)
    {
        CGUIBaseRadioButton* pButton = dynamic_cast<CGUIBaseRadioButton*>(pPressed);
        if (pButton != nullptr)
            SelectRadioButton(pButton);
    }
    return true;
}

bool CGUIRadioButtonGroup::SetValue(const CGUIValue& value)
{
    const int iIndex = value.ToInt();
    // A negative index is sorted out before the cast to unsigned, which would turn it into a huge
    // one.
    CGUIBaseRadioButton* pButton =
        iIndex >= 0 ? dynamic_cast<CGUIBaseRadioButton*>(GetChild(static_cast<Qo_UInt32>(iIndex))) : nullptr;
    if (pButton != nullptr)
        SelectRadioButton(pButton);
    // The value is passed on even when no button stands at that index; only the return value tells
    // the difference.
    CGUIObject::SetValue(value);
    return pButton != nullptr;
}

// --- streaming -------------------------------------------------------------------------

void CGUIRadioButtonGroup::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_RADIOBUTTONGROUP, RADIOBUTTONGROUP_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}

void CGUIRadioButtonGroup::ReadFromStream()
{
    ReadAndCheckClassVersion(RADIOBUTTONGROUP_CLASS_VERSION, 0);
    CGUICompositeObject::ReadFromStream();
    // Found once before the loop, which then clears every other selected button. The buttons are
    // switched directly, so observers hear nothing of it.
    CGUIBaseRadioButton* pSelected = GetSelectedButton();
    for (const auto* pNode = GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIBaseRadioButton* pButton = dynamic_cast<CGUIBaseRadioButton*>(pNode->m_Element);
        if (pButton != nullptr && pButton != pSelected && pButton->IsSelected())
            pButton->SetSelected(false);
    }
}
