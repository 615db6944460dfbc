// The fonts that lie next to a Photoshop document, known by the names that
// its text layers use for them.

#include "CPSDImporter.h"

#include "CGUIDirectory.h"
#include "CGUIFileSysWrapWin.h"
#include "CommonHelpers.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <memory>

namespace
{

// The font's PostScript name, by which documents name it: the first record
// of that name ID. A UTF-16 text (first byte 0) gives the low byte of each unit.
std::string PostScriptNameOf(FT_Face face)
{
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i)
    {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_PS_NAME)
            continue;
        const char* pBytes = reinterpret_cast<const char*>(name.string);
        if (name.string_len == 0 || pBytes[0] != 0)
            return std::string(pBytes, name.string_len);
        std::string text;
        for (FT_UInt at = 1; at < name.string_len; at += 2)
            text.push_back(pBytes[at]);
        return text;
    }
    return std::string();
}

} // namespace

void CPSDImporter::CollectFontNames()
{
    m_FontMap.clear();
    CGUIFileSysWrap* pFileSys = CGUIFileSysWrapWin::GetInstance();
    const std::unique_ptr<CGUIDirectory> pListing(pFileSys->NewDirectory(m_DocumentFolder, Qo_String()));
    if (pListing == nullptr)
        return;
    Qo_TListDoubleLinked<Qo_String> filters;
    filters.AddAtEnd(Qo_String("*.ttf"));
    filters.AddAtEnd(Qo_String("*.otf"));
    filters.AddAtEnd(Qo_String("*.fon"));
    pListing->SetFileFilters(filters);
    const Qo_TListDoubleLinked<Qo_String> names = pListing->GetEntryNames();

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
    {
        LogError(Qo_String("CPSDImporter::CollectFontNames: Error loading freetype.\n"));
        return;
    }
    for (auto* pNode = names.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const std::string path = ToUtf8Text(m_DocumentFolderWithSeparator + pNode->m_Element);
        // A pipe named like a font is refused, never waited on.
        if (!CommonHelpers::IsReadableFile(FromUtf8(path)))
            continue;
        FT_Face face = nullptr;
        const FT_Error error = FT_New_Face(library, path.c_str(), 0, &face);
        if (error == FT_Err_Unknown_File_Format)
        {
            LogError("CPSDImporter::CollectFontNames: unsupported format '" + FromUtf8(path) + "'.\n");
            continue;
        }
        if (error != 0)
        {
            LogError("CPSDImporter::CollectFontNames: other error '" + FromUtf8(path) + "'.\n");
            continue;
        }
        const std::string fontName = PostScriptNameOf(face);
        if (!fontName.empty())
            m_FontMap[fontName] = ToUtf8Text(pNode->m_Element);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}
