#ifndef CTOUCHGFXIMPORTER_H
#define CTOUCHGFXIMPORTER_H

#include <string>

// Turns a TouchGFX project into a project of the editor. An importer lives
// for one import. So far the import only reports that it cannot be done and
// changes nothing.
class CTouchGfxImporter
{
public:
    CTouchGfxImporter();
    ~CTouchGfxImporter();
    CTouchGfxImporter(const CTouchGfxImporter&) = delete;
    CTouchGfxImporter& operator=(const CTouchGfxImporter&) = delete;

    // The path of the ".touchgfx" project file, as 8-bit text. Logs an
    // "ERROR: " line naming the file; imports nothing.
    void Import(const std::string& projectFilePath);
};

#endif
