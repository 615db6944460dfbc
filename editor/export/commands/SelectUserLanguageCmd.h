#ifndef QEV_SELECTUSERLANGUAGECMD_H
#define QEV_SELECTUSERLANGUAGECMD_H

#include "CGUICommand.h"

namespace qev
{

class TextIDManager;

// Switches the language the text tables show to the one chosen in a language
// combo box: kind 0 the active language, kind 1 the reference language; the
// translation table is rebuilt when it changed. The text management dialog's
// combo boxes are 593 (active) and 597 (reference); a language dialog names
// its own combo box, since the text manager's may still show a language of
// the project that was open before. A name the manager does not hold is
// logged and changes nothing.
class SelectUserLanguageCmd : public CGUICommand
{
public:
    static constexpr int KIND_ACTIVE = 0;
    static constexpr int KIND_REFERENCE = 1;
    static constexpr Qo_Int32 ACTIVE_COMBO_BOX_ID = 593;
    static constexpr Qo_Int32 REFERENCE_COMBO_BOX_ID = 597;

    // The manager is not owned; combo box 0 is the text management dialog's
    // one of the kind.
    SelectUserLanguageCmd(int iKind, TextIDManager* pTexts, Qo_Int32 comboBoxID = 0);
    ~SelectUserLanguageCmd() override;

    void Do() override;

private:
    int m_iKind;
    TextIDManager* m_pTexts;
    Qo_Int32 m_ComboBoxID;
};

} // namespace qev

#endif
