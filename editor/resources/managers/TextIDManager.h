#ifndef TEXTIDMANAGER_H
#define TEXTIDMANAGER_H

#include "IDSetManager.h"
#include "Qo_String.h"
#include "TextResourceProperties.h"

#include <memory>

class CGUITableModel;

namespace qev
{

// The project's text IDs; the first one the project may use is 927. Each
// language is a resource set; the active set is the language the edited
// dialogs show. A text ID's number is a dynamic text slot of the framework's
// localisation handler that this manager allocated for it, and the active
// language's texts are pushed into those slots, so every framework text that
// shows a text ID shows the active language. A second language, the
// reference language, is shown beside the active one in the translation
// table, whose model this manager owns. GUI thread only.
class TextIDManager : public IDSetManager<TextResourceProperties>
{
public:
    // Language types of the preview fonts.
    static constexpr int LANGUAGE_PRIMARY = 0;
    static constexpr int LANGUAGE_REFERENCE = 1;

    TextIDManager();
    // Frees no dynamic text slot: the framework's table goes with the
    // program, and a reset has freed them already when a project closed.
    ~TextIDManager() override;

    // Frees the slots of the project's texts, then forgets the project:
    // one empty "Default" language, which is also the reference language,
    // and both fonts "FNT_DEFAULT"; the translation table loses its rows.
    void Reset() override;
    // The record class version, then the languages and the texts.
    void WriteClassData() override;
    // The languages and the texts of a project file replace the project's
    // (their slots are freed first). Every text read gets an empty dynamic
    // text slot, also those read before a failure, so that each ID keeps
    // its own slot; on a table without dynamic texts the slots are the IDs.
    // The texts reach their slots when the active language is selected.
    int ReadClassData(int version) override;
    // The names of the project IDs.
    void WriteHeaderFile(const Qo_String& path) override;
    int GetPropertiesClassVersion() const override;
    // Pushes the language's texts into their slots and then tells the
    // localisation handler's observers once.
    void ActivateSet(PropertyMap_t& set, const bool& bRequest) override;

    // A new dynamic text holding the text; its slot number becomes the ID of
    // the name, which gets the text in every language. A name in use is
    // logged and throws IllegalResourceIDException; the slot is freed again.
    unsigned AddText(const Qo_String& text, const Qo_String& name);
    // The text of the name in the active language, also in its slot (with
    // one notification of the handler's observers). A name without an ID is
    // logged and throws IDNotFoundException, changing nothing.
    bool SetText(const Qo_String& name, const Qo_String& text);
    // Removes the project ID with its texts in every language and frees its
    // slot. A standard ID or an unknown name is logged and false, changing
    // nothing.
    bool RemoveText(const Qo_String& name);

    // A name that names no language is logged and changes nothing.
    void SetReferenceLanguage(const Qo_String& name);
    const Qo_String& GetReferenceLanguage() const { return m_ReferenceLanguage; }

    // The font ID name of the primary or the reference language, stored as
    // given; any other type does nothing.
    void SetActiveFont(int type, const Qo_String& fontName);
    // The stored font name of the type when the open project's font IDs hold
    // it; otherwise (after the font look-up's log line) the last of the
    // font IDs' names, which then becomes the type's font. Without an open
    // project the stored name. Any other type stores nothing.
    Qo_String GetActiveFont(int type);
    // The stored font name of the type as it is, without a look-up; empty
    // for any other type.
    Qo_String GetStoredFont(int type) const;

    // Fills the translation table again: the two standard IDs, then every
    // project text of the active language with its reference text, in the
    // order of the ID names. Attached views are detached for the refill and
    // attached again afterwards, so each rebuilds its rows once. A missing
    // active set is logged and throws InvalidSetNameException; the views
    // are attached again in any case.
    void UpdateTranslationTable();
    // Columns: the ID name, the reference language, the active language.
    CGUITableModel* GetTranslationTableModel() const { return m_pTranslationTable.get(); }

private:
    // Frees the slot of every project ID that is a slot of the handler.
    void FreeTextSlots();
    // Frees the slot when the number is one of the handler's.
    static void FreeTextSlot(int id);
    // Takes that many empty dynamic texts.
    static void AllocateTextSlots(unsigned count);

    std::unique_ptr<CGUITableModel> m_pTranslationTable;
    Qo_String m_ReferenceLanguage;
    Qo_String m_PrimaryFont;
    Qo_String m_ReferenceFont;
    // Kept as read; no version has changed the records so far.
    int m_ReadClassVersion;
};

} // namespace qev

#endif
