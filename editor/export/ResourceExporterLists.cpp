// The resource lists and language files the player reads, written in export
// steps 6 and 12. Not there yet: the export writes no lists, so the player
// finds only the dialogs, the configuration and its own standard resources.
// Each writer creates its file in the export directory, writes through
// CreateStreamWriter's writer and enters the file with AddWrittenFile.
#include "ResourceExporter.h"

void ResourceExporter::WriteLanguageFile(const Qo_String& /*setName*/) {}

void ResourceExporter::WritePropertyXMLs() {}

void ResourceExporter::WriteImageXMLs() {}

void ResourceExporter::WriteFontXMLs() {}

void ResourceExporter::WriteSoundXMLs() {}

void ResourceExporter::WriteAnimations() {}

void ResourceExporter::WriteGeneralResourceXMLs() {}

void ResourceExporter::WriteDataPoolResourcesXML() {}
