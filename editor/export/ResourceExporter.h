#ifndef RESOURCEEXPORTER_H
#define RESOURCEEXPORTER_H

#include "Qo_String.h"

// Runs the export of the open project. So far there is no project to export.
class ResourceExporter
{
public:
    ResourceExporter() = default;
    ResourceExporter(const ResourceExporter&) = delete;
    ResourceExporter& operator=(const ResourceExporter&) = delete;
    ~ResourceExporter();

    // Every export step into the directory without asking the user; true on
    // success. False while no project is open.
    bool CommandLineExport(const Qo_String& exportDirectory);
};

#endif
