// The framework's own images, fonts and general resources, which go into the
// "Standard" sub-folder of each kind folder of the export (steps 7, 9 and 10).
// Not there yet: no standard file is exported and the maps of standard files
// stay empty.
#include "ResourceExporter.h"

void ResourceExporter::CopyImages() {}

void ResourceExporter::ExportVeltraFonts() {}

void ResourceExporter::ExportVeltraGeneralResources() {}
