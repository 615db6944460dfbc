#ifndef CGUICONTROLFRAME_H
#define CGUICONTROLFRAME_H

#include "ColorOrProperty_t.h"
#include "ImageResource_t.h"
#include "Qo_Types.h"

class CGUIAnimatable;
class CGUIColorPropertyObserver;
class CGUIRect;

// What every text and extended control does the same way, kept in one
// place so that each control states only its own values:
// - code-built controls take the framework's standard images only while
//   the standard-images property is on;
// - colour slots stream as the reader's colour pair, and streams older than
//   a class's colour properties carry a plain hexadecimal colour;
// - a colour fill multiplies the colour's alpha by the back end's global
//   alpha;
// - a control's timer callback is registered at its interval and removed
//   when it stops, is read again or is destroyed.
//
// The other parts of the frame live with their types: the class header,
// footer and version check in CGUIStreamableObject, the one request per held
// image in CGUIRequestedImage (whose read rule every control follows), the
// colour slots in CGUIColorPropertyObserver, the nine-patch borders in
// CGUINinePatch and the clip of a control's own drawing in
// CGUICliprectScope.
class CGUIControlFrame
{
  public:
    CGUIControlFrame() = delete;

    // Whether controls built in code take the standard images.
    static bool UsesStandardImages();
    // The standard image when controls built in code take them, else 0.
    static ImageResource_t StandardImage(ImageResource_t standardImage);

    // A colour slot as a stream carries it: with properties the reader's
    // colour pair, without them a plain hexadecimal colour (kind 0). Only
    // reads; the caller applies the value once the whole block was read.
    static ColorOrProperty_t ReadColor(const char* tag, bool bWithProperties);
    // The slot as the writer's colour pair: (1, property ID) for a bound
    // slot, (0, ARGB) otherwise.
    static void WriteColor(const CGUIColorPropertyObserver& colors, unsigned uiSlot, const char* tag);

    // Fills an absolute area with an ARGB colour whose alpha is multiplied
    // by the global alpha of the object being painted; an empty area fills
    // nothing.
    static void FillRect(const CGUIRect& area, Qo_UInt32 uiColor);

    // Registers the control's timer callback at the interval; an interval
    // of 0 registers nothing.
    static void StartTimer(CGUIAnimatable* pClient, unsigned uiInterval);
    // Removes the callback; nothing when there is none or no timer exists.
    static void StopTimer(CGUIAnimatable* pClient);
};

#endif // CGUICONTROLFRAME_H
