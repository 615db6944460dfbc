#ifndef CGUIBASECHECKBOX_H
#define CGUIBASECHECKBOX_H

#include "CGUIBaseButton.h"
#include "CGUIRect.h"
#include "CGUISubject.h"

class CGUIObserver;
class CGUISelectableImages;
class CGUIValue;

// A button that keeps a "selected" state: a click turns it over, and every
// change is told to the selection observers and to the data pool. The state
// shows in an icon area that a layout rule places inside the control; a
// label goes beside it. Drawn on its own it is a small box with a check
// mark in the framework's default colours.
class CGUIBaseCheckBox : public CGUIBaseButton
{
  public:
    // Where the icon goes and how large it is.
    enum CheckBoxLayout
    {
        // The stored icon rectangle, as it is.
        MANUAL_LAYOUT = 0,
        // A square as large as the shorter side, at the left or right edge.
        ICON_LEFT_AUTOSCALE = 1,
        ICON_RIGHT_AUTOSCALE = 2,
        // The stored size, at the left or right edge, centred vertically.
        ICON_LEFT_CENTERED = 3,
        ICON_RIGHT_CENTERED = 4,
        // The whole control.
        ICON_FILL_OBJECT = 5
    };

    // No label, no command, layout ICON_LEFT_AUTOSCALE, an empty icon
    // rectangle.
    CGUIBaseCheckBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, bool bSelected, const ObjectHandle_t& objectID);
    CGUIBaseCheckBox(CGUICompositeObject* pParent, const CGUIRect& rect, bool bSelected,
                     const ObjectHandle_t& objectID);
    // For streaming: not selected.
    CGUIBaseCheckBox();

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Turns the state over, then queues the command; false, so that the
    // parents see the click too.
    bool DoClick(const float& fX, const float& fY) override;
    bool DoDraw() override;
    // Selected by the value's truth; the value then goes to the data pool.
    // True.
    bool SetValue(const CGUIValue& value) override;

    // --- new virtual operations, in their fixed order ---------------------

    // A change repaints the control and tells the selection observers and
    // the data pool (a bool value, the control as sender).
    virtual void SetSelected(bool bSelected);
    virtual bool IsSelected() const;
    // The icon area for the current size by the layout rule, relative to
    // the control; it is stored as the icon rectangle.
    virtual CGUIRect CalculateIconRect();
    // The label area beside the icon, relative to the control; empty
    // without a label.
    virtual CGUIRect CalculateLabelRect(const CGUIRect& iconRect);

    void AddSelectionObserver(CGUIObserver* pObserver);
    void SetCheckBoxLayout(int iLayout);
    int GetCheckBoxLayout() const { return m_iCheckBoxLayout; }
    // Kept as given; the automatic layouts replace it when the control is
    // drawn.
    void SetIconRect(const CGUIRect& rect) { m_IconRect = rect; }
    const CGUIRect& GetIconRect() const { return m_IconRect; }

  protected:
    // A rectangle relative to the control, in absolute coordinates.
    CGUIRect ToAbsolute(const CGUIRect& relative) const;
    // Moves the label beside the icon, touching only what differs, and
    // draws it.
    void PlaceAndDrawLabel(const CGUIRect& iconRect);
    // The drawing of the image-drawn forms: the state image of the
    // selection into the icon area, then the label.
    void DrawWithImages(const CGUISelectableImages& images);
    // The framework's default colour for the control's state: pressed,
    // else highlighted (also when focussed), else the plain one.
    Qo_UInt32 StateColor() const;
    // The colour a global colour property holds.
    static Qo_UInt32 PropertyColor(int iPropertyID);
    // Inset on every side; too small a rectangle comes out invalid.
    static CGUIRect Shrunk(const CGUIRect& rect, float fInset);

  private:
    void Init(bool bSelected);

    bool m_bSelected;
    int m_iCheckBoxLayout;
    CGUIRect m_IconRect;
    CGUISubject m_SelectionSubject;
};

#endif // CGUIBASECHECKBOX_H
