#ifndef STDRES_KEYBOARDLAYOUTS_H
#define STDRES_KEYBOARDLAYOUTS_H

#include <string>

namespace stdres
{

// Writes the standard keyboard layouts (German, English, Russian, Arabic)
// in the binary layout form into the folder; false when one cannot be
// written.
bool WriteKeyboardLayouts(const std::string& folder);

} // namespace stdres

#endif
