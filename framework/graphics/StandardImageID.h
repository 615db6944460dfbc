#ifndef STANDARDIMAGEID_H
#define STANDARDIMAGEID_H

// The framework's standard images (IDs -77 to -1), which the standard
// controls use when the standard-images property is on. The application
// registers their files; each control family adds the IDs it uses.
enum StandardImageID
{
    // The slider's background and knob states.
    IMG_STDCTRL_SLD_KNOB_PRESSED = -21,
    IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED = -22,
    IMG_STDCTRL_SLD_KNOB_NORMAL = -23,
    IMG_STDCTRL_SLD_BG = -24,
    // The five state images of image buttons.
    IMG_STDCTRL_IMGBTN_STANDARD = -25,
    IMG_STDCTRL_IMGBTN_GRAYED_OUT = -26,
    IMG_STDCTRL_IMGBTN_HIGHLIGHTED = -27,
    IMG_STDCTRL_IMGBTN_PRESSED = -28,
    IMG_STDCTRL_IMGBTN_FOCUSED = -29,
    // The five state images of menu items and the background of a selected
    // one.
    IMG_STDCTRL_MENUITEM_STANDARD = -30,
    IMG_STDCTRL_MENUITEM_GRAYED_OUT = -31,
    IMG_STDCTRL_MENUITEM_HIGHLIGHTED = -32,
    IMG_STDCTRL_MENUITEM_PRESSED = -33,
    IMG_STDCTRL_MENUITEM_FOCUSED = -34,
    IMG_STDCTRL_MENUITEM_SELECTED = -35,
    // The scroll bar's slider knobs and backgrounds and its arrow buttons.
    IMG_STDCTRL_SCROLLBAR_SLD_V = -52,
    IMG_STDCTRL_SCROLLBAR_BACK_V = -53,
    IMG_STDCTRL_SCROLLBAR_SLD_H = -54,
    IMG_STDCTRL_SCROLLBAR_BACK_H = -55,
    IMG_STDCTRL_BUTTON_DOWN = -56,
    IMG_STDCTRL_BUTTON_UP = -57,
    IMG_STDCTRL_BUTTON_RIGHT = -58,
    IMG_STDCTRL_BUTTON_LEFT = -59
};

#endif // STANDARDIMAGEID_H
