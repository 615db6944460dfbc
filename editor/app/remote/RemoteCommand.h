#ifndef REMOTECOMMAND_H
#define REMOTECOMMAND_H

#include "Qo_Types.h"

namespace qev
{

// One command of the remote-control protocol, read from the start of one
// received block. The block comes from the network, so it is read with its
// length (never as a zero-terminated text), every number must fit into 32
// bits, and a block that names a command but does not carry its numbers is
// reported as malformed rather than taken for something else.
class RemoteCommand
{
public:
    enum Kind_t
    {
        KIND_NONE = 0,    // nothing recognised
        KIND_MALFORMED,   // a command name with unreadable numbers
        KIND_CLEAR,
        KIND_CLICK,       // x, y
        KIND_BUTTON_DOWN, // x, y
        KIND_BUTTON_UP,   // x, y
        KIND_MOUSE_MOVE,  // x1, y1, x2, y2
        KIND_KEY,         // character, key identifier
        KIND_KEY_DOWN,    // character, key identifier
        KIND_KEY_UP,      // character, key identifier
        KIND_CHARACTER,   // character, key identifier
        KIND_STRING,      // the text after the prefix
        KIND_JSON,        // object ID
        KIND_QUIT
    };

    static constexpr unsigned MAX_VALUES = 4;

    // The first command the block begins with; the rest of the block is not
    // looked at (except the text of "string:", which runs to its end).
    static RemoteCommand Parse(const char* pData, unsigned uiLength);

    Kind_t GetKind() const { return m_Kind; }
    unsigned GetValueCount() const { return m_uiValueCount; }
    Qo_Int32 GetValue(unsigned uiIndex) const { return uiIndex < m_uiValueCount ? m_Values[uiIndex] : 0; }
    // The command's name as the protocol spells it ("click", "json", ...);
    // for a malformed block the name it began with; empty for none.
    const char* GetName() const { return m_pName; }
    // KIND_STRING: the bytes after "string:", inside the parsed block.
    const char* GetText() const { return m_pText; }
    unsigned GetTextLength() const { return m_uiTextLength; }

private:
    RemoteCommand() = default;
    // Keeps the name, drops the numbers read so far.
    RemoteCommand& Malformed();

    Kind_t m_Kind = KIND_NONE;
    const char* m_pName = "";
    Qo_Int32 m_Values[MAX_VALUES] = {0, 0, 0, 0};
    unsigned m_uiValueCount = 0;
    const char* m_pText = nullptr;
    unsigned m_uiTextLength = 0;
};

} // namespace qev

#endif
