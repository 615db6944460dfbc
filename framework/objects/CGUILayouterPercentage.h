#ifndef CGUILAYOUTERPERCENTAGE_H
#define CGUILAYOUTERPERCENTAGE_H

#include "CGUILayouter.h"

// Places and sizes the object as factors of its parent's size (1 is the
// parent's full width or height); a negative or NaN factor leaves that
// coordinate alone.
class CGUILayouterPercentage : public CGUILayouter
{
public:
    CGUILayouterPercentage(CGUIObject* pObject = nullptr, float fX = -1.0f, float fY = -1.0f, float fWidth = -1.0f,
                           float fHeight = -1.0f);

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool IsDrivenByParent() override;
    // The same for every reason.
    void DoLayout(const int& iReason) override;

    float GetXPercentage() const { return m_fXPercentage; }
    float GetYPercentage() const { return m_fYPercentage; }
    float GetWidthPercentage() const { return m_fWidthPercentage; }
    float GetHeightPercentage() const { return m_fHeightPercentage; }

private:
    float m_fXPercentage;
    float m_fYPercentage;
    float m_fWidthPercentage;
    float m_fHeightPercentage;
};

#endif // CGUILAYOUTERPERCENTAGE_H
