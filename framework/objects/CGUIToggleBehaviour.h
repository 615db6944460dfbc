#ifndef CGUITOGGLEBEHAVIOUR_H
#define CGUITOGGLEBEHAVIOUR_H

#include "CGUICmdBehaviour.h"

// Alternates two commands on clicks: a click that turns the state true runs
// the True command, one that turns it false the False command. The state
// lives in memory only; streams hold the initial state.
class CGUIToggleBehaviour : public CGUICmdBehaviour
{
public:
    CGUIToggleBehaviour();
    ~CGUIToggleBehaviour() override;

    void ExecuteCmd(const BehaviourType_t& type) override;

    // "InitialState" sets the current state too.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

private:
    bool m_bInitialState;
    bool m_bState;
    NSmartPtr::SharedPtr<CGUICommand> m_pTrueCommand;
    NSmartPtr::SharedPtr<CGUICommand> m_pFalseCommand;
};

#endif // CGUITOGGLEBEHAVIOUR_H
