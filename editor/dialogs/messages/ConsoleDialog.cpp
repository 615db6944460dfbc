#include "ConsoleDialog.h"

#include "ControlHelpers.h"

qev::ConsoleDialog::ConsoleDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                  const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateDockableMainObject(false, TITLE_TEXT);
    ControlHelpers::SizedClientArea(GetMainObject(), MIN_WIDTH, MIN_HEIGHT);
}

qev::ConsoleDialog::~ConsoleDialog() = default;
