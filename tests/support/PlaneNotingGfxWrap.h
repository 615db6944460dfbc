#ifndef PLANENOTINGGFXWRAP_H
#define PLANENOTINGGFXWRAP_H

// A recording back end whose bitmap planes note in its log where and how
// large they are drawn, "PlaneDraw x,y,width,height" (the drawing offset and
// the drawing size), and the colour factors they are given,
// "PlaneColor a0,a1,a2,a3".

#include "CGUIBitmapPlane.h"
#include "RecordingGfxWrap.h"

class NotingPlane : public CGUIBitmapPlane
{
public:
    NotingPlane(RecordingGfxWrap& gfx, Qo_UInt32 uiPlaneID, CGUIObject* pObject, float fWidth, float fHeight)
        : CGUIBitmapPlane(uiPlaneID, pObject, fWidth, fHeight), m_Gfx(gfx)
    {
    }
    void DoDraw() override
    {
        m_Gfx.calls.push_back("PlaneDraw " +
                              RecordingGfxWrap::Join({GetDrawX(), GetDrawY(), GetWidth(), GetHeight()}));
    }
    void SetCornerAlpha(const Qo_UByte& ubAlpha0, const Qo_UByte& ubAlpha1, const Qo_UByte& ubAlpha2,
                        const Qo_UByte& ubAlpha3) override
    {
        m_Gfx.calls.push_back("PlaneColor " + RecordingGfxWrap::Join({float(ubAlpha0), float(ubAlpha1),
                                                                      float(ubAlpha2), float(ubAlpha3)}));
    }

private:
    RecordingGfxWrap& m_Gfx;
};

class PlaneNotingGfxWrap : public RecordingGfxWrap
{
public:
    PlaneNotingGfxWrap() : RecordingGfxWrap(800, 600) {}
    CGUIBitmapPlane* NewBitmapPlane(Qo_UInt32 uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                    const float& fHeight) override
    {
        return new NotingPlane(*this, uiPlaneID, pObject, fWidth, fHeight);
    }
};

#endif
