#ifndef QEV_NEWSOUNDIDDIALOG_H
#define QEV_NEWSOUNDIDDIALOG_H

#include "FileResourceIDDialog.h"

namespace qev
{

// The modal dialog that adds sounds: one or more WAV files (and as many ID
// names, both separated by ";") with their flags; its play button previews
// the file entered. Its file chooser starts in the project's "sounds"
// folder; closing it ends the preview.
class NewSoundIDDialog : public FileResourceIDDialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 316;
    static constexpr ObjectHandle_t ID_FIELD = 317;
    static constexpr ObjectHandle_t FILE_FIELD = 318;
    static constexpr ObjectHandle_t CHOOSER_BUTTON = 319;
    static constexpr ObjectHandle_t PERMANENT_BOX = 320;
    static constexpr ObjectHandle_t MARKED_BOX = 321;
    static constexpr ObjectHandle_t OK_BUTTON = 322;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 323;

    // The window, empty until it is first needed.
    NewSoundIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewSoundIDDialog() override;

    // WAV files, then any file.
    static std::vector<QEVFileDialog::FileType_t> SoundFileTypes();
    // The dialog's two boxes from x 10, then a play button for the file of
    // its file field.
    static void CreateFlagsAndPlayButton(CGUICompositeObject* pClient, float fY, const FileResourceIDDialog& dialog);

protected:
    std::vector<QEVFileDialog::FileType_t> FileTypes() const override;
    // The two boxes and the play button of the file entered.
    void CreateKindRows(CGUICompositeObject* pClient, float fY) override;
    ControlHelpers::Command_t CreateOkCmd() override;
    ControlHelpers::Command_t CreateCancelCmd() override;
    // Escape and Enter only.
    std::vector<ObjectHandle_t> FocusOrder() const override { return {}; }
    // The file list keeps its own selection mode.
    bool IsChoosingOneFile() const override { return false; }
    // A new dialog is never filled.
    Qo_String GetRegisteredPath(int /*id*/) const override { return Qo_String(); }
    bool IsRegisteredPermanent(int /*id*/) const override { return false; }
    bool IsMarkedAsUsed(const Qo_String& /*name*/) const override { return false; }
};

} // namespace qev

#endif
