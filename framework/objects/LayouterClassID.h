#ifndef LAYOUTERCLASSID_H
#define LAYOUTERCLASSID_H

// The class IDs that layouter blocks carry under "LayouterClassID"; 0 stands
// for no layouter.
enum LayouterClassID
{
    LAYOUTER_ANCHOR = -1,
    LAYOUTER_REPOSITION = -2,
    LAYOUTER_GRID = -3,
    LAYOUTER_LIST = -4,
    LAYOUTER_ALIGN_TO_PARENT = -5,
    LAYOUTER_PERCENTAGE = -6
};

#endif // LAYOUTERCLASSID_H
