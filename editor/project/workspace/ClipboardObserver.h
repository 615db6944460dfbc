#ifndef CLIPBOARDOBSERVER_H
#define CLIPBOARDOBSERVER_H

namespace qev
{

// Told whether there is something to paste.
class ClipboardObserver
{
public:
    virtual ~ClipboardObserver() = default;
    virtual void OnClipboardChanged(bool bHasContent) = 0;
};

} // namespace qev

#endif
