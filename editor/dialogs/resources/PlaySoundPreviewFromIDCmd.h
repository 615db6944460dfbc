#ifndef QEV_PLAYSOUNDPREVIEWFROMIDCMD_H
#define QEV_PLAYSOUNDPREVIEWFROMIDCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// The play button of the sound manager: plays the registered sound
// selected first in the list, ending the sound preview before.
class PlaySoundPreviewFromIDCmd : public CGUICommand
{
public:
    explicit PlaySoundPreviewFromIDCmd(Qo_Int32 listID);
    ~PlaySoundPreviewFromIDCmd() override;

    // Nothing without the list; a selected name the sound manager does not
    // have is logged and thrown.
    void Do() override;

    Qo_Int32 GetListID() const { return m_ListID; }

private:
    Qo_Int32 m_ListID;
};

} // namespace qev

#endif
