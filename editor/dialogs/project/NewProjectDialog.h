#ifndef QEV_NEWPROJECTDIALOG_H
#define QEV_NEWPROJECTDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal window of File > New project: the base folder (chosen with the
// browse button, not typed) and the name of the new project. Its OK button
// checks the name, asks before an existing project of that name is replaced
// and creates the project; Cancel and Escape close it without change.
class NewProjectDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t BROWSE_BUTTON_ID = 680;
    static constexpr ObjectHandle_t FOLDER_FIELD_ID = 681;
    static constexpr ObjectHandle_t NAME_FIELD_ID = 682;
    static constexpr ObjectHandle_t NAME_LABEL_ID = 683;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 689;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 690;

    NewProjectDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewProjectDialog() override;

    // Builds the controls at the first show.
    void OnShow() override;
    // The skinned controls request the editor's images, so they are made
    // when the window is first needed: at its first show, or when the
    // command that shows it fills the folder field first.
    void BuildControls();

private:
    bool m_bControlsBuilt = false;
};

} // namespace qev

#endif
