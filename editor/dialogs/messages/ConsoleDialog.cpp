/*
 * Builds the console window, a text area that fills the client area with a small clear button over
 * its lower right corner, and the command behind that button. Everything is made in the
 * constructor. The command holds no pointer to the dialog: it finds the text area by its object ID
 * each time it runs.
 */
#include "ConsoleDialog.h"

#include "ApplicationObjects.h"
#include "CGUIButton.h"
#include "CGUICompositeObject.h"
#include "CGUIMultiLineEdit.h"
#include "ConsoleTextArea.h"
#include "CGUIServices.h"
#include "CGUIProperties.h"
#include "ControlHelpers.h"
#include "HelpLinkMap.h"
#include "ToolTip.h"
#include "Window.h"

qev::ConsoleDialog::ConsoleDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                  const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateDockableMainObject(false, TITLE_TEXT);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/debugging#console-window"));
    // The main object must exist before its client area can be asked for. Without a client area
    // the dialog stays empty, and the clear command then finds no text area.
    CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(GetMainObject(), MIN_WIDTH, MIN_HEIGHT);
    if (pClient == nullptr)
        return;
    const float fW = pClient->GetWidth();
    const float fH = pClient->GetHeight();

    // The text area leaves 2 units free at the left, the right and the top, and reaches down to
    // the bottom edge.
    auto* pText = new ConsoleTextArea(pClient, 2.0f, 2.0f, fW - 4.0f, fH - 2.0f, TEXT_AREA_ID);
    CGUIProperties* pProperties = Registry()->GetProperties();
    const auto colour = [pProperties](Qo_Int32 iProperty) {
        return static_cast<Qo_UInt32>(pProperties->GetGlobalPropertyInt(iProperty));
    };
    const Qo_UInt32 uiText = colour(TEXT_COLOR_PROPERTY);
    // Three of the four text states share one colour; only the third gets the grayed one.
    pText->SetTextColors(uiText, uiText, colour(GRAYED_TEXT_COLOR_PROPERTY), uiText);
    pText->SetSelectionColor(SELECTION_COLOR);
    ControlHelpers::SkinScrollView(pText);
    ControlHelpers::AnchorObject(pText, true, true, true, true);

    // The button gets a holder of its own size, and the holder is what is anchored. In a client
    // area of 300 by 100 it stands at 282, 84.
    auto* pCorner = new CGUICompositeObject(pClient, fW - CLEAR_BUTTON_SIZE - 2.0f, fH - CLEAR_BUTTON_SIZE,
                                            CLEAR_BUTTON_SIZE, CLEAR_BUTTON_SIZE, 0);
    ControlHelpers::AnchorObject(pCorner, false, true, false, true);
    auto* pClear = new CGUIButton(pCorner, 0.0f, 0.0f, CLEAR_BUTTON_SIZE, CLEAR_BUTTON_SIZE, Qo_String(),
                                  NSmartPtr::SharedPtr<CGUICommand>(new ClearConsoleWindowCmd()), CLEAR_BUTTON_ID);
    // Until the editor's images are registered the button draws as a plain
    // one: an image without a path must not be requested.
    const ImageResource_t first = ControlHelpers::RegisteredImage(CLEAR_IMAGES);
    // The five images have consecutive IDs, but SetImages takes them in another order than they
    // are numbered: normal, pressed, highlighted, grayed out, focused. From 751 that gives 751,
    // 755, 753, 752, 754.
    if (first != 0)
        pClear->SetImages(first, first + 4, first + 2, first + 1, first + 3);
    ToolTip::RegisterToolTip(CLEAR_BUTTON_ID, CLEAR_TIP_TEXT);
}

qev::ConsoleDialog::~ConsoleDialog() = default;

qev::ClearConsoleWindowCmd::ClearConsoleWindowCmd() : CGUICommand(0, 0, true) {}

qev::ClearConsoleWindowCmd::~ClearConsoleWindowCmd() = default;

void qev::ClearConsoleWindowCmd::Do()
{
    if (auto* pText = ApplicationObjects::FindAs<CGUIMultiLineEdit>(ConsoleDialog::TEXT_AREA_ID))
    {
        pText->SetText(Qo_String());
        pText->InvalidateArea();
    }
}
