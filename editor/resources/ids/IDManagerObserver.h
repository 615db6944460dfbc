#ifndef IDMANAGEROBSERVER_H
#define IDMANAGEROBSERVER_H

#include "IDManagerChange_t.h"
#include "IDManagerKind_t.h"

namespace qev
{

// Told of every change of the ID managers it is registered with, after the
// change is made; the kind tells the managers apart. It must not register
// or unregister observers of the same manager while it is told.
class IDManagerObserver
{
public:
    virtual ~IDManagerObserver();
    virtual void OnIDManagerChanged(IDManagerKind_t kind, IDManagerChange_t change) = 0;
};

} // namespace qev

#endif
