#ifndef EDITORAPPTESTSUPPORT_H
#define EDITORAPPTESTSUPPORT_H

// The editor shell's tests use the editor's shared folder fixture.
#include "EditorFolderTest.h"

#endif
