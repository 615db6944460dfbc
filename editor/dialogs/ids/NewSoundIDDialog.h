#ifndef QEV_NEWSOUNDIDDIALOG_H
#define QEV_NEWSOUNDIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that adds a sound ID. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class NewSoundIDDialog : public Dialog
{
public:
    NewSoundIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewSoundIDDialog() override;
};

} // namespace qev

#endif
