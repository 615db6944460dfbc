/*
 * Stores where and under which ID a window was requested and builds it when a subclass calls one
 * of the two creation methods. Both put the window in m_pMainObject, which the destructor deletes,
 * and the hooks do nothing until overridden.
 */
#include "Dialog.h"

#include "DockableWindow.h"
#include "DockingManager.h"
#include "Window.h"

qev::Dialog::Dialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& dialogID)
    : m_pMainObject(nullptr),
      m_pParent(pParent),
      m_fX(fX),
      m_fY(fY),
      m_fWidth(fWidth),
      m_fHeight(fHeight),
      m_DialogID(dialogID)
{
}

qev::Dialog::Dialog()
    : m_pMainObject(nullptr),
      m_pParent(nullptr),
      m_fX(0.0f),
      m_fY(0.0f),
      m_fWidth(0.0f),
      m_fHeight(0.0f),
      m_DialogID(0)
{
}

qev::Dialog::~Dialog()
{
    delete m_pMainObject;
}

void qev::Dialog::OnAdd() {}

void qev::Dialog::OnShow() {}

void qev::Dialog::OnHide() {}

void qev::Dialog::OnCancel() {}

void qev::Dialog::OnConfirm() {}

void qev::Dialog::SetParameter(const Qo_String& /*name*/, const DialogValue_t& /*value*/) {}

void qev::Dialog::GetResult(const Qo_String& /*name*/, DialogValue_t& /*value*/) {}

// Meant to be called once per record: a second call would replace the pointer without deleting the
// first window. The default constructor leaves no parent and a size of 0, so a record made with it
// has to build its window itself.
void qev::Dialog::CreateMainObject(bool bInvisible, Qo_Int32 iTitleTextID)
{
    if (iTitleTextID != 0)
        m_pMainObject = new Window(m_pParent, m_fX, m_fY, m_fWidth, m_fHeight, iTitleTextID, 0, m_DialogID);
    else
        m_pMainObject = new Window(m_pParent, m_fX, m_fY, m_fWidth, m_fHeight, Qo_String(), 0, m_DialogID);
    m_pMainObject->SetInvisible(bInvisible);
}

void qev::Dialog::CreateDockableMainObject(bool bInvisible, Qo_Int32 iTitleTextID)
{
    // The cast also gives null for a null parent, so that case gets the plain frame too.
    auto* pManager = dynamic_cast<DockingManager*>(m_pParent);
    if (pManager == nullptr)
    {
        CreateMainObject(bInvisible, iTitleTextID);
        return;
    }
    m_pMainObject = new DockableWindow(pManager, m_fX, m_fY, m_fWidth, m_fHeight, iTitleTextID,
                                       DockableWindow::FLOATING_FLAGS,
                                       m_DialogID);
    m_pMainObject->SetInvisible(bInvisible);
}
