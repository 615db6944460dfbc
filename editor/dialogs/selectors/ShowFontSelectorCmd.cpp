#include "ShowFontSelectorCmd.h"

qev::ShowFontSelectorCmd::ShowFontSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect)
    : ShowResourceSelectorCmd(DIALOG_ID, pManager, attribute, iIDToSelect)
{
}

qev::ShowFontSelectorCmd::~ShowFontSelectorCmd() = default;
