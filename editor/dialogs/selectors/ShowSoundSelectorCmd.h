#ifndef SHOWSOUNDSELECTORCMD_H
#define SHOWSOUNDSELECTORCMD_H

#include "ShowFileResourceSelectorCmd.h"

namespace qev
{
// Opens the sound management dialog (622) to pick the attribute's sound. Closing it also stops the sound preview.
class ShowSoundSelectorCmd : public ShowFileResourceSelectorCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 622;

    ShowSoundSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect);
    ~ShowSoundSelectorCmd() override;
};
} // namespace qev

#endif
