/*
 * Keeps the texts of a language in three parallel arrays under one index: the stored text, its
 * fragment values and the last composed result. A language file fills the slots from 1 up, while a
 * dynamic text takes an empty slot from the initial size up; both grow the table through
 * SetTableSize, which keeps the arrays at one length. A lookup returns the stored text itself or,
 * when fragments are registered, a freshly composed copy that the table owns. Fragments must be
 * registered before they are set.
 */
#include "CGUILocalisationTable.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUILocalisationHandler.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "Qo_File.h"
#include "Qo_Memory.h"

namespace
{
[[noreturn]] void Fail(const Qo_String& message)
{
    LogError(message);
    throw CGUIException();
}

// Frees an owned text and clears its pointer.
void DeleteText(Qo_String*& pText)
{
    delete pText;
    pText = nullptr;
}
} // namespace

CGUILocalisationTable::CGUILocalisationTable()
{
    SetTableSize(INITIAL_SIZE);
    SetText(0, Qo_String(""));
}

CGUILocalisationTable::~CGUILocalisationTable()
{
    SetTableSize(0);
}

const Qo_String& CGUILocalisationTable::GetEmptyText()
{
    static const Qo_String s_Empty;
    return s_Empty;
}

bool CGUILocalisationTable::SetTableSize(unsigned slotCount)
{
    // Freed before the arrays shrink, since the pointers are lost with the dropped slots. When the
    // table grows, the loop has nothing to visit.
    for (unsigned i = slotCount; i < m_uiSlotCount; ++i)
    {
        DeleteText(m_Texts[i]);
        FreeTextFragments(m_Fragments[i]);
        DeleteText(m_ComposedTexts[i]);
    }
    const unsigned uiOldCount = m_uiSlotCount;
    m_Texts.SetSize(slotCount, true);
    m_Fragments.SetSize(slotCount, true);
    m_ComposedTexts.SetSize(slotCount, true);
    m_uiSlotCount = slotCount;
    // New slots must be null: AddDynamicText takes a null text as a free slot, and GetText takes a
    // null list as a text without fragments.
    for (unsigned i = uiOldCount; i < slotCount; ++i)
    {
        m_Texts[i] = nullptr;
        m_Fragments[i] = nullptr;
        m_ComposedTexts[i] = nullptr;
    }
    return true;
}

void CGUILocalisationTable::ThrowInvalidID(const char* operation, int id)
{
    Fail(Qo_String("CGUILocalisationTable::") + operation + ": Invalid text ID " + Qo_String(id) + ".\n");
}

void CGUILocalisationTable::ReplaceNewlineEscapes(Qo_String& text)
{
    // Turns a backslash followed by n into one line feed, so the four units of a\nb become three.
    // A backslash before another character or at the end of the text stays.
    const Qo_String escape("\\n");
    if (text.Find(escape) == 0xFFFFFFFFu)
        return;
    const char16_t* pUnits = text.GetBuffer();
    const unsigned uiLength = text.GetLength();
    Qo_String result("");
    for (unsigned i = 0; i < uiLength; ++i)
    {
        if (pUnits[i] == u'\\' && i + 1 < uiLength && pUnits[i + 1] == u'n')
        {
            result += u'\n';
            ++i;
        }
        else
        {
            result += pUnits[i];
        }
    }
    text = result;
}

void CGUILocalisationTable::FreeTextFragments(TextFragmentList_t*& pList)
{
    if (pList == nullptr)
        return;
    for (unsigned k = 0; k < pList->count; ++k)
        delete pList->ppValues[k];
    delete[] pList->ppValues;
    delete pList;
    pList = nullptr;
}

// The table owns the result. A stored text is valid until its slot is changed, freed or dropped; a
// composed one only until the next lookup of the same ID, which deletes it.
const Qo_String* CGUILocalisationTable::GetText(int id)
{
    if (!IsValidID(id))
        return nullptr;
    const unsigned uiIndex = static_cast<unsigned>(id);
    if (m_Fragments[uiIndex] == nullptr)
        return m_Texts[uiIndex];
    Qo_String* pComposed = ComposeText(uiIndex);
    delete m_ComposedTexts[uiIndex];
    m_ComposedTexts[uiIndex] = pComposed;
    return pComposed;
}

// Works through the fragments in order and replaces the first occurrence of each placeholder only.
// With "Tank {1}: {2} %" and the values "A" and "40" the text becomes "Tank A: {2} %", then "Tank
// A: 40 %". A value that itself contains "{2}" is searched too when the second fragment's turn
// comes; a value not set yet leaves its placeholder in the text.
Qo_String* CGUILocalisationTable::ComposeText(unsigned index) const
{
    // A slot with fragments but no text is composed from an empty text, so the lookup gives a text
    // and not null.
    Qo_String* pResult = new Qo_String(m_Texts[index] != nullptr ? *m_Texts[index] : Qo_String(""));
    const TextFragmentList_t* pList = m_Fragments[index];
    for (unsigned k = 0; k < pList->count; ++k)
    {
        if (pList->ppValues[k] == nullptr)
            continue;
        const Qo_String placeholder = Qo_String("{") + Qo_String(k + 1) + "}";
        const unsigned uiAt = pResult->Find(placeholder);
        if (uiAt == 0xFFFFFFFFu)
            continue;
        // GetSubString takes count 0 as "to the end", so an empty head is
        // built directly.
        const Qo_String head = uiAt == 0 ? Qo_String("") : pResult->GetSubString(0, uiAt);
        const unsigned uiTail = uiAt + placeholder.GetLength();
        const Qo_String tail = uiTail < pResult->GetLength() ? pResult->GetSubString(uiTail, 0) : Qo_String("");
        *pResult = head + *pList->ppValues[k] + tail;
    }
    return pResult;
}

void CGUILocalisationTable::SetText(int id, const Qo_String& text)
{
    if (!IsValidID(id))
        ThrowInvalidID("SetText", id);
    Qo_String*& pSlot = m_Texts[static_cast<unsigned>(id)];
    if (pSlot != nullptr && *pSlot == text)
        return;
    Qo_String* pCopy = new Qo_String(text);
    ReplaceNewlineEscapes(*pCopy);
    delete pSlot;
    pSlot = pCopy;
}

// Takes the first free slot from the initial size up and grows the table when there is none. The
// text is stored as given: unlike SetText, this keeps a backslash-n as two characters.
int CGUILocalisationTable::AddDynamicText(const Qo_String& text)
{
    unsigned uiIndex = m_uiSlotCount;
    for (unsigned i = INITIAL_SIZE; i < m_uiSlotCount; ++i)
    {
        if (m_Texts[i] == nullptr)
        {
            uiIndex = i;
            break;
        }
    }
    if (uiIndex == m_uiSlotCount)
    {
        // A table below its initial size (a failed load leaves none) grows
        // past it, so that a dynamic text never takes a language-file ID or
        // the empty text's ID 0.
        const unsigned uiFirstNew = m_uiSlotCount < INITIAL_SIZE ? INITIAL_SIZE : m_uiSlotCount;
        // In a full editor table of 927 slots the new text gets ID 927 and the table grows to 937;
        // an emptied table of 0 slots gives the same numbers.
        if (!SetTableSize(uiFirstNew + GROWTH))
            Fail("CGUILocalisationTable::AddDynamicText: Error while resizing Text localisation storage.\n");
        uiIndex = uiFirstNew;
    }
    m_Texts[uiIndex] = new Qo_String(text);
    return static_cast<int>(uiIndex);
}

void CGUILocalisationTable::FreeDynamicText(int id)
{
    if (!IsValidID(id))
        ThrowInvalidID("FreeDynamicText", id);
    // A null slot is what AddDynamicText looks for, so the ID can be handed out again; the caller
    // must not use it after this call.
    DeleteText(m_Texts[static_cast<unsigned>(id)]);
}

void CGUILocalisationTable::RegisterTextFragments(int id, unsigned count)
{
    if (!IsValidID(id))
        ThrowInvalidID("RegisterTextFragments", id);
    if (count == 0)
        return;
    TextFragmentList_t*& pList = m_Fragments[static_cast<unsigned>(id)];
    // A second registration is logged and ignored, also with another count. To change the count,
    // the fragments must be unregistered first.
    if (pList != nullptr)
    {
        LogError(Qo_String("CGUILocalisationTable::RegisterTextFragments: TextFragments already registered for text ID ") +
                 Qo_String(id) + ".\n");
        return;
    }
    pList = new TextFragmentList_t;
    pList->count = count;
    pList->ppValues = new Qo_String*[count]();
}

void CGUILocalisationTable::SetTextFragment(int id, unsigned index, const Qo_String& value)
{
    if (!IsValidID(id))
        ThrowInvalidID("SetTextFragment", id);
    TextFragmentList_t* pList = m_Fragments[static_cast<unsigned>(id)];
    if (pList == nullptr)
        Fail(Qo_String("CGUILocalisationTable::SetTextFragment: No registered Fragments for ") + Qo_String(id) + ".\n");
    // The index counts from 0 while the placeholders count from 1: index 0 fills "{1}", and with a
    // count of 2 the highest index is 1.
    if (index >= pList->count)
        ThrowInvalidID("SetTextFragment", id);
    Qo_String* pCopy = new Qo_String(value);
    delete pList->ppValues[index];
    pList->ppValues[index] = pCopy;
}

void CGUILocalisationTable::UnregisterTextFragment(int id)
{
    if (!IsValidID(id))
        ThrowInvalidID("UnregisterTextFragment", id);
    TextFragmentList_t*& pList = m_Fragments[static_cast<unsigned>(id)];
    if (pList == nullptr)
    {
        LogError(Qo_String("CGUILocalisationTable::UnregisterTextFragment: No TextFragments registered for text ID ") +
                 Qo_String(id) + ".\n");
        return;
    }
    // The last composed text stays in its slot, so a pointer from an earlier lookup remains valid
    // until the slot is composed again or dropped.
    FreeTextFragments(pList);
}

void CGUILocalisationTable::LoadLocalisationFile(const Qo_String& fileName)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUIResourceFileHandler* pFileHandler = pRegistry->GetResourceFileHandler();
    Qo_File* pFile = pFileHandler->Open(fileName, 2);
    if (pFile == nullptr)
    {
        // Every text falls back to the empty text until the next load; the
        // observers refresh what they show.
        SetTableSize(0);
        // The table is emptied before this call, so an observer that looks a text up during it
        // finds none instead of one in the old language.
        pRegistry->GetLocalisationHandler()->NotifyObservers();
        Fail(Qo_String("CGUILocalisationTable::LoadLocalisationFile: Could not open language file: '") +
             pFileHandler->GetResourcePath() + fileName + "'.\n");
    }

    const unsigned uiSize = pFile->GetFileSize();
    bool bLacksLineEnd = false;
    if (uiSize > 0)
    {
        char last = 0;
        pFile->Seek(uiSize - 1, Qo_File::SEEK_FROM_BEGIN);
        bLacksLineEnd = pFile->Read(&last, 1) != 1 || last != '\n';
    }
    // Two bytes more for the line end that a last line may lack.
    char* pData = uiSize <= 0xFFFFFFFFu - 2 ? static_cast<char*>(Qo_Malloc(static_cast<size_t>(uiSize) + 2)) : nullptr;
    if (pData == nullptr)
    {
        pFileHandler->Close(pFile);
        Fail(Qo_String("CGUILocalisationTable::LoadLocalisationFile: Failed to allocate memory for file '") + fileName +
             "'.\n");
    }
    pFile->Seek(0, Qo_File::SEEK_FROM_BEGIN);
    // A short read keeps only the bytes that really came.
    unsigned uiLength = uiSize > 0 ? pFile->Read(pData, uiSize) : 0;
    pFileHandler->Close(pFile);
    if (bLacksLineEnd && uiLength == uiSize)
    {
        pData[uiLength++] = '\r';
        pData[uiLength++] = '\n';
    }

    try
    {
        ReadLines(pData, uiLength, fileName);
    }
    catch (...)
    {
        Qo_Free(pData);
        throw;
    }
    Qo_Free(pData);
}

// Numbers the lines from 1 and counts empty ones too, so that an ID is the line's number in the
// file. For A CR LF CR LF B LF, the first line ends at 2 and its text at 1; the second starts at 3
// and its text ends there, which gives an empty text; the third is B. The loaded count rises line
// by line, so after a failure it tells how many lines were stored.
void CGUILocalisationTable::ReadLines(char* pData, unsigned size, const Qo_String& fileName)
{
    unsigned uiPos = 0;
    if (size >= 3 && static_cast<unsigned char>(pData[0]) == 0xEF && static_cast<unsigned char>(pData[1]) == 0xBB &&
        static_cast<unsigned char>(pData[2]) == 0xBF)
        uiPos = 3;

    m_uiLoadedTextCount = 0;
    for (unsigned i = 1; uiPos < size; ++i)
    {
        if (i >= m_uiSlotCount && !SetTableSize(m_uiSlotCount + GROWTH))
            Fail(Qo_String("CGUILocalisationTable::LoadLocalisationFile: Failed to resize localisation table for file '") +
                 fileName + "'.\n");

        // A short read may have left the last line without its line end:
        // then the line runs to the end of the data.
        unsigned uiEnd = uiPos;
        while (uiEnd < size && pData[uiEnd] != '\n')
            ++uiEnd;
        unsigned uiTextEnd = uiEnd;
        if (uiTextEnd > uiPos && pData[uiTextEnd - 1] == '\r')
            --uiTextEnd;

        Qo_String* pText = new Qo_String("");
        if (uiTextEnd > uiPos)
        {
            // Split in place: the line end becomes the text's terminator.
            const char saved = pData[uiTextEnd];
            // When the line runs to the end of the data this writes just behind it, into the two
            // extra bytes the buffer was allocated with.
            pData[uiTextEnd] = '\0';
            pText->AssignUTF8(pData + uiPos);
            if (uiTextEnd < size)
                pData[uiTextEnd] = saved;
        }
        ReplaceNewlineEscapes(*pText);
        delete m_Texts[i];
        m_Texts[i] = pText;
        ++m_uiLoadedTextCount;
        uiPos = uiEnd + 1;
    }
}
