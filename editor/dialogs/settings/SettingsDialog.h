#ifndef QEV_SETTINGSDIALOG_H
#define QEV_SETTINGSDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that edits the user settings. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class SettingsDialog : public Dialog
{
public:
    SettingsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& dialogID);
    ~SettingsDialog() override;
};

} // namespace qev

#endif
