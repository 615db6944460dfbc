#include "ShowResourceSelectorCmd.h"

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
