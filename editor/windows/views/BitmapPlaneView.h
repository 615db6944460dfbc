#ifndef BITMAPPLANEVIEW_H
#define BITMAPPLANEVIEW_H

#include "CGUIRadioButton.h"
#include "Qo_String.h"

class CGUIRadioButtonGroup;

namespace qev
{

// One entry of the dialog list's thumbnails: a radio button of the
// thumbnail group that stands for one dialog of the project. Above its label
// it shows the dialog's preview plane scaled into the preview box (the
// entry's top-left part, 10 narrower and 30 lower than the entry), and it is
// shaded while selected. The preview plane belongs to the graphics back end
// and is made by the project's dialog list; the entry only resizes and
// places it each time it is drawn.
class BitmapPlaneView : public CGUIRadioButton
{
public:
    // How much narrower and lower than the entry the preview box is.
    static constexpr float PREVIEW_WIDTH_MARGIN = 10.0f;
    static constexpr float PREVIEW_HEIGHT_MARGIN = 30.0f;
    // Where the picture and the selection shading lie against the entry.
    static constexpr float PREVIEW_OFFSET_X = 10.0f;
    static constexpr float PREVIEW_OFFSET_Y = 8.0f;
    // The grey of the selection shading.
    static constexpr Qo_UByte SHADING_GREY = 0x36;

    BitmapPlaneView(CGUIRadioButtonGroup* pGroup, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& objectID);
    ~BitmapPlaneView() override;

    // The shading when selected, the radio button, then the preview picture.
    // False without a dialog name; otherwise the radio button's result.
    bool DoDraw() override;

    const Qo_String& GetDialogName() const { return m_DialogName; }
    void SetDialogName(const Qo_String& name) { m_DialogName = name; }

private:
    // Scales and places the dialog's preview plane into the preview box and
    // draws it; nothing without a preview or without room for it.
    void DrawPreview(float fBoxWidth, float fBoxHeight) const;

    Qo_String m_DialogName;
};

} // namespace qev

#endif
