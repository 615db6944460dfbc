#ifndef CGUIBASECHECKBOX_H
#define CGUIBASECHECKBOX_H

#include "CGUIBaseButton.h"
#include "CGUIRect.h"
#include "Qo_Types.h"

// A button with a selected state that a click toggles, and an icon area
// placed by a layout rule beside its label. Its click still queues the
// button's command.
class CGUIBaseCheckBox : public CGUIBaseButton
{
public:
    enum CheckBoxLayout
    {
        MANUAL_LAYOUT = 0,
        ICON_LEFT_AUTOSCALE = 1,
        ICON_RIGHT_AUTOSCALE = 2,
        ICON_LEFT_CENTERED = 3,
        ICON_RIGHT_CENTERED = 4,
        ICON_FILL_OBJECT = 5
    };

    // No label and no command; the icon sits left, scaled to the height.
    CGUIBaseCheckBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const bool& bSelected, const ObjectHandle_t& objectID);
    CGUIBaseCheckBox(CGUICompositeObject* pParent, const CGUIRect& rect, const bool& bSelected,
                     const ObjectHandle_t& objectID);
    // For streaming: not selected.
    CGUIBaseCheckBox();
    ~CGUIBaseCheckBox() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Toggles the selection, then the button's click; false.
    bool DoClick(const float& fX, const float& fY) override;

    virtual void SetSelected(const bool& bSelected);
    virtual bool IsSelected() const;

    int GetCheckBoxLayout() const { return m_iCheckBoxLayout; }
    const CGUIRect& GetIconRect() const { return m_IconRect; }

private:
    void Init(bool bSelected);

    bool m_bSelected;
    int m_iCheckBoxLayout;
    CGUIRect m_IconRect;
};

#endif // CGUIBASECHECKBOX_H
