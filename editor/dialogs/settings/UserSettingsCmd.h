#ifndef QEV_USERSETTINGSCMD_H
#define QEV_USERSETTINGSCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// Mode 0 puts the user settings back to their defaults and shows the
// settings window again, which then shows them (nothing else changes until
// its OK); mode 1 empties the list of recent projects. Another mode does
// nothing.
class UserSettingsCmd : public CGUICommand
{
public:
    static constexpr Qo_Int32 MODE_RESET = 0;
    static constexpr Qo_Int32 MODE_CLEAR_RECENT_PROJECTS = 1;

    explicit UserSettingsCmd(Qo_Int32 iMode);
    ~UserSettingsCmd() override;

    void Do() override;

    Qo_Int32 GetMode() const { return m_iMode; }

private:
    Qo_Int32 m_iMode;
};

} // namespace qev

#endif
