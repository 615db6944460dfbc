#ifndef CGUIBASERADIOBUTTON_H
#define CGUIBASERADIOBUTTON_H

#include "CGUIBaseCheckBox.h"

class CGUIRadioButtonGroup;

// A check box that belongs to a radio button group, which keeps at most one
// of its buttons selected. A click does not select the button itself: it
// goes on to the group, which selects the pressed button. Drawn on its own
// it is a disc with a dot in the framework's default colours.
class CGUIBaseRadioButton : public CGUIBaseCheckBox
{
  public:
    // Built without a parent: a given group takes the button in as its
    // child (a selected newcomer deselects the group's selected button).
    CGUIBaseRadioButton(CGUIRadioButtonGroup* pGroup, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, bool bSelected, const ObjectHandle_t& objectID);
    CGUIBaseRadioButton(CGUIRadioButtonGroup* pGroup, const CGUIRect& rect, bool bSelected,
                        const ObjectHandle_t& objectID);
    // For streaming: no group.
    CGUIBaseRadioButton();

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Queues the command only; false, so that the group sees the click.
    bool DoClick(const float& fX, const float& fY) override;
    bool DoDraw() override;

    // Not owned: the group owns the button as its child.
    CGUIRadioButtonGroup* GetGroup() const { return m_pGroup; }
    void SetGroup(CGUIRadioButtonGroup* pGroup) { m_pGroup = pGroup; }
    // Has the group select this button, while the group is the parent.
    void SelectInGroup();

  private:
    // The class's tag name: one text for every place that names the object by its class.
    static const Qo_String& SharedClassTagName();

    void JoinGroup(CGUIRadioButtonGroup* pGroup);

    CGUIRadioButtonGroup* m_pGroup;
};

#endif // CGUIBASERADIOBUTTON_H
