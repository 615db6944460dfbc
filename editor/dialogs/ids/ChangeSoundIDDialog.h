#ifndef QEV_CHANGESOUNDIDDIALOG_H
#define QEV_CHANGESOUNDIDDIALOG_H

#include "FileResourceIDDialog.h"

namespace qev
{

// The modal dialog that changes one sound: another file, a new ID name and
// the flags; its play button previews the file entered, and closing it ends
// the preview.
class ChangeSoundIDDialog : public FileResourceIDDialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 792;
    static constexpr ObjectHandle_t OLD_ID_FIELD = 793;
    static constexpr ObjectHandle_t NEW_ID_FIELD = 794;
    static constexpr ObjectHandle_t FILE_FIELD = 795;
    static constexpr ObjectHandle_t CHOOSER_BUTTON = 319;
    static constexpr ObjectHandle_t PERMANENT_BOX = 797;
    static constexpr ObjectHandle_t MARKED_BOX = 798;
    static constexpr ObjectHandle_t OK_BUTTON = 799;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 800;

    // The window, empty until it is first needed.
    ChangeSoundIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& dialogID);
    ~ChangeSoundIDDialog() override;

protected:
    std::vector<QEVFileDialog::FileType_t> FileTypes() const override;
    // The two boxes and the play button of the file entered.
    void CreateKindRows(CGUICompositeObject* pClient, float fY) override;
    ControlHelpers::Command_t CreateOkCmd() override;
    ControlHelpers::Command_t CreateCancelCmd() override;
    // Escape and Enter only.
    std::vector<ObjectHandle_t> FocusOrder() const override { return {}; }
    Qo_String GetRegisteredPath(int id) const override;
    bool IsRegisteredPermanent(int id) const override;
    bool IsMarkedAsUsed(const Qo_String& name) const override;
};

} // namespace qev

#endif
