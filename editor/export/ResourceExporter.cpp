/*
 * Turns down the command-line export: the result is false for any directory.
 */
#include "ResourceExporter.h"

ResourceExporter::~ResourceExporter() = default;

bool ResourceExporter::CommandLineExport(const Qo_String& /*exportDirectory*/)
{
    return false;
}
