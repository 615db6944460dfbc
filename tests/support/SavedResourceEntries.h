#ifndef SAVEDRESOURCEENTRIES_H
#define SAVEDRESOURCEENTRIES_H

// For tests that read an export's resource lists into the process's resource
// manager, which outlives the test.

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "Qo_String.h"

#include <vector>

// The image entries -77 to 2 and the font entries -2 to 1, put back when
// the test has read lists into them.
class SavedResourceEntries
{
public:
    SavedResourceEntries()
    {
        for (Qo_Int32 id = -77; id <= 2; ++id)
            m_Images.push_back({Resources()->GetImagePath(id), Resources()->IsImagePermanent(id)});
        for (Qo_Int32 id = -2; id <= 1; ++id)
            m_Fonts.push_back({Resources()->GetFontPath(id), Resources()->IsFontPermanent(id),
                               Resources()->GetFontSize(id), Resources()->GetFontStyle(id)});
    }
    ~SavedResourceEntries()
    {
        for (Qo_Int32 id = -77; id <= 2; ++id)
            Resources()->RegisterImage(m_Images[id + 77].path, id, m_Images[id + 77].bPermanent);
        for (Qo_Int32 id = -2; id <= 1; ++id)
        {
            const Entry& entry = m_Fonts[id + 2];
            Resources()->RegisterFont(entry.path, id, entry.iSize, entry.iStyle, entry.bPermanent);
        }
    }
    SavedResourceEntries(const SavedResourceEntries&) = delete;
    SavedResourceEntries& operator=(const SavedResourceEntries&) = delete;

    static CGUIResourceManager* Resources() { return CGUIComponentRegistry::GetInstance()->GetResourceManager(); }

private:
    struct Entry
    {
        Qo_String path;
        bool bPermanent;
        int iSize = 0;
        int iStyle = 0;
    };
    std::vector<Entry> m_Images;
    std::vector<Entry> m_Fonts;
};

#endif
