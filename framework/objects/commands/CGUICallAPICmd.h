#ifndef CGUICALLAPICMD_H
#define CGUICALLAPICMD_H

#include "CGUICommand.h"
#include "Qo_String.h"

// Hands an API name and a parameter from dialog data to the application
// object's CallApplicationAPI; the application decides what they mean.
class CGUICallAPICmd : public CGUICommand
{
public:
    // Streaming constructor: both texts empty.
    CGUICallAPICmd();
    CGUICallAPICmd(const Qo_String& apiName, const Qo_String& parameter);
    ~CGUICallAPICmd() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    void Do() override;

    const Qo_String& GetApplicationAPI() const { return m_ApplicationAPI; }
    const Qo_String& GetParameter() const { return m_Parameter; }

private:
    Qo_String m_ApplicationAPI;
    Qo_String m_Parameter;
};

#endif // CGUICALLAPICMD_H
