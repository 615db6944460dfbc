/*
 * Makes the rows and controls that the file resource dialogs have in common, so that they share
 * positions, texts and tool tips. The functions keep no state: each takes the parent and the
 * control IDs, and several return the new control or its right edge for the caller to go on from.
 * A dialog starts with EmptyClientArea, adds its rows and ends with FinishDialog.
 */
#include "FileResourceIDRows.h"

#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUIInputField.h"
#include "CGUIIntValidator.h"
#include "CGUILocalisationHandler.h"
#include "ExportConfiguration.h"
#include "TabFocusingBHVR.h"
#include "ToolTip.h"
#include "Window.h"

namespace file_resource_id_rows
{
constexpr float ROW_HEIGHT = 22.0f;
constexpr float CHOOSER_WIDTH = 25.0f;
constexpr float SIZE_FIELD_WIDTH = 60.0f;
constexpr float FORMAT_WIDTH = 130.0f;
constexpr int SMALLEST_SIZE = 1;
constexpr int LARGEST_SIZE = 256;
// The play button's images: normal, pressed, highlighted, grayed out,
// focused.
constexpr ImageResource_t PLAY_IMAGES[] = {615, 619, 618, 617, 616};

// An unscoped enum with a fixed underlying type, so its values pass without a cast to parameters
// of type Qo_Int32.
enum TextID_t : Qo_Int32
{
    TEXT_OK = 6,
    TEXT_CANCEL = 3,
    TEXT_SIZE = 117,
    TEXT_ELLIPSIS = 373,
    TEXT_PERMANENT = 645,
    TEXT_PERMANENT_TIP = 646,
    TEXT_FORMAT = 647,
    TEXT_FORMAT_TIP = 648,
    TEXT_MARKED = 649,
    TEXT_MARKED_TIP = 650,
    TEXT_ALL_FILES = 794,
    TEXT_TRUETYPE = 696,
    TEXT_OPENTYPE = 697,
};
} // namespace file_resource_id_rows

// Gives the client area only while firstControlID is not in it. The caller must therefore make a
// control with that ID, or the next call would let it build everything again.
CGUICompositeObject* qev::FileResourceIDRows::EmptyClientArea(CGUIObject* pWindow, ObjectHandle_t firstControlID)
{
    auto* pFrame = dynamic_cast<Window*>(pWindow);
    CGUICompositeObject* pClient = pFrame != nullptr ? pFrame->GetClientArea() : nullptr;
    if (pClient == nullptr || pClient->GetObjectByID(firstControlID, false) != nullptr)
        return nullptr;
    return pClient;
}

// Caption and field share the same y. The field is returned so that the caller can gray it out,
// give it a validator or place a button beside it.
CGUIInputField* qev::FileResourceIDRows::CreateLabelledField(CGUICompositeObject* pParent, float fY,
                                                             Qo_Int32 iCaptionTextID, ObjectHandle_t fieldID,
                                                             float fFieldWidth, const Qo_String& text)
{
    using namespace file_resource_id_rows;
    ControlHelpers::CreateTextField(pParent, CAPTION_X, fY, CAPTION_WIDTH, ROW_HEIGHT, iCaptionTextID, false);
    return ControlHelpers::CreateInputField(pParent, CONTROL_X, fY, fFieldWidth, fieldID, text);
}

CGUIButton* qev::FileResourceIDRows::CreateChooserButton(CGUICompositeObject* pParent, const CGUIObject& field,
                                                         ObjectHandle_t buttonID, ControlHelpers::Command_t pChooser)
{
    using namespace file_resource_id_rows;
    // The place is read from the field, so the field needs its final position and width first. A
    // field 410 wide puts the button at the field's x plus 410 plus GAP, on the same y.
    return ControlHelpers::CreateButton(pParent, field.GetXPos() + field.GetWidth() + GAP, field.GetYPos(),
                                        CHOOSER_WIDTH, ROW_HEIGHT, TEXT_ELLIPSIS, buttonID, Qo_String(), pChooser);
}

float qev::FileResourceIDRows::CreateFlagBoxes(CGUICompositeObject* pParent, float fX, float fY,
                                               ObjectHandle_t permanentID, ObjectHandle_t markedID)
{
    using namespace file_resource_id_rows;
    ControlHelpers::CreateCheckBox(pParent, fX, fY, FLAG_WIDTH, TEXT_PERMANENT, permanentID, false);
    ToolTip::RegisterToolTip(permanentID, TEXT_PERMANENT_TIP);
    fX += FLAG_WIDTH + GAP;
    ControlHelpers::CreateCheckBox(pParent, fX, fY, FLAG_WIDTH, TEXT_MARKED, markedID, false);
    ToolTip::RegisterToolTip(markedID, TEXT_MARKED_TIP);
    // The right edge of the second box, without a gap: the x passed in plus twice FLAG_WIDTH plus
    // one GAP.
    return fX + FLAG_WIDTH;
}

float qev::FileResourceIDRows::CreateSizeField(CGUICompositeObject* pParent, float fY, ObjectHandle_t fieldID)
{
    using namespace file_resource_id_rows;
    CGUIInputField* pSize = CreateLabelledField(pParent, fY, TEXT_SIZE, fieldID, SIZE_FIELD_WIDTH, Qo_String("10"));
    // The starting text 10 lies within the bounds 1 and 256; a change to either bound should keep
    // it there.
    pSize->SetValidator(new CGUIIntValidator(SMALLEST_SIZE, LARGEST_SIZE));
    // Also a bare right edge, so whoever places something beside the field adds the spacing.
    return CONTROL_X + SIZE_FIELD_WIDTH;
}

CGUIComboBox* qev::FileResourceIDRows::CreateFontFormatRow(CGUICompositeObject* pParent, float fY,
                                                           ObjectHandle_t comboID, const Qo_String& selected)
{
    using namespace file_resource_id_rows;
    ControlHelpers::CreateTextField(pParent, CAPTION_X, fY, CAPTION_WIDTH, ROW_HEIGHT, TEXT_FORMAT, false);
    CGUIComboBox* pFormats = ControlHelpers::CreateComboBox(pParent, CONTROL_X, fY, FORMAT_WIDTH, comboID, true);
    // The names are fetched when the row is made; a later change to the list does not reach this
    // box by itself.
    ControlHelpers::FillComboBox(pFormats, ExportConfiguration::GetFontExportFormatNames(true), selected);
    ToolTip::RegisterToolTip(comboID, TEXT_FORMAT_TIP);
    return pFormats;
}

// Measures the normal image alone, and the button takes that size for its other states too.
// Separate from CreatePlayButton so that the size can be had before the button is placed.
void qev::FileResourceIDRows::GetPlayButtonSize(float& fWidth, float& fHeight)
{
    using namespace file_resource_id_rows;
    ControlHelpers::GetImageSize(ControlHelpers::RegisteredImage(PLAY_IMAGES[0]), fWidth, fHeight);
    // Without the editor's images the button keeps a size to click.
    if (fWidth <= 0.0f || fHeight <= 0.0f)
        fWidth = fHeight = ROW_HEIGHT;
}

CGUIButton* qev::FileResourceIDRows::CreatePlayButton(CGUICompositeObject* pParent, float fX, float fY,
                                                      ObjectHandle_t buttonID, ControlHelpers::Command_t pCommand)
{
    using namespace file_resource_id_rows;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    GetPlayButtonSize(fWidth, fHeight);
    auto* pPlay = new CGUIButton(pParent, fX, fY, fWidth, fHeight, Qo_String(), pCommand, buttonID);
    // The images go by their place in PLAY_IMAGES, whose IDs do not ascend in that order; sorting
    // the array would give the states the wrong pictures.
    pPlay->SetImages(ControlHelpers::RegisteredImage(PLAY_IMAGES[0]), ControlHelpers::RegisteredImage(PLAY_IMAGES[1]),
                     ControlHelpers::RegisteredImage(PLAY_IMAGES[2]), ControlHelpers::RegisteredImage(PLAY_IMAGES[3]),
                     ControlHelpers::RegisteredImage(PLAY_IMAGES[4]));
    return pPlay;
}

// Adds the buttons and the keyboard handling at the end of building a dialog. The behaviour takes
// the Cancel ID before the OK ID, the reverse of this function's own parameters, and both have the
// same type, so a mix-up would compile.
void qev::FileResourceIDRows::FinishDialog(CGUICompositeObject* pClient, ObjectHandle_t okID, ObjectHandle_t cancelID,
                                           ControlHelpers::Command_t pOk, ControlHelpers::Command_t pCancel,
                                           const std::vector<ObjectHandle_t>& focusOrder)
{
    using namespace file_resource_id_rows;
    ControlHelpers::CreateDialogButtons(pClient, okID, cancelID, pOk, pCancel, TEXT_OK, TEXT_CANCEL);
    auto* pFocus = new TabFocusingBHVR(cancelID, okID);
    // The IDs are added in the order of the list. An empty list adds none, which leaves the dialog
    // with just Cancel and OK, as the sound dialog wants.
    for (const ObjectHandle_t id : focusOrder)
        pFocus->AddObjectID(id);
    pClient->SetBehaviour(pFocus);
}

// The description is looked up at the time of the call, so the registry must have its localisation
// handler by then. The pattern becomes the one entry of the type's pattern list.
qev::QEVFileDialog::FileType_t qev::FileResourceIDRows::FileType(Qo_Int32 iDescriptionTextID, const char* pPattern)
{
    return {CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(iDescriptionTextID),
            {Qo_String(pPattern)}};
}

std::vector<qev::QEVFileDialog::FileType_t> qev::FileResourceIDRows::FontFileTypes()
{
    using namespace file_resource_id_rows;
    // The specific font types come before the entry for all files, and the list is made anew on
    // each call.
    return {FileType(TEXT_TRUETYPE, "*.ttf"), FileType(TEXT_OPENTYPE, "*.otf"), FileType(TEXT_ALL_FILES, "*.*")};
}
