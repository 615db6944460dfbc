#ifndef GLOBALPROPERTYID_H
#define GLOBALPROPERTYID_H

// The framework's own global properties (CGUIProperties). The colour
// properties hold ARGB values; the default font, size and spacing are what
// new texts start with; the last one tells control constructors whether to
// apply the framework's standard images.
enum GlobalPropertyID
{
    GUI_PROP_DEFAULT_LINE_WIDTH = -18,
    GUI_PROP_DEFAULT_TEXT_ALIGNMENT = -17,
    GUI_PROP_DEFAULT_TEXT_COLOR = -16,
    GUI_PROP_DEFAULT_PRESSED_TEXT_COLOR = -15,
    GUI_PROP_DEFAULT_HIGHLIGHT_TEXT_COLOR = -14,
    GUI_PROP_DEFAULT_COLOR = -13,
    GUI_PROP_DEFAULT_PRESSED_COLOR = -12,
    GUI_PROP_DEFAULT_HIGHLIGHT_COLOR = -11,
    GUI_PROP_DEFAULT_FOREGROUND_COLOR = -10,
    GUI_PROP_DEFAULT_BACKGROUND_COLOR = -9,
    GUI_PROP_DEFAULT_FONT = -8,
    GUI_PROP_DEFAULT_FONT_SIZE = -7,
    GUI_PROP_DEFAULT_FONT_SPACING = -6,
    GUI_PROP_DEFAULT_BG_LIGHT_COLOR = -5,
    GUI_PROP_DEFAULT_BG_DARK_COLOR = -4,
    GUI_PROP_SLIDER_KNOB_SIZE = -3,
    GUI_PROP_LISTBOX_DRAGGED_FRAME_COLOR = -2,
    GUI_PROP_USE_STANDARD_IMAGES = -1,
    DUMMY_PROPERTY = 0
};

#endif // GLOBALPROPERTYID_H
