#ifndef SHOWWINDOWCMD_H
#define SHOWWINDOWCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// Shows one of the editor's registered tool windows, not modal, kept inside
// the screen; an unregistered DialogID shows nothing.
class ShowWindowCmd : public CGUICommand
{
public:
    explicit ShowWindowCmd(const Qo_Int32& dialogID);
    ~ShowWindowCmd() override;

    void Do() override;

    Qo_Int32 GetDialogID() const { return m_DialogID; }

private:
    Qo_Int32 m_DialogID;
};

} // namespace qev

#endif
