#ifndef CGUICONNECTIONHANDLER_H
#define CGUICONNECTIONHANDLER_H

#include "Qo_TListDoubleLinked.h"

class ComDevice;

// Services the communication devices (the remote-control server) once per
// main-loop turn.
class CGUIConnectionHandler
{
public:
    static void CreateInstance();
    ~CGUIConnectionHandler();

    // Lets every device send and receive, front to back.
    void ProcessConnections();

private:
    CGUIConnectionHandler() = default;

    Qo_TListDoubleLinked<ComDevice*> m_Devices;
};

#endif
