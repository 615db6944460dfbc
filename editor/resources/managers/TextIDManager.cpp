/*
 * Keeps the project's texts, with one set per language, and mirrors the active language into
 * dynamic texts of the framework's localisation handler, whose numbers serve as the text IDs.
 * Additions take a slot before the name is entered, and removals, resets and reads give slots back
 * through FreeTextSlot. Slots made for a read stay empty until ActivateSet fills them. The
 * reference language and the two preview fonts are kept beside the sets, and
 * UpdateTranslationTable sets the reference language next to the active one in a table that it
 * rebuilds from nothing.
 */
#include "ResourceProject.h"
#include "TextIDManager.h"

#include "CGUIException.h"
#include "CGUILocalisationHandler.h"
#include "CGUIModelItem.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITableModel.h"
#include "CGUIValue.h"
#include "DetachedTableViews.h"
#include "FontIDManager.h"
#include "IDNotFoundException.h"
#include "IllegalResourceIDException.h"

#include <vector>

namespace qev
{

namespace
{
const char* const TEXT_CLASS_VERSION_TAG = "TextResourcePropertiesClassVersion";
constexpr int TEXT_CLASS_VERSION = 1;
const char* const DEFAULT_TEXT_FONT = "FNT_DEFAULT";
const char* const DEFAULT_TEXT_LANGUAGE = "Default";
// The editor's interface texts that caption the two language columns.
constexpr Qo_Int32 REFERENCE_COLUMN_CAPTION = 511;
constexpr Qo_Int32 ACTIVE_COLUMN_CAPTION = 510;

CGUILocalisationHandler* TextSlots()
{
    return Registry()->GetLocalisationHandler();
}

CGUIModelItem* TranslationItem(const Qo_String& text, bool bEditable, bool bSelectable)
{
    return new CGUIModelItem(CGUIValue(text, CGUIValue::STRING), bEditable, bSelectable);
}
} // namespace

TextIDManager::TextIDManager()
    : IDSetManager<TextResourceProperties>(-1, 926, KIND_TEXT), m_pTranslationTable(std::make_unique<CGUITableModel>()),
      m_ReferenceLanguage(DEFAULT_TEXT_LANGUAGE), m_PrimaryFont(DEFAULT_TEXT_FONT), m_ReferenceFont(DEFAULT_TEXT_FONT),
      m_ReadClassVersion(0)
{
    // UpdateTranslationTable asks for the names of 0 and -1 to make its first two rows, so both
    // IDs are entered before the table can be filled.
    IDManager::AddID(0, Qo_String("DUMMY_TEXT"), true);
    IDManager::AddID(-1, Qo_String("text string"), true);
    m_pTranslationTable->AddColumn(Qo_String("Text ID"));
    m_pTranslationTable->AddColumn(CGUITableModel::TextID_t(REFERENCE_COLUMN_CAPTION));
    m_pTranslationTable->AddColumn(CGUITableModel::TextID_t(ACTIVE_COLUMN_CAPTION));
}

TextIDManager::~TextIDManager() = default;

void TextIDManager::WriteHeaderFile(const Qo_String& path)
{
    WriteHeader(path, "USER_TEXT_RESOURCE_H", "USER_TEXT_TABLE");
}

int TextIDManager::GetPropertiesClassVersion() const
{
    return TEXT_CLASS_VERSION;
}

void TextIDManager::FreeTextSlots()
{
    FreeUserSlots(FreeTextSlot);
}

// The test lets callers pass a number that the handler does not hold; nothing is freed then.
void TextIDManager::FreeTextSlot(int id)
{
    CGUILocalisationHandler* pTexts = TextSlots();
    if (pTexts->IsValidTextID(id))
        pTexts->FreeDynamicText(id);
}

// One empty text is added per ID, and a count of 0 adds none. The numbers returned are dropped, so
// the match with the IDs depends on the handler's numbering.
void TextIDManager::AllocateTextSlots(unsigned count)
{
    CGUILocalisationHandler* pTexts = TextSlots();
    for (unsigned i = 0; i < count; ++i)
        pTexts->AddDynamicText(Qo_String());
}

void TextIDManager::Reset()
{
    // The slots go before the base reset, which drops the IDs needed to find them.
    FreeTextSlots();
    IDSetManager<TextResourceProperties>::Reset();
    // The base reset leaves a single set named "Default", so the reference language has to go back
    // to that name as well.
    m_ReferenceLanguage = Qo_String(DEFAULT_TEXT_LANGUAGE);
    m_PrimaryFont = Qo_String(DEFAULT_TEXT_FONT);
    m_ReferenceFont = Qo_String(DEFAULT_TEXT_FONT);
    m_pTranslationTable->RemoveAllRows();
}

void TextIDManager::WriteClassData()
{
    CGUIStreamWriter::GetInstance()->WriteInt(TEXT_CLASS_VERSION, TEXT_CLASS_VERSION_TAG);
    IDSetManager<TextResourceProperties>::WriteClassData();
}

int TextIDManager::ReadClassData(int version)
{
    // The version precedes the languages in the stream, so it has to be read before the base class
    // takes over.
    m_ReadClassVersion = CGUIStreamReader::GetInstance()->ReadInt(TEXT_CLASS_VERSION_TAG);
    return ReadClassDataIntoSlots(version, FreeTextSlot, AllocateTextSlots);
}

void TextIDManager::ActivateSet(PropertyMap_t& set, const bool& /*bRequest*/)
{
    CGUILocalisationHandler* pTexts = TextSlots();
    // Each text is stored with the notification off, and the observers are told once after the
    // loop: 200 texts cause one update instead of 200.
    for (const auto& record : set)
        pTexts->SetText(GetID(record.first, true), record.second.GetText(), false);
    pTexts->NotifyObservers();
}

unsigned TextIDManager::AddText(const Qo_String& text, const Qo_String& name)
{
    const int id = TextSlots()->AddDynamicText(text);
    // The slot's number is the ID of the name. If the name is refused, AddIDInSlot uses the
    // function passed to it to free the slot.
    AddIDInSlot(id, name, TextResourceProperties(text), FreeTextSlot);
    return static_cast<unsigned>(id);
}

bool TextIDManager::SetText(const Qo_String& name, const Qo_String& text)
{
    // Looked up first, so that a name without an ID leaves no record behind.
    const int id = GetID(name, true);
    // Only the active language's record changes; a translation in another language stays. The slot
    // is then set with the notification on, as this is a single text.
    ChangeText(name, TextResourceProperties(text));
    TextSlots()->SetText(id, text, true);
    return true;
}

bool TextIDManager::RemoveText(const Qo_String& name)
{
    return RemoveUserIDWithSlot(name, "TextIDManager::RemoveText", FreeTextSlot);
}

// An unknown language is logged and the former reference stays. The name is tested again when the
// table is filled, since a language can go after it was chosen here.
void TextIDManager::SetReferenceLanguage(const Qo_String& name)
{
    if (!HasSet(name))
    {
        LogError(Qo_String("TextIDManager::SetReferenceLanguage: Language '") + name + "' does not exist.\n");
        return;
    }
    m_ReferenceLanguage = name;
}

// The font name is stored untested, and GetActiveFont checks it on use. A type other than the two
// changes nothing.
void TextIDManager::SetActiveFont(int type, const Qo_String& fontName)
{
    if (type == LANGUAGE_PRIMARY)
        m_PrimaryFont = fontName;
    else if (type == LANGUAGE_REFERENCE)
        m_ReferenceFont = fontName;
}

// Gives the remembered name as it is, even when the project has no such font; unlike GetActiveFont
// it replaces nothing.
Qo_String TextIDManager::GetStoredFont(int type) const
{
    if (type == LANGUAGE_PRIMARY)
        return m_PrimaryFont;
    if (type == LANGUAGE_REFERENCE)
        return m_ReferenceFont;
    return Qo_String();
}

// Without an open workspace the remembered name is returned unchecked. Otherwise it has to be a
// font of the project, or the last listed font takes its place: with "FNT_A" and "FNT_B" listed
// and "FNT_OLD" remembered, the result is "FNT_B".
Qo_String TextIDManager::GetActiveFont(int type)
{
    Qo_String fontName;
    if (type == LANGUAGE_PRIMARY)
        fontName = m_PrimaryFont;
    else if (type == LANGUAGE_REFERENCE)
        fontName = m_ReferenceFont;
    const ResourceProject* pWorkspace = FindOpenWorkspace();
    if (pWorkspace == nullptr)
        return fontName;
    const IDManager* pFonts = pWorkspace->ProjectFontIDs();
    try
    {
        pFonts->GetID(fontName, true);
        return fontName;
    }
    catch (IDNotFoundException&)
    {
        // The project has no such font (any more): the preview takes one it has.
    }
    std::vector<Qo_String> names;
    pFonts->GetAllIDNames(names);
    fontName = names.empty() ? Qo_String() : names.back();
    // The replacement is remembered, so this getter changes the object and the next call finds the
    // font at once. A project without fonts leaves an empty name.
    SetActiveFont(type, fontName);
    return fontName;
}

void TextIDManager::UpdateTranslationTable()
{
    CGUITableModel& table = *m_pTranslationTable;
    // The views stay detached while this object lives, so it has to remain in scope until the last
    // row is in.
    const DetachedTableViews detached(table);
    table.RemoveAllRows();
    // The cells without a text hold the empty text, so that the views show
    // nothing there rather than the number of an empty value.
    const Qo_String empty;
    for (const int standardID : {-1, 0})
    {
        const Qo_UInt32 row = table.AddRow();
        table.SetItem(row, 0, TranslationItem(GetIDName(standardID), false, true));
        table.SetItem(row, 1, TranslationItem(empty, false, true));
        table.SetItem(row, 2, TranslationItem(empty, false, false));
    }

    const PropertyMap_t& active = GetPropertyMap(GetActiveSetName());
    // The reference is optional: with no name set, or a language that no longer exists, the
    // pointer is null and the reference column stays empty.
    const PropertyMap_t* pReference =
        !m_ReferenceLanguage.IsEmpty() && HasSet(m_ReferenceLanguage) ? &GetPropertyMap(m_ReferenceLanguage) : nullptr;
    std::vector<Qo_String> names;
    GetAllIDNames(names);
    for (const Qo_String& name : names)
    {
        const auto record = active.find(name);
        if (record == active.end())
            continue;
        const Qo_UInt32 row = table.AddRow();
        table.SetItem(row, 0, TranslationItem(name, true, true));
        // Without a reference map, active.end() only supplies an iterator of the right type. The
        // next line tests the pointer first, so that iterator is neither compared with another
        // map's end nor dereferenced.
        const auto reference = pReference != nullptr ? pReference->find(name) : active.end();
        const bool bReferenced = pReference != nullptr && reference != pReference->end();
        // A text missing in the reference language leaves this cell empty but keeps the row. The
        // cell is read-only, while the name and the active text can be edited.
        table.SetItem(row, 1, TranslationItem(bReferenced ? reference->second.GetText() : empty, false, true));
        table.SetItem(row, 2, TranslationItem(record->second.GetText(), true, false));
    }
}

} // namespace qev
