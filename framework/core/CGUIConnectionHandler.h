#ifndef CGUICONNECTIONHANDLER_H
#define CGUICONNECTIONHANDLER_H

#include "Qo_TListDoubleLinked.h"

class ComDevice;

// Services the communication devices (the remote-control server) once per
// main-loop turn. It lists the devices, newest first, and does not own them.
// A device must not be removed from within a device's Process.
class CGUIConnectionHandler
{
public:
    static void CreateInstance();
    virtual ~CGUIConnectionHandler();

#ifndef VELTRA_PLAYER_BUILD
    // Null is logged and ignored; a device added twice is listed twice.
    void AddConnection(ComDevice* pDevice);
    // Removes the first entry of the device; null is logged.
    void RemoveConnection(ComDevice* pDevice);
#endif
    // Lets every device send and receive, front to back.
    void ProcessConnections();
    // Whether some device has something to do now (asked without waiting).
    bool HasPendingWork() const;

    unsigned GetConnectionCount() const { return m_Devices.GetCount(); }

private:
    CGUIConnectionHandler() = default;

    Qo_TListDoubleLinked<ComDevice*> m_Devices;
};

#endif
