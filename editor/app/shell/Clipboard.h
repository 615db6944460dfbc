#ifndef CLIPBOARD_H
#define CLIPBOARD_H

#include "CGUICompositeObject.h"

#include <vector>

namespace qev
{
class ClipboardObserver;

// The editor's object clipboard: a composite without parent that is never
// shown, owned by the workspace controller. Its children are copies of the
// objects copied or pasted last; a copy also puts them on the system
// clipboard as the text of an XML object stream, so that they survive a
// restart of the editor and reach other projects.
class Clipboard : public CGUICompositeObject
{
public:
    Clipboard();
    // Forgets the observers (not deleted) and deletes the children.
    ~Clipboard() override;

    // Appends the observer unless it is registered already; null is ignored.
    void AddObserver(ClipboardObserver* pObserver);
    // Every observer in order learns whether the system clipboard's text is
    // not empty.
    void NotifyObservers();

    const std::vector<ClipboardObserver*>& GetObservers() const { return m_Observers; }

    // Keeps copies of the objects and puts their stream text on the system
    // clipboard; an empty list changes nothing.
    void Copy(const std::vector<CGUIObject*>& objects);
    // New copies (owned by the caller) of what the system clipboard holds.
    // A text that is not an object stream gives a message box and keeps the
    // clipboard's objects, which are handed out then.
    void GetObjects(std::vector<CGUIObject*>& objects);

private:
    // Reads the stream text into the clipboard; false (logged) when it is
    // not an object stream, and then nothing is changed.
    bool ReadStreamText(const char* pText);

    std::vector<ClipboardObserver*> m_Observers;
};

} // namespace qev

#endif
