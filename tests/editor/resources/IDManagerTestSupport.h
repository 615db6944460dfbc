#ifndef IDMANAGERTESTSUPPORT_H
#define IDMANAGERTESTSUPPORT_H

#include "BaseResourceProperties.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "IDManagerObserver.h"
#include "IDSetManager.h"
#include "LogCapture.h"
#include "MemFile.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The lines of an ID file written into a memory file, without their line feeds.
inline std::vector<std::string> FileLines(qev::MemFile& file)
{
    const char* pData = static_cast<const char*>(file.GetDataPtr());
    std::istringstream in(std::string(pData, pData + file.GetFileSize()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines of a file to read, each ended by a line feed.
inline std::string JoinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The "NumberOfSets" line and one block per set name.
inline std::vector<std::string> SetLines(const std::vector<std::string>& sets)
{
    std::vector<std::string> lines = {"<NumberOfSets>" + std::to_string(sets.size()) + "</NumberOfSets>"};
    for (const std::string& set : sets)
    {
        lines.push_back("<ResourcePropertySet>");
        lines.push_back("<SetName>" + set + "</SetName>");
        lines.push_back("</ResourcePropertySet>");
    }
    return lines;
}

// One ID of an ID file: its name and the lines of its "IDContent".
struct IDFileEntry
{
    std::string name;
    std::vector<std::string> content;
};

// An ID file to read: the frame of the root tag and file version around the
// kind's leading lines (class version, sets) and the ID list.
inline std::string IDFile(const std::string& root, int fileVersion, const std::vector<std::string>& lead,
                          const std::vector<IDFileEntry>& entries)
{
    std::vector<std::string> lines = {"<!-- QEV workspace file. Do not modify. -->", "<" + root + ">",
                                      "<FileVersion>" + std::to_string(fileVersion) + "</FileVersion>"};
    lines.insert(lines.end(), lead.begin(), lead.end());
    lines.push_back("<IDManagerClassVersion>1</IDManagerClassVersion>");
    lines.push_back("<NumberOfIDs>" + std::to_string(entries.size()) + "</NumberOfIDs>");
    lines.push_back("<IDnames>");
    for (const IDFileEntry& entry : entries)
    {
        lines.push_back("<ID>" + entry.name + "</ID>");
        lines.push_back("<IDContent>");
        lines.insert(lines.end(), entry.content.begin(), entry.content.end());
        lines.push_back("</IDContent>");
    }
    lines.push_back("</IDnames>");
    lines.push_back("</" + root + ">");
    return JoinedLines(lines);
}

// Writes what it hears, with its own name, into a journal that several
// observers may share, so that the order of the calls shows.
class RecordingIDObserver : public qev::IDManagerObserver
{
public:
    struct Heard_t
    {
        std::string observer;
        qev::IDManagerKind_t kind;
        qev::IDManagerChange_t change;
        bool operator==(const Heard_t& other) const
        {
            return observer == other.observer && kind == other.kind && change == other.change;
        }
    };

    RecordingIDObserver(std::string name, std::vector<Heard_t>& journal) : m_Name(std::move(name)), m_Journal(journal)
    {
    }

    void OnIDManagerChanged(qev::IDManagerKind_t kind, qev::IDManagerChange_t change) override
    {
        m_Journal.push_back(Heard_t{m_Name, kind, change});
    }

private:
    std::string m_Name;
    std::vector<Heard_t>& m_Journal;
};

// The record of the test kind: one text, streamed as "Value".
struct TestRecord : qev::BaseResourceProperties
{
    void ReadFromStream(int version) override
    {
        readVersion = version;
        value = ToUtf8(CGUIStreamReader::GetInstance()->ReadString("Value"));
    }
    void WriteToStream() override { CGUIStreamWriter::GetInstance()->WriteString(Qo_String(value.c_str()), "Value"); }

    std::string value = "default";
    int readVersion = -1;
};

// A set kind whose activation only writes down what it was handed.
class TestSetManager : public qev::IDSetManager<TestRecord>
{
public:
    struct Activation_t
    {
        std::vector<std::string> values;
        bool bRequest;
    };

    TestSetManager() : qev::IDSetManager<TestRecord>(-1, 10, qev::KIND_TEXT) {}
    int GetPropertiesClassVersion() const override { return 1; }
    void WriteHeaderFile(const Qo_String& path) override { WriteHeader(path, "TEST_RESOURCE_H", "TEST_TABLE"); }
    void ActivateSet(PropertyMap_t& set, const bool& bRequest) override
    {
        Activation_t activation{{}, bRequest};
        for (const auto& record : set)
            activation.values.push_back(record.second.value);
        activations.push_back(activation);
    }
    // The kind's record class version leads its class data.
    void WriteClassData() override
    {
        CGUIStreamWriter::GetInstance()->WriteInt(1, "TestClassVersion");
        qev::IDSetManager<TestRecord>::WriteClassData();
    }
    int ReadClassData(int version) override
    {
        CGUIStreamReader::GetInstance()->ReadInt("TestClassVersion");
        return qev::IDSetManager<TestRecord>::ReadClassData(version);
    }

    std::vector<Activation_t> activations;
};

#endif
