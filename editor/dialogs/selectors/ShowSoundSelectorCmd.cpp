#include "ShowSoundSelectorCmd.h"

qev::ShowSoundSelectorCmd::ShowSoundSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect)
    : ShowResourceSelectorCmd(DIALOG_ID, pManager, attribute, iIDToSelect)
{
}

qev::ShowSoundSelectorCmd::~ShowSoundSelectorCmd() = default;
