#ifndef CONTROLPARTS_H
#define CONTROLPARTS_H

class CGUICompositeObject;
class CGUIObject;

namespace qev
{

// Some controls of an edited dialog are made of objects of their own: a combo
// box of its header (an input field with its edit, and a button) and its
// list, an input field of its edit, a scroll bar of its buttons and slider, a
// scroll view of its bars and of the containers that clip and scroll what it
// shows. The designer picks, moves and drops such a control whole; its parts
// are never picked or moved out of it, and nothing is dropped into them. What
// a control holds for the designer (the items of a list box, the objects in a
// scroll view, the tab items of a tab container, the objects an expanding
// composite shows) is picked like any object; the containers that hold it
// for the control are not picked themselves.
class ControlParts
{
public:
    enum Role
    {
        // An object the designer placed: picked and moved on its own.
        CONTENT,
        // A container the control made to hold the designer's objects.
        HOLDER,
        // A part the control made and keeps.
        PART
    };

    // What the child is to its parent; CONTENT for an object without parent.
    static Role RoleOf(const CGUICompositeObject* pParent, const CGUIObject* pChild);
    // The object the designer means by a hit below the root: the hit itself,
    // or the control whose part the hit is, or the control whose holder it
    // is. The hit itself when it does not lie below the root; null for null.
    static CGUIObject* PickedObject(const CGUIObject* pRoot, CGUIObject* pHit);
    // Where an object dropped at the hit goes: the picked object when it is a
    // composite that takes the designer's objects, else the nearest ancestor
    // that does. Null when none does below the root or for null.
    static CGUICompositeObject* DropTarget(const CGUIObject* pRoot, CGUIObject* pHit);
    // Whether the composite takes objects of the designer; a control made of
    // parts only (a combo box, an input field, a scroll bar) does not.
    static bool TakesContent(const CGUIObject* pObject);
};

} // namespace qev

#endif
