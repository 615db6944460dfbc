#ifndef CGUILABELUTILS_H
#define CGUILABELUTILS_H

#include <memory>

class CGUIObject;
class CGUIText;
class Qo_String;

// The label that buttons and frames own: a one-line text at (0, 0) over the
// whole owner. Stateless operations on the owner's label pointer; each
// tells whether the label changed, so that the owner repaints only then.
class CGUILabelUtils
{
public:
    static std::unique_ptr<CGUIText> NewLabel(CGUIObject* pOwner, const Qo_String& text);
    // Creates the label when there is none; the same text changes nothing.
    static bool SetLabelText(std::unique_ptr<CGUIText>& rLabel, CGUIObject* pOwner, const Qo_String& text);
    // Binds the label to the text ID, creating it when there is none; a
    // label bound to the ID already changes nothing. An ID the localisation
    // table does not hold is logged under the caller's name
    // ("CGUIBaseButton::SetLabel") and bound anyway.
    static bool SetLabelTextID(std::unique_ptr<CGUIText>& rLabel, CGUIObject* pOwner, int iTextID,
                               const char* pCaller);
};

#endif // CGUILABELUTILS_H
