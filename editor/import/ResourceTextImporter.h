#ifndef RESOURCETEXTIMPORTER_H
#define RESOURCETEXTIMPORTER_H

#include "CGUILocalisationTable.h"
#include "ResourceImporter.h"

#include <map>

namespace qev
{

// The dialog import's texts: the export's language file says what each
// source text ID holds; a referenced text becomes a new text ID "TXT_<n>"
// with that text in the project's active language set.
class ResourceTextImporter : public ResourceImporter
{
public:
    ResourceTextImporter();
    // Brings the project's translation table up to date with the texts the
    // import added.
    ~ResourceTextImporter() override;

    // The root folder is not used. A language file that cannot be loaded
    // shows a message box and sets the error flag.
    void PrepareResourcesFromFile(const Qo_String& rootFolder, const Qo_String& listFile) override;
    Qo_Int32 MapResourceID(Qo_Int32 sourceID) override;

    // The source text IDs that the language file defines, with their new IDs
    // (0 until referenced).
    const std::map<Qo_Int32, Qo_Int32>& GetMap() const { return m_Map; }

private:
    static constexpr Qo_Int32 TITLE_TEXT = 750;
    static constexpr Qo_Int32 LOAD_FAILED_TEXT = 756;

    CGUILocalisationTable m_Table;
    std::map<Qo_Int32, Qo_Int32> m_Map;
    // Where the search for a free "TXT_<n>" goes on: the names only grow
    // during an import.
    unsigned m_uiNextNumber = 1;
    bool m_bTextsAdded = false;
};

} // namespace qev

#endif
