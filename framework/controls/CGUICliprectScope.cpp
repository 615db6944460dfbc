/*
 * Clips drawing to the given area within the clip already set, so nested scopes can only narrow.
 */
#include "CGUICliprectScope.h"

#include "CGfxWrap.h"

CGUICliprectScope::CGUICliprectScope(CGfxWrap* pGfx, const CGUIRect& area) : m_pGfx(pGfx)
{
    m_pGfx->GetCliprect(m_Saved);
    CGUIRect clip = m_Saved;
    clip.Intersect(area);
    m_pGfx->SetCliprect(clip);
}

CGUICliprectScope::~CGUICliprectScope()
{
    m_pGfx->SetCliprect(m_Saved);
}
