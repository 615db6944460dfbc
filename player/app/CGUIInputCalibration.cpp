/*
 * Collects two clicks on targets in opposite screen corners and then ends its own loop with a quit
 * command. The number of points taken drives everything: it picks the slot a click is stored in,
 * the target that is drawn and the moment to quit. The points are read out afterwards as whole
 * numbers.
 */
#include "CGUIInputCalibration.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIQuitCmd.h"
#include "CGfxWrap.h"
#include "NSmartPtrSharedPtr.h"

namespace
{
const Qo_UByte TARGET_SIZE = 10;
const Qo_UInt32 BLACK = 0xFF000000u;
const Qo_UInt32 WHITE = 0xFFFFFFFFu;
} // namespace

CGUIInputCalibration::CGUIInputCalibration(Qo_UInt32 uiWidth, Qo_UInt32 uiHeight)
    : CGUI(0.0f, 0.0f, static_cast<float>(uiWidth), static_cast<float>(uiHeight), ObjectHandle_t(0)),
      m_ubTargetSize(TARGET_SIZE), m_ubPointCount(0), m_afX{0.0f, 0.0f}, m_afY{0.0f, 0.0f}
{
}

CGUIInputCalibration::~CGUIInputCalibration() = default;

bool CGUIInputCalibration::DoClick(const float& fX, const float& fY)
{
    // This bound also keeps the index inside the two-element arrays; a third click stores nothing
    // and only quits again.
    if (m_ubPointCount < 2)
    {
        m_afX[m_ubPointCount] = fX;
        m_afY[m_ubPointCount] = fY;
        ++m_ubPointCount;
        // The first click stops here with the count at 1; the second raises it to 2 and goes on to
        // the quit.
        if (m_ubPointCount == 1)
            return true;
    }
    // The pair is complete: this screen's loop ends after the current turn.
    NSmartPtr::SharedPtr<CGUICommand> pQuit(new CGUIQuitCmd());
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(pQuit);
    return true;
}

bool CGUIInputCalibration::DoDraw()
{
    CGfxWrap* pGfxWrap = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    pGfxWrap->SetForegroundColor(BLACK);
    pGfxWrap->FilledRect(CGUIRect(0.0f, 0.0f, GetWidth(), GetHeight()));
    const float fSize = static_cast<float>(m_ubTargetSize);
    // With both points taken neither branch applies, and the screen stays black until the loop
    // ends.
    if (m_ubPointCount == 0)
    {
        pGfxWrap->SetForegroundColor(WHITE);
        pGfxWrap->Ellipse(CGUIRect(0.0f, 0.0f, fSize, fSize), true);
    }
    else if (m_ubPointCount == 1)
    {
        // The corner of the screen, which may differ from this object's size.
        const float fWidth = static_cast<float>(pGfxWrap->GetPhysicalScreenWidth());
        const float fHeight = static_cast<float>(pGfxWrap->GetPhysicalScreenHeight());
        pGfxWrap->SetForegroundColor(WHITE);
        // On a screen of 800 by 480 the target of size 10 fills the rectangle from (790, 470) to
        // (800, 480).
        pGfxWrap->Ellipse(CGUIRect(fWidth - fSize, fHeight - fSize, fWidth, fHeight), true);
    }
    return true;
}

void CGUIInputCalibration::GetFirstPoint(Qo_Int32& iX, Qo_Int32& iY) const
{
    GetPoint(0, iX, iY);
}

void CGUIInputCalibration::GetSecondPoint(Qo_Int32& iX, Qo_Int32& iY) const
{
    GetPoint(1, iX, iY);
}

void CGUIInputCalibration::GetPoint(Qo_UByte ubIndex, Qo_Int32& iX, Qo_Int32& iY) const
{
    // The index is not checked; the two callers pass 0 and 1.
    iX = static_cast<Qo_Int32>(m_afX[ubIndex]);
    iY = static_cast<Qo_Int32>(m_afY[ubIndex]);
}
