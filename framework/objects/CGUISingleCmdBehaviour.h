#ifndef CGUISINGLECMDBEHAVIOUR_H
#define CGUISINGLECMDBEHAVIOUR_H

#include "CGUICmdBehaviour.h"

// Runs one command on one event kind (BT_DUMMY, which no event has, until it
// is set).
class CGUISingleCmdBehaviour : public CGUICmdBehaviour
{
public:
    CGUISingleCmdBehaviour();
    ~CGUISingleCmdBehaviour() override;

#ifndef VELTRA_PLAYER_BUILD
    // The player builds its behaviours from streams only.
    void SetCommand(NSmartPtr::SharedPtr<CGUICommand> pCommand, const BehaviourType_t& type);
#endif

    void ExecuteCmd(const BehaviourType_t& type) override;
    // Same type, the same command shared.
    CGUIBehaviourDecorator* Clone() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

private:
    int32_t m_iBehaviourType;
    NSmartPtr::SharedPtr<CGUICommand> m_pCommand;
};

#endif // CGUISINGLECMDBEHAVIOUR_H
