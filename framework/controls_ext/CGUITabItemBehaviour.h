#ifndef CGUITABITEMBEHAVIOUR_H
#define CGUITABITEMBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"

class CGUITabClientArea;

// The behaviour of a tab button: a click shows the page at its index and
// hides the others. It does not consume the click, so the button goes on
// to become the selected one of its group. It is made by the tab container
// and never streamed.
class CGUITabItemBehaviour : public CGUIBehaviourDecorator
{
  public:
    CGUITabItemBehaviour(CGUITabClientArea* pClientArea, unsigned uiTabIndex);

    // False, with or without a client area.
    bool DoClick(const float& fX, const float& fY) override;

    unsigned GetTabIndex() const { return m_uiTabIndex; }
    CGUITabClientArea* GetClientArea() const { return m_pClientArea; }

  private:
    CGUITabClientArea* m_pClientArea;
    unsigned m_uiTabIndex;
};

#endif // CGUITABITEMBEHAVIOUR_H
