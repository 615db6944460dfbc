#ifndef QO_MESSAGEBOX_H
#define QO_MESSAGEBOX_H

// A modal message box with one OK button and no owner window, for the one
// message a program shows when it ends after a failure. Where no display is
// reachable (no video driver, or only the offscreen or dummy driver of a
// headless run) nothing is shown and the caller writes the text to its log.

// Texts are zero-terminated UTF-8. True when the box was shown and closed;
// false when it could not be shown.
bool Qo_ShowMessageBox(const char* pCaption, const char* pText);

// The same with a row of buttons, given in their order; the index of the
// button that closed the box, or -1 when it could not be shown or was closed
// without one.
int Qo_ShowMessageBoxChoice(const char* pCaption, const char* pText, const char* const* pButtonTexts,
                            int iButtonCount);

#endif
