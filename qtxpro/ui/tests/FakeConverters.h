// The converters of a window test find their programs in a folder of fake
// programs only, for as long as this object lives.
#pragma once

#include <filesystem>
#include <string>

#include "platform/tests/FakeProgramsFolder.h"
#include "qtxpro/document/TextConverters.h"

namespace parlino::testing_ui {

class ConvertersFrom {
 public:
  explicit ConvertersFrom(const platform::FakeProgramsFolder& programs) {
    SetConverterProgramFinder([&programs](const std::string& name) {
      const auto path = programs.Folder() / name;
      return std::filesystem::exists(path) ? path.string() : std::string();
    });
  }
  ~ConvertersFrom() { SetConverterProgramFinder({}); }
  ConvertersFrom(const ConvertersFrom&) = delete;
  ConvertersFrom& operator=(const ConvertersFrom&) = delete;
};

}  // namespace parlino::testing_ui
