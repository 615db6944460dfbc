/*
 * Takes the five controls it is to work with from its creator and keeps them for its lifetime.
 * Running it leaves them as they are, and its destructor has no clean-up of its own.
 */
#include "FormatSearchWindowCmd.h"

qev::FormatSearchWindowCmd::FormatSearchWindowCmd(CGUIComboBox* pKindComboBox, CGUIBaseInputField* pSearchTextField,
                                                  AutoInvisibleComboBox* pValueComboBox, CGUICheckBox* pCheckBox,
                                                  CGUIBaseInputField* pSecondField)
    : CGUICommand(0, 0, true),
      m_pKindComboBox(pKindComboBox),
      m_pSearchTextField(pSearchTextField),
      m_pValueComboBox(pValueComboBox),
      m_pCheckBox(pCheckBox),
      m_pSecondField(pSecondField)
{
}

qev::FormatSearchWindowCmd::~FormatSearchWindowCmd() = default;

void qev::FormatSearchWindowCmd::Do()
{
}
