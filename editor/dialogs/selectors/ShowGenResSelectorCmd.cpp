#include "ShowGenResSelectorCmd.h"

qev::ShowGenResSelectorCmd::ShowGenResSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect)
    : ShowResourceSelectorCmd(DIALOG_ID, pManager, attribute, iIDToSelect)
{
}

qev::ShowGenResSelectorCmd::~ShowGenResSelectorCmd() = default;
