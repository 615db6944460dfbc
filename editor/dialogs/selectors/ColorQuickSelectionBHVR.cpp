/*
 * Turns clicks and drags on a coloured square into SetCurrentColor calls on the dialog, with the
 * colour fixed at construction. The dialog is held by reference and must outlive the behaviour.
 */
#include "ColorQuickSelectionBHVR.h"

#include "ColorSelectionDialog.h"

qev::ColorQuickSelectionBHVR::ColorQuickSelectionBHVR(CGUIObject* pSquare, ColorSelectionDialog& dialog,
                                                      Qo_UInt32 uiColor)
    : CGUIBehaviourDecorator(pSquare), m_Dialog(dialog), m_uiColor(uiColor)
{
}

qev::ColorQuickSelectionBHVR::~ColorQuickSelectionBHVR() = default;

bool qev::ColorQuickSelectionBHVR::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    // The current colour again changes nothing and queues no preview.
    m_Dialog.SetCurrentColor(m_uiColor);
    return true;
}

bool qev::ColorQuickSelectionBHVR::DoDrag(const float& /*fDx*/, const float& /*fDy*/, const float& fX,
                                          const float& fY)
{
    // Repeated calls during a drag end in SetCurrentColor's early return.
    return DoClick(fX, fY);
}
