#ifndef SHOWNTEXTS_H
#define SHOWNTEXTS_H

// The words a window shows: the labels of its buttons and of its text
// fields, in child order, for tests of the wording.

#include "CGUIBaseButton.h"
#include "CGUIBaseTextField.h"
#include "CGUICompositeObject.h"
#include "CGUIText.h"
#include "LogCapture.h"

#include <string>
#include <vector>

struct ShownText
{
    std::string text;
    ObjectHandle_t objectID;
    bool bButton;
};

inline void CollectShownTexts(const CGUIObject* pObject, std::vector<ShownText>& texts)
{
    if (pObject == nullptr)
        return;
    if (const auto* pButton = dynamic_cast<const CGUIBaseButton*>(pObject))
    {
        if (pButton->GetLabel() != nullptr)
            texts.push_back({ToUtf8(pButton->GetLabel()->GetText()), pObject->GetObjectID(), true});
    }
    else if (const auto* pField = dynamic_cast<const CGUIBaseTextField*>(pObject))
    {
        if (pField->GetLabel() != nullptr)
            texts.push_back({ToUtf8(pField->GetLabel()->GetText()), pObject->GetObjectID(), false});
    }
    if (const auto* pComposite = dynamic_cast<const CGUICompositeObject*>(pObject))
        for (CGUIObject* pChild : pComposite->GetChildrenInOrder())
            CollectShownTexts(pChild, texts);
}

inline std::vector<ShownText> ShownTextsOf(const CGUIObject* pWindow)
{
    std::vector<ShownText> texts;
    CollectShownTexts(pWindow, texts);
    return texts;
}

// Only the labels of the buttons, or only those of the text fields.
inline std::vector<std::string> ShownLabels(const CGUIObject* pWindow, bool bButtons)
{
    std::vector<std::string> labels;
    for (const ShownText& shown : ShownTextsOf(pWindow))
        if (shown.bButton == bButtons)
            labels.push_back(shown.text);
    return labels;
}

#endif
