#ifndef CGUIQUITCMD_H
#define CGUIQUITCMD_H

#include "CGUICommand.h"

// Ends the main loop after the current turn.
class CGUIQuitCmd : public CGUICommand
{
public:
    CGUIQuitCmd();
    ~CGUIQuitCmd() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    void Do() override;
};

#endif // CGUIQUITCMD_H
