#ifndef QEV_NEWFONTIDDIALOG_H
#define QEV_NEWFONTIDDIALOG_H

#include "FileResourceIDDialog.h"

namespace qev
{

// The modal dialog that adds fonts: one or more font files (and as many ID
// names, both separated by ";") with their size, flags and export format.
// Its file chooser starts in the project's fonts folder.
class NewFontIDDialog : public FileResourceIDDialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 306;
    static constexpr ObjectHandle_t ID_FIELD = 307;
    static constexpr ObjectHandle_t FILE_FIELD = 308;
    static constexpr ObjectHandle_t CHOOSER_BUTTON = 309;
    static constexpr ObjectHandle_t SIZE_FIELD = 310;
    static constexpr ObjectHandle_t PERMANENT_BOX = 311;
    static constexpr ObjectHandle_t FORMAT_COMBO = 312;
    static constexpr ObjectHandle_t MARKED_BOX = 313;
    static constexpr ObjectHandle_t OK_BUTTON = 314;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 315;

    // The window, empty until it is first needed.
    NewFontIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewFontIDDialog() override;

protected:
    std::vector<QEVFileDialog::FileType_t> FileTypes() const override;
    // The size with the two boxes, then the export format ("default").
    void CreateKindRows(CGUICompositeObject* pClient, float fY) override;
    ControlHelpers::Command_t CreateOkCmd() override;
    std::vector<ObjectHandle_t> FocusOrder() const override;
    // A new dialog is never filled.
    Qo_String GetRegisteredPath(int /*id*/) const override { return Qo_String(); }
    bool IsRegisteredPermanent(int /*id*/) const override { return false; }
    bool IsMarkedAsUsed(const Qo_String& /*name*/) const override { return false; }
};

} // namespace qev

#endif
