#ifndef CGUICLIPBOARD_H
#define CGUICLIPBOARD_H

#include "Qo_Clipboard.h"
#include "Qo_String.h"

// The system clipboard as plain Unicode text, for copy, cut and paste in the
// text controls and the editor. The text is handed over as it is: line ends
// are left to the callers that split at them.
class CGUIClipboard
{
public:
    static void CreateInstance();

    CGUIClipboard();
    virtual ~CGUIClipboard();

    CGUIClipboard(const CGUIClipboard&) = delete;
    CGUIClipboard& operator=(const CGUIClipboard&) = delete;

    // The clipboard's text up to its first zero unit; the empty text when
    // the clipboard holds none or cannot be read.
    Qo_String GetText();
    // False when the clipboard could not be set. Every call then waits
    // 100 ms, which gives other programs that watch the clipboard time to
    // take the new text before the next change.
    bool SetText(const Qo_String& text);

private:
    Qo_Clipboard m_Clipboard;
};

#endif
