#ifndef COLORSELECTIONCMD_H
#define COLORSELECTIONCMD_H

#include "AttributeIndex.h"
#include "CGUICommand.h"
#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

// Carries a colour from the colour picker into what the picker colours: an
// object of an editor window or an attribute of the selected object. With
// the use-text flag the value text is applied as it is and no undo action is
// recorded (the live preview and the restore on cancel); without it the
// picked colour is applied and, for an attribute, recorded for undo.
class ColorSelectionCmd : public CGUICommand
{
public:
    ColorSelectionCmd(const Qo_Int32& dialogID, const Qo_String& valueText, const bool& bUseText);
    ~ColorSelectionCmd() override;

    void Do() override;

    Qo_Int32 GetDialogID() const { return m_DialogID; }
    const Qo_String& GetValueText() const { return m_ValueText; }
    bool GetUseText() const { return m_bUseText; }

private:
    Qo_Int32 m_DialogID;
    Qo_String m_ValueText;
    bool m_bUseText;
    // The coloured attribute, as the picker reports it while the command runs.
    AttributeIndex m_Attribute;
};

} // namespace qev

#endif
