/*
 * Switches pages on a click by changing the visibility of a container's direct children. The two
 * object IDs come from the stream, and the container is looked up anew on each click, so no
 * pointer to it is kept between clicks.
 */
#include "CGUITabSwitchBehaviour.h"

#include "BehaviourClassID.h"
#include "CGUICompositeObject.h"
#include "CGUIObjectLookup.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr uint32_t TabSwitchBehaviourVersion = 2;
} // namespace

CGUITabSwitchBehaviour::CGUITabSwitchBehaviour() : m_Container(0), m_TargetObject(0)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUITabSwitchBehaviour");
    SetClassTagName(ClassTagName);
}

CGUITabSwitchBehaviour::~CGUITabSwitchBehaviour() = default;

bool CGUITabSwitchBehaviour::DoClick(const float&, const float&)
{
    if (m_Container == 0 || m_TargetObject == 0)
        return false;
    CGUIObject* pFound = CGUIObjectLookup::InApplication(m_Container);
    // The type test must come before the static_cast below, which checks nothing at run time.
    if (pFound == nullptr || !pFound->IsComposite())
        return false;
    auto* pContainer = static_cast<CGUICompositeObject*>(pFound);
    for (Qo_UInt32 i = 0; i < pContainer->GetChildCount(); ++i)
    {
        CGUIObject* pChild = pContainer->GetChild(i);
        // With children 5, 7 and 9 and target 7, the calls pass true, false and true. If no child
        // carries the target ID, all of them end up hidden.
        pChild->SetInvisible(pChild->GetObjectID() != m_TargetObject);
    }
    // The result is false after a switch too, so it does not tell the caller whether anything
    // changed.
    return false;
}

void CGUITabSwitchBehaviour::ReadFromStream()
{
    // Version 1 has the fields of version 2.
    ReadAndCheckClassVersion(TabSwitchBehaviourVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const ObjectHandle_t container = pReader->ReadObjectID("Container");
    const ObjectHandle_t target = pReader->ReadObjectID("TargetObject");
    m_Container = container;
    m_TargetObject = target;
}

void CGUITabSwitchBehaviour::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", BEHAVIOUR_TABSWITCH, TabSwitchBehaviourVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteObjectID(m_Container, "Container");
    pWriter->WriteObjectID(m_TargetObject, "TargetObject");
    WriteClassFooter(bWriteClassID);
}
