/*
 * Types into a digits-only input field through the event handler and checks what its commit
 * observer receives once the focus moves to another object.
 */
#include "CGUIBaseInputField.h"
#include "CGUIEdit.h"
#include "CGUIKeyboardEvent.h"
#include "ControlTestSupport.h"
#include "ValueRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// The player's build has no validators: leaving a field commits the text
// as it was typed.
class BaseInputFieldPlayerTest : public ControlTest
{
};

TEST_F(BaseInputFieldPlayerTest, LeavingTheFieldCommitsTheTypedText)
{
    auto* pField = new CGUIBaseInputField(Root(), 10, 20, 100, 30, Qo_String("7"), CGUIEdit::AC_DIGITS, 0);
    auto* pOther = new CGUIObject(Root(), 200, 200, 20, 20, 0);
    ValueRecorder commits;
    pField->AddCommitObserver(&commits);
    Refresh();
    EventHandler()->SetFocus(pField);
    // The x is not a digit and is dropped, and the initial 7 does not survive the typing, so 25x0
    // ends up as 250.
    for (char16_t unit : std::u16string(u"25x0"))
        Send(new CGUIKeyboardEvent(CGUIEvent::CHARACTER, 0, unit, 0));
    // Moving the focus triggers the commit; exactly one is expected, not one per character.
    EventHandler()->SetFocus(pOther);
    EXPECT_EQ(commits.Texts(), std::vector<std::string>{"250"});
}

} // namespace
