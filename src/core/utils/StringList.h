// Ordered lists of texts, and a list of the files of one folder.
#pragma once

#include <string>
#include <vector>

template <typename T> class TListProtocol {
public:
    virtual ~TListProtocol() = default;
    const std::vector<T>& entries() const { return m_entries; }
    std::vector<T>& entries() { return m_entries; }
    size_t size() const { return m_entries.size(); }
    void add(const T& entry) { m_entries.push_back(entry); }
    void clear() { m_entries.clear(); }

protected:
    std::vector<T> m_entries; // in order of adding
};

class CStringListProtocol : public TListProtocol<std::string> {
public:
    bool exist(const std::string& key) const;
    // Cuts every entry after its last character that is one of chars (an
    // entry holding none of them becomes empty).
    void removePrefix(const char* chars);
    // Keeps of every entry the part from its last character that is one of
    // chars; an entry holding none of them stays as it is.
    void removePostfix(const char* chars);
    // An entry holding "/" keeps only the part after the last "/".
    void removeFolders();
    // Cuts an entry at its last "." when a "/" comes before that ".".
    void removeFileExtensions();
};

class CStringList : public CStringListProtocol {
public:
    virtual int init();
    // Appends every entry of other; nothing is removed first.
    virtual CStringList& operator=(const CStringListProtocol* other);
    // Index of the first equal entry, or -1.
    virtual int find(const std::string& key);
};

class CListOfFiles : public CStringListProtocol {
public:
    CListOfFiles(const std::string& folder, const std::vector<std::string>& extensions, bool allowFolders);
    // loadFilesList(); -1 when the folder cannot be opened.
    virtual int init();
    // Appends folder + "/" + name for each accepted entry: sub-folders when
    // allowed (not "." or ".."), files whose extension (4 characters from the
    // end, such as ".png") is listed (any file when no list is set); hidden
    // names are skipped. Prints what it finds on standard output.
    int loadFilesList();

private:
    std::string m_folderPath;
    std::vector<std::string> m_extensions;
    bool m_allowFolders;
};
