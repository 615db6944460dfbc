#ifndef EXAMPLECONTROL_H
#define EXAMPLECONTROL_H

#include "CGUIColorPropertyObserver.h"
#include "CGUIObject.h"

// The example of a project's own control: a rectangle in its inner colour
// inside a frame of its border colour and width. Either colour may be bound
// to a global colour property. Registered with the custom-extension factory
// when the program starts.
class ExampleControl : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    enum ColorSlot_t
    {
        INNER_COLOR = 0,
        BORDER_COLOR = 1
    };

    static constexpr Qo_Int32 CLASS_ID = 0x34D73417;

    // No parent, (0, 0), 100 x 100, ID 0; red inside a green frame 1 wide.
    ExampleControl();
    ~ExampleControl() override;
    ExampleControl(const ExampleControl&) = delete;
    ExampleControl& operator=(const ExampleControl&) = delete;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // The frame (when its width is not 0), then the inside over the area
    // the frame leaves.
    bool DoDraw() override;

    float GetBorderWidth() const { return m_fBorderWidth; }
    void SetBorderWidth(float fBorderWidth) { m_fBorderWidth = fBorderWidth; }

private:
    float m_fBorderWidth;
};

#endif
