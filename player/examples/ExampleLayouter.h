#ifndef EXAMPLELAYOUTER_H
#define EXAMPLELAYOUTER_H

#include "CGUILayouter.h"

// The example of a project's own layouter: centres its object in its
// parent, horizontally, vertically or both. Registered with the
// custom-extension factory when the program starts.
class ExampleLayouter : public CGUILayouter
{
public:
    static constexpr Qo_Int32 CLASS_ID = 0x1C15B893;

    // Centres nothing, attached to no object.
    ExampleLayouter();
    ~ExampleLayouter() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Re-run also when its own object, a composite, changes size.
    bool IsDrivenByParent() override;
    // Whatever the reason: nothing without an object or a parent.
    void DoLayout(const int& iReason) override;

    bool IsCenterHorizontal() const { return m_bCenterHorizontal; }
    bool IsCenterVertical() const { return m_bCenterVertical; }
    void SetCenterHorizontal(bool bCenter) { m_bCenterHorizontal = bCenter; }
    void SetCenterVertical(bool bCenter) { m_bCenterVertical = bCenter; }

private:
    bool m_bCenterHorizontal;
    bool m_bCenterVertical;
};

#endif
