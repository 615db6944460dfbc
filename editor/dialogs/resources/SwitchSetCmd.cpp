/*
 * Makes the set named in a combo box's header the active set of that combo's kind and then has the
 * GUI catch up. The combo is looked up by its ID on each run, so one that is gone simply ends the
 * command. Rebuilding the dialog, notifying the observers and repainting follow only a real change
 * of set.
 */
#include "SwitchSetCmd.h"

#include "CGUIComboBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUILocalisationHandler.h"
#include "InvalidSetNameException.h"
#include "ResourceSetKinds.h"

qev::SwitchSetCmd::SwitchSetCmd(ObjectHandle_t comboID) : CGUICommand(0, 0, true), m_ComboID(comboID)
{
    SetTagName(Qo_String("SwitchSetCmd"));
}

qev::SwitchSetCmd::~SwitchSetCmd() = default;

void qev::SwitchSetCmd::Do()
{
    CGUI* pRoot = CGUI::GetInstance();
    auto* pCombo = pRoot != nullptr ? dynamic_cast<CGUIComboBox*>(pRoot->GetObjectByID(m_ComboID, false)) : nullptr;
    if (pCombo == nullptr)
        return;
    const Qo_String name = pCombo->GetHeaderString();
    const Qo_Int32 kind = ResourceSetKinds::KindOfSetCombo(m_ComboID);
    if (name.IsEmpty() || kind == 0)
        return;
    bool bSwitched = false;
    try
    {
        // The return inside the lambda leaves only the lambda, so the flag has to tell Do that the
        // set was already active.
        ResourceSetKinds::WithSetManager(kind, [&name, &bSwitched](auto& manager) {
            if (name == manager.GetActiveSetName())
                return;
            manager.SelectSet(name);
            bSwitched = true;
        });
    }
    catch (InvalidSetNameException&)
    {
        // The manager has logged the name it does not know.
        return;
    }
    if (!bSwitched)
        return;
    ResourceSetKinds::RefreshKindDialog(kind, false, true);
    CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->NotifyObservers();
    pRoot->InvalidateArea();
}
