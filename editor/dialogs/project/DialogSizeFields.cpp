/*
 * Builds the two-field size row inside a window's client area and later writes texts into fields
 * found by their IDs. No pointers to the fields are kept, so the caller chooses the IDs and passes
 * the same ones again when it wants the current dialog's size shown. Number checking sits in a
 * validator attached to each field at creation.
 */
#include "DialogSizeFields.h"

#include "CGUIBaseInputField.h"
#include "CGUICompositeObject.h"
#include "CGUIInputField.h"
#include "CGUIIntValidator.h"
#include "ControlHelpers.h"
#include "DialogListController.h"

namespace
{
// The pieces follow one another from left to right: label 10 to 105, width field 115 to 175, "x"
// 175 to 185, height field 185 to 245. Changing one width means moving everything to its right.
constexpr float SIZE_FIELDS_LABEL_X = 10.0f;
constexpr float SIZE_FIELDS_LABEL_WIDTH = 95.0f;
constexpr float SIZE_FIELDS_ROW_HEIGHT = 22.0f;
constexpr float SIZE_FIELDS_WIDTH_X = 115.0f;
constexpr float SIZE_FIELDS_CROSS_X = 175.0f;
constexpr float SIZE_FIELDS_CROSS_WIDTH = 10.0f;
constexpr float SIZE_FIELDS_HEIGHT_X = 185.0f;
constexpr float SIZE_FIELDS_FIELD_WIDTH = 60.0f;
constexpr Qo_Int32 SIZE_FIELDS_LABEL_TEXT = 117;

// The range of a size, which a field left puts its number into; a field left
// empty stays so: nothing typed is no size, and the confirmation refuses it
// instead of making a dialog one pixel wide.
class SizeFieldValidator : public CGUIIntValidator
{
public:
    using CGUIIntValidator::CGUIIntValidator;
    bool IsValid(const Qo_String& text) override
    {
        const char16_t* pText = text.GetBuffer();
        // The first character that is neither space nor tab hands the whole text to the base
        // class's check. So " 12" is checked as a number, while an empty text, a null buffer or
        // blanks alone pass without it.
        for (unsigned i = 0; pText != nullptr && i < text.GetLength(); ++i)
            if (pText[i] != u' ' && pText[i] != u'\t')
                return CGUIIntValidator::IsValid(text);
        return true;
    }
};
} // namespace

void qev::DialogSizeFields::Create(CGUICompositeObject* pClient, float fY, ObjectHandle_t widthID,
                                   ObjectHandle_t heightID, const Qo_String& width, const Qo_String& height)
{
    ControlHelpers::CreateTextField(pClient, SIZE_FIELDS_LABEL_X, fY, SIZE_FIELDS_LABEL_WIDTH, SIZE_FIELDS_ROW_HEIGHT,
                                    SIZE_FIELDS_LABEL_TEXT, false);
    CGUIInputField* pWidth =
        ControlHelpers::CreateInputField(pClient, SIZE_FIELDS_WIDTH_X, fY, SIZE_FIELDS_FIELD_WIDTH, widthID, width);
    pWidth->SetValidator(new SizeFieldValidator(MINIMUM, MAXIMUM));
    ControlHelpers::CreateTextField(pClient, SIZE_FIELDS_CROSS_X, fY, SIZE_FIELDS_CROSS_WIDTH, SIZE_FIELDS_ROW_HEIGHT,
                                    Qo_String("x"), false);
    CGUIInputField* pHeight =
        ControlHelpers::CreateInputField(pClient, SIZE_FIELDS_HEIGHT_X, fY, SIZE_FIELDS_FIELD_WIDTH, heightID, height);
    pHeight->SetValidator(new SizeFieldValidator(MINIMUM, MAXIMUM));
}

void qev::DialogSizeFields::SetFieldText(CGUICompositeObject* pWindow, ObjectHandle_t fieldID, const Qo_String& text)
{
    // A null window, an unknown ID and a control that is no input field all give a null pointer
    // here, so callers needn't check beforehand.
    auto* pField =
        pWindow != nullptr ? dynamic_cast<CGUIBaseInputField*>(pWindow->GetObjectByID(fieldID, false)) : nullptr;
    if (pField == nullptr)
        return;
    pField->SetText(text);
    pField->InvalidateArea();
}

void qev::DialogSizeFields::ShowCurrentDialogSize(CGUICompositeObject* pWindow, ObjectHandle_t widthID,
                                                  ObjectHandle_t heightID)
{
    DialogListController* pController = DialogListController::Find();
    const CGUIObject* pDialog = pController != nullptr ? pController->GetCurrentDialog() : nullptr;
    // Without a controller or a current dialog the fields keep the texts they had.
    if (pDialog == nullptr)
        return;
    // The cast drops the fraction instead of rounding: 240.9 is shown as 240.
    SetFieldText(pWindow, widthID, Qo_String(static_cast<int>(pDialog->GetWidth())));
    SetFieldText(pWindow, heightID, Qo_String(static_cast<int>(pDialog->GetHeight())));
}
