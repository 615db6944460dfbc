#ifndef QEV_TEXTTRUNCATIONDIALOG_H
#define QEV_TEXTTRUNCATIONDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that lists the texts that do not fit their objects. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class TextTruncationDialog : public Dialog
{
public:
    TextTruncationDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~TextTruncationDialog() override;
};

} // namespace qev

#endif
