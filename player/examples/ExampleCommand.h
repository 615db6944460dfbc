#ifndef EXAMPLECOMMAND_H
#define EXAMPLECOMMAND_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"

// The example of a project's own command: grows an object of the running
// GUI by a step on every side, or shrinks it around its centre with a
// negative step. Registered with the custom-extension factory when the
// program starts.
class ExampleCommand : public CGUICommand
{
public:
    static constexpr Qo_Int32 CLASS_ID = 0x1DAFBD3C;

    // No target, step 0.
    ExampleCommand();
    ~ExampleCommand() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Nothing without a target or a step, for an ID the GUI does not hold,
    // or when the step would make a side negative.
    void Do() override;

    ObjectHandle_t GetTargetObjectID() const { return m_TargetObjectID; }
    void SetTargetObjectID(const ObjectHandle_t& targetObjectID) { m_TargetObjectID = targetObjectID; }
    float GetStepSize() const { return m_fStepSize; }
    void SetStepSize(float fStepSize) { m_fStepSize = fStepSize; }

private:
    ObjectHandle_t m_TargetObjectID;
    float m_fStepSize;
};

#endif
