// The product family that shares the options file, the databases and the
// help folders: per product number (1 to 26 the family, 2 this program,
// 17 to 22 the six technical dictionaries, 70 the configuration center) its
// name, the [File Locations] keys of its folders, its help file, tutorial
// program, logo picture and version; and the [Installation] flags that
// switch each technical dictionary on or off.
//
// A number without a row gives an empty text (and a false version).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parlino {

inline constexpr int32_t kThisProduct = 2;
inline constexpr int32_t kConfigurationCenterProduct = 70;
inline constexpr int32_t kFirstTechnicalDictionary = 17;
inline constexpr int32_t kTechnicalDictionaryCount = 6;
inline constexpr int32_t kEnabledDictionaryCount = 50;

std::string GetProductName(int32_t product);
// The [File Locations] key of the databases folder the product uses.
std::string GetDatabasesPathKey(int32_t product);
// The [File Locations] key of the product's install folder.
std::string GetProductPathKey(int32_t product);
// The file name of the product's program (row 7: the word-processor plug-in
// library); empty for the suites' second row and the empty rows.
std::string GetProductProgramFile(int32_t product);
// Whether the product is sold by itself: not the suites (1, 5), the package
// of dictionaries (23), the empty rows (12, 13) nor a number outside 1 to 26.
bool IsSingleProduct(int32_t product);
std::string GetHelpFileName(int32_t product);
// The product's tutorial program for the interface language.
std::string GetEngineProgramName(int32_t product, bool english);
// The logo picture in "Logos Path".
std::string GetProductBitmapName(int32_t product);

// A local date and time, to the second.
using TFechaHora = std::chrono::local_seconds;

// The product's version: major, minor and release date; false when the
// product has no version.
bool GetProductVersion(int32_t product, int32_t& major, int32_t& minor, TFechaHora& releaseDate);
// Reads a version text "major.minor date": the date as day/month/year, else
// month/day/year, else the current date and time. False for an empty text
// or a malformed number. Uses no process-wide locale or date settings.
bool ParseProductVersion(std::string_view text, int32_t& major, int32_t& minor,
                         TFechaHora& releaseDate);

// Flags 1 to 50 of [Installation] at index N - 1; a flag that is missing or
// cannot be read is true.
using TEnabledDictionaries = std::array<bool, kEnabledDictionaryCount>;
TEnabledDictionaries ReadEnabledDictionaries();
// The same, false (with the error box shown) when the options file could not
// be read: `flags` then holds "all true", which must not be written back.
bool ReadEnabledDictionaries(TEnabledDictionaries& flags);
// Writes all 50 keys and saves the file; false, with the error box shown,
// when it could not be opened or saved.
bool WriteEnabledDictionaries(const TEnabledDictionaries& flags);
// Sets flag `product` (1 to 50) and stores all 50 at once. Nothing is
// written for another number or when the flags could not be read; false
// then, or when the file could not be written.
bool EnableDictionary(int32_t product);
bool DisableDictionary(int32_t product);
// Flag N (1 to 50) as stored now; false for another N.
bool IsDictionaryEnabled(int32_t n);
// One byte (0 or 1) per technical dictionary, products 17 to 22 in order, as
// the database context keeps them for the library's searches.
std::array<uint8_t, kTechnicalDictionaryCount> GetEnabledTechnicalDictionaries();

// The names of the technical dictionaries, products 17 to 22 in order,
// without a product whose name is empty and, with `onlySingle`, without one
// that is not a single product.
std::vector<std::string> GetTechnicalDictionaryNames(bool onlySingle);
// The product of entry `index` (from 0) of that list; 0 when there is none.
int32_t GetTechnicalDictionaryProduct(int32_t index, bool onlySingle);

}  // namespace parlino
