/*
 * Loads a dialog, places it over a source object and starts the transition from one to the other.
 * Do keeps a fixed order: load the destination, attach it to the source's parent or else to the
 * application, build the transition from the type number, start it and remember it while it runs.
 * CreateTransition maps the flat type number onto a transition class and that class's own mode.
 * The settings come from a constructor or the stream.
 */
#include "CGUITransitionCmd.h"

#include "CGUIObjectLookup.h"
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITransitionBlend.h"
#include "CGUITransitionDissolve.h"
#include "CGUITransitionEnterLeave.h"
#include "CGUITransitionPush.h"
#include "CGUITransitionRotation.h"
#include "CommandClassID.h"
#include "StandardCommandSupport.h"

namespace
{
constexpr Qo_UInt32 TransitionCmdVersion = 2;
// Version 1 blocks are still accepted; they hold no easing type.
constexpr Qo_UInt32 TransitionCmdOldestVersion = 1;
constexpr int DefaultEasingType = 1;
constexpr int DefaultTransitionTime = 1000;
const char* const TransitionClassName = "GUITransitionCmd";
} // namespace

CGUITransitionCmd::CGUITransitionCmd()
    : CGUICommand(0, 0, true), m_SourceObjectID(0), m_iTransitionType(0), m_iEasingType(DefaultEasingType),
      m_iTransitionTime(DefaultTransitionTime)
{
    static const Qo_String& ClassTagName = MakeClassTagName(TransitionClassName);
    SetClassTagName(ClassTagName);
}

CGUITransitionCmd::CGUITransitionCmd(const int& iTransitionType, const ObjectHandle_t& sourceObjectID,
                                     const Qo_String& destDialogFileName, const int& iTransitionTime)
    : CGUICommand(0, 0, true), m_DestDialogFileName(destDialogFileName), m_SourceObjectID(sourceObjectID),
      m_iTransitionType(iTransitionType), m_iEasingType(DefaultEasingType), m_iTransitionTime(iTransitionTime)
{
    static const Qo_String& ClassTagName = MakeClassTagName(TransitionClassName);
    SetClassTagName(ClassTagName);
}

CGUITransitionCmd::~CGUITransitionCmd() = default;

// The downcast relies on m_Transition holding nothing but null or a result of CreateTransition,
// which is all that Do assigns.
CGUITransitionBase* CGUITransitionCmd::GetTransition() const
{
    return static_cast<CGUITransitionBase*>(m_Transition.Get());
}

void CGUITransitionCmd::ReadFromStream()
{
    const Qo_UInt32 uiVersion = ReadAndCheckClassVersion(TransitionCmdVersion, TransitionCmdOldestVersion);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const Qo_String fileName = pReader->ReadString("DestDialogFileName");
    const ObjectHandle_t sourceID = pReader->ReadObjectID("SourceObjectID");
    const int iType = pReader->ReadInt("TransitionType");
    // A version 1 block resets the easing to 1 instead of keeping the member's earlier value.
    // Reading the field unconditionally would run into the transition time that follows.
    const int iEasing = uiVersion >= 2 ? pReader->ReadInt("EasingType") : DefaultEasingType;
    const int iTime = pReader->ReadInt("TransitionTime");
    CGUICommand::ReadFromStream();
    m_DestDialogFileName = fileName;
    m_SourceObjectID = sourceID;
    m_iTransitionType = iType;
    m_iEasingType = iEasing;
    m_iTransitionTime = iTime;
}

void CGUITransitionCmd::WriteToStream(const bool& bWriteClassID)
{
    // The current version is written even for data read from a version 1 block, so the easing type
    // goes along in either case.
    WriteClassHeader(bWriteClassID, "CommandClassID", CMD_DIALOG_TRANSITION, TransitionCmdVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteString(m_DestDialogFileName, "DestDialogFileName");
    pWriter->WriteObjectID(m_SourceObjectID, "SourceObjectID");
    pWriter->WriteInt(m_iTransitionType, "TransitionType");
    pWriter->WriteInt(m_iEasingType, "EasingType");
    pWriter->WriteInt(m_iTransitionTime, "TransitionTime");
    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

// For a range of neighbouring types, subtracting the range's first enumerator gives the mode
// passed to the class. Type 6, PUSH_FROM_TOP, becomes push mode 6 - 4 = 2. The enumerators of a
// range must therefore stay contiguous and in the order of the class's modes. The caller receives
// a newly allocated object.
CGUITransitionBase* CGUITransitionCmd::CreateTransition(const int& iTransitionType, const unsigned& uiTime,
                                                        const int& iEasingType)
{
    if (iTransitionType >= BLEND_ONLY && iTransitionType <= BLEND_AND_ZOOM)
        return new CGUITransitionBlend(uiTime, iTransitionType - BLEND_ONLY, iEasingType, true);
    if (iTransitionType >= PUSH_FROM_LEFT && iTransitionType <= PUSH_FROM_BOTTOM)
        return new CGUITransitionPush(uiTime, iTransitionType - PUSH_FROM_LEFT, iEasingType, true);
    if (iTransitionType >= ROTATE_X_AXIS_CW && iTransitionType <= ROTATE_Y_AXIS_CCW)
        return new CGUITransitionRotation(uiTime, iTransitionType - ROTATE_X_AXIS_CW, iEasingType, true);
    if (iTransitionType == DISSOLVE)
        return new CGUITransitionDissolve(uiTime, true);
    // The simple blends share the blend class but count from its own BLEND_ONLY_SIMPLE value: type
    // 14 gives that value plus 1.
    if (iTransitionType == BLEND_ONLY_SIMPLE || iTransitionType == BLEND_FADE_SIMPLE)
        return new CGUITransitionBlend(uiTime, CGUITransitionBlend::BLEND_ONLY_SIMPLE +
                                                   (iTransitionType - BLEND_ONLY_SIMPLE),
                                       iEasingType, true);
    if (iTransitionType >= ENTER_FROM_LEFT && iTransitionType <= LEAVE_TO_BOTTOM)
        return new CGUITransitionEnterLeave(uiTime, iTransitionType - ENTER_FROM_LEFT, iEasingType, true);
    return nullptr;
}

void CGUITransitionCmd::Do()
{
    try
    {
        // Cleared first so that GetTransition returns null, not an earlier transition, when this
        // run stops early.
        m_Transition = nullptr;
        CGUIObject* pDestination = nullptr;
        if (!m_DestDialogFileName.IsEmpty())
        {
            try
            {
                pDestination =
                    CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromFile(m_DestDialogFileName);
            }
            catch (...)
            {
                return;
            }
        }
        // An empty file name ends up here as well, because loading was skipped.
        if (pDestination == nullptr)
        {
            StandardCommandSupport::LogError(Qo_String("CGUITransitionCmd::Do: Destination object not found. Aborting\n"));
            return;
        }

        CGUIObject* pSource = CGUIObjectLookup::InApplication(m_SourceObjectID);
        // A source ID that finds no object gives a null parent too and takes the root branch
        // below.
        CGUICompositeObject* pSourceParent = pSource != nullptr ? pSource->GetParent() : nullptr;
        if (pSourceParent != nullptr)
        {
            // The destination joins the parent before the z-order call, which orders it against
            // the source, a child of that same parent.
            pDestination->SetParent(pSourceParent);
            pSourceParent->SetZOrderAbove(pDestination, pSource);
        }
        else
        {
            // A source without a parent (the application object itself)
            // has no place to share: the destination goes to the root.
            CGUI* pApplication = CGUI::GetInstance();
            pDestination->SetParent(pApplication);
            if (pApplication != nullptr)
                pApplication->BringToFront(pDestination);
        }

        // A negative time is no time at all.
        const unsigned uiTime = m_iTransitionTime > 0 ? static_cast<unsigned>(m_iTransitionTime) : 0u;
        // uiTime is 0 for a stored time of -1; a bare cast would have produced the largest
        // unsigned value.
        CGUITransitionBase* pTransition = CreateTransition(m_iTransitionType, uiTime, m_iEasingType);
        if (pTransition == nullptr)
            return;
        pTransition->StartTransition(pSource, pDestination, true);
        // A transition that was refused never runs and so would never delete
        // itself.
        if (!pTransition->IsRunning())
        {
            delete pTransition;
            return;
        }
        // Remembered only when running, so a refused transition is not handed out after its
        // deletion.
        m_Transition = pTransition;
    }
    catch (...)
    {
    }
}
