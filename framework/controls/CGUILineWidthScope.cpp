/*
 * Relies on SetLineWidth returning the width it replaces, which the destructor restores.
 */
#include "CGUILineWidthScope.h"

#include "CGfxWrap.h"

CGUILineWidthScope::CGUILineWidthScope(CGfxWrap* pGfx, float fWidth)
    : m_pGfx(pGfx), m_fSaved(pGfx->SetLineWidth(fWidth))
{
}

CGUILineWidthScope::~CGUILineWidthScope()
{
    m_pGfx->SetLineWidth(m_fSaved);
}
