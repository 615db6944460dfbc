// The text database of a TouchGFX project (texts.xml): its texts with their
// translations and its typographies, which become language sets, text IDs
// and font IDs of the new project.
#include "CTouchGfxImporter.h"

#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamTextHelpers.h"
#include "CommonHelpers.h"
#include "TerminationRequestedException.h"
#include "TextIDManager.h"
#include "Workspace.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace touchgfx_importer_texts
{

// A font path that leads out of the fonts folder; handled as any other
// failure of a font's import.
struct InvalidFontPath
{
};

Qo_String FromUtf8(const std::string& text)
{
    return Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8);
}

// Every byte of the Id one unit, so that each byte of a non-ASCII
// character becomes one underscore of the ID name.
Qo_String IDNamePart(const std::string& id)
{
    return Qo_String(id.c_str());
}

// Line breaks as the two-character escapes the editor's texts carry.
Qo_String EscapeLineBreaks(const Qo_String& text)
{
    std::u16string escaped;
    const char16_t* pUnits = text.GetBuffer();
    for (unsigned i = 0; i < text.GetLength(); ++i)
    {
        if (pUnits[i] == u'\r')
            escaped += u"\\r";
        else if (pUnits[i] == u'\n')
            escaped += u"\\n";
        else
            escaped += pUnits[i];
    }
    return Qo_String(escaped.c_str());
}

// A relative path that stays inside the folder it is read in.
bool StaysInside(const std::string& path)
{
    if (path.empty() || path[0] == '/' || path[0] == '\\')
        return false;
    int iDepth = 0;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        const std::string component = path.substr(start, end - start);
        if (component == "..")
        {
            if (--iDepth < 0)
                return false;
        }
        else if (!component.empty() && component != ".")
            ++iDepth;
        start = end + 1;
    }
    return true;
}

qev::TextIDManager* Texts()
{
    return qev::Workspace::GetOpenWorkspace()->GetTextIDM();
}

} // namespace touchgfx_importer_texts

void CTouchGfxImporter::ParseTextNode(const tinyxml2::XMLNode* pNode)
{
    if (pNode == nullptr)
        return;
    if (const tinyxml2::XMLElement* pElement = pNode->ToElement())
    {
        const char* pTag = pElement->Value();
        if (std::strcmp(pTag, "Text") == 0)
        {
            Text_t text;
            GetStringAttribute(pNode, "Id", text.id);
            GetStringAttribute(pNode, "TypographyId", text.typographyId);
            GetStringAttribute(pNode, "Alignment", text.alignment);
            m_Texts.push_back(std::move(text));
            m_pCurrentText = &m_Texts.back();
        }
        else if (std::strcmp(pTag, "Translation") == 0)
        {
            Translation_t translation;
            GetStringAttribute(pNode, "Language", translation.language);
            for (const tinyxml2::XMLNode* pChild = pNode->FirstChild(); pChild != nullptr;
                 pChild = pChild->NextSibling())
            {
                const char* pValue = pChild->Value();
                translation.text = Qo_String(pValue != nullptr ? pValue : "", 0, Qo_String::ENCODING_UTF8);
            }
            // Before the first text there is no text to translate.
            if (m_pCurrentText != nullptr)
                m_pCurrentText->translations.push_back(std::move(translation));
        }
        else if (std::strcmp(pTag, "Typography") == 0)
        {
            Typography_t typography;
            GetStringAttribute(pNode, "Id", typography.id);
            GetStringAttribute(pNode, "Font", typography.fontFileName);
            GetIntAttribute(pNode, "Size", typography.size);
            m_Typographies.push_back(std::move(typography));
        }
    }
    for (const tinyxml2::XMLElement* pChild = pNode->FirstChildElement(); pChild != nullptr;
         pChild = pChild->NextSiblingElement())
        ParseTextNode(pChild);
}

bool CTouchGfxImporter::GetStringAttribute(const tinyxml2::XMLNode* pNode, const char* pName, std::string& value)
{
    const tinyxml2::XMLElement* pElement = pNode != nullptr ? pNode->ToElement() : nullptr;
    const char* pValue = pElement != nullptr ? pElement->Attribute(pName) : nullptr;
    if (pValue == nullptr)
        return false;
    value = pValue;
    return true;
}

bool CTouchGfxImporter::GetIntAttribute(const tinyxml2::XMLNode* pNode, const char* pName, Qo_Int32& value)
{
    std::string text;
    int iValue = 0;
    // Decimal only, as "%d" reads it.
    if (!GetStringAttribute(pNode, pName, text) || std::sscanf(text.c_str(), "%d", &iValue) != 1)
        return false;
    value = iValue;
    return true;
}

Qo_UInt32 CTouchGfxImporter::ImportFont(const std::string& fontFileName, Qo_Int32 size,
                                        const std::string& typographyId)
{
    using namespace touchgfx_importer_texts;
    if (fontFileName.empty())
        return 0;
    try
    {
        // Only files of the project's fonts folder are copied.
        if (!StaysInside(fontFileName))
            throw touchgfx_importer_texts::InvalidFontPath();
        CGUIFileSysWrapWin* pFiles = CGUIFileSysWrapWin::GetInstance();
        const Qo_String path = MatchFileCase(
            m_FontsFolder, pFiles->MakePlatformPath(m_FontsFolder + pFiles->GetPathSeparator() + FromUtf8(fontFileName)));
        const Qo_String sourceFolder = pFiles->AddTrailingSeparator(pFiles->GetDirectoryPart(path));
        const Qo_String fileName = pFiles->GetFileName(path);
        const Qo_String name = CommonHelpers::CreateValidIDName(Qo_String("FNTI_"), IDNamePart(typographyId));
        // A name longer than the project's font file takes makes no font.
        if (!IsReadableStreamValue(name))
            throw touchgfx_importer_texts::InvalidFontPath();
        const int iFont = qev::Workspace::GetOpenWorkspace()->AddFontFromFile(
            name, sourceFolder, fileName, static_cast<unsigned>(size), 0, false, false, 1, true);
        return static_cast<Qo_UInt32>(iFont);
    }
    catch (...)
    {
        LogError(Qo_String("exception thrown during font-import of") + FromUtf8(fontFileName) + "\n");
        return 0;
    }
}

void CTouchGfxImporter::ImportTexts()
{
    using namespace touchgfx_importer_texts;
    const Qo_String defaultSet("Default");
    const Qo_String reserved("ReservedForDeletion");
    Texts()->RenameSet(defaultSet, reserved);
    for (const Text_t& text : m_Texts)
    {
        // Many texts take long: the system's request to end stops them.
        TerminationRequestedException::ThrowIfRequested();
        Qo_UInt32 uiTextID = 0;
        for (const Translation_t& translation : text.translations)
        {
            uiTextID = ImportTranslation(translation.language, translation.text, text.id, uiTextID);
            // A language counts once it has its set: a translation left out
            // may have made none.
            if (m_Languages.find(translation.language) == m_Languages.end() &&
                Texts()->HasSet(FromUtf8(translation.language)))
                m_Languages[translation.language].name = translation.language;
        }
        TextInfo_t& info = m_TextTable[text.id];
        info.typographyId = text.typographyId;
        info.textID = uiTextID;
        info.alignment = text.alignment;
        info.languageTypographies.clear();
        for (const Translation_t& translation : text.translations)
        {
            if (!translation.typographyId.empty())
                info.languageTypographies[translation.language] = translation.typographyId;
        }
    }
    if (!m_Languages.empty() && !m_TextTable.empty())
        Texts()->RemoveSet(reserved);
    else
        Texts()->RenameSet(reserved, defaultSet);
}

Qo_UInt32 CTouchGfxImporter::ImportTranslation(const std::string& language, const Qo_String& text,
                                               const std::string& textId, Qo_UInt32 textID)
{
    using namespace touchgfx_importer_texts;
    try
    {
        qev::TextIDManager* pTexts = Texts();
        const Qo_String set = FromUtf8(language);
        const Qo_String escaped = EscapeLineBreaks(text);
        const Qo_String name = CommonHelpers::CreateValidIDName(Qo_String("TXTI_"), IDNamePart(textId));
        // The text, its name and its language become values of the project's
        // text file: a translation longer than that file takes is left out.
        if (!IsReadableStreamValue(escaped) || !IsReadableStreamValue(name) || !IsReadableStreamValue(set))
        {
            LogError(Qo_String("CTouchGfxImporter::ImportTranslation: The translation of the text '") +
                     FromUtf8(textId.substr(0, 64)) + (textId.size() > 64 ? "..." : "") + "' into '" +
                     FromUtf8(language.substr(0, 64)) + (language.size() > 64 ? "..." : "") +
                     "' is longer than " + Qo_String(static_cast<unsigned>(CGUIStreamReader::MaxValueSize - 1)) +
                     " bytes as the project stores it: it is left out.\n");
            return textID;
        }
        if (!pTexts->HasSet(set))
            AddLanguage(language);
        pTexts->SelectSet(set);
        if (textId.empty())
            return textID;
        if (textID == 0)
            return pTexts->AddText(escaped, name);
        pTexts->SetText(name, escaped);
        return textID;
    }
    catch (...)
    {
        LogError(Qo_String("exception thrown during text-import of") + FromUtf8(textId) + "\n");
        return textID;
    }
}

void CTouchGfxImporter::AddLanguage(const std::string& language)
{
    using namespace touchgfx_importer_texts;
    try
    {
        Texts()->AddSet(FromUtf8(language), Qo_String());
    }
    catch (...)
    {
        LogError(Qo_String("exception thrown during import of language: ") + FromUtf8(language) + "\n");
    }
}
