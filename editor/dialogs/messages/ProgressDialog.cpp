#include "ProgressDialog.h"

#include "CGUI.h"
#include "CGUIObject.h"
#include "DialogManager.h"
#include "MyGUI.h"

qev::ProgressDialog::ProgressDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true);
}

qev::ProgressDialog::~ProgressDialog() = default;

qev::ProgressDialog* qev::ProgressDialog::Find()
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr || pApplication->GetDialogManager() == nullptr)
        return nullptr;
    return dynamic_cast<ProgressDialog*>(pApplication->GetDialogManager()->GetDialog(DIALOG_ID));
}

void qev::ProgressDialog::Show(const Qo_String& title, const Qo_String& text, unsigned uiSteps, bool bCancellable)
{
    m_Title = title;
    m_Text = text;
    m_StepText = Qo_String();
    m_UpperText = Qo_String();
    m_uiSteps = uiSteps;
    m_uiStepsDone = 0;
    m_bCancellable = bCancellable;
    if (CGUIObject* pWindow = GetMainObject())
        pWindow->SetInvisible(false);
}

void qev::ProgressDialog::Hide()
{
    m_bCancelled = false;
    if (CGUIObject* pWindow = GetMainObject())
        pWindow->SetInvisible(true);
}

bool qev::ProgressDialog::IsWindowInvisible() const
{
    const CGUIObject* pWindow = GetMainObject();
    return pWindow == nullptr || pWindow->IsInvisible();
}
