#include "EditorTexts.h"

#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUILocalisationTable.h"
#include "CGUIServices.h"
#include "EditorPaths.h"

#include <memory>

namespace editor_texts
{
const char* const LANGUAGE_FOLDER = "LanguageFiles/";

struct Table_t
{
    // The file form is the language file's, so its reader serves here too.
    std::unique_ptr<CGUILocalisationTable> pTexts;
    unsigned uiLoaded = 0;
    bool bTried = false;
    bool bGapLogged = false;
};

Table_t& Table()
{
    static Table_t table;
    return table;
}
} // namespace editor_texts

Qo_String qev::EditorTexts::PathOf(const Qo_String& fileName)
{
    return EditorPaths::GetResourcesDirectory() + editor_texts::LANGUAGE_FOLDER + fileName;
}

bool qev::EditorTexts::Load(const Qo_String& path)
{
    editor_texts::Table_t& table = editor_texts::Table();
    table.bTried = true;
    // A missing file must not reach the table's reader: that empties the
    // table and tells the localisation handler's observers of a change.
    if (!FileSysWrap()->IsFile(path))
    {
        LogError("EditorTexts::Load: Could not open the editor's text file '" + path + "'.\n");
        return false;
    }
    std::unique_ptr<CGUILocalisationTable> pLoaded = std::move(table.pTexts);
    if (pLoaded == nullptr)
        pLoaded = std::make_unique<CGUILocalisationTable>();
    try
    {
        pLoaded->LoadLocalisationFile(path);
    }
    catch (const CGUIException&)
    {
        // Logged by the reader; the lines read before the fault stay.
    }
    table.uiLoaded = pLoaded->GetLoadedTextCount();
    table.pTexts = std::move(pLoaded);
    return true;
}

void qev::EditorTexts::LoadForLanguage(const Qo_String& languageFileName)
{
    Load(PathOf(Qo_String(ENGLISH_FILE)));
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    const Qo_String base = pFiles->GetFileNameWithoutExtension(languageFileName);
    const Qo_String own = base + FILE_EXTENSION;
    if (base.IsEmpty() || own == Qo_String(ENGLISH_FILE))
        return;
    // A language without texts of its own shows these in English.
    if (pFiles->IsFile(PathOf(own)))
        Load(PathOf(own));
}

unsigned qev::EditorTexts::GetLoadedCount()
{
    return editor_texts::Table().uiLoaded;
}

Qo_String qev::EditorText(EditorTextID id)
{
    editor_texts::Table_t& table = editor_texts::Table();
    if (!table.bTried)
        EditorTexts::Load(EditorTexts::PathOf(Qo_String(EditorTexts::ENGLISH_FILE)));
    const Qo_String* pText = table.pTexts != nullptr ? table.pTexts->GetText(static_cast<int>(id)) : nullptr;
    if (pText != nullptr && !pText->IsEmpty())
        return *pText;
    // A file that lacks lines shows them empty; one line in the log says so.
    if (!table.bGapLogged)
    {
        table.bGapLogged = true;
        LogError("EditorTexts: The editor's text file has no text " + Qo_String(static_cast<int>(id)) + ".\n");
    }
    return Qo_String();
}

Qo_String qev::EditorText(EditorTextID id, unsigned count)
{
    return EditorText(id, {EditorTextField_t("COUNT", Qo_String(count))});
}

Qo_String qev::EditorText(EditorTextID id, const std::vector<EditorTextField_t>& fields)
{
    Qo_String text = EditorText(id);
    for (const auto& [pcField, value] : fields)
    {
        const Qo_String placeholder = Qo_String("%") + pcField + "%";
        Qo_String result;
        unsigned from = 0;
        for (unsigned at = text.Find(placeholder); at != 0xFFFFFFFFu; at = text.Find(placeholder, from))
        {
            // A count of 0 would take the rest of the text.
            if (at > from)
                result += text.GetSubString(from, at - from);
            result += value;
            from = at + placeholder.GetLength();
        }
        if (from < text.GetLength())
            result += text.GetSubString(from, 0);
        text = result;
    }
    return text;
}
