/*
 * Creates or updates the text object behind an owner's label pointer and reports whether anything
 * changed. Both setters use NewLabel for an empty pointer and otherwise compare first, so
 * repeating a value leaves the label alone.
 */
#include "CGUILabelUtils.h"

#include "CGUIComponentRegistry.h"
#include "CGUILocalisationHandler.h"
#include "CGUIText.h"
#include "CGUITrace.h"
#include "Qo_String.h"

std::unique_ptr<CGUIText> CGUILabelUtils::NewLabel(CGUIObject* pOwner, const Qo_String& text)
{
    return std::make_unique<CGUIText>(pOwner, text, 0.0f, 0.0f, true);
}

bool CGUILabelUtils::SetLabelText(std::unique_ptr<CGUIText>& rLabel, CGUIObject* pOwner, const Qo_String& text)
{
    if (rLabel == nullptr)
        rLabel = NewLabel(pOwner, text);
    else if (rLabel->GetText() != text)
        rLabel->SetText(text);
    else
        return false;
    return true;
}

bool CGUILabelUtils::SetLabelTextID(std::unique_ptr<CGUIText>& rLabel, CGUIObject* pOwner, int iTextID,
                                    const char* pCaller)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!pRegistry->GetLocalisationHandler()->IsValidTextID(iTextID))
        pRegistry->GetTrace()->Log("ERROR: ", Qo_String(pCaller) + ": The given text-ID is out of range.\n", "", "");
    if (rLabel != nullptr)
    {
        // Both tests count: a label holding literal text is still bound, even if its stored ID
        // happens to equal the new one.
        if (rLabel->UsesTextID() && rLabel->GetTextID() == iTextID)
            return false;
        rLabel->SetTextID(iTextID);
    }
    else
    {
        // Built as a literal first: the text then takes the ID as it is, as
        // SetTextID does for a label that exists.
        rLabel = NewLabel(pOwner, Qo_String());
        rLabel->SetTextID(iTextID);
    }
    return true;
}
