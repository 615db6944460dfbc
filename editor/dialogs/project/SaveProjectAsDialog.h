#ifndef QEV_SAVEPROJECTASDIALOG_H
#define QEV_SAVEPROJECTASDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal window of File > Save project as: the base folder and the name
// under which the open project is written anew. Its OK button checks both,
// asks before an existing project is replaced and then saves the project
// there behind the progress window, copying its resource files along; the
// editor goes on with the copy. Cancel and Escape close it without change.
// The folder field keeps what was last in it.
class SaveProjectAsDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t BROWSE_BUTTON_ID = 692;
    static constexpr ObjectHandle_t FOLDER_FIELD_ID = 693;
    static constexpr ObjectHandle_t NAME_FIELD_ID = 694;
    static constexpr ObjectHandle_t NAME_LABEL_ID = 695;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 696;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 697;

    SaveProjectAsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& dialogID);
    ~SaveProjectAsDialog() override;

    // Builds the controls at the first show.
    void OnShow() override;
    // Made when the window is first needed, as the new-project window's.
    void BuildControls();

private:
    bool m_bControlsBuilt = false;
};

} // namespace qev

#endif
