#ifndef COLORIDMANAGER_H
#define COLORIDMANAGER_H

#include "ColorResourceProperties.h"
#include "IDSetManager.h"
#include "Qo_String.h"

namespace qev
{

// The project's colour IDs; the first one the project may use is 202. Each
// colour set holds one ARGB value per project colour; a colour ID is a
// dynamic slot of the framework's colour table, and selecting a set stores
// its values there, where controls that name a colour ID find them. The
// only standard ID is 0; standard IDs have no records. A reset leaves the
// framework's colour table as it is. GUI thread only.
class ColorIDManager : public IDSetManager<ColorResourceProperties>
{
public:
    ColorIDManager();
    ~ColorIDManager() override;

    // The record class version, then the sets and the colours.
    void WriteClassData() override;
    // The sets and colours of a project file replace the project's. Every
    // colour read reserves its own slot of the framework's colour table (a
    // slot holding 0 counts as free there, so the slots are taken with an
    // opaque black placeholder), also those read before a failure. After a
    // whole read the active set is selected (its name, else the first set
    // in name order), so that the slots hold the project's colours.
    int ReadClassData(int version) override;
    // The names with the active set's colour values in decimal (the export
    // writes no colour header).
    void WriteHeaderFile(const Qo_String& path) override;
    int GetPropertiesClassVersion() const override;
    // Stores each value of the set into the framework's slot of its ID. A
    // record whose name has no ID is logged and throws IDNotFoundException.
    void ActivateSet(PropertyMap_t& set, const bool& bRequest) override;

    // A standard colour; IDs of 201 and above are logged and throw
    // IllegalResourceIDException, adding nothing.
    void AddColor(const Qo_String& name, int id);

private:
    // Takes that many dynamic slots of the colour table.
    static void ReserveColorSlots(unsigned count);

    // Kept as read; no version has changed the records so far.
    int m_ReadClassVersion;
};

} // namespace qev

#endif
