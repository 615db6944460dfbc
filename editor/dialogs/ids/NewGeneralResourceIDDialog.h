#ifndef QEV_NEWGENERALRESOURCEIDDIALOG_H
#define QEV_NEWGENERALRESOURCEIDDIALOG_H

#include "FileResourceIDDialog.h"

namespace qev
{

// The modal dialog that adds general resources: one or more files (and as
// many ID names, both separated by ";") with their flags. Its file chooser
// starts in the project's "other_resources" folder.
class NewGeneralResourceIDDialog : public FileResourceIDDialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 324;
    static constexpr ObjectHandle_t ID_FIELD = 325;
    static constexpr ObjectHandle_t FILE_FIELD = 326;
    static constexpr ObjectHandle_t CHOOSER_BUTTON = 327;
    static constexpr ObjectHandle_t PERMANENT_BOX = 328;
    static constexpr ObjectHandle_t MARKED_BOX = 329;
    static constexpr ObjectHandle_t OK_BUTTON = 330;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 331;

    // The window, empty until it is first needed.
    NewGeneralResourceIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                               const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewGeneralResourceIDDialog() override;

protected:
    std::vector<QEVFileDialog::FileType_t> FileTypes() const override;
    ControlHelpers::Command_t CreateOkCmd() override;
    std::vector<ObjectHandle_t> FocusOrder() const override;
    // The file list keeps its own selection mode.
    bool IsChoosingOneFile() const override { return false; }
    // A new dialog is never filled.
    Qo_String GetRegisteredPath(int /*id*/) const override { return Qo_String(); }
    bool IsRegisteredPermanent(int /*id*/) const override { return false; }
    bool IsMarkedAsUsed(const Qo_String& /*name*/) const override { return false; }
};

} // namespace qev

#endif
