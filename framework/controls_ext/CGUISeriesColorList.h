#ifndef CGUISERIESCOLORLIST_H
#define CGUISERIESCOLORLIST_H

#include "Qo_Types.h"

class CGUIColorPropertyObserver;

// The streamed list of the per-series colours of the data controls (chart,
// graph, plot): a count, then that many "Color" entries for the colour
// slots from the first one on.
class CGUISeriesColorList
{
public:
    // Reads the count and every entry it states. The first uiMaxColors
    // entries go to their slots, each set to uiPreset first, so that an
    // entry of an unknown kind leaves that colour; the entries beyond would
    // run into other slots and are dropped. Returns the count of colours
    // kept (a negative count lists none).
    static unsigned Read(CGUIColorPropertyObserver& slots, const char* pCountTag, unsigned uiFirstSlot,
                         unsigned uiMaxColors, Qo_UInt32 uiPreset);
    static void Write(const CGUIColorPropertyObserver& slots, const char* pCountTag, unsigned uiFirstSlot,
                      unsigned uiCount);
};

#endif // CGUISERIESCOLORLIST_H
