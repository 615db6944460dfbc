#ifndef QEV_IMPORTPREPARERESOURCESDIALOG_H
#define QEV_IMPORTPREPARERESOURCESDIALOG_H

#include "CGUICommand.h"
#include "Dialog.h"
#include "NSmartPtrSharedPtr.h"

namespace qev
{

// The modal window that asks, before dialogs of another project are
// imported, for that project's root folder, its image, font, sound and
// general-resource lists and its language file, each with a browse button
// that offers only files of its kind, so that the resources the dialogs use
// can be taken over. The show command sets the texts and the OK command.
class ImportPrepareResourcesDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t ROOT_FIELD_ID = 569;
    static constexpr ObjectHandle_t ROOT_BROWSE_ID = 570;
    static constexpr ObjectHandle_t IMAGE_LIST_FIELD_ID = 572;
    static constexpr ObjectHandle_t IMAGE_LIST_BROWSE_ID = 573;
    static constexpr ObjectHandle_t FONT_LIST_FIELD_ID = 575;
    static constexpr ObjectHandle_t FONT_LIST_BROWSE_ID = 576;
    static constexpr ObjectHandle_t SOUND_LIST_FIELD_ID = 578;
    static constexpr ObjectHandle_t SOUND_LIST_BROWSE_ID = 579;
    static constexpr ObjectHandle_t RESOURCE_LIST_FIELD_ID = 581;
    static constexpr ObjectHandle_t RESOURCE_LIST_BROWSE_ID = 582;
    static constexpr ObjectHandle_t LANGUAGE_FIELD_ID = 584;
    static constexpr ObjectHandle_t LANGUAGE_BROWSE_ID = 585;
    static constexpr ObjectHandle_t STATUS_ID = 586;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 587;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 588;

    ImportPrepareResourcesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                 const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~ImportPrepareResourcesDialog() override;

    // Builds the controls at the first show.
    void OnShow() override;
    // The skinned controls request the editor's images, so they are made
    // when the window is first needed, not at start-up.
    void BuildControls();
    // At y the label (given its object ID), an empty input field and its
    // browse button with the command; y moves down to the next row.
    static void AddFileRow(CGUICompositeObject* pParent, float& fY, Qo_Int32 iLabelTextID, ObjectHandle_t labelID,
                           ObjectHandle_t fieldID, ObjectHandle_t browseID,
                           const NSmartPtr::SharedPtr<CGUICommand>& pBrowseCommand);

private:
    static constexpr Qo_UInt32 WINDOW_FLAGS = 0x371;
    static constexpr Qo_Int32 ELLIPSIS_TEXT = 373;
    static constexpr Qo_Int32 OK_TEXT = 6;
    static constexpr Qo_Int32 CANCEL_TEXT = 3;

    // A browse button's command that offers the files of one pattern, under
    // the description of the text, and writes the choice into the field.
    NSmartPtr::SharedPtr<CGUICommand> ChooseFile(ObjectHandle_t fieldID, Qo_Int32 iDescriptionTextID,
                                                 const char* pPattern) const;
};

} // namespace qev

#endif
