#include "RemoteConnection.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIConnectionHandler.h"
#include "CGUIQuitCmd.h"
#include "CGUITrace.h"

#include <cstring>

namespace
{
const char QUIT_COMMAND[] = "quit";
constexpr unsigned QUIT_LENGTH = sizeof(QUIT_COMMAND) - 1;
} // namespace

qev::RemoteConnection::RemoteConnection(unsigned short usPort) : ComDeviceNetwork(usPort), m_bRegistered(false)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!Open())
    {
        pRegistry->GetTrace()->Log("ERROR: ", "RemoteConnection::RemoteConnection: Error in init.\n", "", "");
        return;
    }
    pRegistry->GetConnectionHandler()->AddConnection(this);
    m_bRegistered = true;
}

qev::RemoteConnection::~RemoteConnection()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // The connection handler may be gone already at the end of a run.
    if (m_bRegistered && pRegistry->HasConnectionHandler())
        pRegistry->GetConnectionHandler()->RemoveConnection(this);
}

bool qev::RemoteConnection::OnReceive(char* pData, unsigned& ruiLength)
{
    // A command is recognised at the start of the block; the rest of the
    // block is ignored, and a block that matches nothing is dropped.
    if (ruiLength >= QUIT_LENGTH && std::memcmp(pData, QUIT_COMMAND, QUIT_LENGTH) == 0)
    {
        // The plain quit: a remote client ends the editor without the save
        // question.
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
            NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()));
    }
    return true;
}
