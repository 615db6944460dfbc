#ifndef CGUICONDITIONALBEHAVIOUR_H
#define CGUICONDITIONALBEHAVIOUR_H

#include "CGUICmdBehaviour.h"
#include "CGUIValue.h"
#include "DataPoolResource_t.h"

// Runs its command when a data-pool entry bound to the object changed and
// the watched cell then meets the condition: the cell, converted to the kind
// of the stored value, on the left of the comparison.
class CGUIConditionalBehaviour : public CGUICmdBehaviour
{
public:
    // The comparisons as streams carry them; other numbers never hold.
    enum Operation_t
    {
        OP_LESS = 0,
        OP_LESS_EQUAL = 1,
        OP_EQUAL = 2,
        OP_NOT_EQUAL = 3,
        OP_GREATER_EQUAL = 4,
        OP_GREATER = 5
    };

    CGUIConditionalBehaviour();
    ~CGUIConditionalBehaviour() override;

    void ExecuteCmd(const BehaviourType_t& type) override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

private:
    bool ConditionHolds() const;

    DataPoolResource_t m_DataPoolID;
    uint32_t m_uiX;
    uint32_t m_uiY;
    int32_t m_iOperation;
    CGUIValue m_Value;
    NSmartPtr::SharedPtr<CGUICommand> m_pCommand;
};

#endif // CGUICONDITIONALBEHAVIOUR_H
