#ifndef QEV_CHANGEFONTIDDIALOG_H
#define QEV_CHANGEFONTIDDIALOG_H

#include "FileResourceIDDialog.h"

namespace qev
{

// The modal dialog that changes one font: another file, a new ID name, the
// size, the flags and the export format.
class ChangeFontIDDialog : public FileResourceIDDialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 727;
    static constexpr ObjectHandle_t OLD_ID_FIELD = 728;
    static constexpr ObjectHandle_t NEW_ID_FIELD = 729;
    static constexpr ObjectHandle_t FILE_FIELD = 730;
    static constexpr ObjectHandle_t CHOOSER_BUTTON = 309;
    static constexpr ObjectHandle_t SIZE_FIELD = 732;
    static constexpr ObjectHandle_t PERMANENT_BOX = 733;
    static constexpr ObjectHandle_t FORMAT_COMBO = 734;
    static constexpr ObjectHandle_t MARKED_BOX = 735;
    static constexpr ObjectHandle_t OK_BUTTON = 736;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 737;

    // The window, empty until it is first needed.
    ChangeFontIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& dialogID);
    ~ChangeFontIDDialog() override;

protected:
    std::vector<QEVFileDialog::FileType_t> FileTypes() const override;
    // The size with the two boxes, then the export format (none selected).
    void CreateKindRows(CGUICompositeObject* pClient, float fY) override;
    ControlHelpers::Command_t CreateOkCmd() override;
    std::vector<ObjectHandle_t> FocusOrder() const override;
    Qo_String GetRegisteredPath(int id) const override;
    bool IsRegisteredPermanent(int id) const override;
    bool IsMarkedAsUsed(const Qo_String& name) const override;
    // The registered size and the record's own export format.
    void FillKindFields(CGUICompositeObject& window, const Qo_String& name, int id) override;
};

} // namespace qev

#endif
