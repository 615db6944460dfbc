#include "RemoteConnection.h"

#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUIConnectionHandler.h"
#include "CGUIEvent.h"
#include "CGUIException.h"
#include "CGUIQuitCmd.h"
#include "CGUIScriptedInput.h"
#include "CGUIServices.h"
#include "CGUIStreamWriterJSON.h"
#include "Qo_File.h"
#include "MemFile.h"
#include "RemoteCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace remote_connection
{

// The key identifier of every character of "string:".
constexpr int STRING_KEY_IDENTIFIER = 1;

void QueueKey(int iType, const qev::RemoteCommand& command)
{
    // The protocol gives the character first, then the key identifier.
    CGUIScriptedInput::AddKeyboardEvent(iType, command.GetValue(0), command.GetValue(1), 0, false);
}

void QueueButton(int iType, const qev::RemoteCommand& command)
{
    CGUIScriptedInput::AddMouseEvent(iType, command.GetValue(0), command.GetValue(1), 0, false);
}

} // namespace remote_connection

qev::RemoteConnection::RemoteConnection(unsigned short usPort, const Qo_String& address)
    : ComDeviceNetwork(usPort, address), m_bRegistered(false)
{
    if (!Open())
    {
        ::LogError("RemoteConnection::RemoteConnection: Error in init.\n");
        return;
    }
    Registry()->GetConnectionHandler()->AddConnection(this);
    m_bRegistered = true;
    CGUIScriptedInput::Install(0);
    // Each event is played once: a later command's clear only drops what
    // has not been played yet.
    CGUIScriptedInput::SetRemovePlayedEvents(true);
}

qev::RemoteConnection::~RemoteConnection()
{
    if (!m_bRegistered)
        return;
    CGUIComponentRegistry* pRegistry = Registry();
    // The connection handler may be gone already at the end of a run.
    if (pRegistry->HasConnectionHandler())
        pRegistry->GetConnectionHandler()->RemoveConnection(this);
    CGUIScriptedInput::ClearEvents();
    CGUIScriptedInput::Uninstall();
}

bool qev::RemoteConnection::OnReceive(char* pData, unsigned& ruiLength)
{
    try
    {
        const RemoteCommand command = RemoteCommand::Parse(pData, ruiLength);
        Execute(command);
    }
    catch (const CGUIException&)
    {
        ::LogError("RemoteConnection::OnReceive: the command failed; the block is dropped.\n");
    }
    catch (const std::exception& e)
    {
        ::LogError(Qo_String("RemoteConnection::OnReceive: the command failed (") + e.what() +
                   "); the block is dropped.\n");
    }
    return true;
}

void qev::RemoteConnection::Execute(const RemoteCommand& command)
{
    switch (command.GetKind())
    {
    case RemoteCommand::KIND_NONE:
        // The protocol answers nothing; the log says why nothing happened.
        ::LogError("RemoteConnection::OnReceive: no command recognised; the block is ignored.\n");
        return;
    case RemoteCommand::KIND_MALFORMED:
        ::LogError(Qo_String("RemoteConnection::OnReceive: malformed \"") + command.GetName() +
                   "\" command (numbers missing or outside the 32-bit range); the block is ignored.\n");
        return;
    case RemoteCommand::KIND_JSON:
        ReplyJSON(command.GetValue(0));
        return;
    case RemoteCommand::KIND_QUIT:
        // The plain quit: a remote client ends the editor without the save
        // question.
        Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()));
        return;
    default:
        break;
    }

    // Every event command replaces what earlier commands queued and has not
    // been played yet.
    CGUIScriptedInput::ClearEvents();
    switch (command.GetKind())
    {
    case RemoteCommand::KIND_CLICK:
        remote_connection::QueueButton(CGUIEvent::LBUTTON_DOWN, command);
        remote_connection::QueueButton(CGUIEvent::LBUTTON_UP, command);
        break;
    case RemoteCommand::KIND_BUTTON_DOWN:
        remote_connection::QueueButton(CGUIEvent::LBUTTON_DOWN, command);
        break;
    case RemoteCommand::KIND_BUTTON_UP:
        remote_connection::QueueButton(CGUIEvent::LBUTTON_UP, command);
        break;
    case RemoteCommand::KIND_MOUSE_MOVE:
        CGUIScriptedInput::AddMouseMoveSequence(command.GetValue(0), command.GetValue(1), command.GetValue(2),
                                                command.GetValue(3), MOVE_DURATION, true, 0, false);
        break;
    case RemoteCommand::KIND_KEY:
        remote_connection::QueueKey(CGUIEvent::KEY_DOWN, command);
        remote_connection::QueueKey(CGUIEvent::KEY_UP, command);
        break;
    case RemoteCommand::KIND_KEY_DOWN:
        remote_connection::QueueKey(CGUIEvent::KEY_DOWN, command);
        break;
    case RemoteCommand::KIND_KEY_UP:
        remote_connection::QueueKey(CGUIEvent::KEY_UP, command);
        break;
    case RemoteCommand::KIND_CHARACTER:
        remote_connection::QueueKey(CGUIEvent::CHARACTER, command);
        break;
    case RemoteCommand::KIND_STRING:
        for (unsigned i = 0; i < command.GetTextLength(); ++i)
        {
            // Each byte is one character code 0 to 255.
            const int iCharacter = static_cast<unsigned char>(command.GetText()[i]);
            CGUIScriptedInput::AddKeyboardEvent(CGUIEvent::CHARACTER, iCharacter,
                                                remote_connection::STRING_KEY_IDENTIFIER, 0, false);
        }
        break;
    default:
        // "clear" only clears.
        break;
    }
}

void qev::RemoteConnection::ReplyJSON(ObjectHandle_t objectID)
{
    if (objectID == 0)
        return;
    CGUIObject* pObject = CGUI::GetInstance()->GetObjectByID(objectID, false);
    if (pObject == nullptr)
    {
        static const char NOT_FOUND[] = "dialog not found\r\n";
        QueueReply(NOT_FOUND, sizeof(NOT_FOUND) - 1);
        return;
    }

    // The body grows as the object writes itself: a reply of any size goes
    // out whole, after its header with the byte count.
    MemFile file(Qo_String("json"));
    bool bComplete = false;
    {
        // The writer is current while it exists and is gone before the file.
        CGUIStreamWriterJSON writer;
        // A dump of what runs, not a design: typed passwords stay out.
        writer.SetRunTimeExport(true);
        try
        {
            if (file.Write("{\n", 2) == 2)
            {
                writer.SetStreamingFile(&file);
                pObject->WriteToStream(true);
                bComplete = file.Write("\n}", 2) == 2;
            }
        }
        catch (const CGUIException&)
        {
            // The writer has logged why it could not go on.
        }
    }
    if (!bComplete)
    {
        ::LogError(Qo_String("RemoteConnection::OnReceive: object ") + Qo_String(static_cast<int>(objectID)) +
                   " could not be written as JSON; nothing is sent.\n");
        return;
    }

    const unsigned uiBodyLength = file.GetFileSize();
    char header[32];
    const int iHeaderLength = std::snprintf(header, sizeof(header), "json:%u\n", uiBodyLength);
    const unsigned uiHeaderLength = static_cast<unsigned>(iHeaderLength);
    // Header and body go out as one reply or not at all: a header without
    // its body would leave the client waiting for bytes that never come.
    if (static_cast<unsigned long long>(GetUnsentLength()) + uiHeaderLength + uiBodyLength > m_uiMaxUnsent)
    {
        ::LogError("too much data.\n");
        // The client hears of it at once, in one line it reads as it reads
        // "dialog not found", instead of waiting for a reply that never
        // comes; within the cap, so that a client that never reads still
        // cannot make the editor hold more.
        static const char TOO_LARGE[] = "too much data\r\n";
        if (GetUnsentLength() + sizeof(TOO_LARGE) - 1 <= m_uiMaxUnsent)
            QueueReply(TOO_LARGE, sizeof(TOO_LARGE) - 1);
        return;
    }
    QueueReply(header, uiHeaderLength);
    QueueReply(static_cast<const char*>(file.GetDataPtr()), uiBodyLength);
}

void qev::RemoteConnection::QueueReply(const char* pData, unsigned uiLength)
{
    if (GetState() != STATE_CONNECTED || uiLength == 0)
        return;
    m_Waiting.append(pData, uiLength);
    FillSendBuffer();
}

void qev::RemoteConnection::FillSendBuffer()
{
    if (m_Waiting.empty())
        return;
    // Send keeps at most BUFFER_SIZE - 1 bytes queued.
    const unsigned uiRoom = BUFFER_SIZE - 1 - GetOutputLength();
    const unsigned uiCount = std::min(uiRoom, static_cast<unsigned>(m_Waiting.size()));
    if (uiCount != 0 && Send(m_Waiting.data(), uiCount))
        m_Waiting.erase(0, uiCount);
}

void qev::RemoteConnection::Process()
{
    FillSendBuffer();
    ComDeviceNetwork::Process();
    // Nothing of one client's replies reaches the next one.
    if (GetState() != STATE_CONNECTED)
        std::string().swap(m_Waiting);
    FillSendBuffer();
}

bool qev::RemoteConnection::HasPendingWork()
{
    return ComDeviceNetwork::HasPendingWork() || (!m_Waiting.empty() && GetOutputLength() < BUFFER_SIZE - 1);
}
