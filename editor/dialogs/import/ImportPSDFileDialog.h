#ifndef QEV_IMPORTPSDFILEDIALOG_H
#define QEV_IMPORTPSDFILEDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that chooses a Photoshop file to import. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ImportPSDFileDialog : public Dialog
{
public:
    ImportPSDFileDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& dialogID);
    ~ImportPSDFileDialog() override;
};

} // namespace qev

#endif
