#ifndef TEXTTYPEID_H
#define TEXTTYPEID_H

// The type IDs that text blocks carry under "TextTypeID"; 0 stands for no
// text.
enum TextTypeID
{
    TT_EDITABLE_TEXT = -1,
    TT_STANDARD_TEXT = -2,
    TT_SCROLLING_TEXT = -3,
    TT_RICH_TEXT = -4
};

#endif // TEXTTYPEID_H
