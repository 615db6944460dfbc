#ifndef VELTRA_PLAYER_BUILD

#include "ComDeviceNetwork.h"

#include <cstring>

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"

namespace
{
const char* const LOOPBACK = "127.0.0.1";
}

ComDeviceNetwork::ComDeviceNetwork(const unsigned short& usPort, const Qo_String& address)
    : m_iMode(0),
      m_iState(STATE_CLOSED),
      m_usPort(usPort),
      m_Address(address.GetLength() == 0 ? Qo_String(LOOPBACK) : address),
      m_pOutput(new char[BUFFER_SIZE]),
      m_uiOutputLength(0),
      m_pInput(new char[BUFFER_SIZE]),
      m_uiInputLength(0)
{
}

ComDeviceNetwork::~ComDeviceNetwork()
{
    Close();
}

void ComDeviceNetwork::LogError(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", message, "", "");
}

bool ComDeviceNetwork::Open()
{
    std::unique_ptr<char[]> address(m_Address.ToUTF8Copy());
    const char* pFailedStep = "";
    // One client is served at a time; the others wait in the backlog. With
    // room for one only, a client that came meanwhile would be turned away
    // and try again a second later: many clients at once (a test driver, a
    // script per command) would wait that second each.
    if (!m_ListeningSocket.Listen(address.get(), m_usPort, Qo_Socket::LARGEST_BACKLOG, pFailedStep))
    {
        LogError(Qo_String("ComDeviceNetwork::Open: ") + pFailedStep + " failed with error: " +
                 Qo_String(m_ListeningSocket.GetLastError()) + ".\n");
        Close();
        return false;
    }
    m_iState = STATE_LISTENING;
    return true;
}

void ComDeviceNetwork::Close()
{
    for (Qo_Socket* pSocket : {&m_ListeningSocket, &m_ConnectionSocket})
    {
        if (pSocket->IsValid() && !pSocket->Close())
            LogError(Qo_String("ComDeviceNetwork::Close: closesocket function failed with error: ") +
                     Qo_String(pSocket->GetLastError()) + "\n");
    }
    m_uiOutputLength = 0;
    m_uiInputLength = 0;
    m_iState = STATE_CLOSED;
}

bool ComDeviceNetwork::Send(const void* pData, const unsigned& uiLength)
{
    if (m_iState != STATE_CONNECTED)
        return false;
    // Written so that no length can overflow the room check.
    if (uiLength >= BUFFER_SIZE - m_uiOutputLength)
        return false;
    std::memcpy(m_pOutput.get() + m_uiOutputLength, pData, uiLength);
    m_uiOutputLength += uiLength;
    return true;
}

void ComDeviceNetwork::EndConnection()
{
    if (m_ConnectionSocket.IsValid() && !m_ConnectionSocket.Close())
        LogError(Qo_String("ComDeviceNetwork::Close: closesocket function failed with error: ") +
                 Qo_String(m_ConnectionSocket.GetLastError()) + "\n");
    m_uiOutputLength = 0;
    m_uiInputLength = 0;
    m_iState = STATE_LISTENING;
}

bool ComDeviceNetwork::HasPendingWork()
{
    if (m_iState == STATE_LISTENING)
        return m_ListeningSocket.IsReadable();
    if (m_iState != STATE_CONNECTED)
        return false;
    return m_ConnectionSocket.IsReadable() || (m_uiOutputLength != 0 && m_ConnectionSocket.IsWritable());
}

void ComDeviceNetwork::Process()
{
    if (m_iState == STATE_LISTENING)
    {
        char peer[64] = "";
        if (m_ListeningSocket.Accept(m_ConnectionSocket, peer, sizeof(peer)))
        {
            m_iState = STATE_CONNECTED;
            // A remote driver connects once per command: as an information
            // line this would fill the editor's console, which shows only
            // errors and information; the log file still has every client.
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
                "DEBUG: ", Qo_String("ComDeviceNetwork::Process: accepted a connection from ") + peer + ".\n", "",
                "");
        }
    }
    if (m_iState != STATE_CONNECTED)
        return;

    if (m_uiOutputLength != 0)
    {
        const int iSent = m_ConnectionSocket.Send(m_pOutput.get(), m_uiOutputLength);
        if (iSent < 0)
        {
            if (!m_ConnectionSocket.WouldBlock())
                LogError(Qo_String("ComDeviceNetwork::Process: send failed ") +
                         Qo_String(m_ConnectionSocket.GetLastError()) + ".\n");
        }
        else
        {
            const unsigned uiSent = static_cast<unsigned>(iSent);
            std::memmove(m_pOutput.get(), m_pOutput.get() + uiSent, m_uiOutputLength - uiSent);
            m_uiOutputLength -= uiSent;
        }
    }

    if (m_uiInputLength < BUFFER_SIZE)
    {
        const int iReceived =
            m_ConnectionSocket.Receive(m_pInput.get() + m_uiInputLength, BUFFER_SIZE - m_uiInputLength);
        if (iReceived > 0)
        {
            m_uiInputLength += static_cast<unsigned>(iReceived);
            if (OnReceive(m_pInput.get(), m_uiInputLength))
                m_uiInputLength = 0;
        }
        else if (iReceived == 0)
        {
            EndConnection();
            return;
        }
        else if (!m_ConnectionSocket.WouldBlock())
        {
            LogError(Qo_String("ComDeviceNetwork::Process: recv failed: ") +
                     Qo_String(m_ConnectionSocket.GetLastError()) + "\n");
            EndConnection();
            return;
        }
    }
    // A full buffer that the receiver cannot consume would stall the device
    // for good; this client is let go instead.
    if (m_uiInputLength >= BUFFER_SIZE)
    {
        LogError(Qo_String("ComDeviceNetwork::Process: input buffer full and not consumed; connection closed.\n"));
        EndConnection();
    }
}

#endif // VELTRA_PLAYER_BUILD
