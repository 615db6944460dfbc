#include "ShowContextHelp.h"

void ShowContextHelp(CGUIObject* /*pObject*/)
{
    // No editor object carries a manual link, so there is no page to open.
}
