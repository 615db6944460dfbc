#ifndef REMOTECONNECTION_H
#define REMOTECONNECTION_H

#include "ComDeviceNetwork.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <string>

namespace qev
{

class RemoteCommand;

// The remote-control server of the command-line mode "remote": a TCP device
// that the main loop polls once per turn. Each received block is one command
// text: clicks, moves, keys and text are queued on the scripted input, which
// the connection installs in front of the real input for its whole life;
// "json:" replies with an object written as JSON; "quit" ends the main loop
// after the current turn without asking to save.
class RemoteConnection : public ComDeviceNetwork
{
public:
    static constexpr unsigned short REMOTE_PORT = 27015;
    // The unsent replies a connection holds at most by default: a client
    // that asks and never reads cannot make the editor hold more.
    static constexpr unsigned MAX_WAITING_REPLY_BYTES = 64u * 1024u * 1024u;
    // A "mm:" move: 300 steps of 10 ms.
    static constexpr unsigned MOVE_DURATION = 3000;

    // Opens the server on the address (empty: the loopback address), and
    // on success registers it with the connection handler and installs the
    // scripted input; a failure is logged and leaves neither. Another port
    // serves tests; 0 takes any free one.
    explicit RemoteConnection(unsigned short usPort = REMOTE_PORT, const Qo_String& address = Qo_String());
    // Unregisters, gives the real input back, then closes.
    ~RemoteConnection() override;

    // Always consumes the whole block; never throws, since an exception here
    // would leave the block in the buffer to be read again.
    bool OnReceive(char* pData, unsigned& ruiLength) override;

    // Moves what waits beyond the send buffer into it as it empties, then
    // lets the device send and receive.
    void Process() override;
    bool HasPendingWork() override;

    // Queues bytes for the client, of any amount and behind everything queued
    // before: what does not fit into the send buffer waits and follows in
    // later turns. Nothing without a client.
    void QueueReply(const char* pData, unsigned uiLength);

    bool IsRegistered() const { return m_bRegistered; }
    // Another bound on the unsent replies; a reply that would pass it is
    // refused whole with the log line "too much data.".
    void SetMaxUnsentLength(unsigned uiBytes) { m_uiMaxUnsent = uiBytes; }
    unsigned GetMaxUnsentLength() const { return m_uiMaxUnsent; }
    // The bytes of the replies not yet sent: in the send buffer and beyond.
    unsigned GetUnsentLength() const { return GetOutputLength() + static_cast<unsigned>(m_Waiting.size()); }

private:
    void Execute(const RemoteCommand& command);
    void ReplyJSON(ObjectHandle_t objectID);
    void FillSendBuffer();

    bool m_bRegistered;
    std::string m_Waiting;
    unsigned m_uiMaxUnsent = MAX_WAITING_REPLY_BYTES;
};

} // namespace qev

#endif
