#ifndef COMDEVICENETWORK_H
#define COMDEVICENETWORK_H

#ifndef VELTRA_PLAYER_BUILD

#include <memory>

#include "ComDevice.h"
#include "Qo_Socket.h"
#include "Qo_String.h"
#include "Qo_Types.h"

// A polled, non-blocking TCP server for one client at a time, with fixed
// output and input buffers. It listens on the loopback address unless the
// owner names another one. Bytes move only in Process, once per main-loop
// turn; the application's device implements OnReceive.
class ComDeviceNetwork : public ComDevice
{
public:
    static constexpr unsigned BUFFER_SIZE = 512000;

    enum State_t
    {
        STATE_CLOSED = 0,
        STATE_LISTENING = 1,
        STATE_CONNECTED = 3
    };

    // An empty address means the loopback address 127.0.0.1.
    explicit ComDeviceNetwork(const unsigned short& usPort, const Qo_String& address = Qo_String());
    // Closes.
    ~ComDeviceNetwork() override;

    bool Open() override;
    void Close() override;
    // False unless connected, and when the bytes do not fit into the output
    // buffer (which holds at most BUFFER_SIZE - 1 bytes).
    bool Send(const void* pData, const unsigned& uiLength) override;
    void Process() override;
    bool HasPendingWork() override;

    int GetState() const { return m_iState; }
    // The port actually listened on (the given one, or the free port chosen
    // for port 0).
    Qo_UInt16 GetListeningPort() const { return m_ListeningSocket.GetLocalPort(); }
    unsigned GetOutputLength() const { return m_uiOutputLength; }
    unsigned GetInputLength() const { return m_uiInputLength; }

private:
    // Back to listening; nothing of this client stays for the next one.
    void EndConnection();
    static void LogError(const Qo_String& message);

    int m_iMode;
    int m_iState;
    unsigned short m_usPort;
    Qo_String m_Address;
    Qo_Socket m_ListeningSocket;
    Qo_Socket m_ConnectionSocket;
    std::unique_ptr<char[]> m_pOutput;
    unsigned m_uiOutputLength;
    std::unique_ptr<char[]> m_pInput;
    unsigned m_uiInputLength;
};

#endif // VELTRA_PLAYER_BUILD

#endif
