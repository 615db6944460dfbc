#ifndef PSDIMPORTERTEST_H
#define PSDIMPORTERTEST_H

// What the importer's tests share: the process-wide importer, deleted after
// each test, documents written into the test's folder by the tests' own
// writer or by ImageMagick's convert, and the trace lines of the test.

#include "CPSDImporter.h"

#include "EditorFolderTest.h"
#include "PsdFileBuilder.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

class PsdImporterTest : public EditorFolderTest
{
protected:
    void TearDown() override
    {
        CPSDImporter::DeleteInstance();
        EditorFolderTest::TearDown();
    }

    static CPSDImporter& Importer() { return *CPSDImporter::GetInstance(); }

    void WriteBytes(const std::string& name, const PsdBytes_t& bytes) const
    {
        std::ofstream(m_Dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void WritePsd(const std::string& name, const PsdFileDocument_t& document) const
    {
        WriteBytes(name, BuildPsdFile(document));
    }
    bool Read(const std::string& name) { return Importer().ReadPSD(PathOf(name)); }
    bool ReadDocument(const PsdFileDocument_t& document, const std::string& name = "design.psd")
    {
        WritePsd(name, document);
        return Read(name);
    }

    // Runs Debian's convert (imagemagick) in the test's folder.
    void Convert(const std::string& arguments) const
    {
        const std::string command = "cd '" + m_Dir.string() + "' && /usr/bin/convert " + arguments + " 2>&1";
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
        for (const std::string& line : m_Log.lines)
        {
            if (line.rfind("ERROR: ", 0) == 0)
                errors.push_back(line);
        }
        return errors;
    }
};

#endif
