/*
 * Command that carries a dialog ID, a value text and a flag, all set at construction.
 */
#include "ColorSelectionCmd.h"

qev::ColorSelectionCmd::ColorSelectionCmd(const Qo_Int32& dialogID, const Qo_String& valueText, const bool& bUseText)
    : CGUICommand(0, 0, true),
      m_DialogID(dialogID),
      m_ValueText(valueText),
      m_bUseText(bUseText)
{
}

qev::ColorSelectionCmd::~ColorSelectionCmd() = default;

void qev::ColorSelectionCmd::Do()
{
}
