#ifndef COLORQUICKSELECTIONBHVR_H
#define COLORQUICKSELECTIONBHVR_H

#include "CGUIBehaviourDecorator.h"
#include "Qo_Types.h"

namespace qev
{
class ColorSelectionDialog;

// The behaviour of a palette or recent-colour square of the colour picker: a
// click or a drag on it makes its colour the picker's current one. Both are
// answered as handled.
class ColorQuickSelectionBHVR : public CGUIBehaviourDecorator
{
public:
    ColorQuickSelectionBHVR(CGUIObject* pSquare, ColorSelectionDialog& dialog, Qo_UInt32 uiColor);
    ~ColorQuickSelectionBHVR() override;

    bool DoClick(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;

    Qo_UInt32 GetColor() const { return m_uiColor; }

private:
    ColorSelectionDialog& m_Dialog;
    Qo_UInt32 m_uiColor;
};

} // namespace qev

#endif
