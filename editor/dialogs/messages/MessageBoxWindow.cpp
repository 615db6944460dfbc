/*
 * A box window that closes on Escape and shares a limited set of object IDs with the other boxes
 * on the root. Each box remembers its parts with their ID offsets; NumberPile goes through the
 * root's boxes from front to back and renumbers each by its depth through NumberFrom. The numbers
 * depend on order and visibility, so SetInvisible renumbers the pile after a change.
 */
#include "MessageBoxWindow.h"

#include "CGUI.h"
#include "CGUIButton.h"
#include "CGUIKeyboardEvent.h"
#include "MessageBoxCmd.h"
#include "TabFocusingBHVR.h"
#include "WindowBar.h"

qev::MessageBoxWindow::~MessageBoxWindow() = default;

bool qev::MessageBoxWindow::DoKeyDown(const int& iKey, const int& iModifiers)
{
    // Escape clicks the close button, so it ends the box in the same way as the mouse does.
    // Without a close button the key goes to Window.
    if (iKey == GK_ESCAPE && GetWindowBar() != nullptr && GetWindowBar()->GetCloseButton() != nullptr)
    {
        TabFocusingBHVR::ClickObject(GetWindowBar()->GetCloseButton());
        return true;
    }
    return Window::DoKeyDown(iKey, iModifiers);
}

void qev::MessageBoxWindow::SetInvisible(const bool& bInvisible)
{
    // Compared before the base class changes the state; afterwards no change could be seen.
    const bool bChanged = bInvisible != IsInvisible();
    Window::SetInvisible(bInvisible);
    if (bChanged && GetParent() != nullptr && GetParent() == CGUI::GetInstance())
        NumberPile(GetParent());
}

void qev::MessageBoxWindow::AddNumberedPart(CGUIObject* pPart, ObjectHandle_t offset)
{
    if (pPart != nullptr)
        m_NumberedParts.emplace_back(pPart, offset);
}

void qev::MessageBoxWindow::NumberFrom(ObjectHandle_t windowID)
{
    SetObjectID(windowID);
    // An ID of 0 clears the parts too, without adding their offsets: a window ID of 500 and an
    // offset of 3 give 503, but 0 gives 0.
    for (const auto& part : m_NumberedParts)
        part.first->SetObjectID(windowID == 0 ? 0 : windowID + part.second);
}

void qev::MessageBoxWindow::NumberPile(CGUICompositeObject* pRoot)
{
    if (pRoot == nullptr)
        return;
    int iDepth = 0;
    // The one drawn last is in front.
    for (auto* pNode = pRoot->GetZOrderList().GetLastNode(); pNode != nullptr; pNode = pNode->m_pPrevious)
    {
        auto* pBox = dynamic_cast<MessageBoxWindow*>(pNode->m_Element);
        if (pBox == nullptr)
            continue;
        // Hidden boxes take no depth, so the visible ones are numbered without gaps. Visible boxes
        // beyond BOX_STACK_IDS get 0.
        const bool bNumbered = !pBox->IsInvisible() && iDepth < MessageBoxCmd::BOX_STACK_IDS;
        pBox->NumberFrom(bNumbered ? MessageBoxCmd::BoxWindowID(iDepth) : 0);
        if (!pBox->IsInvisible())
            ++iDepth;
    }
}
