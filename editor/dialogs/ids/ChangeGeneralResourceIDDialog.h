#ifndef QEV_CHANGEGENERALRESOURCEIDDIALOG_H
#define QEV_CHANGEGENERALRESOURCEIDDIALOG_H

#include "FileResourceIDDialog.h"

namespace qev
{

// The modal dialog that changes one general resource: another file, a new
// ID name and the flags.
class ChangeGeneralResourceIDDialog : public FileResourceIDDialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 801;
    static constexpr ObjectHandle_t OLD_ID_FIELD = 802;
    static constexpr ObjectHandle_t NEW_ID_FIELD = 803;
    static constexpr ObjectHandle_t FILE_FIELD = 804;
    static constexpr ObjectHandle_t CHOOSER_BUTTON = 805;
    static constexpr ObjectHandle_t PERMANENT_BOX = 806;
    static constexpr ObjectHandle_t MARKED_BOX = 807;
    static constexpr ObjectHandle_t OK_BUTTON = 808;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 809;

    // The window, empty until it is first needed.
    ChangeGeneralResourceIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                  const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~ChangeGeneralResourceIDDialog() override;

    // Any file.
    static std::vector<QEVFileDialog::FileType_t> GeneralResourceFileTypes();

protected:
    std::vector<QEVFileDialog::FileType_t> FileTypes() const override;
    ControlHelpers::Command_t CreateOkCmd() override;
    std::vector<ObjectHandle_t> FocusOrder() const override;
    Qo_String GetRegisteredPath(int id) const override;
    bool IsRegisteredPermanent(int id) const override;
    bool IsMarkedAsUsed(const Qo_String& name) const override;
};

} // namespace qev

#endif
