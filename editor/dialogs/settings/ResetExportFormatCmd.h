#ifndef QEV_RESETEXPORTFORMATCMD_H
#define QEV_RESETEXPORTFORMATCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// Sets the export format of every image (mode 0) or every font (mode 1) of
// every set of the open project back to "default" and reports how many
// changed; another mode does nothing.
class ResetExportFormatCmd : public CGUICommand
{
public:
    static constexpr Qo_Int32 MODE_IMAGES = 0;
    static constexpr Qo_Int32 MODE_FONTS = 1;

    explicit ResetExportFormatCmd(Qo_Int32 iMode);
    ~ResetExportFormatCmd() override;

    void Do() override;

    Qo_Int32 GetMode() const { return m_iMode; }

private:
    Qo_Int32 m_iMode;
};

} // namespace qev

#endif
