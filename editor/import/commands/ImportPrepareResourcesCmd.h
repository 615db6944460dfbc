#ifndef IMPORTPREPARERESOURCESCMD_H
#define IMPORTPREPARERESOURCESCMD_H

#include "HideModalDialogCmd.h"

namespace qev
{

// OK of the window that prepares a dialog import's resources: reads the
// export's lists named in its fields, then starts the import. A list that
// cannot be opened says so and keeps the window for another try; a list
// that fails to read asks whether to import all the same.
class ImportPrepareResourcesCmd : public HideModalDialogCmd
{
public:
    explicit ImportPrepareResourcesCmd(const Qo_Int32& dialogID);
    ~ImportPrepareResourcesCmd() override;

    void Do() override;

private:
    static constexpr Qo_Int32 FAILED_TEXT = 721;
    static constexpr Qo_Int32 READ_FAILED_TEXT = 718;
    static constexpr Qo_Int32 NO_TEXT = 9;
    static constexpr Qo_Int32 YES_TEXT = 8;
};

} // namespace qev

#endif
