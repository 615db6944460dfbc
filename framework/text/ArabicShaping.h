#ifndef ARABICSHAPING_H
#define ARABICSHAPING_H

#include "Qo_String.h"

// Replaces Arabic letters by their contextual presentation forms and brings
// the text into display order. found is set when a letter or ligature was
// shaped; otherwise the result is an unchanged copy.
Qo_String ArabicShapeText(const Qo_String& text, bool& found);

#endif
