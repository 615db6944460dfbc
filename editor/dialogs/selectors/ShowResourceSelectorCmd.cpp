/*
 * Holds the target attribute and the ID to preselect for the derived selectors, which refresh that
 * ID from the attribute's current value before they open their dialog.
 */
#include "ShowResourceSelectorCmd.h"

#include "AttributeManager.h"
#include "AttributeNotFound.h"
#include "AttributeRecord.h"
#include "DialogManager.h"

qev::ShowResourceSelectorCmd::ShowResourceSelectorCmd(Qo_Int32 dialogID, AttributeManager* pManager,
                                                      const AttributeIndex& attribute, Qo_Int32 iIDToSelect)
    : ShowModalDialogCmd(dialogID, 0, DialogManager::POSITION_INTO_VIEW),
      m_pManager(pManager),
      m_Attribute(attribute),
      m_iIDToSelect(iIDToSelect)
{
}

qev::ShowResourceSelectorCmd::~ShowResourceSelectorCmd() = default;

void qev::ShowResourceSelectorCmd::TakeAttributeID()
{
    if (m_pManager == nullptr)
        return;
    try
    {
        int iID = 0;
        // Assigned only after a successful conversion: with 5 given, a value of "17" makes it 17,
        // while "abc" leaves 5.
        if (m_pManager->GetAttributeByIndex(m_Attribute.index).value.ToInt(iID))
            m_iIDToSelect = iID;
    }
    catch (const AttributeNotFound&)
    {
        // The attribute is gone: the ID given stays the one to select.
    }
}
