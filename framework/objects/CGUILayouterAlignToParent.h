#ifndef CGUILAYOUTERALIGNTOPARENT_H
#define CGUILAYOUTERALIGNTOPARENT_H

#include "CGUILayouter.h"

// Keeps the object at the left, centre or right and the top, centre or
// bottom of its parent, also when the object itself changes: it is re-run on
// its own geometry changes rather than on its parent's.
class CGUILayouterAlignToParent : public CGUILayouter
{
public:
    enum HorizontalAlignment_t
    {
        ALIGN_H_LEFT = 1,
        ALIGN_H_CENTER = 2,
        ALIGN_H_RIGHT = 3,
        ALIGN_H_NONE = 4
    };
    enum VerticalAlignment_t
    {
        ALIGN_V_TOP = 1,
        ALIGN_V_CENTER = 2,
        ALIGN_V_BOTTOM = 3,
        ALIGN_V_NONE = 4
    };

    // Both alignments none; no layout yet.
    explicit CGUILayouterAlignToParent(CGUIObject* pObject = nullptr);

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool IsDrivenByParent() override;
    void DoLayout(const int& iReason) override;
    // Aligns at once, like DoLayout.
    void ObjectGeometryChanged(const int& iReason) override;

    // Values outside the enumerations are kept and align nothing.
    void SetHorizontalAlignment(const int& iAlignment) { m_iHorizontalAlignment = iAlignment; }
    void SetVerticalAlignment(const int& iAlignment) { m_iVerticalAlignment = iAlignment; }
    int GetHorizontalAlignment() const { return m_iHorizontalAlignment; }
    int GetVerticalAlignment() const { return m_iVerticalAlignment; }

private:
    int m_iHorizontalAlignment;
    int m_iVerticalAlignment;
};

#endif // CGUILAYOUTERALIGNTOPARENT_H
