/*
 * Binds the shared file-resource selector to the sound dialog and the sound type code; the
 * inherited Do() does the work.
 */
#include "ShowSoundSelectorCmd.h"

#include "AttributeRecord.h"

qev::ShowSoundSelectorCmd::ShowSoundSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                                Qo_Int32 iIDToSelect)
    : ShowFileResourceSelectorCmd(DIALOG_ID, ATTRIBUTE_SOUND_ID, pManager, attribute, iIDToSelect)
{
    SetTagName(Qo_String("ShowSoundSelectorCmd"));
}

qev::ShowSoundSelectorCmd::~ShowSoundSelectorCmd() = default;
