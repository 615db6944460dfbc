/*
 * Clears the attribute manager's selection for the duration of a scope and brings it back at the
 * end. The object is remembered by UUID and not by pointer, since the scope may delete it and
 * build another with the same UUID.
 */
#include "AttributeSelectionKeeper.h"

#include "AttributeManager.h"
#include "CGUI.h"
#include "CGUIObject.h"
#include "CommonHelpers.h"

namespace
{
qev::AttributeManager* FindKeeperAttributeManager()
{
    return qev::AttributeManager::FindEditorManager();
}

// Walks up the parents, so the root counts as part of its own tree and a null object lies in none.
bool LiesInTree(const CGUIObject* pObject, const CGUIObject* pRoot)
{
    for (const CGUIObject* pStep = pObject; pStep != nullptr; pStep = pStep->GetParent())
    {
        if (pStep == pRoot)
            return true;
    }
    return false;
}
} // namespace

namespace qev
{

AttributeSelectionKeeper::AttributeSelectionKeeper(CGUIObject* pRoot) : m_Root(pRoot), m_UUID(), m_bReleased(false)
{
    AttributeManager* pAttributes = FindKeeperAttributeManager();
    CGUIObject* pShown = pAttributes != nullptr ? pAttributes->GetObject() : nullptr;
    // Leaving here keeps m_bReleased false, which makes the destructor do nothing.
    if (pRoot == nullptr || pShown == nullptr || !LiesInTree(pShown, pRoot))
        return;
    m_UUID = pShown->GetUUID();
    m_bReleased = true;
    pAttributes->SelectObject(nullptr);
}

AttributeSelectionKeeper::~AttributeSelectionKeeper()
{
    if (!m_bReleased || m_Root.Get() == nullptr)
        return;
    AttributeManager* pAttributes = FindKeeperAttributeManager();
    CGUIObject* pAgain = CommonHelpers::FindObjectByUUID(m_UUID, m_Root.Get());
    if (pAttributes == nullptr || pAgain == nullptr)
        return;
    // A destructor is noexcept by default, so an exception leaving it would end the program.
    try
    {
        pAttributes->SelectObject(pAgain);
    }
    catch (...)
    {
        // Showing is a courtesy; the restore itself is done.
        CommonHelpers::LogError(Qo_String("AttributeSelectionKeeper: could not show the object again.\n"));
    }
}

} // namespace qev
