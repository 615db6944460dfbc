#ifndef QEV_CUSTOMEXTENSIONDIALOG_H
#define QEV_CUSTOMEXTENSIONDIALOG_H

#include "CGUIObserver.h"
#include "Dialog.h"

#include <memory>
#include <vector>

class CGUIBaseInputField;

namespace qev
{

// Fills its target field with the C identifier made of every text the name
// field it observes gets: CMyWidget-2 gives CMYWIDGET_2.
class CreateIpf2CstringObserver : public CGUIObserver
{
public:
    explicit CreateIpf2CstringObserver(CGUIBaseInputField* pTarget);
    ~CreateIpf2CstringObserver() override;

    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
    using CGUIObserver::OnNotification;

private:
    CGUIBaseInputField* m_pTarget;
};

// The modal window that writes the source skeleton of a new custom command,
// layouter, behaviour, control or text type: the kind combo box (811), one
// page per kind with the class name and the class ID name (812 to 826), the
// player sources' folder (827), OK (828) and Cancel (829). The
// custom-extension command fills and drives it.
class CustomExtensionDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t KIND_COMBO_ID = 811;
    static constexpr ObjectHandle_t FOLDER_TEXT_ID = 827;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 828;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 829;
    // One kind's page, its fields and labels.
    struct Page_t
    {
        Qo_Int32 kindText;
        ObjectHandle_t page;
        ObjectHandle_t nameField;
        Qo_Int32 nameLabel;
        ObjectHandle_t idField;
        Qo_Int32 idLabel;
        // The command's event kind that adds this kind.
        Qo_Int32 addEvent;
    };
    static const std::vector<Page_t>& Pages();

    CustomExtensionDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                          const float& fHeight, const ObjectHandle_t& dialogID);
    ~CustomExtensionDialog() override;

    // The folder line and OK follow the project's "SimulatorSourcePath":
    // without one OK is greyed out.
    void OnShow() override;
    // The skinned controls request the editor's images, so they are made
    // when the window is first needed, not at start-up. Once only.
    void BuildControls();

private:
    static constexpr Qo_UInt32 WINDOW_FLAGS = 0x211;
    static constexpr Qo_Int32 TITLE_TEXT = 619;
    static constexpr Qo_Int32 FOLDER_TEXT = 635;
    static constexpr Qo_Int32 OK_TEXT = 6;
    static constexpr Qo_Int32 CANCEL_TEXT = 3;
    static constexpr Qo_UInt32 LIST_BACKGROUND = 0xFF363636u;

    std::vector<std::unique_ptr<CreateIpf2CstringObserver>> m_Observers;
};

} // namespace qev

#endif
