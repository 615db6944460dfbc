/*
 * Makes a command known to the custom-extension factory during static initialisation; run, it
 * grows or shrinks one object around its centre. The target is kept as an ID and looked up at each
 * run, so no pointer to an object that may be gone is held. Target and step come from the stream
 * or the setters, and Do needs both to be non-zero.
 */
#include "ExampleCommand.h"

#include "CGUIObject.h"
#include "CGUIObjectLookup.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CustomExtensionFactory.h"

#include <new>

namespace
{
const Qo_UInt32 EXAMPLE_COMMAND_VERSION = 1;

CGUICommand* CreateExampleCommand()
{
    return new (std::nothrow) ExampleCommand();
}

const bool s_bExampleCommandRegistered = CustomExtensionFactory::GetInstance()->AddCommandEntry(
    CustomExtensionFactory::CommandEntry_t{ExampleCommand::CLASS_ID, "CMD_CUSTOM", &CreateExampleCommand});
} // namespace

ExampleCommand::ExampleCommand() : CGUICommand(0, 0, true), m_TargetObjectID(0), m_fStepSize(0.0f)
{
    SetTagName("ExampleCommand");
}

ExampleCommand::~ExampleCommand() = default;

void ExampleCommand::ReadFromStream()
{
    ReadAndCheckClassVersion(EXAMPLE_COMMAND_VERSION, EXAMPLE_COMMAND_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Kept in locals until the base part is read too, so an exception on the way leaves the old
    // target and step in place. The own elements come before the base part, as WriteToStream puts
    // them.
    const ObjectHandle_t targetID = pReader->ReadObjectID("TargetObjectID");
    const float fStepSize = pReader->ReadFloat("StepSize");
    CGUICommand::ReadFromStream();
    m_TargetObjectID = targetID;
    m_fStepSize = fStepSize;
}

void ExampleCommand::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", CLASS_ID, EXAMPLE_COMMAND_VERSION);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteObjectID(m_TargetObjectID, "TargetObjectID");
    pWriter->WriteFloat(m_fStepSize, "StepSize");
    CGUICommand::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}

void ExampleCommand::Do()
{
    if (m_TargetObjectID == 0 || m_fStepSize == 0.0f)
        return;
    CGUIObject* pTarget = CGUIObjectLookup::InApplication(m_TargetObjectID);
    if (pTarget == nullptr)
        return;
    const float fStep = m_fStepSize;
    // Both sides are tested before anything changes. With a step of -10, a 30 x 20 object becomes
    // 10 x 0, but a 30 x 15 one would get a height of -5 and is left alone.
    if (fStep * 2 + pTarget->GetWidth() < 0.0f || fStep * 2 + pTarget->GetHeight() < 0.0f)
        return;
    pTarget->InvalidateArea();
    // The position moves by one step and the size by two, which holds the centre: x 100, width 50
    // and step 5 give x 95 and width 60, with the centre still at 125.
    const float fX = pTarget->GetXPos() - fStep;
    const float fY = pTarget->GetYPos() - fStep;
    const float fWidth = pTarget->GetWidth() + 2 * fStep;
    const float fHeight = pTarget->GetHeight() + 2 * fStep;
    pTarget->SetXPos(fX);
    pTarget->SetYPos(fY);
    pTarget->SetWidth(fWidth);
    pTarget->SetHeight(fHeight);
    pTarget->InvalidateArea();
}
