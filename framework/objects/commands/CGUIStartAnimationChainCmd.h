#ifndef CGUISTARTANIMATIONCHAINCMD_H
#define CGUISTARTANIMATIONCHAINCMD_H

#include "CGUICommand.h"

// Starts the animation chain with an ID.
class CGUIStartAnimationChainCmd : public CGUICommand
{
public:
    CGUIStartAnimationChainCmd();
    ~CGUIStartAnimationChainCmd() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Nothing happens when no chain has the ID.
    void Do() override;

    int GetAnimationChainID() const { return m_iAnimationChainID; }

private:
    int m_iAnimationChainID;
};

#endif // CGUISTARTANIMATIONCHAINCMD_H
