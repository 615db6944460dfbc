#ifndef QEV_COMBOSWITCHEXPORTCONFIGURATIONCMD_H
#define QEV_COMBOSWITCHEXPORTCONFIGURATIONCMD_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"

namespace qev
{

// The configuration chosen in a combo box goes into an input field: in the
// configuration manager (271) the combo box 285 fills the name field 274.
// An empty choice changes nothing.
class ComboSwitchExportConfigurationCmd : public CGUICommand
{
public:
    ComboSwitchExportConfigurationCmd(ObjectHandle_t comboBoxID, ObjectHandle_t targetID);
    ~ComboSwitchExportConfigurationCmd() override;

    void Do() override;

private:
    ObjectHandle_t m_ComboBoxID;
    ObjectHandle_t m_TargetID;
};

} // namespace qev

#endif
