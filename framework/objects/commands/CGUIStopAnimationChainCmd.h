/*
 * Pairs a chain ID with a flag that overrides it, both filled by the constructor or the stream and
 * open to callers only through getters.
 */
#ifndef CGUISTOPANIMATIONCHAINCMD_H
#define CGUISTOPANIMATIONCHAINCMD_H

#include "CGUICommand.h"

// Stops the animation chain with an ID, or every chain.
class CGUIStopAnimationChainCmd : public CGUICommand
{
public:
    // Starts with ID 0 and the flag off.
    CGUIStopAnimationChainCmd();
    ~CGUIStopAnimationChainCmd() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    void Do() override;

    int GetAnimationChainID() const { return m_iAnimationChainID; }
    bool GetStopAllChains() const { return m_bStopAllChains; }

private:
    int m_iAnimationChainID;
    bool m_bStopAllChains;
};

#endif // CGUISTOPANIMATIONCHAINCMD_H
