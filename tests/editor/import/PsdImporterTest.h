#ifndef PSDIMPORTERTEST_H
#define PSDIMPORTERTEST_H

// What the importer's tests share: the process-wide importer, deleted after
// each test, documents written into the test's folder by the tests' own
// writer or by ImageMagick's convert, and the trace lines of the test. Over
// a folder of the test's own, or over the editor with a new project.

#include "CPSDImporter.h"

#include "EditorFolderTest.h"
#include "NewProjectEditorTest.h"
#include "PsdFileBuilder.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// The colour channels of a 3 x 2 layer, a value of its own per sample.
inline const PsdBytes_t RED = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15};
inline const PsdBytes_t GREEN = {0x20, 0x21, 0x22, 0x23, 0x24, 0x25};
inline const PsdBytes_t BLUE = {0x30, 0x31, 0x32, 0x33, 0x34, 0x35};

template <class Base>
class PsdImporterTestOf : public Base
{
protected:
    void TearDown() override
    {
        CPSDImporter::DeleteInstance();
        Base::TearDown();
    }

    static CPSDImporter& Importer() { return *CPSDImporter::GetInstance(); }

    void WriteBytes(const std::string& name, const PsdBytes_t& bytes) const
    {
        std::ofstream(this->m_Dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void WritePsd(const std::string& name, const PsdFileDocument_t& document) const
    {
        WriteBytes(name, BuildPsdFile(document));
    }
    bool Read(const std::string& name) { return Importer().ReadPSD(this->PathOf(name)); }
    bool ReadDocument(const PsdFileDocument_t& document, const std::string& name = "design.psd")
    {
        WritePsd(name, document);
        return Read(name);
    }

    // Runs Debian's convert (imagemagick) in the test's folder.
    void Convert(const std::string& arguments) const
    {
        const std::string command = "cd '" + this->m_Dir.string() + "' && /usr/bin/convert " + arguments + " 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command << " (scripts/setup.sh installs imagemagick)";
    }
    // An RGBA picture as a PAM file that convert reads.
    void WritePam(const std::string& name, unsigned width, unsigned height, const PsdBytes_t& rgba) const
    {
        const std::string head = "P7\nWIDTH " + std::to_string(width) + "\nHEIGHT " + std::to_string(height) +
                                 "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
        PsdBytes_t bytes(head.begin(), head.end());
        bytes.insert(bytes.end(), rgba.begin(), rgba.end());
        WriteBytes(name, bytes);
    }

    // The lines of the trace that begin with "ERROR: ".
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const std::string& line : this->m_Log.lines)
        {
            if (line.rfind("ERROR: ", 0) == 0)
                errors.push_back(line);
        }
        return errors;
    }
};

using PsdImporterTest = PsdImporterTestOf<EditorFolderTest>;
using PsdImportProjectTest = PsdImporterTestOf<NewProjectEditorTest>;

#endif
