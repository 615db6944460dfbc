#include "ShowPropertySelectorCmd.h"

qev::ShowPropertySelectorCmd::ShowPropertySelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect)
    : ShowResourceSelectorCmd(DIALOG_ID, pManager, attribute, iIDToSelect)
{
}

qev::ShowPropertySelectorCmd::~ShowPropertySelectorCmd() = default;
