#ifndef QEV_PROCESSPSDFILEDIALOG_H
#define QEV_PROCESSPSDFILEDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that turns the layers of a Photoshop file into controls. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ProcessPSDFileDialog : public Dialog
{
public:
    ProcessPSDFileDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~ProcessPSDFileDialog() override;
};

} // namespace qev

#endif
