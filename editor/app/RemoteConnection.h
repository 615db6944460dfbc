#ifndef REMOTECONNECTION_H
#define REMOTECONNECTION_H

#include "ComDeviceNetwork.h"

namespace qev
{

// The remote-control server of the command-line mode "remote": a TCP device
// that the main loop polls once per turn. Each received block is one command
// text; so far the editor understands "quit", which ends the main loop after
// the current turn without asking to save.
class RemoteConnection : public ComDeviceNetwork
{
public:
    static constexpr unsigned short REMOTE_PORT = 27015;

    // Opens the server (on the loopback address) and registers it with the
    // connection handler; a failure is logged and leaves it unregistered.
    // Another port serves tests; 0 takes any free one.
    explicit RemoteConnection(unsigned short usPort = REMOTE_PORT);
    // Unregisters, then closes.
    ~RemoteConnection() override;

    // Always consumes the whole block.
    bool OnReceive(char* pData, unsigned& ruiLength) override;

    bool IsRegistered() const { return m_bRegistered; }

private:
    bool m_bRegistered;
};

} // namespace qev

#endif
