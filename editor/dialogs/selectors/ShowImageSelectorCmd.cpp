#include "ShowImageSelectorCmd.h"

qev::ShowImageSelectorCmd::ShowImageSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect)
    : ShowResourceSelectorCmd(DIALOG_ID, pManager, attribute, iIDToSelect)
{
}

qev::ShowImageSelectorCmd::~ShowImageSelectorCmd() = default;
