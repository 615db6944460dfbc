/*
 * Records what a filter control was set to and then has the subclass filter the list. The state is
 * stored before ApplyFilter runs, so a subclass can read the new flags through the getters.
 * Without the list the call returns first, and the change is not recorded either.
 */
#include "FilterResourcesObserver.h"

#include "CGUI.h"
#include "CGUIListBox.h"
#include "CGUIValue.h"
#include "MyGUI.h"
#include "Workspace.h"

qev::FilterResourcesObserver::FilterResourcesObserver(Qo_Int32 listBoxID)
    : m_bShowStandardResources(true), m_bMarkUnreferenced(false), m_ListBoxID(listBoxID)
{
}

qev::FilterResourcesObserver::~FilterResourcesObserver() = default;

void qev::FilterResourcesObserver::OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned /*x*/,
                                                  unsigned /*y*/)
{
    CGUI* pRoot = CGUI::GetInstance();
    auto* pList = pRoot != nullptr ? dynamic_cast<CGUIListBox*>(pRoot->GetObjectByID(m_ListBoxID, false)) : nullptr;
    if (pList == nullptr)
        return;
    // A null or unknown sender, or a check box value that is not a BOOL, changes no stored
    // setting, but the list is still filtered with the settings kept so far.
    if (pSender != nullptr)
    {
        const ObjectHandle_t senderID = pSender->GetObjectID();
        if (senderID == MARK_UNREFERENCED_ID && value.GetType() == CGUIValue::BOOL)
        {
            m_bMarkUnreferenced = value.ToBool();
            auto* pGui = dynamic_cast<MyGUI*>(pRoot);
            Workspace* pWorkspace = pGui != nullptr ? pGui->FindWorkspace() : nullptr;
            if (m_bMarkUnreferenced && pWorkspace != nullptr && !pWorkspace->IsUninitialized())
                pWorkspace->CountResourceUsage(false);
        }
        else if (senderID == SHOW_STANDARD_ID && value.GetType() == CGUIValue::BOOL)
        {
            m_bShowStandardResources = value.ToBool();
        }
        else if (senderID == FILTER_FIELD_ID)
        {
            m_FilterText = value.ToString();
        }
    }
    ApplyFilter(pList, m_FilterText, pSender);
}
