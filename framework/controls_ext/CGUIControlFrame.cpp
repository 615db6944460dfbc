/*
 * Stateless helpers that controls share for standard images, streamed colours, filled areas and
 * timer callbacks. Each call fetches the registry or stream singleton anew, so nothing is held
 * between calls.
 */
#include "CGUIControlFrame.h"

#include "CGUIColorPropertyObserver.h"
#include "CGUIComponentRegistry.h"
#include "CGUIProperties.h"
#include "CGUIRect.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGfxWrap.h"
#include "GlobalPropertyID.h"

bool CGUIControlFrame::UsesStandardImages()
{
    return CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES);
}

// A result of 0 stands for no image, so a control can pass it on without asking for the property
// itself.
ImageResource_t CGUIControlFrame::StandardImage(ImageResource_t standardImage)
{
    return UsesStandardImages() ? standardImage : 0;
}

ColorOrProperty_t CGUIControlFrame::ReadColor(const char* tag, bool bWithProperties)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    if (bWithProperties)
        return pReader->ReadColor(tag);
    ColorOrProperty_t color;
    color.value = pReader->ReadHex(tag);
    return color;
}

void CGUIControlFrame::WriteColor(const CGUIColorPropertyObserver& colors, unsigned uiSlot, const char* tag)
{
    CGUIStreamWriter::GetInstance()->WriteColor(colors.GetColorOrProperty(uiSlot), tag);
}

void CGUIControlFrame::FillRect(const CGUIRect& area, Qo_UInt32 uiColor)
{
    // An invalid area returns before the back end is touched. After a real fill the foreground
    // colour stays changed, so later drawing has to set its own.
    if (!area.valid)
        return;
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    pGfx->SetForegroundColor(uiColor);
    pGfx->FilledRect(area);
}

void CGUIControlFrame::StartTimer(CGUIAnimatable* pClient, unsigned uiInterval)
{
    CGUIComponentRegistry::GetInstance()->GetTimer()->AddCallback(uiInterval, pClient);
}

void CGUIControlFrame::StopTimer(CGUIAnimatable* pClient)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Asked first, so that a control stopped while the registry has no timer does not call
    // GetTimer.
    if (pRegistry->HasTimer())
        pRegistry->GetTimer()->RemoveCallback(pClient);
}
