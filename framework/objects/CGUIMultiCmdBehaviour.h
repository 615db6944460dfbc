#ifndef CGUIMULTICMDBEHAVIOUR_H
#define CGUIMULTICMDBEHAVIOUR_H

#include "CGUICmdBehaviour.h"

// One command per event kind: entry n belongs to behaviour type n, from
// BT_CLICK to BT_ONDATAPOOL.
class CGUIMultiCmdBehaviour : public CGUICmdBehaviour
{
public:
    static constexpr unsigned ENTRY_COUNT = 28;

    CGUIMultiCmdBehaviour();
    ~CGUIMultiCmdBehaviour() override;

    void ExecuteCmd(const BehaviourType_t& type) override;
    // The same commands, shared.
    CGUIBehaviourDecorator* Clone() override;

    // Version 2 holds 26 entries; from version 3 on "BehaviourCount" says how
    // many, and a count beyond the table is a streaming error that changes
    // nothing.
    void ReadFromStream() override;
    // Always all entries, empty ones as empty command blocks.
    void WriteToStream(const bool& bWriteClassID) override;

private:
    NSmartPtr::SharedPtr<CGUICommand> m_Commands[ENTRY_COUNT];
};

#endif // CGUIMULTICMDBEHAVIOUR_H
