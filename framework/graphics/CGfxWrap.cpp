#include "CGfxWrap.h"

#include "CGUI.h"
#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "Qo_String.h"

CGfxWrap::CGfxWrap()
    : m_ubCurrentAlpha(255), m_fCurrentAlphaFactor(1.0f), m_uiForegroundColor(0), m_bInvalidationLocked(false),
      m_pFallbackPlane(nullptr), m_uiPlaneCount(0), m_ppPlanes(nullptr), m_uiActivePlane(0)
{
    CGUIComponentRegistry::GetInstance()->SetGfxWrap(this);
}

CGfxWrap::~CGfxWrap()
{
    // The planes are normally gone already (the application object deletes
    // them); whatever is left is still owned here.
    DeleteAllBitmapPlanes();
    delete[] m_ppPlanes;
    // A registry entry must never outlive the wrapper it names.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasGfxWrap() && pRegistry->GetGfxWrap() == this)
        pRegistry->SetGfxWrap(nullptr);
}

void CGfxWrap::ResetCliprect()
{
    m_Cliprect.valid = false;
}

void CGfxWrap::GetCliprect(CGUIRect& clip)
{
    clip = m_Cliprect;
}

void CGfxWrap::StoreCliprect(const CGUIRect& clip)
{
    CGUIRect cut(clip);
    if (!m_RefreshArea.valid || !cut.Overlaps(m_RefreshArea))
        cut.valid = false;
    else
        cut.Intersect(m_RefreshArea);
    m_Cliprect = cut;
}

void CGfxWrap::SetRefreshArea(const float& fX1, const float& fY1, const float& fX2, const float& fY2)
{
    m_RefreshArea = CGUIRect(fX1, fY1, fX2, fY2);
}

void CGfxWrap::InvalidateRect(const CGUIRect& area)
{
    if (!area.valid || m_bInvalidationLocked)
        return;
    CGUIRect grown(area);
    bool bMerged = true;
    while (bMerged)
    {
        bMerged = false;
        for (auto* pNode = m_InvalidatedAreas.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            if (pNode->m_Element.Overlaps(grown))
            {
                grown.Union(pNode->m_Element);
                m_InvalidatedAreas.RemoveNode(pNode);
                bMerged = true;
                break;
            }
        }
    }
    m_InvalidatedAreas.AddAtEnd(grown);
}

Qo_UInt32 CGfxWrap::CreateBitmapPlane(CGUIObject* pObject, const float& fWidth, const float& fHeight)
{
    Qo_UInt32 uiIndex = 0;
    while (uiIndex < m_uiPlaneCount && m_ppPlanes[uiIndex] != nullptr)
        ++uiIndex;
    if (uiIndex == m_uiPlaneCount)
    {
        CGUIBitmapPlane** ppGrown = new CGUIBitmapPlane*[m_uiPlaneCount + 1];
        for (Qo_UInt32 i = 0; i < m_uiPlaneCount; ++i)
            ppGrown[i] = m_ppPlanes[i];
        ppGrown[m_uiPlaneCount] = nullptr;
        delete[] m_ppPlanes;
        m_ppPlanes = ppGrown;
        ++m_uiPlaneCount;
    }
    m_ppPlanes[uiIndex] = NewBitmapPlane(uiIndex + 1, pObject, fWidth, fHeight);
    return uiIndex + 1;
}

CGUIBitmapPlane* CGfxWrap::NewBitmapPlane(Qo_UInt32 uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                          const float& fHeight)
{
    return new CGUIBitmapPlane(uiPlaneID, pObject, fWidth, fHeight);
}

CGUIBitmapPlane* CGfxWrap::GetBitmapPlane(Qo_UInt32 uiPlaneID)
{
    if (uiPlaneID >= 1 && uiPlaneID <= m_uiPlaneCount && m_ppPlanes[uiPlaneID - 1] != nullptr)
        return m_ppPlanes[uiPlaneID - 1];
    if (uiPlaneID != 0)
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", "CGfxWrap::GetBitmapPlane: You tried to access a bitmap-plane that does not exist\n", "", "");
    if (m_pFallbackPlane == nullptr)
        m_pFallbackPlane = new CGUIBitmapPlane(0, nullptr, 1.0f, 1.0f);
    return m_pFallbackPlane;
}

void CGfxWrap::DeleteBitmapPlane(Qo_UInt32 uiPlaneID)
{
    if (uiPlaneID < 1 || uiPlaneID > m_uiPlaneCount)
        return;
    delete m_ppPlanes[uiPlaneID - 1];
    m_ppPlanes[uiPlaneID - 1] = nullptr;
}

void CGfxWrap::DeleteBitmapPlanesOfObject(const CGUIObject* pObject)
{
    for (Qo_UInt32 i = 0; i < m_uiPlaneCount; ++i)
    {
        if (m_ppPlanes[i] != nullptr && m_ppPlanes[i]->GetObject() == pObject)
        {
            delete m_ppPlanes[i];
            m_ppPlanes[i] = nullptr;
        }
    }
}

void CGfxWrap::DeleteAllBitmapPlanes()
{
    for (Qo_UInt32 i = 0; i < m_uiPlaneCount; ++i)
    {
        delete m_ppPlanes[i];
        m_ppPlanes[i] = nullptr;
    }
    delete m_pFallbackPlane;
    m_pFallbackPlane = nullptr;
}

bool CGfxWrap::FlushBitmapPlane()
{
    if (m_uiActivePlane == 0)
        return false;
    return GetBitmapPlane(m_uiActivePlane)->Flush();
}

bool CGfxWrap::ActivateBitmapPlane(Qo_UInt32 uiPlaneID)
{
    if (uiPlaneID == m_uiActivePlane)
        return true;
    if (uiPlaneID == 0)
        return DeactivateBitmapPlane();
    if (m_uiActivePlane != 0)
        FlushBitmapPlane();
    CGUIBitmapPlane* pPlane = GetBitmapPlane(uiPlaneID);
    if (pPlane->GetPlaneID() == 0)
        return false;
    m_uiActivePlane = uiPlaneID;
    m_SavedRefreshArea = m_RefreshArea;
    m_SavedCliprect = m_Cliprect;
    bool bResult = pPlane->BeginRendering();
    m_RefreshArea = CGUIRect(0.0f, 0.0f, pPlane->GetWidth(), pPlane->GetHeight());
    SetCliprect(m_RefreshArea);
    return bResult;
}

bool CGfxWrap::DeactivateBitmapPlane()
{
    if (m_uiActivePlane == 0)
        return false;
    FlushBitmapPlane();
    CGUIBitmapPlane* pPlane = GetBitmapPlane(m_uiActivePlane);
    m_RefreshArea = m_SavedRefreshArea;
    SetCliprect(m_SavedCliprect);
    m_uiActivePlane = 0;
    return pPlane->EndRendering();
}

void CGfxWrap::Refresh()
{
    m_ubCurrentAlpha = 255;
    m_fCurrentAlphaFactor = 1.0f;
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot == nullptr)
    {
        return;
    }
    // Objects whose geometry changed invalidate their areas here, so those
    // areas are painted in this same cycle.
    pRoot->UpdateGeometryRecursive();
    if (m_InvalidatedAreas.GetCount() == 0)
    {
        return;
    }
    // Invalidations made while painting are ignored: an object that
    // invalidates itself while it is painted is not painted again.
    m_bInvalidationLocked = true;
    for (auto* pNode = m_InvalidatedAreas.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const CGUIRect area = pNode->m_Element;
        if (!area.valid)
        {
            continue;
        }
        m_RefreshArea = area;
        pRoot->Paint(area);
    }
    m_InvalidatedAreas.RemoveAll();
    m_RefreshArea = CGUIRect();
    m_bInvalidationLocked = false;
}

Qo_UInt32 CGfxWrap::GetPhysicalScreenWidth()
{
    return 0;
}

Qo_UInt32 CGfxWrap::GetPhysicalScreenHeight()
{
    return 0;
}
