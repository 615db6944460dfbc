#ifndef CGUIGENERALRESOURCEOBSERVER_H
#define CGUIGENERALRESOURCEOBSERVER_H

// Wants to know when the bytes of one general resource were (re)loaded, for
// example to reopen a video whose resource a resource-set switch replaced.
// An observer knows which ID it observes, so the call carries nothing.
class CGUIGeneralResourceObserver
{
public:
    virtual void OnGeneralResourceLoaded() = 0;

protected:
    // Observers are never deleted through this interface: the manager does
    // not own them.
    ~CGUIGeneralResourceObserver() = default;
};

#endif
