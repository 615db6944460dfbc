#ifndef QO_SOCKET_H
#define QO_SOCKET_H

#include "Qo_Types.h"

// An IPv4 TCP socket. Servers make it non-blocking and poll it; failures
// report the system's error code (GetLastError), and a call that would block
// is no failure (WouldBlock). The socket is closed when the object goes.
class Qo_Socket
{
public:
    Qo_Socket() = default;
    ~Qo_Socket();
    Qo_Socket(const Qo_Socket&) = delete;
    Qo_Socket& operator=(const Qo_Socket&) = delete;

    bool IsValid() const { return m_iHandle >= 0; }

    // The backlog Listen takes for "as many waiting connections as the
    // system allows".
    static constexpr int LARGEST_BACKLOG = -1;

    // A listening socket on the dotted IPv4 address and port (0: any free
    // port), non-blocking, with the backlog. False with the error code and
    // the step that failed ("socket", "bind", "listen").
    bool Listen(const char* pAddress, Qo_UInt16 port, int backlog, const char*& rpFailedStep);
    // Takes one pending connection as a non-blocking socket; false when none
    // waits (WouldBlock) or on an error. The peer is written as "a.b.c.d:port".
    bool Accept(Qo_Socket& rClient, char* pPeer, unsigned peerSize);
    // A blocking connection to a server (tools and tests); each Send goes
    // out at once, unmerged with the next.
    bool Connect(const char* pAddress, Qo_UInt16 port);

    // Bytes sent or received; -1 on an error or when the call would block;
    // Receive gives 0 when the peer closed the connection.
    int Send(const void* pData, unsigned length);
    int Receive(void* pBuffer, unsigned length);

    // Whether a call would do something now, asked without waiting: a
    // connection to accept, bytes (or the peer's end) to receive, room to
    // send. False for an invalid socket.
    bool IsReadable() const;
    bool IsWritable() const;

    // The local port, after Listen.
    Qo_UInt16 GetLocalPort() const;
    // False with the error code when closing failed; invalid afterwards.
    bool Close();

    int GetLastError() const { return m_iLastError; }
    bool WouldBlock() const { return m_bWouldBlock; }

private:
    void NoteError();

    int m_iHandle = -1;
    int m_iLastError = 0;
    bool m_bWouldBlock = false;
};

#endif
