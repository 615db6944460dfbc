/*
 * Asks for the name of a new text ID. The constructor makes just the window; each showing runs
 * BuildControls, which does its work once, and then clears the name field. The layout is computed
 * from the height of the explanation, so a longer text pushes the name row down instead of running
 * into it.
 */
#include "NewTextIDDialog.h"

#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUICompositeObject.h"
#include "CGUIText.h"
#include "ControlHelpers.h"
#include "CreateTextIDCmd.h"
#include "EditorTexts.h"
#include "HideModalDialogCmd.h"
#include "ResourceIDDialogControls.h"
#include "Window.h"

#include <algorithm>
#include <cmath>

namespace new_text_id_dialog
{
using Self = qev::NewTextIDDialog;
constexpr Qo_UInt32 WINDOW_FLAGS = 0x211;
constexpr Qo_Int32 TITLE_TEXT = 175;
constexpr Qo_Int32 TEXT_ID = 593;
constexpr float FIELD_WIDTH = 375.0f;
constexpr float EXPLANATION_HEIGHT = 22.0f;
} // namespace new_text_id_dialog

qev::NewTextIDDialog::NewTextIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                      const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    using namespace new_text_id_dialog;
    m_pMainObject =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT, dialogID, WINDOW_FLAGS);
}

qev::NewTextIDDialog::~NewTextIDDialog() = default;

void qev::NewTextIDDialog::BuildControls()
{
    using namespace new_text_id_dialog;
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    // The name field tells whether the controls were made before; it also stops the build when
    // there is no client area to fill.
    if (pClient == nullptr || pClient->GetObjectByID(ID_FIELD, false) != nullptr)
        return;
    // The explanation wraps onto as many lines as it needs; the name's row
    // follows below it.
    CGUIBaseTextField* pExplanation =
        ControlHelpers::CreateTextField(pClient, 10.0f, 10.0f, pClient->GetWidth() - 20.0f, EXPLANATION_HEIGHT,
                                        EditorText(EditorTextID::NEW_TEXT_ID_EXPLANATION), true);
    // The height is rounded up so that no part of the last line is cut off, and never falls below
    // one row: a text 43.2 high gives a field of 44, one 15 high keeps 22.
    if (CGUIText* pText = pExplanation->GetLabel())
        pExplanation->SetHeight(std::max(EXPLANATION_HEIGHT, std::ceil(pText->GetTextHeightForWidth(0.0f))));
    // Leaves 8 below the explanation. A field of 22 at y 10 puts the row at 40, which is also the
    // minimum; a field of 44 puts it at 62.
    const float fRowY = std::max(40.0f, pExplanation->GetYPos() + pExplanation->GetHeight() + 8.0f);
    ResourceIDDialogControls::CreateLabelledField(pClient, fRowY, TEXT_ID, ID_FIELD, FIELD_WIDTH);
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON, CANCEL_BUTTON,
                                        ControlHelpers::Command_t(new CreateTextIDCmd()),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(DIALOG_ID)), 6, 3);
    // Ties the only input field to the OK button.
    ControlHelpers::LinkFocus(ID_FIELD, OK_BUTTON);
    // The list is empty, so only Cancel and OK are passed; the vector is spelled out because a
    // bare pair of braces would not state its type.
    ControlHelpers::SetTabFocus(pClient, CANCEL_BUTTON, OK_BUTTON, std::vector<ObjectHandle_t>{});
}

void qev::NewTextIDDialog::OnShow()
{
    // Has to come first: on the first showing the field looked up below does not exist before this
    // call.
    BuildControls();
    // Every new text ID is named anew: the name of the last one, kept,
    // would have the typing appended to it.
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    if (auto* pField =
            pWindow != nullptr ? dynamic_cast<CGUIBaseInputField*>(pWindow->GetObjectByID(ID_FIELD, false)) : nullptr)
    {
        pField->SetText(Qo_String());
        // Marks the field's area for redrawing after its text was changed from code.
        pField->InvalidateArea();
    }
}
