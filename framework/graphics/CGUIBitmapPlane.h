#ifndef CGUIBITMAPPLANE_H
#define CGUIBITMAPPLANE_H

#include "Qo_Types.h"

class CGUIObject;

// An off-screen drawing surface that belongs to one GUI object: the object
// is painted into it once and the plane is then drawn instead of the object.
// The graphics back end creates and owns the planes; this base holds the
// plane's identity and size. So far it holds no texture-coordinate or
// rotation data: drawing, clearing and rendering into a plane belong to the
// back ends' plane classes, and a back end without plane support keeps these
// base versions (drawing only logs).
class CGUIBitmapPlane
{
public:
    CGUIBitmapPlane(const Qo_UInt32& uiPlaneID, CGUIObject* pObject, const float& fWidth, const float& fHeight);
    CGUIBitmapPlane(const CGUIBitmapPlane&) = delete;
    CGUIBitmapPlane& operator=(const CGUIBitmapPlane&) = delete;

    // Draws the plane at its object's place with the foreground colour's
    // alpha; the base only logs, since it has no pixels.
    virtual void DoDraw();
    // Fills the plane with the colour; nothing in the base.
    virtual void Clear(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                       const Qo_UByte& ubAlpha);
    virtual ~CGUIBitmapPlane();
    // Called before another drawing target is chosen.
    virtual bool Flush();
    // Drawing goes into the plane from here on (activation by the back end).
    virtual bool BeginRendering();
    // Drawing goes back to the screen.
    virtual bool EndRendering();

    Qo_UInt32 GetPlaneID() const { return m_uiPlaneID; }
    CGUIObject* GetObject() const { return m_pObject; }
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }

protected:
    Qo_UInt32 m_uiPlaneID;
    CGUIObject* m_pObject;
    float m_fWidth;
    float m_fHeight;
};

#endif // CGUIBITMAPPLANE_H
