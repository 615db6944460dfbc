#ifndef CGUIPOINTEROVERLAY_H
#define CGUIPOINTEROVERLAY_H

// Draws a mouse pointer into the GUI itself, on top of everything, for
// displays without a visible system cursor. So far this holds the two
// operations the application object calls; the drawing comes with the
// overlay itself.
class CGUIPointerOverlay
{
public:
    CGUIPointerOverlay() = default;
    virtual ~CGUIPointerOverlay() = default;

    // Once per main-loop turn, before the redraw.
    void Update() {}
    // After the tree was painted; the result is the paint pass's result.
    bool Draw() { return false; }
};

#endif
