#ifndef SHOWSOUNDSELECTORCMD_H
#define SHOWSOUNDSELECTORCMD_H

#include "ShowResourceSelectorCmd.h"

namespace qev
{
// Opens the sound management dialog (622) to pick the attribute's ID.
class ShowSoundSelectorCmd : public ShowResourceSelectorCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 622;

    ShowSoundSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect);
    ~ShowSoundSelectorCmd() override;
};
} // namespace qev

#endif
