#ifndef RESOURCESETKINDS_H
#define RESOURCESETKINDS_H

#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "ObjectHandle_t.h"
#include "PropertyIDManager.h"
#include "ResourceDialogAccess.h"
#include "Qo_Types.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "Workspace.h"

namespace qev
{

// The resource kinds that keep named sets, each named by the DialogID of its
// management dialog, and what the set dialog and the kind dialogs need of
// them: the kind's ID manager, its set combo, the set dialog's title and the
// refreshes of the kind's dialog. A value that names no kind has none of
// these. GUI thread only.
class ResourceSetKinds
{
public:
    static constexpr Qo_Int32 IMAGES = 698;
    static constexpr Qo_Int32 FONTS = 611;
    static constexpr Qo_Int32 SOUNDS = 622;
    static constexpr Qo_Int32 GENERAL_RESOURCES = 634;
    static constexpr Qo_Int32 PROPERTIES = 645;
    static constexpr Qo_Int32 TEXTS = 592;
    // The kind dialog's list rebuild selects the entry selected now.
    static constexpr Qo_Int32 KEEP_SELECTION = -78;

    ResourceSetKinds() = delete;

    // Calls the function with the kind's ID manager (an IDSetManager of the
    // kind's records) and gives true; false, calling nothing, for a value
    // that names no kind or without the editor's workspace.
    template <typename Function_t>
    static bool WithSetManager(Qo_Int32 kind, Function_t&& function)
    {
        Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
        if (pWorkspace == nullptr)
            return false;
        switch (kind)
        {
        case IMAGES:
            function(*pWorkspace->GetImageIDM());
            return true;
        case FONTS:
            function(*pWorkspace->GetFontIDM());
            return true;
        case SOUNDS:
            function(*pWorkspace->GetSoundIDM());
            return true;
        case GENERAL_RESOURCES:
            function(*pWorkspace->GetGenResIDM());
            return true;
        case PROPERTIES:
            function(*pWorkspace->GetPropertyIDM());
            return true;
        case TEXTS:
            function(*pWorkspace->GetTextIDM());
            return true;
        default:
            return false;
        }
    }

    // The set dialog's title for the kind; 0 for no kind.
    static Qo_Int32 GetSetDialogTitle(Qo_Int32 kind);
    // The kind whose management dialog holds the set combo; 0 for any other
    // object ID (the texts' dialog has no set combo).
    static Qo_Int32 KindOfSetCombo(ObjectHandle_t comboID);
    // The entry the kind dialog's list rebuild selects.
    static Qo_Int32 GetListSelection(Qo_Int32 kind);

    // The kind's management dialog, when it is registered, refreshes its set
    // combo and then rebuilds its list (as asked).
    static void RefreshKindDialog(Qo_Int32 kind, bool bSetCombo, bool bList);
    // Every kind's registered dialog rebuilds its list and then refreshes
    // its set combo, images first and texts last.
    static void RefreshAllKindDialogs();
};

} // namespace qev

#endif
