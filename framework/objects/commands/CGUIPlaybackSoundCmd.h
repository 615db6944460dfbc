#ifndef CGUIPLAYBACKSOUNDCMD_H
#define CGUIPLAYBACKSOUNDCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

// Plays a sound through the sound back end. The command holds one request on
// its sound with the resource manager, so the sound is loaded while a
// command may play it.
class CGUIPlaybackSoundCmd : public CGUICommand
{
public:
    CGUIPlaybackSoundCmd();
    // Drops the request it holds.
    ~CGUIPlaybackSoundCmd() override;

    // The request moves to the sound read once the whole block was read.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    void Do() override;

    Qo_Int32 GetSoundID() const { return m_SoundID; }

private:
    Qo_Int32 m_SoundID;
    bool m_bHoldsRequest;
};

#endif // CGUIPLAYBACKSOUNDCMD_H
