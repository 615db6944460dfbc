#ifndef COLORSETRECENTCOLORBHVR_H
#define COLORSETRECENTCOLORBHVR_H

#include "CGUIBehaviourDecorator.h"

class CGUIGeometryObject;

namespace qev
{
class ColorSelectionDialog;

// The behaviour of the colour picker's add-to-recent button: a click puts
// the preview square's colour in front of the project's recent colours and
// shows them anew. Answered as handled.
class ColorSetRecentColorBHVR : public CGUIBehaviourDecorator
{
public:
    ColorSetRecentColorBHVR(CGUIObject* pButton, CGUIGeometryObject* pPreview, ColorSelectionDialog& dialog);
    ~ColorSetRecentColorBHVR() override;

    // Without an open project there is no list to add to; the squares are
    // shown anew all the same.
    bool DoClick(const float& fX, const float& fY) override;

private:
    CGUIGeometryObject* m_pPreview;
    ColorSelectionDialog& m_Dialog;
};

} // namespace qev

#endif
