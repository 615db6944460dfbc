#ifndef CGUIFACTORY_H
#define CGUIFACTORY_H

#include "NSmartPtrRefCounted.h"
#include "Qo_TArray.h"
#include "Qo_Types.h"

class CGUIAnimation;
class CGUIBehaviourDecorator;
class CGUICommand;
class CGUILayouter;
class CGUIObject;
class CGUIText;

// One class that a factory can build on request: its class ID, the name the
// editor shows for it (not owned) and the function that builds an instance.
template <typename TClass>
struct CGUIFactoryEntry_t
{
    Qo_Int32 iClassID;
    const char* pcClassName;
    TClass* (*pCreate)();
};

// The base of every factory the factory manager asks for instances by class
// ID. A Create operation only constructs: it runs the class's streaming
// constructor and returns the instance without reading anything; an ID the
// factory does not know gives null. Here every Create gives null.
//
// The six registration tables belong to the factories that are filled at run
// time (custom extensions); the layout is shared with plug-in libraries, so
// they stand in this order whether a factory uses them or not.
class CGUIFactory : public NSmartPtr::RefCounted
{
public:
    CGUIFactory() = default;
    CGUIFactory(const CGUIFactory&) = delete;
    CGUIFactory& operator=(const CGUIFactory&) = delete;

    // --- virtual operations, in their fixed order ---------------------------

    ~CGUIFactory() override;
    virtual CGUIObject* CreateControl(const Qo_Int32& iClassID);
    virtual CGUILayouter* CreateLayouter(const Qo_Int32& iClassID);
    virtual CGUIBehaviourDecorator* CreateBehaviour(const Qo_Int32& iClassID);
    // The command's reference count is still 0: the caller wraps it.
    virtual CGUICommand* CreateCommand(const Qo_Int32& iClassID);
    virtual CGUIText* CreateText(const Qo_Int32& iClassID);
    virtual CGUIAnimation* CreateAnimation(const Qo_Int32& iClassID);

protected:
    Qo_TArray<CGUIFactoryEntry_t<CGUIObject>> m_ControlEntries;
    Qo_TArray<CGUIFactoryEntry_t<CGUIBehaviourDecorator>> m_BehaviourEntries;
    Qo_TArray<CGUIFactoryEntry_t<CGUICommand>> m_CommandEntries;
    Qo_TArray<CGUIFactoryEntry_t<CGUILayouter>> m_LayouterEntries;
    Qo_TArray<CGUIFactoryEntry_t<CGUIText>> m_TextEntries;
    Qo_TArray<CGUIFactoryEntry_t<CGUIAnimation>> m_AnimationEntries;
};

#endif // CGUIFACTORY_H
