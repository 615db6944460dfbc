/*
 * Checks a command that grows or shrinks a target object around its centre, and that the command
 * survives streaming together with its additional commands. The target is looked up by ID when Do
 * runs, so the first test builds a small object tree, runs the command and compares the geometry.
 * The second writes a command, loads it, and writes it again to compare the texts.
 */
#include "CGUIQuitCmd.h"
#include "CGUIStreamingException.h"
#include "CustomExtensionTestSupport.h"
#include "ExampleCommand.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using ExampleCommandTest = CustomExtensionTest;
} // namespace

TEST_F(ExampleCommandTest, GrowsOrShrinksTheTargetOnEverySide)
{
    struct Case
    {
        const char* name;
        ObjectHandle_t target;
        float fStep;
        float fWidth;
        float fHeight;
        const char* geometry;
    };
    // The step applies to all four sides, so position changes by one step and size by two: 10 - 5
    // = 5, 20 + 2 x 5 = 30. A result of exactly 0 is allowed, as 20 - 2 x 10 shows. If one
    // dimension would become negative, neither is changed, even if the other is large enough.
    const Case cases[] = {
        {"grow", 7, 5.0f, 20.0f, 30.0f, "5,5,30,40"},
        {"shrink around the centre", 7, -5.0f, 20.0f, 30.0f, "15,15,10,20"},
        // -20 + 15 < 0.
        {"too narrow for the step", 7, -10.0f, 15.0f, 100.0f, "10,10,15,100"},
        {"too low for the step", 7, -10.0f, 100.0f, 15.0f, "10,10,100,15"},
        {"shrunk to nothing", 7, -10.0f, 20.0f, 20.0f, "20,20,0,0"},
        {"no step", 7, 0.0f, 20.0f, 30.0f, "10,10,20,30"},
        {"no target", 0, 5.0f, 20.0f, 30.0f, "10,10,20,30"},
        {"unknown target", 8, 5.0f, 20.0f, 30.0f, "10,10,20,30"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The target is nested one level below the root, so the lookup has to descend. The
        // parent's offset of 50 does not appear in the expected geometry, which is relative to the
        // parent.
        CGUICompositeObject parent(Root(), 50.0f, 50.0f, 200.0f, 150.0f, ObjectHandle_t(6));
        auto* pObject = new CGUIObject(&parent, 10.0f, 10.0f, c.fWidth, c.fHeight, ObjectHandle_t(7));
        // Invisible objects are found too.
        pObject->SetInvisible(true);
        NSmartPtr::SharedPtr<ExampleCommand> pCommand(new ExampleCommand());
        pCommand->SetTargetObjectID(c.target);
        pCommand->SetStepSize(c.fStep);
        pCommand->Do();
        EXPECT_EQ(GeometryOf(pObject), c.geometry);
        Root()->RemoveObject(&parent);
    }
}

TEST_F(ExampleCommandTest, StreamsOutAndBackInWithItsAdditionalCommands)
{
    NSmartPtr::SharedPtr<ExampleCommand> pCommand(new ExampleCommand());
    EXPECT_EQ(pCommand->GetTargetObjectID(), 0);
    EXPECT_EQ(pCommand->GetStepSize(), 0.0f);
    pCommand->SetTargetObjectID(12);
    pCommand->SetStepSize(-2.5f);
    pCommand->AddAdditionalCmd(NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()), true);
    const std::string text = WritePart(*pCommand, true);
    // Only the part before the additional commands is compared literally; the rest is covered by
    // writing the loaded command again below.
    EXPECT_EQ(text.substr(0, text.find("<AdditionalCmdCount>")),
              "<ExampleCommand>\n<CommandClassID>498056508</CommandClassID>\n<ClassVersion>1</ClassVersion>\n"
              "<TargetObjectID>12</TargetObjectID>\n<StepSize>-2.500000</StepSize>\n<ClassVersion>1</ClassVersion>\n");
    NSmartPtr::SharedPtr<CGUICommand> pRead = LoadCommand(text);
    auto* pExample = dynamic_cast<ExampleCommand*>(pRead.Get());
    ASSERT_NE(pExample, nullptr);
    EXPECT_EQ(pExample->GetTargetObjectID(), 12);
    EXPECT_EQ(pExample->GetStepSize(), -2.5f);
    ASSERT_EQ(pExample->GetAdditionalCmds().GetCount(), 1u);
    EXPECT_EQ(WritePart(*pExample, true), text);

    ExampleCommand future;
    EXPECT_THROW(ReadPart(future, WithClassVersion(WritePart(*pCommand, false), 2)), CGUIStreamingException);
    // The block holds target 12, but the refused version leaves the new command at 0.
    EXPECT_EQ(future.GetTargetObjectID(), 0);
}
