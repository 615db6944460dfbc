#ifndef CGUIDATAPOOL_H
#define CGUIDATAPOOL_H

class CGUIObject;

// The framework's table of shared application values, as static operations
// on one global table. So far it holds only the binding entry point that
// objects call when they get an object ID; with no table and no registered
// bindings yet, there is nothing to connect.
class CGUIDataPool
{
public:
    // Connects the object to every entry registered for its object ID.
    static void ConnectObject(CGUIObject* pObject);
};

#endif // CGUIDATAPOOL_H
