#ifndef QEVCUSTOMSTANDARDFACTORYGENERATOR_H
#define QEVCUSTOMSTANDARDFACTORYGENERATOR_H

#include "QEVExtensionGenerator.h"

namespace qev
{

// Writes the stripped standard factory of a customised player:
// "CustomStandardFactory.h" into the include folder and
// "CustomStandardFactory.cpp" into the source folder, copied from the
// editor's two templates, the header with the tables of the framework
// classes that the project's dialogs use. It writes no extension of its own:
// GenerateFiles does nothing and nothing counts as existing.
class QEVCustomStandardFactoryGenerator : public QEVExtensionGenerator
{
public:
    // The marker pair of the header template is named after this block.
    static const char* const DEFINES_BLOCK_NAME;

    QEVCustomStandardFactoryGenerator();
    ~QEVCustomStandardFactoryGenerator() override;

    // True, doing nothing.
    bool GenerateFiles() override;
    // False.
    bool FilesExist() override;
    // Empty.
    Qo_String GetPlaceholderValue(const Qo_String& name) override;

    // Reads every dialog of the project once to learn the classes they use,
    // copies the templates into the player's folders and writes the tables
    // into the header; the result is shown in a message box. Without a
    // "SimulatorSourcePath" nothing is touched. Failures, thrown ones too,
    // end in the failure box with whatever was copied left in place.
    void GenerateCustomStandardFactory();

    // The five table defines (controls, commands, behaviours, layouters,
    // text types) of the class IDs the tracking factory recorded last, each
    // standard class ID as an ENTRY in the order of the recording; custom
    // class IDs have no entry.
    static Qo_String GetTableDefinitions();

private:
    // Steps of GenerateCustomStandardFactory after the check of the folders;
    // true when the header got its tables.
    bool Generate();
};

} // namespace qev

#endif
