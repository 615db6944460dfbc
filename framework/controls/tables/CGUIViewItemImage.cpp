/*
 * Shows a table cell as an image whose ID is the cell's value. The control is made on demand,
 * either by CreateObject or by a SetValue that finds none. CreateObject then runs InitObject,
 * which updates from the model and applies the generator's alpha and stretch setting.
 */
#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIViewItemImage.h"

#include "CGUIImage.h"
#include "CGUIRect.h"
#include "CGUITableView.h"
#include "CGUIValue.h"
#include "CGUIViewItemGeneratorImage.h"

CGUIViewItemImage::CGUIViewItemImage(CGUIViewItemGeneratorImage* pGenerator, const CGUIViewIndex& index,
                                     CGUITableView* pTableView)
    : CGUIViewItem(index, pTableView, false), m_pGenerator(pGenerator)
{
}

CGUIViewItemImage::~CGUIViewItemImage() = default;

void CGUIViewItemImage::SetValue(const CGUIValue& value)
{
    // CreateObject yields null here only when there is no table view; the value is then dropped.
    if (m_pControl == nullptr && CreateObject() == nullptr)
        return;
    static_cast<CGUIImage*>(m_pControl)->SetImage(value.ToInt(), false);
    m_pControl->InvalidateArea();
}

CGUIObject* CGUIViewItemImage::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    // The control must be stored before InitObject runs: InitObject returns at once without one,
    // and a SetValue during the model update would create a second image.
    m_pControl = new CGUIImage(m_pTableView, m_pTableView->GetCellRect(m_ViewIndex), 0, true, ObjectHandle_t(0));
    InitObject();
    return m_pControl;
}

bool CGUIViewItemImage::HandlesEditing()
{
    return false;
}

void CGUIViewItemImage::InitObject()
{
    if (m_pControl == nullptr)
        return;
    UpdateFromModel();
    m_pControl->SetDisabled(false);
    if (m_pGenerator != nullptr)
    {
        m_pControl->SetAlpha(m_pGenerator->GetAlpha());
        static_cast<CGUIImage*>(m_pControl)->SetStretchBlit(m_pGenerator->GetStretch());
    }
}

#endif // VELTRA_PLAYER_BUILD
