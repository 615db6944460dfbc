#ifndef REMOTECONNECTION_H
#define REMOTECONNECTION_H

#include "ComDeviceNetwork.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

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
    // The memory file of a "json:" reply; the rest of the send buffer is
    // left for the header.
    static constexpr unsigned JSON_BODY_LIMIT = 511900;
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

    bool IsRegistered() const { return m_bRegistered; }

private:
    void Execute(const RemoteCommand& command);
    void ReplyJSON(ObjectHandle_t objectID);

    bool m_bRegistered;
};

} // namespace qev

#endif
