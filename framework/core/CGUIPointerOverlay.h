#ifndef CGUIPOINTEROVERLAY_H
#define CGUIPOINTEROVERLAY_H

#include "ImageResource_t.h"
#include "Qo_Types.h"

// Draws a mouse pointer into the GUI itself, on top of everything, at the
// position the event handler saw last: for displays on which the system's
// cursor is not visible. The application object updates it once per turn and
// draws it after the whole tree.
class CGUIPointerOverlay
{
public:
    // The standard fake cursor image.
    static constexpr ImageResource_t DEFAULT_IMAGE = -48;

    CGUIPointerOverlay();
    virtual ~CGUIPointerOverlay() = default;

    // Follows the last pointer position: invalidates the old and the new area
    // when it moved.
    void Update();
    // The cursor image when it is loaded, else an arrow of lines; true.
    bool Draw();

    Qo_UInt32 GetX() const { return m_uiX; }
    Qo_UInt32 GetY() const { return m_uiY; }

private:
    void InvalidateArea() const;

    ImageResource_t m_ImageID;
    Qo_UInt32 m_uiX;
    Qo_UInt32 m_uiY;
    Qo_Int32 m_iWidth;
    Qo_Int32 m_iHeight;
};

#endif
