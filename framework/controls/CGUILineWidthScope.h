#ifndef CGUILINEWIDTHSCOPE_H
#define CGUILINEWIDTHSCOPE_H

class CGfxWrap;

// Sets the graphics back end's line width and puts back the width it found
// when the scope ends, so that the lines other objects draw afterwards (a
// slider's track, say) keep theirs.
class CGUILineWidthScope
{
  public:
    CGUILineWidthScope(CGfxWrap* pGfx, float fWidth);
    ~CGUILineWidthScope();
    CGUILineWidthScope(const CGUILineWidthScope&) = delete;
    CGUILineWidthScope& operator=(const CGUILineWidthScope&) = delete;

  private:
    CGfxWrap* m_pGfx;
    float m_fSaved;
};

#endif // CGUILINEWIDTHSCOPE_H
