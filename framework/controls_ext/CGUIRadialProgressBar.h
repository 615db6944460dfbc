#ifndef CGUIRADIALPROGRESSBAR_H
#define CGUIRADIALPROGRESSBAR_H

#include "CGUIRadialBar.h"

// A radial bar that only shows its value (0 to 100 from the start); the
// page keys step it.
class CGUIRadialProgressBar : public CGUIRadialBar
{
public:
    CGUIRadialProgressBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                          const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIRadialProgressBar();

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // One step down or up through SetValue; true even when the range keeps
    // the value at its end.
    bool DoDecrease() override;
    bool DoIncrease() override;
    // Never highlighted.
    bool IsInteractive() override;

private:
    void InitProgressBar();
};

#endif // CGUIRADIALPROGRESSBAR_H
