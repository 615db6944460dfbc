/*
 * Wraps one IPv4 TCP descriptor, where a negative handle means closed. Listen and Connect first
 * close what the object held and then open a new socket, while Accept hands the new connection to
 * another object. Listening and accepted sockets are non-blocking; Connect makes a blocking one.
 * Failed calls leave their code in m_iLastError, and m_bWouldBlock tells "try again later" from a
 * real error.
 */
#include "Qo_Socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Takes numeric dotted text only: inet_pton looks up no names, so "localhost" gives false.
bool ToAddress(const char* pAddress, Qo_UInt16 port, sockaddr_in& rAddress)
{
    rAddress = sockaddr_in{};
    rAddress.sin_family = AF_INET;
    rAddress.sin_port = htons(port);
    return inet_pton(AF_INET, pAddress, &rAddress.sin_addr) == 1;
}


// The zero timeout makes poll report the present state without waiting.
bool Ready(int iHandle, short events)
{
    if (iHandle < 0)
        return false;
    pollfd entry{iHandle, events, 0};
    // An error or the peer's hang-up is something to handle, too.
    return ::poll(&entry, 1, 0) == 1 && (entry.revents & (events | POLLERR | POLLHUP)) != 0;
}
} // namespace

Qo_Socket::~Qo_Socket()
{
    Close();
}

bool Qo_Socket::IsReadable() const
{
    return Ready(m_iHandle, POLLIN);
}

bool Qo_Socket::IsWritable() const
{
    return Ready(m_iHandle, POLLOUT);
}

// Has to run straight after the failed call, before anything else can change errno.
void Qo_Socket::NoteError()
{
    m_iLastError = errno;
    m_bWouldBlock = m_iLastError == EAGAIN || m_iLastError == EWOULDBLOCK;
}

// rpFailedStep is set ahead of each step, so on failure it already names the one that failed;
// success leaves it empty.
bool Qo_Socket::Listen(const char* pAddress, Qo_UInt16 port, int backlog, const char*& rpFailedStep)
{
    Close();
    m_bWouldBlock = false;
    rpFailedStep = "socket";
    m_iHandle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (m_iHandle < 0)
    {
        NoteError();
        return false;
    }
    // A restarted server may bind again while old connections linger; a
    // port another listener holds still fails.
    const int one = 1;
    setsockopt(m_iHandle, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    rpFailedStep = "bind";
    sockaddr_in address;
    if (!ToAddress(pAddress, port, address))
    {
        // inet_pton sets no errno for malformed text, so the code is set by hand; the step
        // reported is "bind".
        m_iLastError = EINVAL;
        return false;
    }
    if (bind(m_iHandle, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        NoteError();
        return false;
    }
    rpFailedStep = "listen";
    if (listen(m_iHandle, backlog == LARGEST_BACKLOG ? SOMAXCONN : backlog) != 0)
    {
        NoteError();
        return false;
    }
    rpFailedStep = "";
    return true;
}

bool Qo_Socket::Accept(Qo_Socket& rClient, char* pPeer, unsigned peerSize)
{
    m_bWouldBlock = false;
    sockaddr_in peer{};
    socklen_t peerLength = sizeof(peer);
    // On Linux an accepted socket does not inherit the listener's non-blocking mode, so both flags
    // are given again.
    const int handle = accept4(m_iHandle, reinterpret_cast<sockaddr*>(&peer), &peerLength, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (handle < 0)
    {
        NoteError();
        return false;
    }
    // rClient's old connection is closed only once a new one exists; a would-block result leaves
    // it untouched.
    rClient.Close();
    rClient.m_iHandle = handle;
    if (pPeer != nullptr && peerSize != 0)
    {
        char text[INET_ADDRSTRLEN] = "";
        inet_ntop(AF_INET, &peer.sin_addr, text, sizeof(text));
        // Longer text is cut to fit: with peerSize 8, at most 7 characters and the ending zero are
        // written.
        std::snprintf(pPeer, peerSize, "%s:%u", text, static_cast<unsigned>(ntohs(peer.sin_port)));
    }
    return true;
}

bool Qo_Socket::Connect(const char* pAddress, Qo_UInt16 port)
{
    Close();
    // Without SOCK_NONBLOCK, connect below waits until the connection is made or fails.
    m_iHandle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (m_iHandle < 0)
    {
        NoteError();
        return false;
    }
    sockaddr_in address;
    if (!ToAddress(pAddress, port, address))
    {
        m_iLastError = EINVAL;
        return false;
    }
    if (connect(m_iHandle, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        NoteError();
        return false;
    }
    // A client of a text protocol without delimiters sends each command as
    // a segment of its own: small writes must not wait to be merged.
    const int iNoDelay = 1;
    if (setsockopt(m_iHandle, IPPROTO_TCP, TCP_NODELAY, &iNoDelay, sizeof(iNoDelay)) != 0)
    {
        NoteError();
        return false;
    }
    return true;
}

// The result may be less than length when the send buffer is nearly full; the caller sends the
// rest.
int Qo_Socket::Send(const void* pData, unsigned length)
{
    m_bWouldBlock = false;
    // A peer that went away must not end the process with SIGPIPE.
    const ssize_t sent = send(m_iHandle, pData, length, MSG_NOSIGNAL);
    if (sent < 0)
    {
        NoteError();
        return -1;
    }
    return static_cast<int>(sent);
}

// For a non-zero length, 0 means that the peer has finished sending, not that data is still to
// come.
int Qo_Socket::Receive(void* pBuffer, unsigned length)
{
    m_bWouldBlock = false;
    const ssize_t received = recv(m_iHandle, pBuffer, length, 0);
    if (received < 0)
    {
        NoteError();
        return -1;
    }
    return static_cast<int>(received);
}

// After a Listen on port 0 this gives the port that the system chose.
Qo_UInt16 Qo_Socket::GetLocalPort() const
{
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    if (m_iHandle < 0 || getsockname(m_iHandle, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

bool Qo_Socket::Close()
{
    if (m_iHandle < 0)
        return true;
    const int result = close(m_iHandle);
    // The handle is forgotten even when close fails: Linux has released the number by then, and a
    // second close could hit a descriptor opened since.
    m_iHandle = -1;
    if (result != 0)
    {
        NoteError();
        return false;
    }
    return true;
}
