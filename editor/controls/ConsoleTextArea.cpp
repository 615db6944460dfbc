/*
 * Filters key events before the multi-line edit sees them: DoUserEvent asks TakesKey about a
 * pressed or released key and answers false for one the text has no use for, while everything else
 * goes to the base edit.
 */
#include "ConsoleTextArea.h"

#include "CGUIEvent.h"
#include "CGUIKeyboardEvent.h"
#include "TextKeys.h"

namespace qev
{

ConsoleTextArea::ConsoleTextArea(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                 const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIMultiLineEdit(pParent, fX, fY, fWidth, fHeight, Qo_String(), false, false, objectID)
{
}

ConsoleTextArea::~ConsoleTextArea() = default;

bool ConsoleTextArea::DoUserEvent(const CGUIEvent& event)
{
    const auto* pKey = dynamic_cast<const CGUIKeyboardEvent*>(&event);
    // A keyboard event of another type is not filtered. Press and release get the same answer, so
    // the base edit never sees one without the other.
    if (pKey != nullptr && (event.GetType() == CGUIEvent::KEY_DOWN || event.GetType() == CGUIEvent::KEY_UP) &&
        !TakesKey(pKey->GetKeyIdentifier()))
        return false;
    return CGUIMultiLineEdit::DoUserEvent(event);
}

bool ConsoleTextArea::TakesKey(int iKey)
{
    if (IsCursorMoveKey(iKey))
        return true;
    switch (iKey)
    {
    case GK_ACTION:
    case GK_ESCAPE:
    case GK_DELETE:
    case GK_BACKSPACE:
    case GK_SELECT_ALL:
    case GK_COPY:
    case GK_PASTE:
    case GK_CUT:
        return true;
    default:
        return false;
    }
}

} // namespace qev
