#ifndef CGUISETDATAPOOLCMD_H
#define CGUISETDATAPOOLCMD_H

#include "CGUICommand.h"
#include "CGUIValue.h"
#include "DataPoolResource_t.h"

// Sets one element of a data-pool entry to the command's value.
class CGUISetDataPoolCmd : public CGUICommand
{
public:
    CGUISetDataPoolCmd();
    ~CGUISetDataPoolCmd() override;

    // The value travels as its type code and its text; blocks of version 0
    // and 1 carry the value's own block instead.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Queues the change notification of the entry.
    void Do() override;

    DataPoolResource_t GetDataPoolID() const { return m_DataPoolID; }
    Qo_UInt32 GetX() const { return m_uiX; }
    Qo_UInt32 GetY() const { return m_uiY; }
    const CGUIValue& GetValue() const { return m_Value; }

private:
    DataPoolResource_t m_DataPoolID;
    Qo_UInt32 m_uiX;
    Qo_UInt32 m_uiY;
    CGUIValue m_Value;
};

#endif // CGUISETDATAPOOLCMD_H
