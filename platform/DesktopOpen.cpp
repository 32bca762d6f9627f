/*
 * Hands a web address, document or folder to xdg-open, but refuses files that look like programs.
 * A target with a known scheme is passed on as given; anything else must exist and is made
 * absolute first. A file counts as a program by its execute bits, its extension or its first
 * bytes, tested in that order.
 */
#include "platform/DesktopOpen.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace parlino::platform {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool StartsLikeAProgram(const std::string& path) {
  std::array<char, 4> head{};
  std::ifstream in(path, std::ios::binary);
  in.read(head.data(), head.size());
  // gcount limits the view to the bytes really read, so a short or unreadable file is not compared
  // by its zero padding.
  const std::string_view start(head.data(), static_cast<size_t>(in.gcount()));
  // The literal is split because "\x7fE" would be read as one longer hex escape.
  return start.starts_with("\x7f" "ELF") || start.starts_with("#!") || start.starts_with("MZ");
}

bool HasProgramExtension(const std::string& path) {
  static constexpr std::string_view kExtensions[] = {
      ".desktop", ".exe", ".com", ".bat", ".cmd", ".msi", ".scr",
      ".pif",     ".jar", ".appimage", ".sh", ".run"};
  // Lowered so that "Setup.EXE" matches ".exe"; only the last extension counts.
  const std::string extension = Lower(std::filesystem::path(path).extension().string());
  return std::find(std::begin(kExtensions), std::end(kExtensions), extension) !=
         std::end(kExtensions);
}

}  // namespace

bool IsProgramFile(const std::string& path) {
  struct stat info {};
  // Folders are let through before the mode test, as their execute bits only mean they can be
  // entered.
  if (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  if ((info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) return true;
  return HasProgramExtension(path) || StartsLikeAProgram(path);
}

bool IsWebAddress(const std::string& text) {
  const std::string lower = Lower(text);
  for (std::string_view scheme : {"http://", "https://", "ftp://", "mailto:"}) {
    if (lower.starts_with(scheme)) return true;
  }
  return false;
}

StartResult OpenWithDesktop(const std::string& target, int watchMs) {
  std::string argument = target;
  if (!IsWebAddress(target)) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(target, error);
    if (target.empty() || error || !std::filesystem::exists(absolute, error)) {
      return {StartStatus::FileMissing, ENOENT};
    }
    // The absolute form also keeps a file named "-x" from being read as an option by xdg-open.
    argument = absolute.string();
    if (IsProgramFile(argument)) return {StartStatus::RefusedProgram, 0};
  }
  return StartProgram("xdg-open", {argument}, watchMs);
}

}  // namespace parlino::platform
