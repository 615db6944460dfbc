#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIViewItemGeneratorImage.h"

#include "CGUIViewItemImage.h"

CGUIViewItemGeneratorImage::CGUIViewItemGeneratorImage(Qo_UByte ubAlpha, bool bStretch)
    : m_ubAlpha(ubAlpha), m_bStretch(bStretch)
{
}

CGUIViewItemGeneratorImage::~CGUIViewItemGeneratorImage() = default;

CGUIViewItem* CGUIViewItemGeneratorImage::CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index)
{
    return new CGUIViewItemImage(this, index, pTableView);
}

CGUIObject* CGUIViewItemGeneratorImage::CreateEditor(CGUIViewItem* /*pItem*/)
{
    return nullptr;
}

#endif // VELTRA_PLAYER_BUILD
