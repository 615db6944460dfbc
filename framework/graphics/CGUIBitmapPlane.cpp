#include "CGUIBitmapPlane.h"

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "Qo_String.h"

CGUIBitmapPlane::CGUIBitmapPlane(const Qo_UInt32& uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                 const float& fHeight)
    : m_uiPlaneID(uiPlaneID), m_pObject(pObject), m_fWidth(fWidth), m_fHeight(fHeight)
{
}

CGUIBitmapPlane::~CGUIBitmapPlane() = default;

void CGUIBitmapPlane::DoDraw()
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
        "ERROR: ",
        "DoDraw of an CGUIBaseBitmap has been called! This may happen, if the used GfxWrapper does not support "
        "render2Bitmap\n",
        "", "");
}

void CGUIBitmapPlane::Clear(const Qo_UByte&, const Qo_UByte&, const Qo_UByte&, const Qo_UByte&)
{
}

bool CGUIBitmapPlane::Flush()
{
    return true;
}

bool CGUIBitmapPlane::BeginRendering()
{
    return true;
}

bool CGUIBitmapPlane::EndRendering()
{
    return true;
}
