#ifndef CGUIRADIOBUTTONGROUP_H
#define CGUIRADIOBUTTONGROUP_H

#include "CGUICompositeObject.h"
#include "CGUISubject.h"

class CGUIBaseRadioButton;
class CGUIObserver;
class CGUIValue;

// A composite that takes only radio buttons as its children and keeps at
// most one of them selected. Selecting another button (by a click, by a
// value or from code) deselects the one before, tells the group's observers
// and hands the button's index among the group's radio buttons to the data
// pool.
class CGUIRadioButtonGroup : public CGUICompositeObject
{
  public:
    CGUIRadioButtonGroup(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& objectID);
    CGUIRadioButtonGroup(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIRadioButtonGroup();

    // The children are read, then only the first selected button stays
    // selected.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Selects the pressed object when it is one of the group's buttons; a
    // click on the free area changes nothing. True: the click ends here.
    bool DoClick(const float& fX, const float& fY) override;
    // Selects the radio button at the child index the value holds, then
    // hands the value to the data pool. True when a button stands there.
    bool SetValue(const CGUIValue& value) override;
    // Anything but a radio button throws CGUIIllegalChildException.
    bool AddObject(CGUIObject* pObject) override;

    // --- new virtual operation ---------------------------------------------

    // False for null. The button joins the group; a selected one deselects
    // the group's selected button first.
    virtual bool AddRadioButton(CGUIBaseRadioButton* pButton);

    // The first selected child, in child-list order; null when none is.
    CGUIBaseRadioButton* GetSelectedButton() const;
    // Nothing for a button that is not a child or is selected already.
    void SelectRadioButton(CGUIBaseRadioButton* pButton);
    void AddObserver(CGUIObserver* pObserver);

  private:
    void Init();

    CGUISubject m_Subject;
};

#endif // CGUIRADIOBUTTONGROUP_H
