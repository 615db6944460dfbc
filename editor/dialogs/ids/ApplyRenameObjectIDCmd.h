#ifndef QEV_APPLYRENAMEOBJECTIDCMD_H
#define QEV_APPLYRENAMEOBJECTIDCMD_H

#include "ApplyObjectIDCmd.h"

namespace qev
{
// The OK button of the rename window: the object ID of the old name takes
// the new one, when that is a C identifier not in use (its own name
// included), the attribute shows it, and the window closes. A refused name
// is explained in a box and the window stays. The managers are not owned.
class ApplyRenameObjectIDCmd : public ApplyObjectIDCmd
{
public:
    static constexpr ObjectHandle_t OLD_NAME_FIELD_ID = 746;
    static constexpr ObjectHandle_t NEW_NAME_FIELD_ID = 747;

    using ApplyObjectIDCmd::ApplyObjectIDCmd;
    ~ApplyRenameObjectIDCmd() override;

    // An old name that no object ID has is logged and thrown; nothing
    // changes.
    void Do() override;
};

} // namespace qev

#endif
