#ifndef CLIPBOARD_H
#define CLIPBOARD_H

#include "CGUICompositeObject.h"

#include <vector>

namespace qev
{
class ClipboardObserver;

// The editor's object clipboard: a composite without parent that is never
// shown, owned by the workspace controller. So far it tells its observers
// whether the system clipboard holds a text to paste.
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

private:
    std::vector<ClipboardObserver*> m_Observers;
};

} // namespace qev

#endif
