#ifndef CGUIANIMATIONHANDLER_H
#define CGUIANIMATIONHANDLER_H

class CGUIObject;

// The framework service that keeps every animation. So far it holds only the
// notification that an object is being destroyed; it keeps no animations
// yet, so there is nothing to delete or stop.
class CGUIAnimationHandler
{
public:
    // Creates the handler and stores it in the component registry.
    static void CreateInstance();

    CGUIAnimationHandler() = default;
    CGUIAnimationHandler(const CGUIAnimationHandler&) = delete;
    CGUIAnimationHandler& operator=(const CGUIAnimationHandler&) = delete;
    ~CGUIAnimationHandler();

    // Deletes or stops the animations of the dying object.
    void OnObjectDeleted(CGUIObject* pObject);
};

#endif // CGUIANIMATIONHANDLER_H
