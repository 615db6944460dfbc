#ifndef TEXTIDMANAGER_H
#define TEXTIDMANAGER_H

#include "IDManager.h"
#include "Qo_String.h"

namespace qev
{

// The project's text IDs; the first one the project may use is 927.
class TextIDManager : public IDManager
{
public:
    TextIDManager();
    ~TextIDManager() override;

    int GetPropertiesClassVersion() const override;

    // The language set shown beside the active one; so far the texts have
    // no language sets, so there is none.
    Qo_String GetReferenceLanguage() const { return Qo_String(); }
    // The font ID names of the active (0) and the reference (1) language,
    // stored as given; any other type does nothing and has none.
    void SetActiveFont(int type, const Qo_String& fontName);
    Qo_String GetActiveFont(int type) const;

private:
    Qo_String m_ActiveFonts[2];
};

} // namespace qev

#endif
