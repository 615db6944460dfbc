/*
 * Passes the check box's state on to two controls as its opposite, because they take an
 * "invisible" flag: a ticked box sends true, which becomes SetInvisible(false).
 */
#include "CheckBoxManageSetWindowObserver.h"

#include "CGUI.h"
#include "CGUIValue.h"
#include "ManageSetsDialog.h"

qev::CheckBoxManageSetWindowObserver::CheckBoxManageSetWindowObserver()
{
    // The object has to be created with new because of this flag; one on the stack must not be
    // deleted.
    m_bDeleteWhenUnobserved = true;
}

qev::CheckBoxManageSetWindowObserver::~CheckBoxManageSetWindowObserver() = default;

void qev::CheckBoxManageSetWindowObserver::OnNotification(const CGUIValue& value, const CGUIObject* /*pSender*/,
                                                          unsigned /*x*/, unsigned /*y*/)
{
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot == nullptr)
        return;
    const bool bInvisible = !value.ToBool();
    pRoot->GetAndCheckObjectByID(ManageSetsDialog::SET_COMBO, Qo_String("combo box"))->SetInvisible(bInvisible);
    pRoot->GetAndCheckObjectByID(ManageSetsDialog::COPY_CAPTION, Qo_String("label"))->SetInvisible(bInvisible);
}
