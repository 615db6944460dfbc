/*
 * Lays out the caption, field, file and export rows of the file resource dialogs and assembles the
 * file types for their image chooser. The row functions keep no state: the caller passes the
 * parent, the y position and the object IDs, and each function works out its x positions from left
 * to right with the shared widths and gaps. CreateFileRow() extends CreateLabelledField(), so a
 * change to the caption width or gap moves the fields, the chooser buttons and the export options
 * together.
 */
#include "ResourceIDDialogControls.h"

#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUIImageLoader.h"
#include "CGUIInputField.h"
#include "CGUILocalisationHandler.h"
#include "ToolTip.h"

namespace resource_id_dialog_controls
{
constexpr float LEFT = 10.0f;
constexpr float CAPTION_WIDTH = 95.0f;
constexpr float GAP = 10.0f;
constexpr float ROW_HEIGHT = 22.0f;
constexpr float CHOOSER_BUTTON_WIDTH = 25.0f;
constexpr float OPTION_WIDTH = 130.0f;

enum TextID_t : Qo_Int32
{
    TEXT_ELLIPSIS = 373,
    TEXT_EXPORT_FORMAT = 647,
    TEXT_EXPORT_FORMAT_TIP = 648,
    TEXT_PERMANENT = 645,
    TEXT_PERMANENT_TIP = 646,
    TEXT_MARKED = 649,
    TEXT_MARKED_TIP = 650,
    TEXT_IMAGE_FILES = 797,
    TEXT_ALL_FILES = 794,
};
} // namespace resource_id_dialog_controls

CGUIInputField* qev::ResourceIDDialogControls::CreateLabelledField(CGUICompositeObject* pParent, float fY,
                                                                  Qo_Int32 iCaptionTextID, ObjectHandle_t fieldID,
                                                                  float fFieldWidth)
{
    using namespace resource_id_dialog_controls;
    ControlHelpers::CreateTextField(pParent, LEFT, fY, CAPTION_WIDTH, ROW_HEIGHT, iCaptionTextID, false);
    // The field starts at 10 + 95 + 10 = 115; CreateFileRow() and CreateExportRow() repeat this
    // sum, so the three must stay in step to keep the columns aligned.
    return ControlHelpers::CreateInputField(pParent, LEFT + CAPTION_WIDTH + GAP, fY, fFieldWidth, fieldID,
                                            Qo_String());
}

CGUIInputField* qev::ResourceIDDialogControls::CreateFileRow(CGUICompositeObject* pParent, float fY,
                                                            Qo_Int32 iCaptionTextID, ObjectHandle_t fieldID,
                                                            float fFieldWidth, ObjectHandle_t buttonID,
                                                            ControlHelpers::Command_t pChooser)
{
    using namespace resource_id_dialog_controls;
    CGUIInputField* pField = CreateLabelledField(pParent, fY, iCaptionTextID, fieldID, fFieldWidth);
    // The button follows the field by one gap: a field 305 wide ends at 420, which puts the button
    // at 430 and its right edge at 455.
    ControlHelpers::CreateButton(pParent, LEFT + CAPTION_WIDTH + GAP + fFieldWidth + GAP, fY, CHOOSER_BUTTON_WIDTH,
                                 ROW_HEIGHT, TEXT_ELLIPSIS, buttonID, Qo_String(), pChooser);
    return pField;
}

void qev::ResourceIDDialogControls::CreateExportRow(CGUICompositeObject* pParent, float fY, ObjectHandle_t formatID,
                                                    ObjectHandle_t permanentID, ObjectHandle_t markedID,
                                                    const std::vector<Qo_String>& formats, const Qo_String& selected)
{
    using namespace resource_id_dialog_controls;
    ControlHelpers::CreateTextField(pParent, LEFT, fY, CAPTION_WIDTH, ROW_HEIGHT, TEXT_EXPORT_FORMAT, false);
    // From here fX is the left edge of the next control: 115 for the combo box, then 115 + 130 +
    // 10 = 255 for the permanent box.
    float fX = LEFT + CAPTION_WIDTH + GAP;
    CGUIComboBox* pFormats = ControlHelpers::CreateComboBox(pParent, fX, fY, OPTION_WIDTH, formatID, true);
    ControlHelpers::FillComboBox(pFormats, formats, selected);
    // Tool tips are registered by object ID and not by pointer, so each control needs an ID of its
    // own.
    ToolTip::RegisterToolTip(formatID, TEXT_EXPORT_FORMAT_TIP);
    fX += OPTION_WIDTH + GAP;
    // The boxes take what their labels need, so that the row stays inside
    // the window.
    CGUICheckBox* pPermanent =
        ControlHelpers::CreateCheckBox(pParent, fX, fY, OPTION_WIDTH, TEXT_PERMANENT, permanentID, false);
    // The fitting must come before GetWidth() is read below, since the marked box is placed after
    // the fitted width. If the permanent box came out 90 wide, the marked box would start at 255 +
    // 90 + 10 = 355.
    ControlHelpers::FitToLabel(pPermanent, OPTION_WIDTH);
    ToolTip::RegisterToolTip(permanentID, TEXT_PERMANENT_TIP);
    fX += pPermanent->GetWidth() + GAP;
    CGUICheckBox* pMarked = ControlHelpers::CreateCheckBox(pParent, fX, fY, OPTION_WIDTH, TEXT_MARKED, markedID, false);
    ControlHelpers::FitToLabel(pMarked, OPTION_WIDTH);
    ToolTip::RegisterToolTip(markedID, TEXT_MARKED_TIP);
}

std::vector<qev::QEVFileDialog::FileType_t> qev::ResourceIDDialogControls::ImageFileTypes()
{
    using namespace resource_id_dialog_controls;
    CGUILocalisationHandler* pTexts = CGUIComponentRegistry::GetInstance()->GetLocalisationHandler();
    Qo_TListDoubleLinked<Qo_String> patterns;
    // Without an image loader the pattern list stays empty, and the result has just two entries:
    // the image type without patterns and the one for all files.
    if (CGUIImageLoader* pLoader = CGUIComponentRegistry::GetInstance()->GetImageLoader())
        pLoader->GetSupportedExtensions(patterns);
    std::vector<QEVFileDialog::FileType_t> types;
    // The combined image type goes in first, because the loop below reaches it through front().
    types.push_back({pTexts->GetText(TEXT_IMAGE_FILES), {}});
    for (const auto* pNode = patterns.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        types.front().patterns.push_back(pNode->m_Element);
    // Each pattern serves as both the shown name and the only pattern of its type. Two patterns A
    // and B thus give four types in this order: images with A and B, A alone, B alone, all files.
    for (const auto* pNode = patterns.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        types.push_back({pNode->m_Element, {pNode->m_Element}});
    types.push_back({pTexts->GetText(TEXT_ALL_FILES), {Qo_String("*.*")}});
    return types;
}
