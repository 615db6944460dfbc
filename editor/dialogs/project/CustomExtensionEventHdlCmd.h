#ifndef CUSTOMEXTENSIONEVENTHDLCMD_H
#define CUSTOMEXTENSIONEVENTHDLCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// The command behind the custom-extension window: by its event kind it
// writes the source skeleton of a new custom class (0) or the project's
// custom factory (1). So far the window has no controls to read, so the
// command does nothing.
class CustomExtensionEventHdlCmd : public CGUICommand
{
public:
    enum EventKind_t
    {
        NEW_EXTENSION = 0,
        CUSTOM_FACTORY = 1
    };

    CustomExtensionEventHdlCmd(const Qo_Int32& dialogID, const Qo_Int32& iEventKind);
    ~CustomExtensionEventHdlCmd() override;

    void Do() override;

    Qo_Int32 GetDialogID() const { return m_DialogID; }
    Qo_Int32 GetEventKind() const { return m_iEventKind; }

private:
    Qo_Int32 m_DialogID;
    Qo_Int32 m_iEventKind;
};

} // namespace qev

#endif
