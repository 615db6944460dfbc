#include "TrackingFactory.h"

#include "CGUIAnimation.h"
#include "CGUIBehaviourDecorator.h"
#include "CGUICommand.h"
#include "CGUILayouter.h"
#include "CGUIObject.h"
#include "CGUIText.h"
#include "CommandClassID.h"
#include "ControlClassID.h"

#include <gtest/gtest.h>

namespace
{

// The tracking factory declines every class, also those the standard
// factory builds, so that the factory behind it builds them.
TEST(TrackingFactoryTest, BuildsNothing)
{
    TrackingFactory tracking;
    CGUIStandardFactory standard;
    for (const Qo_Int32 iClassID : {static_cast<Qo_Int32>(GUI_BUTTON), -1, -2, -3, -4, -5, 0, 1, 12345})
    {
        EXPECT_EQ(tracking.CreateControl(iClassID), nullptr) << iClassID;
        EXPECT_EQ(tracking.CreateLayouter(iClassID), nullptr) << iClassID;
        EXPECT_EQ(tracking.CreateBehaviour(iClassID), nullptr) << iClassID;
        EXPECT_EQ(tracking.CreateCommand(iClassID), nullptr) << iClassID;
        EXPECT_EQ(tracking.CreateText(iClassID), nullptr) << iClassID;
        EXPECT_EQ(tracking.CreateAnimation(iClassID), nullptr) << iClassID;
    }
    // The standard factory does build a button.
    CGUIObject* pControl = standard.CreateControl(GUI_BUTTON);
    EXPECT_NE(pControl, nullptr);
    delete pControl;
}

} // namespace
