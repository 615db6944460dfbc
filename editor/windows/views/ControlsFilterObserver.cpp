/*
 * Filters the catalogue by walking two levels: the expanding groups in the scrolled container and
 * the icon buttons inside each. A notification's text goes straight to ApplyFilter, which settles
 * the entries first, then their group, and runs the layout and the scroll bars last, because both
 * depend on what is still shown.
 */
#include "ControlsFilterObserver.h"

#include "CGUIExpandingComposite.h"
#include "CGUIIconButton.h"
#include "CGUILayouter.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIScrollView.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CommonHelpers.h"

qev::ControlsFilterObserver::ControlsFilterObserver(CGUIScrollView* pCatalogueView)
    : m_pCatalogueView(pCatalogueView)
{
}

qev::ControlsFilterObserver::~ControlsFilterObserver() = default;

void qev::ControlsFilterObserver::OnNotification(const CGUIValue& value, const CGUIObject* /*pSender*/,
                                                 unsigned /*x*/, unsigned /*y*/)
{
    ApplyFilter(value.ToString());
}

void qev::ControlsFilterObserver::ApplyFilter(const Qo_String& text)
{
    if (m_pCatalogueView == nullptr)
        return;
    // Filter and label are both lowered, so "BUT" finds "Button".
    const Qo_String filter = CommonHelpers::ToLower(text);
    m_pCatalogueView->InvalidateArea();
    CGUICompositeObject* pContainer = m_pCatalogueView->GetScrolledContainer();
    if (pContainer == nullptr)
        return;
    for (Qo_UInt32 i = 0; i < pContainer->GetChildCount(); ++i)
    {
        auto* pGroup = dynamic_cast<CGUIExpandingComposite*>(pContainer->GetChild(i));
        if (pGroup == nullptr || pGroup->GetContainer() == nullptr)
            continue;
        CGUICompositeObject* pEntries = pGroup->GetContainer();
        bool bMatched = false;
        for (Qo_UInt32 j = 0; j < pEntries->GetChildCount(); ++j)
        {
            auto* pEntry = dynamic_cast<CGUIIconButton*>(pEntries->GetChild(j));
            if (pEntry == nullptr)
                continue;
            // An entry without label counts as empty text, so only an empty filter shows it.
            const Qo_String label =
                pEntry->GetLabel() != nullptr ? CommonHelpers::ToLower(pEntry->GetLabel()->GetText()) : Qo_String();
            // 0xFFFFFFFF is Find's answer for no occurrence; 0 is a match at the start.
            const bool bShown = filter.IsEmpty() || label.Find(filter, 0) != 0xFFFFFFFFu;
            pEntry->SetInvisible(!bShown);
            bMatched = bMatched || bShown;
        }
        pGroup->UpdateHeight();
        pGroup->SetInvisible(!bMatched);
    }
    if (CGUILayouter* pLayouter = pContainer->GetLayouter())
        pLayouter->DoLayout(4);
    m_pCatalogueView->AdjustScrollBars();
    m_pCatalogueView->InvalidateArea();
}
