#ifndef QO_CLIPBOARD_H
#define QO_CLIPBOARD_H

// The system clipboard's plain text, handed over as UTF-16 units (the
// platform keeps it as UTF-8). While an object exists it holds the
// connection to the display through which the clipboard is reached, so that
// text set here stays offered to other programs; the connection is
// reference-counted, so several objects and the window layer may share it.

#include <cstddef>
#include <string>

class Qo_Clipboard
{
public:
    Qo_Clipboard();
    ~Qo_Clipboard();
    Qo_Clipboard(const Qo_Clipboard&) = delete;
    Qo_Clipboard& operator=(const Qo_Clipboard&) = delete;

    // False when no display (and so no clipboard) could be reached.
    bool IsOpen() const { return m_bOpen; }

    // The clipboard's text; an absent text is the empty text. False, with
    // the empty text, when the clipboard cannot be read. Malformed UTF-8
    // from another program becomes U+FFFD.
    bool GetUnicodeText(std::u16string& text) const;
    // Replaces the clipboard's text with count units; a lone surrogate unit
    // becomes U+FFFD. False when the clipboard could not be set.
    bool SetUnicodeText(const char16_t* pUnits, size_t count);

    // The conversions between the two forms.
    static std::string ToUtf8(const char16_t* pUnits, size_t count);
    static std::u16string FromUtf8(const char* pText);

private:
    bool m_bOpen;
};

#endif
