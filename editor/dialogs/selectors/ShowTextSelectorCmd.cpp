#include "ShowTextSelectorCmd.h"

qev::ShowTextSelectorCmd::ShowTextSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect)
    : ShowResourceSelectorCmd(DIALOG_ID, pManager, attribute, iIDToSelect)
{
}

qev::ShowTextSelectorCmd::~ShowTextSelectorCmd() = default;
