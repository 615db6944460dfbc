#ifndef QEV_NEWDIALOGDIALOG_H
#define QEV_NEWDIALOGDIALOG_H

#include "CGUIObserver.h"
#include "Dialog.h"

namespace qev
{

// The modal window that asks for the name and the size of a new dialog of
// the project. It offers the user's dialog-size templates, whose choice
// fills the size fields, and buttons that add the entered size to them or
// remove the chosen one; its OK button has the dialog list controller check
// the fields and add the dialog.
class NewDialogDialog : public Dialog, public CGUIObserver
{
public:
    static constexpr ObjectHandle_t NAME_FIELD_ID = 211;
    static constexpr ObjectHandle_t TEMPLATES_ID = 213;
    static constexpr ObjectHandle_t WIDTH_FIELD_ID = 214;
    static constexpr ObjectHandle_t HEIGHT_FIELD_ID = 215;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 218;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 219;

    NewDialogDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewDialogDialog() override;

    // Builds the controls at the first show; then proposes the first free
    // name "Dialog_<n>" and the size of the dialog shown in the workspace,
    // when one is.
    void OnShow() override;
    // The skinned controls request the editor's images, so they are made
    // when the window is first needed, not at start-up.
    void BuildControls();

    // A template chosen in the list fills the size fields.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    // Refills the template list from the user settings and selects the
    // text when it is listed.
    static void FillTemplates(CGUICompositeObject& window, const Qo_String& selected);
};

} // namespace qev

#endif
