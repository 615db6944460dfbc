#ifndef TRACKINGFACTORY_H
#define TRACKINGFACTORY_H

#include "CGUIStandardFactory.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

// The factory the editor asks first for every object it builds from a class
// ID. It never builds anything, so the standard factory behind it builds
// every object. While tracking is on it notes each class ID it is asked for,
// once, newest first: the generator of the stripped custom standard factory
// reads every dialog with tracking on and writes its class tables from these
// lists. The flag and the lists are one set for the whole program (GUI
// thread only).
class TrackingFactory : public CGUIStandardFactory
{
public:
    using IDList = Qo_TListDoubleLinked<Qo_Int32>;

    // Switches tracking off.
    TrackingFactory();
    // Empties the lists.
    ~TrackingFactory() override;

    // Switching on from off empties the lists first; switching on again
    // keeps them, and switching off keeps them for reading.
    static void SetTracking(bool bOn);
    static bool IsTracking();
    static void ClearRecordedIDs();

    // Each notes the ID while tracking is on and gives null for every ID,
    // also for IDs no factory knows.
    CGUIObject* CreateControl(const Qo_Int32& iClassID) override;
    CGUILayouter* CreateLayouter(const Qo_Int32& iClassID) override;
    CGUIBehaviourDecorator* CreateBehaviour(const Qo_Int32& iClassID) override;
    CGUICommand* CreateCommand(const Qo_Int32& iClassID) override;
    CGUIText* CreateText(const Qo_Int32& iTextTypeID) override;
    CGUIAnimation* CreateAnimation(const Qo_Int32& iClassID) override;

    // The recorded IDs, the most recently first-seen at the head.
    static const IDList& GetControlClassIDs();
    static const IDList& GetLayouterClassIDs();
    static const IDList& GetBehaviourClassIDs();
    static const IDList& GetCommandClassIDs();
    static const IDList& GetTextTypeIDs();
    static const IDList& GetAnimationClassIDs();

private:
    // Adds the ID at the head unless the list holds it; true when added.
    static bool Record(IDList& rList, Qo_Int32 iID);
};

#endif
