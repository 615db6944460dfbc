/*
 * Copies the header string of one combo box into one input field. Both controls are looked up by
 * ID at each run instead of being held as pointers, so a control that is not found is skipped.
 */
#include "ComboSwitchExportConfigurationCmd.h"

#include "ApplicationObjects.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"

namespace qev
{

ComboSwitchExportConfigurationCmd::ComboSwitchExportConfigurationCmd(ObjectHandle_t comboBoxID,
                                                                     ObjectHandle_t targetID)
    : CGUICommand(0, 0, true), m_ComboBoxID(comboBoxID), m_TargetID(targetID)
{
}

ComboSwitchExportConfigurationCmd::~ComboSwitchExportConfigurationCmd() = default;

void ComboSwitchExportConfigurationCmd::Do()
{
    CGUIComboBox* pComboBox = ApplicationObjects::FindAs<CGUIComboBox>(m_ComboBoxID);
    if (pComboBox == nullptr)
        return;
    const Qo_String name = pComboBox->GetHeaderString();
    if (name.IsEmpty())
        return;
    // A missing field is no error; the combo box below is redrawn all the same.
    if (CGUIBaseInputField* pTarget = ApplicationObjects::FindAs<CGUIBaseInputField>(m_TargetID))
    {
        pTarget->SetText(name);
        pTarget->InvalidateArea();
    }
    pComboBox->InvalidateArea();
}

} // namespace qev
