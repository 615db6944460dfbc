#ifndef QEV_CHANGESOUNDIDDIALOG_H
#define QEV_CHANGESOUNDIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that changes a sound ID's file. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ChangeSoundIDDialog : public Dialog
{
public:
    ChangeSoundIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& dialogID);
    ~ChangeSoundIDDialog() override;
};

} // namespace qev

#endif
