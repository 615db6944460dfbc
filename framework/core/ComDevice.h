#ifndef COMDEVICE_H
#define COMDEVICE_H

// A communication device that the main loop services once per turn through
// the connection handler.
class ComDevice
{
public:
    ComDevice() = default;
    ComDevice(const ComDevice&) = delete;
    ComDevice& operator=(const ComDevice&) = delete;

    virtual bool Open() = 0;
    virtual void Close() = 0;
    // Appends the bytes to the output; nothing is sent here.
    virtual bool Send(const void* pData, const unsigned& uiLength) = 0;
    // Called with all bytes received and not yet consumed; true when every
    // byte was consumed (the buffer is then emptied), false to keep them and
    // wait for more.
    virtual bool OnReceive(char* pData, unsigned& ruiLength) = 0;
    // One polling step.
    virtual void Process() = 0;
    // Whether the next polling step has something to do now (a connection,
    // bytes to receive or to send), asked without waiting: a waiting main
    // loop stops waiting for it.
    virtual bool HasPendingWork() { return false; }
    virtual ~ComDevice() = default;
};

#endif
