#ifndef SHOWCONTEXTHELP_H
#define SHOWCONTEXTHELP_H

class CGUIObject;

// Opens the manual page linked to the object or to its nearest ancestor
// with a link; nothing for null or when no object on the way carries one.
void ShowContextHelp(CGUIObject* pObject);

#endif
