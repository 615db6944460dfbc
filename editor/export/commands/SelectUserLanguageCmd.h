#ifndef QEV_SELECTUSERLANGUAGECMD_H
#define QEV_SELECTUSERLANGUAGECMD_H

#include "CGUICommand.h"

namespace qev
{

class TextIDManager;

// Switches the language the text tables show to the one chosen in the text
// management dialog: kind 0 the active language (combo box 593), kind 1 the
// reference language (combo box 597); the translation table is rebuilt when
// it changed. A name the manager does not hold is logged and changes
// nothing.
class SelectUserLanguageCmd : public CGUICommand
{
public:
    static constexpr int KIND_ACTIVE = 0;
    static constexpr int KIND_REFERENCE = 1;
    static constexpr Qo_Int32 ACTIVE_COMBO_BOX_ID = 593;
    static constexpr Qo_Int32 REFERENCE_COMBO_BOX_ID = 597;

    // The manager is not owned.
    SelectUserLanguageCmd(int iKind, TextIDManager* pTexts);
    ~SelectUserLanguageCmd() override;

    void Do() override;

private:
    int m_iKind;
    TextIDManager* m_pTexts;
};

} // namespace qev

#endif
