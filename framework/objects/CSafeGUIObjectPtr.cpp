#include "CSafeGUIObjectPtr.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{
using Holders_t = std::unordered_map<const CGUIObject*, std::vector<CSafeGUIObjectPtr*>>;

// The holders of each object that some holder points to, so that an object's destruction finds its own
// holders at once instead of walking every holder there is (once per object: a large project's thousands of
// objects times its holders). Created on first use and never destroyed: holders in static storage may be
// constructed before and destroyed after any other static object.
Holders_t& Holders()
{
    static auto* pHolders = new Holders_t();
    return *pHolders;
}
} // namespace

void CSafeGUIObjectPtr::Attach()
{
    if (m_pObject != nullptr)
        Holders()[m_pObject].push_back(this);
}

void CSafeGUIObjectPtr::Detach()
{
    if (m_pObject == nullptr)
        return;
    auto found = Holders().find(m_pObject);
    if (found == Holders().end())
        return;
    std::vector<CSafeGUIObjectPtr*>& holders = found->second;
    auto self = std::find(holders.begin(), holders.end(), this);
    if (self != holders.end())
    {
        *self = holders.back();
        holders.pop_back();
    }
    if (holders.empty())
        Holders().erase(found);
}

void CSafeGUIObjectPtr::Point(CGUIObject* pObject)
{
    if (pObject == m_pObject)
        return;
    Detach();
    m_pObject = pObject;
    Attach();
}

CSafeGUIObjectPtr::CSafeGUIObjectPtr() : CSafeGUIObjectPtr(nullptr)
{
}

CSafeGUIObjectPtr::CSafeGUIObjectPtr(CGUIObject* pObject) : m_pObject(pObject)
{
    Attach();
}

CSafeGUIObjectPtr::CSafeGUIObjectPtr(const CSafeGUIObjectPtr& other) : CSafeGUIObjectPtr(other.m_pObject)
{
}

CSafeGUIObjectPtr& CSafeGUIObjectPtr::operator=(const CSafeGUIObjectPtr& other)
{
    Point(other.m_pObject);
    return *this;
}

CSafeGUIObjectPtr& CSafeGUIObjectPtr::operator=(CGUIObject* pObject)
{
    Point(pObject);
    return *this;
}

CSafeGUIObjectPtr::~CSafeGUIObjectPtr()
{
    Detach();
    m_pObject = nullptr;
}

void CSafeGUIObjectPtr::ClearPointersTo(const CGUIObject* pObject)
{
    if (pObject == nullptr)
        return;
    auto found = Holders().find(pObject);
    if (found == Holders().end())
        return;
    for (CSafeGUIObjectPtr* pHolder : found->second)
        pHolder->m_pObject = nullptr;
    Holders().erase(found);
}
