/*
 * Holds the pages of a tab container and reports additions and removals to it. AddObject and
 * AddTab both end in the base class's AddObject followed by TellContainer, which makes the
 * container match its buttons to the pages. The container pointer is not streamed; the container
 * sets it when it adopts the area.
 */
#include "CGUITabClientArea.h"

#include "CGUIIllegalChildException.h"
#include "CGUITabContainer.h"
#include "CGUITabItem.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned TABCLIENTAREA_CLASS_VERSION = 1;
} // namespace

CGUITabClientArea::CGUITabClientArea(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pContainer(nullptr)
{
}

CGUITabClientArea::CGUITabClientArea() : CGUICompositeObject(), m_pContainer(nullptr)
{
}

void CGUITabClientArea::TellContainer()
{
    // Without a container, as while an area is being read, pages come and go with no button
    // update.
    if (m_pContainer != nullptr)
        m_pContainer->UpdateTabs();
}

bool CGUITabClientArea::AddObject(CGUIObject* pObject)
{
    if (pObject == nullptr)
        return false;
    if (dynamic_cast<CGUITabItem*>(pObject) == nullptr)
        throw CGUIIllegalChildException();
    return AddTab(pObject);
}

bool CGUITabClientArea::AddTab(CGUIObject* pObject)
{
    // The base class goes first: the container counts the children, so the new page must already
    // be among them.
    const bool bAdded = CGUICompositeObject::AddObject(pObject);
    TellContainer();
    return bAdded;
}

bool CGUITabClientArea::RemoveObject(CGUIObject* pObject)
{
    const bool bRemoved = CGUICompositeObject::RemoveObject(pObject);
    TellContainer();
    return bRemoved;
}

void CGUITabClientArea::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_TABCLIENTAREA, TABCLIENTAREA_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}

void CGUITabClientArea::ReadFromStream()
{
    ReadAndCheckClassVersion(TABCLIENTAREA_CLASS_VERSION, 0);
    CGUICompositeObject::ReadFromStream();
}
