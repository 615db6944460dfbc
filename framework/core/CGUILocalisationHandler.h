#ifndef CGUILOCALISATIONHANDLER_H
#define CGUILOCALISATIONHANDLER_H

#include "CGUISubject.h"
#include "Qo_String.h"

class CGUILocalisationTable;

// The service through which every text resolves a text ID to the text of the
// current language. It owns the localisation table and tells its observers
// (without data) when a language was loaded or a text changed, so that what
// they show can be refreshed.
class CGUILocalisationHandler : public CGUISubject
{
public:
    static void CreateInstance();

    CGUILocalisationHandler();
    ~CGUILocalisationHandler() override;

    // The text of the ID; the empty fallback text when the table has none.
    const Qo_String& GetText(int id);
    bool IsValidTextID(int id) const;

    // Loads the language file (".lng" appended to a name without "."),
    // remembers the name as given and notifies the observers. Nothing is
    // thrown: a failed load keeps whatever the table holds, and the table
    // has logged why.
    void LoadLanguageFile(const Qo_String& name);
    // The name given to the last successful load.
    const Qo_String& GetLanguageFileName() const { return m_LanguageFileName; }

    // These forward to the table, which logs and throws on a bad ID.
    void SetText(int id, const Qo_String& text, bool notify);
    int AddDynamicText(const Qo_String& text);
    void FreeDynamicText(int id);
    void RegisterTextFragments(int id, unsigned count);
    void SetTextFragment(int id, unsigned index, const Qo_String& fragment, bool notify);
    void UnregisterTextFragment(int id);

private:
    CGUILocalisationTable* m_pTable;
    Qo_String m_LanguageFileName;
};

#endif
