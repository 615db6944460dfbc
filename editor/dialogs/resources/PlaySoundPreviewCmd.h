#ifndef QEV_PLAYSOUNDPREVIEWCMD_H
#define QEV_PLAYSOUNDPREVIEWCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// The play button of the new and the change sound dialog: plays the file
// whose path the input field holds, ending the file preview before.
class PlaySoundPreviewCmd : public CGUICommand
{
public:
    explicit PlaySoundPreviewCmd(Qo_Int32 fieldID);
    ~PlaySoundPreviewCmd() override;

    // Nothing without the field.
    void Do() override;

    Qo_Int32 GetFieldID() const { return m_FieldID; }

private:
    Qo_Int32 m_FieldID;
};

} // namespace qev

#endif
