/*
 * Records which class IDs are asked for while building nothing: each Create function passes its ID
 * to Record with the list of its kind and returns null. The flag and the six lists sit in one
 * TrackingState shared by all instances, so creating or destroying any factory object affects the
 * tracking of the whole program.
 */
#include "TrackingFactory.h"

#include <initializer_list>

namespace tracking_factory
{

struct TrackingState
{
    bool bTracking = false;
    TrackingFactory::IDList controls;
    TrackingFactory::IDList layouters;
    TrackingFactory::IDList behaviours;
    TrackingFactory::IDList commands;
    TrackingFactory::IDList texts;
    TrackingFactory::IDList animations;
};

// Built at the first call, so the static functions work even when no factory object exists yet.
TrackingState& State()
{
    static TrackingState s_State;
    return s_State;
}

} // namespace tracking_factory

TrackingFactory::TrackingFactory()
{
    // Only the flag changes; IDs recorded earlier stay until ClearRecordedIDs runs.
    tracking_factory::State().bTracking = false;
}

TrackingFactory::~TrackingFactory()
{
    ClearRecordedIDs();
}

void TrackingFactory::SetTracking(bool bOn)
{
    // The old flag must be tested before it is overwritten below, or a second switch-on would lose
    // the IDs gathered so far.
    if (bOn && !tracking_factory::State().bTracking)
        ClearRecordedIDs();
    tracking_factory::State().bTracking = bOn;
}

bool TrackingFactory::IsTracking()
{
    return tracking_factory::State().bTracking;
}

void TrackingFactory::ClearRecordedIDs()
{
    tracking_factory::TrackingState& state = tracking_factory::State();
    // RemoveAll also resets the iterators registered with each list.
    for (IDList* pList : {&state.controls, &state.layouters, &state.behaviours, &state.commands, &state.texts,
                          &state.animations})
        pList->RemoveAll();
}

// False means either that tracking is off or that the ID is already there; the Create functions
// ignore the result.
bool TrackingFactory::Record(IDList& rList, Qo_Int32 iID)
{
    if (!tracking_factory::State().bTracking)
        return false;
    // A linear search keeps the list free of duplicates: requests for 7, 9 and 7 leave 9, 7, and
    // the repeated 7 does not move to the head.
    for (IDList::Node* pNode = rList.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == iID)
            return false;
    }
    rList.AddAtBegin(iID);
    return true;
}

CGUIObject* TrackingFactory::CreateControl(const Qo_Int32& iClassID)
{
    Record(tracking_factory::State().controls, iClassID);
    return nullptr;
}

CGUILayouter* TrackingFactory::CreateLayouter(const Qo_Int32& iClassID)
{
    Record(tracking_factory::State().layouters, iClassID);
    return nullptr;
}

CGUIBehaviourDecorator* TrackingFactory::CreateBehaviour(const Qo_Int32& iClassID)
{
    Record(tracking_factory::State().behaviours, iClassID);
    return nullptr;
}

CGUICommand* TrackingFactory::CreateCommand(const Qo_Int32& iClassID)
{
    Record(tracking_factory::State().commands, iClassID);
    return nullptr;
}

CGUIText* TrackingFactory::CreateText(const Qo_Int32& iTextTypeID)
{
    Record(tracking_factory::State().texts, iTextTypeID);
    return nullptr;
}

CGUIAnimation* TrackingFactory::CreateAnimation(const Qo_Int32& iClassID)
{
    Record(tracking_factory::State().animations, iClassID);
    return nullptr;
}

// This and the getters below hand out the live list, not a copy: later requests while tracking add
// to it, and ClearRecordedIDs empties it.
const TrackingFactory::IDList& TrackingFactory::GetControlClassIDs()
{
    return tracking_factory::State().controls;
}

const TrackingFactory::IDList& TrackingFactory::GetLayouterClassIDs()
{
    return tracking_factory::State().layouters;
}

const TrackingFactory::IDList& TrackingFactory::GetBehaviourClassIDs()
{
    return tracking_factory::State().behaviours;
}

const TrackingFactory::IDList& TrackingFactory::GetCommandClassIDs()
{
    return tracking_factory::State().commands;
}

const TrackingFactory::IDList& TrackingFactory::GetTextTypeIDs()
{
    return tracking_factory::State().texts;
}

const TrackingFactory::IDList& TrackingFactory::GetAnimationClassIDs()
{
    return tracking_factory::State().animations;
}
