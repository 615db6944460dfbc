#ifndef CGUIDELAYCMD_H
#define CGUIDELAYCMD_H

#include "CGUICommand.h"

// Does nothing for its duration and then lets its additional commands run:
// the duration is its time to wait in the command handler, set again by
// every run so that a queued-again delay waits again.
class CGUIDelayCmd : public CGUICommand
{
public:
    CGUIDelayCmd();
    explicit CGUIDelayCmd(const Qo_UInt32& uiDuration);
    ~CGUIDelayCmd() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    void Do() override;

    Qo_UInt32 GetDuration() const { return m_uiDuration; }

private:
    Qo_UInt32 m_uiDuration;
};

#endif // CGUIDELAYCMD_H
