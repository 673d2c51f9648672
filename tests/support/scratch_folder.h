// A folder of its own under the system's temporary folder for one test, gone
// when the test ends.
//
// A death test's child (the "threadsafe" style runs the test again in a new
// process, up to the statement that ends it) never reaches its clean-up: its
// folder is named after the parent's, and the parent removes both.
#pragma once

#include <filesystem>
#include <string>

class ScratchFolder {
  public:
    // "quarn_<tag>_<pid>_<suite>.<test>" under the temporary folder, empty.
    explicit ScratchFolder(const std::string& tag);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
    bool inChild_ = false;
};
