/*
 * Builds a composite of a grayed-out text field and two command buttons for one table cell and
 * shows the model's value in it. CreateObject makes the parts, stores the composite in m_pControl
 * and then calls InitObject, which fetches the value, sets the font and hands over the commands.
 * The field must stay child 0, because GetInputField finds it by that position, while the buttons
 * are found by their IDs.
 */
#include "ViewItemColorSetting.h"

#include "CGUIButton.h"
#include "CGUICompositeObject.h"
#include "CGUIInputField.h"
#include "CGUILayouterAnchor.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CGUIViewItemGeneratorText.h"
#include "ControlHelpers.h"
#include "ToolTip.h"

namespace view_item_color_setting
{
constexpr float BUTTON_WIDTH = 20.0f;
// The field leaves room for both buttons and the gaps before them.
constexpr float BUTTONS_SPACE = 42.0f;
// Both gaps count from the field's right edge: the colour button covers 1 to 21 and the property
// button 22 to 42, which uses up BUTTONS_SPACE exactly.
constexpr float COLOR_BUTTON_GAP = 1.0f;
constexpr float PROPERTY_BUTTON_GAP = 22.0f;
constexpr Qo_Int32 COLOR_BUTTON_TIP = 237;
constexpr Qo_Int32 PROPERTY_BUTTON_TIP = 238;

// An object anchored on both sides stretches when its parent widens; one anchored on the right
// alone keeps its width and moves with that edge.
void Anchor(CGUIObject* pObject, bool bLeft, bool bRight)
{
    auto* pLayouter = new CGUILayouterAnchor(pObject);
    pObject->SetLayouter(pLayouter);
    pLayouter->SetAnchors(false, false, bLeft, bRight);
}
} // namespace view_item_color_setting

qev::ViewItemColorSetting::ViewItemColorSetting(CGUIViewItemGeneratorText* pGenerator, const CGUIViewIndex& index,
                                                CGUITableView* pTableView,
                                                NSmartPtr::SharedPtr<CGUICommand> pColorCommand,
                                                NSmartPtr::SharedPtr<CGUICommand> pPropertyCommand)
    : CGUIViewItem(index, pTableView, true),
      m_pGenerator(pGenerator),
      m_pColorCommand(pColorCommand),
      m_pPropertyCommand(pPropertyCommand)
{
}

qev::ViewItemColorSetting::~ViewItemColorSetting() = default;

CGUIBaseInputField* qev::ViewItemColorSetting::GetInputField() const
{
    // The cast relies on CreateObject having stored a composite; a null control stays null through
    // it and gives a null field.
    auto* pComposite = static_cast<CGUICompositeObject*>(m_pControl);
    return pComposite != nullptr && pComposite->GetChildCount() > 0
               ? dynamic_cast<CGUIBaseInputField*>(pComposite->GetChild(0))
               : nullptr;
}

void qev::ViewItemColorSetting::SetValue(const CGUIValue& value)
{
    // A value may arrive before the control exists, so it is made here; without a table view that
    // fails and the value is dropped.
    if (m_pControl == nullptr && CreateObject() == nullptr)
        return;
    if (CGUIBaseInputField* pField = GetInputField())
        pField->SetText(value.ToString());
    m_pControl->InvalidateArea();
}

CGUIObject* qev::ViewItemColorSetting::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    using namespace view_item_color_setting;
    const float fWidth = m_pTableView->GetColumnWidth(m_ViewIndex.column);
    const float fHeight = m_pTableView->GetRowHeight();
    auto* pComposite = new CGUICompositeObject(m_pTableView, 0.0f, 0.0f, fWidth, fHeight, ObjectHandle_t(0));

    // A column 200 wide gives a field of 158 and buttons at 159 and 180, the second ending at 200.
    const float fFieldWidth = fWidth - BUTTONS_SPACE;
    CGUIInputField* pField = ControlHelpers::CreateInputField(pComposite, 0.0f, 0.0f, fFieldWidth, 0, Qo_String());
    pField->SetHeight(fHeight);
    pField->SetGrayedOut(true, true);
    Anchor(pField, true, true);
    pField->AddCommitObserver(this);

    CGUIButton* pColor = ControlHelpers::CreateButton(pComposite, fFieldWidth + COLOR_BUTTON_GAP, 0.0f, BUTTON_WIDTH,
                                                      fHeight, 0, COLOR_BUTTON_ID, Qo_String("V"), m_pColorCommand);
    Anchor(pColor, false, true);
    ToolTip::RegisterToolTip(COLOR_BUTTON_ID, COLOR_BUTTON_TIP);

    CGUIButton* pProperty =
        ControlHelpers::CreateButton(pComposite, fFieldWidth + PROPERTY_BUTTON_GAP, 0.0f, BUTTON_WIDTH, fHeight, 0,
                                     PROPERTY_BUTTON_ID, Qo_String("P"), m_pPropertyCommand);
    Anchor(pProperty, false, true);
    ToolTip::RegisterToolTip(PROPERTY_BUTTON_ID, PROPERTY_BUTTON_TIP);

    // Must be set before InitObject, which reads it; a SetValue reached from there would otherwise
    // enter CreateObject again and build a second composite.
    m_pControl = pComposite;
    InitObject();
    return m_pControl;
}

bool qev::ViewItemColorSetting::HandlesEditing()
{
    return true;
}

void qev::ViewItemColorSetting::InitObject()
{
    UpdateFromModel();
    auto* pComposite = static_cast<CGUICompositeObject*>(m_pControl);
    if (pComposite == nullptr)
        return;
    CGUIBaseInputField* pField = GetInputField();
    CGUIText* pText = pField != nullptr ? pField->GetTextObject() : nullptr;
    if (m_pGenerator != nullptr && pText != nullptr)
        pText->SetFont(m_pGenerator->GetFont());
    if (auto* pColor = dynamic_cast<CGUIBaseButton*>(pComposite->GetObjectByID(COLOR_BUTTON_ID, false)))
        pColor->SetCommand(m_pColorCommand);
    if (auto* pProperty = dynamic_cast<CGUIBaseButton*>(pComposite->GetObjectByID(PROPERTY_BUTTON_ID, false)))
        pProperty->SetCommand(m_pPropertyCommand);
}
