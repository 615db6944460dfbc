#ifndef DOCKTREETEXT_H
#define DOCKTREETEXT_H

// The docking tree as text for comparisons: a split container "V(first,
// second)" (panes side by side) or "H(...)" (one above the other), a docked
// window by its object ID, an empty pane "_", anything else "?".

#include "CGUISplitContainer.h"
#include "DockableWindow.h"
#include "DockingManager.h"

#include <string>

inline std::string DockTreeText(const qev::DockingManager& manager, const CGUIObject* pObject)
{
    if (const auto* pContainer = dynamic_cast<const CGUISplitContainer*>(pObject))
    {
        std::string text = pContainer->GetOrientation() == CGUISplitContainer::VERTICAL ? "V(" : "H(";
        for (Qo_UInt32 i = 0; i < pContainer->GetChildCount(); ++i)
            text += (i > 0 ? "," : "") + DockTreeText(manager, pContainer->GetChild(i));
        return text + ")";
    }
    if (dynamic_cast<const qev::DockableWindow*>(pObject) != nullptr)
        return std::to_string(pObject->GetObjectID());
    return manager.IsPlaceholder(pObject) ? "_" : "?";
}

#endif
