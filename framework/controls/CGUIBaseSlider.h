#ifndef CGUIBASESLIDER_H
#define CGUIBASESLIDER_H

#include "CGUIAbstractBar.h"
#include "CGUIRect.h"

// A bar whose value is a knob on a straight track, horizontal or vertical:
// a click puts the value where the pointer is (or moves it by the scroll
// distance towards there), dragging the knob moves it along. The knob's
// leading edge travels from the minimum to the maximum position, pixel
// offsets along the track. The knob's size across the track is the global
// slider knob size; along the track it is at least the minimum knob length.
// Drawn on its own it is a line with end ticks and an elliptic knob.
class CGUIBaseSlider : public CGUIAbstractBar
{
public:
    enum Orientation_t
    {
        HORIZONTAL = 0,
        VERTICAL = 1
    };
    enum ScrollMode_t
    {
        // A click sets the value at the pointer; a drag anywhere moves it.
        JUMP_TO_CLICK = 1,
        // A click moves the value by the scroll distance; only a drag that
        // grabbed the knob moves it.
        SCROLL_TO_CLICK = 2
    };

    // The range is set up from the arguments, each part reported as it is
    // set; the value goes through the value setter last.
    CGUIBaseSlider(CGUICompositeObject* pParent, const CGUIRect& rect, int iValue, int iMinimum, int iMaximum,
                   int iStepSize, int iBase, int iOrientation, const ObjectHandle_t& objectID);
    // For streaming: every number 0.
    CGUIBaseSlider();

    ~CGUIBaseSlider() override;

    // Reads versions 0 to 5; the positions are taken as read.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoClick(const float& fX, const float& fY) override;
    // Grabs the knob when the pointer is on it (as last drawn).
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    // The track follows a change of the length along it.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    bool DoDraw() override;

    // The knob's rectangle relative to the slider, each component rounded:
    // at the dragged position while dragging, else where the value puts it.
    virtual CGUIRect GetKnobRect();

    // The minimum position becomes the distance, the maximum position the
    // length along the track less knob and distance; swapped when they
    // cross. Repaints when anything changed.
    void SetTrackDistance(float fDistance);
    // Along the track never below the minimum knob length; the track follows.
    void SetKnobWidth(float fWidth);
    void SetKnobHeight(float fHeight);
    void SetScrollDistance(int iDistance) { m_iScrollDistance = iDistance; }
    void SetScrollMode(int iScrollMode) { m_iScrollMode = iScrollMode; }

    int GetOrientation() const { return m_iOrientation; }
    float GetMinPos() const { return m_fMinPos; }
    float GetMaxPos() const { return m_fMaxPos; }
    float GetTrackDistance() const { return m_fTrackDistance; }
    float GetKnobWidth() const { return m_fKnobWidth; }
    float GetKnobHeight() const { return m_fKnobHeight; }
    int GetScrollMode() const { return m_iScrollMode; }
    int GetScrollDistance() const { return m_iScrollDistance; }
    bool IsDragging() const { return m_bDragging; }
    // The absolute knob rectangle that the last drawing left for the
    // button-down test; invalid before the first.
    const CGUIRect& GetStoredKnobRect() const { return m_KnobRect; }

protected:
    // The knob length along the track.
    float KnobLength() const;
    void StoreKnobRect(const CGUIRect& rect) { m_KnobRect = rect; }

private:
    // The value at an absolute pointer position.
    int ValueAt(float fX, float fY) const;
    // The coordinate along the track of an absolute point, and the slider's
    // cached absolute coordinate along the track.
    float AlongTrack(float fX, float fY) const;
    float CurrentAbsAlongTrack() const;

    int m_iOrientation;
    bool m_bDragging;
    bool m_bKnobGrabbed;
    float m_fDragX;
    float m_fDragY;
    CGUIRect m_KnobRect;
    float m_fMaxPos;
    float m_fMinPos;
    float m_fKnobWidth;
    float m_fKnobHeight;
    float m_fTrackDistance;
    float m_fGrabOffset;
    float m_fMinKnobLength;
    int m_iScrollMode;
    int m_iScrollDistance;
};

#endif // CGUIBASESLIDER_H
