#ifndef CGUININEPATCH_H
#define CGUININEPATCH_H

#include "Qo_Types.h"

// The borders of a nine-patch: how many pixels of the image's top, bottom,
// left and right edge keep their size when the image is drawn into a larger
// area. Image-based controls hold one and hand it to the graphics back
// end's nine-patch blit.
class CGUINinePatch
{
public:
    CGUINinePatch() = default;
    CGUINinePatch(Qo_UInt32 uiTop, Qo_UInt32 uiBottom, Qo_UInt32 uiLeft, Qo_UInt32 uiRight);

    bool operator==(const CGUINinePatch& other) const = default;

    // The "NinePatchBorders" block on the current reader or writer. A block
    // that cannot be read throws and leaves the borders as they were.
    void ReadFromStream();
    void WriteToStream() const;

    Qo_UInt32 top = 0;
    Qo_UInt32 bottom = 0;
    Qo_UInt32 left = 0;
    Qo_UInt32 right = 0;
};

#endif // CGUININEPATCH_H
