#ifndef QEV_SELECTPREVIEWFONTCMD_H
#define QEV_SELECTPREVIEWFONTCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"

namespace qev
{
class TranslationView;

// The preview font chosen in the text manager for the active (type 0) or
// the reference language (type 1): that language's column of the
// translation table draws its texts in the font, the rows grow to fit the
// larger of the two preview fonts, and the text ID manager keeps the name.
// The framework's standard font is refused with a box and the previous
// choice comes back. GUI thread only.
class SelectPreviewFontCmd : public CGUICommand
{
public:
    static constexpr int LANGUAGE_ACTIVE = 0;
    static constexpr int LANGUAGE_REFERENCE = 1;

    explicit SelectPreviewFontCmd(int iLanguageType);
    ~SelectPreviewFontCmd() override;

    void Do() override;

    // The row height when this type's column shows the named font beside
    // the other type's preview font: the larger font size, at least 15,
    // plus 10. A name that the active font set does not hold counts as 15.
    float ComputeRowHeight(const Qo_String& fontName) const;

    int GetLanguageType() const { return m_iLanguageType; }

private:
    // The type's column gets a generator that draws in the font; false
    // when the table would not take it.
    bool ApplyColumnFont(TranslationView& table, int iFontID) const;
    // The steps of Do; false where the choice could not be made.
    bool Choose();
    void LogFailure() const;

    int m_iLanguageType;
};

} // namespace qev

#endif
