#ifndef FONTIDMANAGER_H
#define FONTIDMANAGER_H

#include "FileResourceIDManager.h"
#include "FontResourceProperties.h"

namespace qev
{

// The project's font IDs; the first one the project may use is 8. Each is a
// dynamic font of the framework with the active set's file, size and style.
class FontIDManager : public FileResourceIDManager<FontResourceProperties>
{
public:
    // The framework keeps the paths of project fonts whose last request
    // goes.
    FontIDManager();
    // One release of every font held, standard fonts included.
    ~FontIDManager() override;

    // A standard font name (IDs up to 6): the framework font is requested
    // once and the ID added without a record. A larger ID is refused with
    // IllegalResourceIDException, requesting nothing.
    void AddFont(const Qo_String& name, int id);
    // A new project font of the file: registered, requested and added with
    // the same record in every set. The framework's ID is not tested: one the
    // manager holds already (0 for a refused file) makes the addition throw
    // IllegalResourceIDException, after the request.
    int AddFont(const Qo_String& name, const Qo_String& fileName, int iStyle, unsigned uiSize, bool bPermanent,
                bool bMarkedAsUsed, int iExportFormat);
    // The active set's record of the name; with bRegister the framework
    // loads the new file at once where the font is requested.
    bool ChangeFont(const Qo_String& name, const Qo_String& fileName, int iStyle, unsigned uiSize, bool bPermanent,
                    bool bMarkedAsUsed, int iExportFormat, bool bRegister);
    bool GetFontProperties(const Qo_String& name, FontResourceProperties& record) const
    {
        return GetProperties(name, record);
    }
    bool GetFontProperties(int id, FontResourceProperties& record) const { return GetProperties(id, record); }
    // The font goes from every set and the framework loses the manager's
    // request (a permanent font is made releasable first). An unknown name
    // or a standard font is logged and false.
    bool RemoveFont(const Qo_String& name);

    // Every project ID with its path, size, style and permanent flag; fonts
    // of equal contents may share one file.
    void WriteHeaderFile(const Qo_String& path) override;

protected:
    // The size and the style code.
    Qo_String HeaderFields(const FontResourceProperties& record) const override;
    void RegisterRecord(const FontResourceProperties& record, int id) override;
    void RequestResource(int id) override;
    void FreeResource(int id) override;
    int GetRequestCount(int id) override;
    void MakeReleasable(int id) override;
    int ReserveEntry(const Qo_String& placeholder) override;
    void SetKeepPaths(bool bKeep) override;
};

} // namespace qev

#endif
