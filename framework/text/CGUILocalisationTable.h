#ifndef CGUILOCALISATIONTABLE_H
#define CGUILOCALISATIONTABLE_H

#include "Qo_String.h"
#include "Qo_TArray.h"
#include "Qo_Types.h"

// The texts of one language by text ID. Text 0 is the empty text, texts 1 and
// up are the lines of the language file; the running program adds dynamic
// texts from the table's initial size up. A text may hold placeholders "{1}",
// "{2}", ... whose values (fragments) are set at run time; such a text is
// composed anew at every lookup.
//
// Language file: UTF-8 text with an optional byte-order mark, one text per
// line (CR LF or LF), backslash-n standing for a line break in a text.
class CGUILocalisationTable
{
public:
    // The table's initial size and the first dynamic text ID: the editor's
    // own texts take the IDs up to 926, the player has none.
#ifdef VELTRA_PLAYER_BUILD
    static constexpr unsigned INITIAL_SIZE = 1;
#else
    static constexpr unsigned INITIAL_SIZE = 927;
#endif
    // The table grows by this many slots.
    static constexpr unsigned GROWTH = 10;

    CGUILocalisationTable();
    ~CGUILocalisationTable();

    CGUILocalisationTable(const CGUILocalisationTable&) = delete;
    CGUILocalisationTable& operator=(const CGUILocalisationTable&) = delete;

    // The process-wide empty text that lookups fall back on.
    static const Qo_String& GetEmptyText();

    // The number of text IDs.
    unsigned GetTextCount() const { return m_uiSlotCount; }
    // The lines read by the last load.
    unsigned GetLoadedTextCount() const { return m_uiLoadedTextCount; }

    // Shrinking frees everything of the dropped slots; new slots are empty.
    bool SetTableSize(unsigned slotCount);

    // The text of the ID (composed when it has fragments); null for an ID
    // outside the table or a slot without text.
    const Qo_String* GetText(int id);
    // Stores a copy with backslash-n turned into line breaks. An ID outside
    // the table is logged and throws CGUIException.
    void SetText(int id, const Qo_String& text);

    // Dynamic texts never take IDs below the initial size, also when a failed
    // load has left the table smaller. Failures are logged and throw
    // CGUIException.
    int AddDynamicText(const Qo_String& text);
    void FreeDynamicText(int id);

    void RegisterTextFragments(int id, unsigned count);
    void SetTextFragment(int id, unsigned index, const Qo_String& value);
    void UnregisterTextFragment(int id);

    // Reads the language file through the resource-file handler into the
    // texts 1 and up; texts above the last line keep what they held. A file
    // that cannot be opened empties the table (after the localisation
    // handler has told its observers). Failures are logged and throw
    // CGUIException.
    void LoadLocalisationFile(const Qo_String& fileName);

private:
    struct TextFragmentList_t
    {
        unsigned count = 0;
        // count owned values, each null until it is set.
        Qo_String** ppValues = nullptr;
    };

    bool IsValidID(int id) const { return id >= 0 && static_cast<unsigned>(id) < m_uiSlotCount; }
    // Logs "CGUILocalisationTable::<operation>: Invalid text ID <id>.\n" and
    // throws.
    [[noreturn]] static void ThrowInvalidID(const char* operation, int id);
    static void ReplaceNewlineEscapes(Qo_String& text);
    static void FreeTextFragments(TextFragmentList_t*& pList);
    Qo_String* ComposeText(unsigned index) const;
    // Splits the lines of the buffer (which ends in LF) into the texts.
    void ReadLines(char* pData, unsigned size, const Qo_String& fileName);

    unsigned m_uiSlotCount = 0;
    Qo_TArray<Qo_String*> m_Texts;
    Qo_TArray<TextFragmentList_t*> m_Fragments;
    Qo_TArray<Qo_String*> m_ComposedTexts;
    unsigned m_uiLoadedTextCount = 0;
};

#endif
