#ifndef ARABICSHAPING_H
#define ARABICSHAPING_H

#include "Qo_String.h"
#include "Qo_Types.h"

// Arabic letters take their shape from their neighbours and lam followed by
// alef becomes one ligature; fonts draw these shapes only as presentation
// forms, so texts are shaped into them before they are drawn and turned back
// when the application needs the typed text.

// Modes of ArabicUnshapeText.
enum ArabicUnshapeMode_t
{
    // One presentation form per logical character (caret measurement).
    ARABIC_UNSHAPE_PRESENTATION_FORMS = 0,
    // The base letters (the text the user typed).
    ARABIC_UNSHAPE_BASE_LETTERS = 1
};

// Replaces Arabic letters by their contextual presentation forms and brings
// the text into display order. found is set when a letter or ligature was
// shaped; otherwise the result is an unchanged copy.
Qo_String ArabicShapeText(const Qo_String& text, bool& found);

// Turns a shaped display string back into logical order with one code unit
// per logical character: each ligature becomes its alef and its lam. Mode
// ARABIC_UNSHAPE_BASE_LETTERS writes base letters; any other mode keeps
// presentation forms.
Qo_String ArabicUnshapeText(const Qo_String& text, Qo_UByte mode);

// The length ArabicUnshapeText gives: the text's code units, each ligature
// counted twice.
unsigned ArabicGetUnshapedLength(const Qo_String& text);

#endif
