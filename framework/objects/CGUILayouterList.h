#ifndef CGUILAYOUTERLIST_H
#define CGUILAYOUTERLIST_H

#include "CGUIGroupLayouter.h"

// Lets the composite's children flow in columns (vertical) or rows
// (horizontal) inside the composite's own area.
class CGUILayouterList : public CGUIGroupLayouter
{
public:
    CGUILayouterList();
#ifndef VELTRA_PLAYER_BUILD
    // Attaches to the object and lays out at once.
    CGUILayouterList(CGUIObject* pObject, int iListBasePoint, bool bTakeOverParentLayout);
#endif

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    void DoLayout(const int& iReason) override;

    int GetListBasePoint() const { return m_iListBasePoint; }
    void SetListBasePoint(int iListBasePoint) { m_iListBasePoint = iListBasePoint; }

private:
    int m_iListBasePoint;
};

#endif // CGUILAYOUTERLIST_H
