#ifndef CGUICLIPRECTSCOPE_H
#define CGUICLIPRECTSCOPE_H

#include "CGUIRect.h"

class CGfxWrap;

// Narrows the graphics back end's clipping rectangle to its intersection
// with an area and puts back the rectangle it found when the scope ends, so
// that a control that clips its own drawing never leaves its clip to the
// objects painted after it, also when a drawing call throws.
class CGUICliprectScope
{
  public:
    CGUICliprectScope(CGfxWrap* pGfx, const CGUIRect& area);
    ~CGUICliprectScope();
    CGUICliprectScope(const CGUICliprectScope&) = delete;
    CGUICliprectScope& operator=(const CGUICliprectScope&) = delete;

  private:
    CGfxWrap* m_pGfx;
    CGUIRect m_Saved;
};

#endif // CGUICLIPRECTSCOPE_H
