/*
 * Copies the combo's header text into the target field and repaints both. An empty header returns
 * early, so it does not wipe a name already in the field.
 */
#include "ComboSwitchSetsCmd.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"

qev::ComboSwitchSetsCmd::ComboSwitchSetsCmd(ObjectHandle_t comboID, ObjectHandle_t targetID)
    : CGUICommand(0, 0, true), m_ComboID(comboID), m_TargetID(targetID)
{
    SetTagName(Qo_String("ComboSwitchSetsCmd"));
}

qev::ComboSwitchSetsCmd::~ComboSwitchSetsCmd() = default;

void qev::ComboSwitchSetsCmd::Do()
{
    CGUI* pRoot = CGUI::GetInstance();
    auto* pCombo = pRoot != nullptr ? dynamic_cast<CGUIComboBox*>(pRoot->GetObjectByID(m_ComboID, false)) : nullptr;
    if (pCombo == nullptr)
        return;
    const Qo_String text = pCombo->GetHeaderString();
    if (text.IsEmpty())
        return;
    CGUIObject* pTarget = pRoot->GetObjectByID(m_TargetID, false);
    // A target that is no input field gets no text but is still repainted below.
    if (auto* pField = dynamic_cast<CGUIBaseInputField*>(pTarget))
        pField->SetText(text);
    pCombo->InvalidateArea();
    if (pTarget != nullptr)
        pTarget->InvalidateArea();
}
