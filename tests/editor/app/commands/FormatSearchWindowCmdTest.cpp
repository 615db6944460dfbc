// The search window follows the search kind: which value control shows and
// what the value combo box offers.

#include "MyGUITestSupport.h"

#include "AttributeManager.h"
#include "AutoInvisibleComboBox.h"
#include "BehaviourAttributeManager.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIInputField.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "ControlAttributeManager.h"
#include "ControlHelpers.h"
#include "FormatSearchWindowCmd.h"
#include "ImageIDManager.h"
#include "LayouterAttributeManager.h"
#include "CommandAttributeManager.h"
#include "QEVController.h"
#include "Workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The search window's five controls in a composite of the test's own.
class FormatSearchWindowCmdTest : public MyGUITest
{
protected:
    // The value box starts hidden and the check box greyed out, so the command has to undo both
    // states itself before the checks can pass.
    void SetUp() override
    {
        MyGUITest::SetUp();
        Start();
        auto* pArea = new CGUICompositeObject(m_pGui.get(), 0.0f, 0.0f, 300.0f, 200.0f, 0);
        m_pKind = ControlHelpers::CreateComboBox(pArea, 10.0f, 10.0f, 200.0f, 226, true);
        // Seventeen entries, 0 to 16, make the index of an entry equal to the search kind;
        // Format() can therefore select a kind by its number.
        for (int i = 0; i <= 16; ++i)
            ControlHelpers::AddComboBoxItem(m_pKind, Qo_String(i));
        m_pText = ControlHelpers::CreateInputField(pArea, 10.0f, 40.0f, 200.0f, 227, Qo_String());
        m_pValues = dynamic_cast<qev::AutoInvisibleComboBox*>(
            ControlHelpers::CreateComboBox(pArea, 10.0f, 40.0f, 200.0f, 228, false));
        // The command needs this combo box type, so the set-up ends here if the helper made
        // another one.
        ASSERT_NE(m_pValues, nullptr);
        m_pValues->SetInvisible(true);
        m_pCheck = ControlHelpers::CreateCheckBox(pArea, 10.0f, 70.0f, 165.0f, 133, 229, false);
        m_pCheck->SetGrayedOut(true);
        m_pName = ControlHelpers::CreateInputField(pArea, 10.0f, 100.0f, 200.0f, 230, Qo_String());
    }

    // Runs the command for the kind and describes the window: the visible
    // controls among 227 to 230, then the offered values.
    struct Shown
    {
        bool text;
        bool values;
        bool check;
        bool name;
        // Compares all four flags at once, which lets a table row state the complete set of
        // visible controls.
        bool operator==(const Shown&) const = default;
    };
    Shown Format(int iKind)
    {
        m_pKind->SetSelection(iKind);
        qev::FormatSearchWindowCmd(m_pKind, m_pText, m_pValues, m_pCheck, m_pName).Do();
        // The check box must be enabled after each kind, even a kind that leaves it hidden.
        EXPECT_FALSE(m_pCheck->IsGrayedOut()) << iKind;
        return Shown{!m_pText->IsInvisible(), !m_pValues->IsInvisible(), !m_pCheck->IsInvisible(),
                     !m_pName->IsInvisible()};
    }
    // Reads the labels in list order, so comparing the result also checks the sequence and would
    // reveal duplicates.
    std::vector<std::string> Offered()
    {
        std::vector<std::string> texts;
        for (Qo_UInt32 i = 0; i < m_pValues->GetNumberOfItems(); ++i)
            texts.push_back(ToUtf8(m_pValues->GetItem(i)->GetLabel()->GetText()));
        return texts;
    }
    std::vector<std::string> Texts(const std::vector<Qo_String>& names)
    {
        std::vector<std::string> texts;
        for (const Qo_String& name : names)
            texts.push_back(ToUtf8(name));
        return texts;
    }

    CGUIComboBox* m_pKind = nullptr;
    CGUIInputField* m_pText = nullptr;
    qev::AutoInvisibleComboBox* m_pValues = nullptr;
    CGUICheckBox* m_pCheck = nullptr;
    CGUIInputField* m_pName = nullptr;
};

TEST_F(FormatSearchWindowCmdTest, EachKindShowsItsValueControl)
{
    struct Case
    {
        int kind;
        Shown shown;
    };
    // The rows sample the groups: 0 shows the text field alone, 9 and 12 the value box alone, 13
    // and 15 the text field with check box and name, and 1, 8 and 16 the value box with check box
    // and name.
    const Case cases[] = {
        {0, {true, false, false, false}},  {1, {false, true, true, true}},  {8, {false, true, true, true}},
        {9, {false, true, false, false}},  {12, {false, true, false, false}}, {13, {true, false, true, true}},
        {15, {true, false, true, true}},   {16, {false, true, true, true}},
    };
    for (const Case& c : cases)
    {
        // Each case starts from the state the previous one left.
        EXPECT_TRUE(Format(c.kind) == c.shown) << "kind " << c.kind;
        // A hidden value box must also be empty. Kind 13 follows kind 12, so whatever 12 offered
        // has to be gone by then.
        if (!c.shown.values)
        {
            EXPECT_TRUE(Offered().empty()) << "kind " << c.kind;
        }
    }
}

TEST_F(FormatSearchWindowCmdTest, TheTrueOrFalseKindOffersExactlyTrueAndFalse)
{
    Format(16);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"True", "False"}));
    // The first entry is selected at once, so the search has a value without a click.
    EXPECT_EQ(m_pValues->GetSelection(), 0);
    // Formatting again does not add to them.
    Format(16);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"True", "False"}));
}

TEST_F(FormatSearchWindowCmdTest, IDKindsOfferTheNamesByAscendingIDWithoutIDZero)
{
    qev::ImageIDManager& images = *m_pGui->GetWorkspace()->GetImageIDM();
    // The higher ID goes in first and its name sorts first, so neither the order of adding nor
    // that of the alphabet gives the expected list; only 900 before 901 does.
    images.AddID(901, Qo_String("IMG_ALPHA"), false);
    images.AddID(900, Qo_String("IMG_ZETA"), false);
    Format(2);
    const std::vector<std::string> offered = Offered();
    // An assertion and not an expectation, because end() - 2 below is valid only with at least two
    // entries.
    ASSERT_GE(offered.size(), 2u);
    // Only the tail is compared, as the workspace may bring image IDs of its own. This relies on
    // those being lower than 900.
    EXPECT_EQ(std::vector<std::string>(offered.end() - 2, offered.end()),
              (std::vector<std::string>{"IMG_ZETA", "IMG_ALPHA"}));
    // ID 0 is looked for only when the manager knows it; otherwise it has no name that could turn
    // up.
    if (images.HasID(0))
    {
        const std::string zeroName = ToUtf8(images.GetIDName(0));
        EXPECT_EQ(std::count(offered.begin(), offered.end(), zeroName), 0) << zeroName;
    }
    EXPECT_EQ(m_pValues->GetSelection(), 0);
}

TEST_F(FormatSearchWindowCmdTest, ClassKindsOfferTheClassesOfTheirKind)
{
    qev::AttributeManager& attributes = *m_pGui->GetQEVController()->GetAttributeManager();
    struct Case
    {
        int kind;
        const qev::ExtensionAttributeManager* pClasses;
    };
    // Kinds 9 to 12 each map to one manager: controls, commands, behaviours and layouters.
    const Case cases[] = {{9, attributes.GetControlAttributeManager()},
                          {10, attributes.GetCommandAttributeManager()},
                          {11, attributes.GetBehaviourAttributeManager()},
                          {12, attributes.GetLayouterAttributeManager()}};
    for (const Case& c : cases)
    {
        std::vector<Qo_String> names;
        // The expected names come from the manager itself, so the test holds for any set of
        // classes and demands the manager's order.
        c.pClasses->GetNames(names);
        Format(c.kind);
        EXPECT_EQ(Offered(), Texts(names)) << "kind " << c.kind;
    }
}

TEST_F(FormatSearchWindowCmdTest, WithoutControlsNothingBreaks)
{
    // Start-up may have logged something; clearing first ties the check below to the command
    // alone.
    m_Log.lines.clear();
    qev::FormatSearchWindowCmd(nullptr, nullptr, nullptr, nullptr, nullptr).Do();
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);
}

} // namespace
