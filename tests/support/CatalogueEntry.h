/*
 * Looks up a button in the controls window by its visible label, going through the dialog manager,
 * the window's template groups and each group's container.
 */
#ifndef CATALOGUEENTRY_H
#define CATALOGUEENTRY_H

// The entry of the editor's controls window that shows the label.

#include "CGUIExpandingComposite.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIIconButton.h"
#include "CGUIText.h"
#include "ControlsWindow.h"
#include "DialogManager.h"
#include "MyGUI.h"

#include <gtest/gtest.h>

#include <string>

// Dialog 2 must already exist and be a ControlsWindow, because the cast result is dereferenced
// directly.
inline qev::ControlsWindow& Catalogue(qev::MyGUI& gui)
{
    return *dynamic_cast<qev::ControlsWindow*>(gui.GetDialogManager()->GetDialog(2));
}

// A test failure and null when there is none.
inline CGUIIconButton* CatalogueEntry(qev::MyGUI& gui, const std::string& label)
{
    for (const auto& group : Catalogue(gui).GetTemplateGroups())
    {
        if (group.pGroupView == nullptr)
            continue;
        CGUICompositeObject* pContent = group.pGroupView->GetContainer();
        for (Qo_UInt32 i = 0; i < pContent->GetChildCount(); ++i)
        {
            auto* pButton = dynamic_cast<CGUIIconButton*>(pContent->GetChild(i));
            // The whole UTF-8 label must match exactly; with duplicate labels the first group's
            // button wins.
            if (pButton != nullptr && ToUtf8(pButton->GetLabel()->GetText()) == label)
                return pButton;
        }
    }
    // ADD_FAILURE doesn't end the test, so callers must check for null before using the result.
    ADD_FAILURE() << "the controls window has no entry " << label;
    return nullptr;
}

#endif
