#ifndef CPSDIMPORTER_H
#define CPSDIMPORTER_H

// The Photoshop importer, one object per process, made when first asked for.
class CPSDImporter
{
public:
    static CPSDImporter* GetInstance();
    // Deletes the importer when there is one.
    static void DeleteInstance();

    CPSDImporter(const CPSDImporter&) = delete;
    CPSDImporter& operator=(const CPSDImporter&) = delete;
    ~CPSDImporter();

private:
    CPSDImporter() = default;
};

#endif
