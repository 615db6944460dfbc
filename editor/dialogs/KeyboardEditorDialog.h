#ifndef QEV_KEYBOARDEDITORDIALOG_H
#define QEV_KEYBOARDEDITORDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that edits on-screen keyboard layouts. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class KeyboardEditorDialog : public Dialog
{
public:
    KeyboardEditorDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~KeyboardEditorDialog() override;
};

} // namespace qev

#endif
