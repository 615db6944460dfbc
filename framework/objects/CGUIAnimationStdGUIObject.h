#ifndef CGUIANIMATIONSTDGUIOBJECT_H
#define CGUIANIMATIONSTDGUIOBJECT_H

#include "CGUIAnimation.h"

// Drives up to five properties of its object at once: entry i drives
// property i (0 x, 1 y, 2 width, 3 height, 4 alpha) while its enabled flag
// is set. Every curve applies here, EASE_NONE too, which holds the start
// value.
class CGUIAnimationStdGUIObject : public CGUIAnimation
{
public:
    static constexpr unsigned NofProperties = 5;

    CGUIAnimationStdGUIObject();
    ~CGUIAnimationStdGUIObject() override;

    void Animate(const unsigned& uiElapsed) override;
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    bool IsEnabled(const unsigned& uiProperty) const;
    void SetEnabled(const unsigned& uiProperty, const bool& bEnabled);

private:
    bool m_abEnabled[NofProperties];
};

#endif // CGUIANIMATIONSTDGUIOBJECT_H
