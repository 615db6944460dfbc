/*
 * Shows or hides two controls of the create form according to the value that the observed check
 * box reports. The controls are looked up by ID on each notification, so no pointers to them are
 * kept.
 */
#include "CheckBoxManageExportConfigurationsWindowObserver.h"

#include "CGUI.h"
#include "CGUIValue.h"
#include "ManageExportConfigurationsCmd.h"

namespace CheckBoxManageExportConfigurationsFile
{
// The label of the combo box in the create form.
constexpr ObjectHandle_t COPY_LABEL_ID = 282;
} // namespace CheckBoxManageExportConfigurationsFile

qev::CheckBoxManageExportConfigurationsWindowObserver::CheckBoxManageExportConfigurationsWindowObserver()
{
    // Ties the observer's lifetime to its being observed, so whoever attaches it must not delete
    // it as well.
    m_bDeleteWhenUnobserved = true;
}

qev::CheckBoxManageExportConfigurationsWindowObserver::~CheckBoxManageExportConfigurationsWindowObserver() = default;

void qev::CheckBoxManageExportConfigurationsWindowObserver::OnNotification(const CGUIValue& value,
                                                                           const CGUIObject* /*pSender*/,
                                                                           unsigned /*x*/, unsigned /*y*/)
{
    using namespace CheckBoxManageExportConfigurationsFile;
    CGUI* pApplication = CGUI::GetInstance();
    if (pApplication == nullptr)
        return;
    // The value is inverted because the setter takes invisibility: a ticked box gives true, hence
    // bInvisible is false and both controls appear.
    const bool bInvisible = !value.ToBool();
    pApplication
        ->GetAndCheckObjectByID(ManageExportConfigurationsCmd::CONFIGURATION_COMBO_BOX_ID, Qo_String("combo box"))
        ->SetInvisible(bInvisible);
    pApplication->GetAndCheckObjectByID(COPY_LABEL_ID, Qo_String("label"))->SetInvisible(bInvisible);
}
