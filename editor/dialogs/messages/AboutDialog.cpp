/*
 * Builds a box of version information in two steps: the constructor makes only the window and its
 * help link, and OnShow then has BuildControls fill the client area. The rows are laid out
 * downwards with a running y position; after that the window is shrunk to its content and the OK
 * button is placed at the new bottom edge. The OK button also marks a finished box: once it is
 * found in the client area, later shows build nothing.
 */
#include "AboutDialog.h"

#include "CGUI.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICompositeObject.h"
#include "CGUIImage.h"
#include "ControlHelpers.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "MyGUI.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

#include <algorithm>

namespace about_dialog
{
constexpr float LEFT = 10.0f;
constexpr float ROW_HEIGHT = 22.0f;
constexpr float LABEL_WIDTH = 95.0f;
constexpr float VALUE_X = 129.0f;
constexpr float VALUE_WIDTH = 165.0f;
constexpr float SEPARATOR_GAP = 10.0f;
constexpr float ROWS_GAP = 20.0f;
// The button's row at the client area's bottom.
constexpr float BUTTON_BAND = 30.0f;
} // namespace about_dialog

qev::AboutDialog::AboutDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                              const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight,
                                                 Qo_String("About Veltra Streaming Editor"), dialogID, WINDOW_FLAGS);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/menu/help"));
}

qev::AboutDialog::~AboutDialog() = default;

void qev::AboutDialog::BuildControls()
{
    namespace local = about_dialog;
    // Without a window or a client area nothing is built, and the next show tries again.
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    if (pClient == nullptr || pClient->GetObjectByID(OK_BUTTON_ID, false) != nullptr)
        return;
    // Both sizes are read before the window shrinks; fH stays the old height, which the resize
    // below needs.
    const float fW = pClient->GetWidth();
    const float fH = pClient->GetHeight();
    const auto text = [pClient](float fX, float fY, float fWidth, const Qo_String& content) {
        ControlHelpers::CreateTextField(pClient, fX, fY, fWidth, local::ROW_HEIGHT, content, false);
    };
    // Draws a line one unit high and returns the y just below it, so the caller can go on from
    // there.
    const auto separator = [pClient, fW](float fY) {
        new CGUIImage(pClient, local::LEFT, fY, fW - 2.0f * local::LEFT, 1.0f,
                      ControlHelpers::RegisteredImage(SEPARATOR_IMAGE), true, 0);
        return fY + 1.0f;
    };

    text(local::LEFT, 23.0f, 200.0f, Qo_String("Veltra Streaming Editor (QEV)"));
    text(local::LEFT, 45.0f, 200.0f, Qo_String("Version ") + MyGUI::GetVersionString(false));
    new CGUIImage(pClient, 212.0f, 45.0f, 140.0f, 48.0f, ControlHelpers::RegisteredImage(LOGO_IMAGE), true, 0);
    // The header ends below the taller of the version row and the logo: max(67, 93) = 93, so the
    // line stands at 103 and fY becomes 104.
    float fY = separator(std::max(45.0f + local::ROW_HEIGHT, 45.0f + 48.0f) + local::SEPARATOR_GAP);

    fY += local::ROWS_GAP;
    text(local::LEFT, fY, local::LABEL_WIDTH, Qo_String("Veltra Version:"));
    text(local::VALUE_X, fY, local::VALUE_WIDTH, CGUI::GetVersionString());
    fY += local::ROW_HEIGHT;
    text(local::LEFT, fY, local::LABEL_WIDTH, Qo_String("QEV Version:"));
    text(local::VALUE_X, fY, local::VALUE_WIDTH, MyGUI::GetVersionString(true));
    // With fY at 124 and then 146 for the two rows, the line stands at 178 and the content ends at
    // 179.
    const float fContentBottom = separator(fY + local::ROW_HEIGHT + local::SEPARATOR_GAP);

    // The window ends below its content, where its button stands: no empty
    // space between them.
    const float fClientHeight = std::min(fH, fContentBottom + local::ROWS_GAP + local::BUTTON_BAND);
    // The wanted client height is 179 + 20 + 30 = 229. Taking off only the difference keeps the
    // room of title bar and frame: a client area of 300 makes the window 71 lower. The min above
    // means that the window can shrink here but not grow.
    pWindow->SetHeight(pWindow->GetHeight() - (fH - fClientHeight));
    // The client height is read again, after the resize; with fH the button would be placed by the
    // old bottom edge.
    ControlHelpers::CreateButton(pClient, fW - 110.0f, pClient->GetHeight() - local::BUTTON_BAND, 95.0f,
                                 local::ROW_HEIGHT, OK_TEXT, OK_BUTTON_ID,
                                 Qo_String(),
                                 ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID())));
    auto* pKeys = new TabFocusingBHVR(OK_BUTTON_ID, OK_BUTTON_ID);
    pKeys->AddObjectID(OK_BUTTON_ID);
    pClient->SetBehaviour(pKeys);
}

void qev::AboutDialog::OnShow()
{
    BuildControls();
}
