#ifndef CGUIOBJECTSTATEBEHAVIOUR_H
#define CGUIOBJECTSTATEBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"
#include "ObjectHandle_t.h"

// A click sets the focussable, invisible, grayed-out and disabled states of
// another object (of a composite's whole subtree) to the behaviour's
// values, or with Toggle inverts those of them that the behaviour names.
class CGUIObjectStateBehaviour : public CGUIBehaviourDecorator
{
public:
    CGUIObjectStateBehaviour();
#ifndef VELTRA_PLAYER_BUILD
    // The player builds its behaviours from streams only.
    CGUIObjectStateBehaviour(ObjectHandle_t objectID, bool bToggle, bool bFocussable, bool bInvisible,
                             bool bGrayedOut, bool bDisabled);
#endif
    ~CGUIObjectStateBehaviour() override;

    // Nothing when no object has the ID.
    bool DoClick(const float& fX, const float& fY) override;

    // Version 1 has no Toggle, which then keeps its value.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

private:
    ObjectHandle_t m_ObjectID;
    bool m_bToggle;
    bool m_bFocussable;
    bool m_bInvisible;
    bool m_bGrayedOut;
    bool m_bDisabled;
};

#endif // CGUIOBJECTSTATEBEHAVIOUR_H
