#ifndef CGUIINPUTCALIBRATION_H
#define CGUIINPUTCALIBRATION_H

#include "CGUI.h"
#include "Qo_Types.h"

// The touch calibration screen that the player shows before it loads the
// project: a black screen with a white target in the top-left corner, then
// one in the bottom-right corner. The two clicks on them are the touch
// offset and the touch size the input media maps device positions with. It
// is an application object of its own, run in its own main loop, which the
// second click ends.
class CGUIInputCalibration : public CGUI
{
public:
    CGUIInputCalibration(Qo_UInt32 uiWidth, Qo_UInt32 uiHeight);
    ~CGUIInputCalibration() override;

    // Takes the click as the next point while fewer than two are taken;
    // once two are, every click queues a quit.
    bool DoClick(const float& fX, const float& fY) override;
    // The black screen and the target that waits for its click.
    bool DoDraw() override;

    // The clicks truncated toward zero; (0, 0) for a point not taken.
    void GetFirstPoint(Qo_Int32& iX, Qo_Int32& iY) const;
    void GetSecondPoint(Qo_Int32& iX, Qo_Int32& iY) const;
    Qo_UByte GetPointCount() const { return m_ubPointCount; }

private:
    void GetPoint(Qo_UByte ubIndex, Qo_Int32& iX, Qo_Int32& iY) const;

    Qo_UByte m_ubTargetSize;
    Qo_UByte m_ubPointCount;
    float m_afX[2];
    float m_afY[2];
};

#endif
