/*
 * Gives a test an empty folder named after the process and the running test, and removes it
 * afterwards. The first process puts its id into an environment variable; a child finds its
 * getppid() there and takes the same name with a suffix.
 */
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Set by a process that made a scratch folder, for the children it starts.
constexpr const char* kParentVariable = "QUARN_SCRATCH_PARENT";
constexpr const char* kChildSuffix = "_child";

bool InDeathTestChild() {
    const char* parent = std::getenv(kParentVariable);
    return parent && std::to_string(getppid()) == parent;
}

std::string CurrentTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    for (char& c : name)
        if (c == '/') c = '_';  // parameterised names
    return name;
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& tag) : inChild_(InDeathTestChild()) {
    const pid_t owner = inChild_ ? getppid() : getpid();
    if (!inChild_) setenv(kParentVariable, std::to_string(owner).c_str(), 1);
    path_ = fs::temp_directory_path() / ("quarn_" + tag + "_" + std::to_string(owner) + "_" +
                                         CurrentTestName() + (inChild_ ? kChildSuffix : ""));
    // Clears what an earlier process with the same id may have left.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // With an error code a failed removal is ignored instead of throwing from the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
    if (!inChild_) fs::remove_all(path_.string() + kChildSuffix, ec);
}
