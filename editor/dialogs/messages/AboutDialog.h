#ifndef QEV_ABOUTDIALOG_H
#define QEV_ABOUTDIALOG_H

#include "Dialog.h"
#include "ImageResource_t.h"

namespace qev
{

// The modal window that shows the product name, the editor's version and
// the framework's version. OK (842), Escape and Return close it.
class AboutDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t OK_BUTTON_ID = 842;

    AboutDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                const float& fHeight, const ObjectHandle_t& dialogID);
    ~AboutDialog() override;

    // Builds the controls at the first show.
    void OnShow() override;
    // The logo, the separators and the skinned button request the editor's
    // images, so they are made when the window is first needed, not at
    // start-up.
    void BuildControls();

private:
    // A close button and a centred title.
    static constexpr Qo_UInt32 WINDOW_FLAGS = 0xA11;
    static constexpr ImageResource_t LOGO_IMAGE = 673;
    static constexpr ImageResource_t SEPARATOR_IMAGE = 675;
    static constexpr Qo_Int32 OK_TEXT = 6;
};

} // namespace qev

#endif
