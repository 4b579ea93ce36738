// The save folders of saved work under the documents folder: "Saves/",
// each folder "save" followed by its number in six digits (save000001),
// holding "thumbnail.jpg" and "save.xml".
#pragma once

#include <set>
#include <string>

class SceneSaveFileOperations {
public:
    static const char* const SAVES_DIR;     // "/Saves/"
    static const char* const SAVE_DIR_BASE; // "save"

    // The documents folder followed by SAVES_DIR.
    static std::string getSavesDir();
    static std::string getSaveTumbnailFilename(const std::string& folder); // folder + "/thumbnail.jpg"
    static std::string getSaveXmlFilename(const std::string& folder);      // folder + "/save.xml"
    // Empties the set, then inserts the full path of every entry of the
    // saves folder.
    static void readSaveDirsList(std::set<std::string>& dirs);
    // Creates the saves folder when needed and a new save folder numbered
    // one above the highest existing save folder (entries not named "save"
    // and digits are ignored, so no number is reused); answers its path.
    static std::string createNewSaveDirectory();
};
