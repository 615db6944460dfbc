#ifndef SHOWIMPORTPREPARERESOURCESCMD_H
#define SHOWIMPORTPREPARERESOURCESCMD_H

#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "ShowModalDialogCmd.h"

namespace qev
{

// Opens the window that prepares the resources of a dialog import (DialogID
// 567) with what it finds around the first dialog's file: the export's root
// folder, and below it the image, font, sound and general-resource lists and
// the language file. What is not found stays as it was, for the user to
// fill in; the status line says whether everything was found.
class ShowImportPrepareResourcesCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 567;

    explicit ShowImportPrepareResourcesCmd(const Qo_String& dialogPath);
    ~ShowImportPrepareResourcesCmd() override;

    void Do() override;

    // The lowest folder, from the dialog file's folder up, at which the
    // folders on the way have shown 3 or more "*.xml" entries in one folder
    // and a "*.lng" entry in one; false when the climb ends without.
    static bool FindRootFolder(const Qo_String& dialogPath, Qo_String& rootFolder);
    // The first entry matching the pattern, depth first from the folder in
    // listing order; links to folders are not followed, so a cycle of links
    // cannot hold the search.
    static bool FindFile(const Qo_String& pattern, const Qo_String& folder, Qo_String& found);

    const Qo_String& GetDialogPath() const { return m_DialogPath; }
    const Qo_String& GetRootFolder() const { return m_RootFolder; }
    const Qo_String& GetImageList() const { return m_ImageList; }
    const Qo_String& GetFontList() const { return m_FontList; }
    const Qo_String& GetSoundList() const { return m_SoundList; }
    const Qo_String& GetGeneralResourceList() const { return m_GeneralResourceList; }
    const Qo_String& GetLanguageFile() const { return m_LanguageFile; }

private:
    static constexpr Qo_Int32 TITLE_TEXT = 462;
    static constexpr Qo_Int32 ALL_FOUND_TEXT = 469;
    static constexpr Qo_Int32 INCOMPLETE_TEXT = 470;
    static constexpr Qo_Int32 CANCEL_TEXT = 3;
    static constexpr ObjectHandle_t STATUS_ID = 586;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 587;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 588;

    void Fill();

    Qo_String m_DialogPath;
    Qo_String m_RootFolder;
    Qo_String m_ImageList;
    Qo_String m_FontList;
    Qo_String m_SoundList;
    Qo_String m_GeneralResourceList;
    Qo_String m_LanguageFile;
};

} // namespace qev

#endif
