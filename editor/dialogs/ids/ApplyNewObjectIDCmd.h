#ifndef QEV_APPLYNEWOBJECTIDCMD_H
#define QEV_APPLYNEWOBJECTIDCMD_H

#include "ApplyObjectIDCmd.h"

namespace qev
{
// The OK button of the new-object-ID window: the typed name, when it is a
// C identifier not in use, becomes a user-defined object ID, which the
// attribute then holds; the window closes. A refused name is explained in a
// box and the window stays. The managers are not owned.
class ApplyNewObjectIDCmd : public ApplyObjectIDCmd
{
public:
    static constexpr ObjectHandle_t NAME_FIELD_ID = 657;

    using ApplyObjectIDCmd::ApplyObjectIDCmd;
    ~ApplyNewObjectIDCmd() override;

    void Do() override;
};

} // namespace qev

#endif
