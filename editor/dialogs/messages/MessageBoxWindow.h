#ifndef MESSAGEBOXWINDOW_H
#define MESSAGEBOXWINDOW_H

#include "ObjectHandle_t.h"
#include "Window.h"

#include <utility>
#include <vector>

class CGUICompositeObject;

namespace qev
{

// The window of an editor message box. Escape presses its title bar's close
// button, so that a box can always be left from the keyboard as well, even
// when none of its buttons cancels.
//
// A remote client finds a box by object IDs that follow its place in the
// pile of open boxes (MessageBoxCmd::BoxWindowID): the box in front has the
// IDs that a client has always asked for, each box beneath has its own. The
// pile is numbered again whenever a box opens or closes.
class MessageBoxWindow : public Window
{
public:
    using Window::Window;
    ~MessageBoxWindow() override;

    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    // A box that closes leaves the pile: the ones beneath move up.
    void SetInvisible(const bool& bInvisible) override;

    // A part of the box (its message, a button) that a client finds at the
    // offset from the box's window ID. The part is a child of the box.
    void AddNumberedPart(CGUIObject* pPart, ObjectHandle_t offset);
    // The window and its parts take their IDs from the window ID; 0 takes
    // every ID away.
    void NumberFrom(ObjectHandle_t windowID);

    // Every shown box among the children of the root, from the one in front
    // (drawn last) down, gets the IDs of its place; closed ones and
    // those too deep for the IDs there are have none.
    static void NumberPile(CGUICompositeObject* pRoot);

private:
    std::vector<std::pair<CGUIObject*, ObjectHandle_t>> m_NumberedParts;
};

} // namespace qev

#endif
