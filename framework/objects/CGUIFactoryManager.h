#ifndef CGUIFACTORYMANAGER_H
#define CGUIFACTORYMANAGER_H

class CGUIBehaviourDecorator;
class CGUILayouter;
class CGUIObject;

// Turns class blocks of a stream back into objects: it reads a block's class
// ID, lets a factory construct the class and the instance read the rest of
// its block. So far it holds the block reading of controls, behaviours and
// layouters without any factory: a block of class ID 0 (an absent part) is
// read as null, and any other class ID fails as with an empty factory list.
class CGUIFactoryManager
{
public:
    // Creates the manager and stores it in the component registry when the
    // registry holds none.
    static void CreateInstance();

    CGUIFactoryManager() = default;
    CGUIFactoryManager(const CGUIFactoryManager&) = delete;
    CGUIFactoryManager& operator=(const CGUIFactoryManager&) = delete;
    ~CGUIFactoryManager();

    // Logs and throws CGUIException while no factory is registered.
    void CheckNofFactoryEntries();

    // Each reads one block of its kind from the current reader; null for
    // class ID 0. The caller owns the result.
    CGUIObject* LoadDialogFromStream();
    CGUILayouter* LoadLayouterFromStream();
    CGUIBehaviourDecorator* LoadBehaviourFromStream();

private:
    // Reads the opening tag and the class ID under its tag; true for the
    // absent part (class ID 0), whose closing tag is consumed as well.
    static bool ReadAbsentPart(const char* classIDTag);
};

#endif // CGUIFACTORYMANAGER_H
