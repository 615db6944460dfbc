/*
 * Works out how many bytes an item lacks to fill whole units: 5 bytes under code 2 lack 3.
 */
#include "CGUIStreamBinaryPadding.h"

unsigned GetBinaryStreamPadding(int alignment, unsigned itemSize)
{
    unsigned unit = 1;
    switch (alignment)
    {
    case 1:
        unit = 2;
        break;
    case 2:
        unit = 4;
        break;
    case 3:
        unit = 8;
        break;
    default:
        return 0;
    }
    const unsigned rest = itemSize % unit;
    return rest == 0 ? 0 : unit - rest;
}
