#ifndef CGUIDATAPOOL_H
#define CGUIDATAPOOL_H

class CGUIObject;

// The framework's table of shared application values, as static operations
// on one global table. So far it holds its life cycle, the change queue that
// the main loop drains once per turn and the binding entry point that objects
// call when they get an object ID; with no table and no registered bindings
// yet, there is nothing to connect or deliver.
class CGUIDataPool
{
public:
    // Creates the table and notification locks, then empties everything.
    static void Init();
    static void Reset();
    // Frees everything; the application object's destructor calls it.
    static void Shutdown();
    // Delivers the queued changes to the bound objects (main loop, GUI thread).
    static void DeliverChanges();
    // True while changes wait for delivery: the main loop then does not wait.
    static bool HasPendingChanges();

    // Connects the object to every entry registered for its object ID.
    static void ConnectObject(CGUIObject* pObject);
};

#endif // CGUIDATAPOOL_H
