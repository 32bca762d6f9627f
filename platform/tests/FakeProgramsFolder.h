// A temporary folder of stand-in programs put first on $PATH for one test:
// each records the arguments it was started with, one per line, in
// "<name>.args" beside it, so a test sees exactly what a service handed over.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace parlino::platform {

class FakeProgramsFolder {
 public:
  FakeProgramsFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "parlino-programs-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    if (const char* old = std::getenv("PATH")) oldPath_ = old;
    setenv("PATH", (folder_.string() + ":" + oldPath_.value_or("/usr/bin:/bin")).c_str(), 1);
  }
  ~FakeProgramsFolder() {
    if (oldPath_) setenv("PATH", oldPath_->c_str(), 1);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::filesystem::path& Folder() const { return folder_; }

  // Adds a recording program called `name`; returns its path.
  std::filesystem::path AddRecorder(const std::string& name) {
    const auto path = folder_ / name;
    const auto record = folder_ / (name + ".args");
    std::ofstream(path) << "#!/bin/sh\n"
                        << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string()
                        << ".part'\n"
                        << "mv '" << record.string() << ".part' '" << record.string() << "'\n";
    chmod(path.c_str(), 0755);
    return path;
  }

  // Adds a program called `name` that runs the shell commands `body` after
  // recording its arguments as AddRecorder's do (a body may copy the files it
  // was given, write to standard error or exit with a status).
  std::filesystem::path AddScript(const std::string& name, const std::string& body) {
    const auto path = AddRecorder(name);
    std::ofstream(path, std::ios::app) << body << "\n";
    return path;
  }

  // The arguments `name` recorded, waiting up to five seconds for the
  // detached program to write them; nothing when it never ran.
  std::optional<std::vector<std::string>> Arguments(const std::string& name) const {
    const auto record = folder_ / (name + ".args");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(record)) {
      if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Whether `name` ran at all, after giving a wrongly started program time
  // to show up.
  bool Ran(const std::string& name) const {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return std::filesystem::exists(folder_ / (name + ".args"));
  }

 private:
  std::filesystem::path folder_;
  std::optional<std::string> oldPath_;
};

}  // namespace parlino::platform
